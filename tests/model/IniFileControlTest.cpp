#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "CoreFixture.h"
#include "model/claIniFileControl.h"
#include "platform/ProfileDocument.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

namespace fs = std::filesystem;

class IniFileControl : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("brevant-ini-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        file_ = (dir_ / "design.brv").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        CoreFixture::TearDown();
    }
    void WriteFile(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string ReadFile() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string file_;
    claIniFileControl ini_;
};

TEST_F(IniFileControl, TypeCodesConvertTheTextRead) {
    WriteFile(
        "[Brevant]\r\n"
        "Real=12.5\r\n"
        "Half=13.5\r\n"
        "Comma=12,5\r\n"
        "Thousand=1,234.5\r\n"
        "Text=abc\r\n"
        "Big=40000\r\n"
        "Day=12/9/2026\r\n"
        "Flag=True\r\n");
    struct Case {
        const char* key;
        int16_t code;
        VbVarType type;
        double number;     // for numeric results
        const char* text;  // for text results
        size_t errors;     // error boxes expected
    } cases[] = {
        {"Real", 4, vbSingle, 12.5, "", 0},
        {"Real", 2, vbInteger, 12, "", 0},  // 12.5 rounds half to even
        {"Half", 2, vbInteger, 14, "", 0},  // 13.5 rounds half to even
        {"Real", 3, vbLong, 12, "", 0},
        {"Real", 5, vbDouble, 12.5, "", 0},
        {"Real", 6, vbCurrency, 12.5, "", 0},
        {"Real", 14, vbDecimal, 12.5, "", 0},
        {"Real", 0, vbInteger, 0, "", 0},
        {"Real", 1, vbInteger, 0, "", 0},
        {"Comma", 4, vbSingle, 12.5, "", 0},  // "," as decimal point when there is no "."
        {"Comma", 2, vbInteger, 12, "", 0},
        {"Thousand", 4, vbInteger, 0, "", 0},  // with a ".", a "," is no decimal point: not numeric
        {"Text", 2, vbInteger, 0, "", 0},
        {"Text", 4, vbInteger, 0, "", 0},
        {"Text", 17, vbEmpty, 0, "", 1},  // byte conversion without a numeric test: error 13
        {"Big", 2, vbEmpty, 0, "", 1},    // overflow
        {"Big", 3, vbLong, 40000, "", 0},
        {"Real", 17, vbByte, 12, "", 0},
        {"Day", 7, vbDate, 46365, "", 0},  // 12/9/2026: 36526 (1/1/2000) + 9497 (26 years) + 342 days
        {"Text", 7, vbInteger, 0, "", 0},
        {"Text", 8, vbString, 0, "abc", 0},
        {"Text", 12, vbString, 0, "abc", 0},
        {"Flag", 11, vbString, 0, "True", 0},
        {"Real", 9, vbEmpty, 0, "", 0},  // no row for code 9
        {"Real", 99, vbEmpty, 0, "", 0},
        {"Missing", 2, vbInteger, 0, "", 0},
        {"Missing", 4, vbInteger, 0, "", 0},
        {"Missing", 8, vbString, 0, "", 0},
    };
    for (const auto& c : cases) {
        size_t before = ErrorCount();
        Variant v = ini_.LoadSingValFromFile("Brevant", file_, c.key, c.code);
        SCOPED_TRACE(std::string(c.key) + " code " + std::to_string(c.code));
        EXPECT_EQ(v.Type(), c.type);
        if (v.IsString()) {
            EXPECT_EQ(v.Str(), c.text);
        } else {
            EXPECT_DOUBLE_EQ(v.Number(), c.number);
        }
        EXPECT_EQ(ErrorCount() - before, c.errors);
    }
    auto errors = Boxes().Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Prompt,
              "Class: claIniFileControl\nSource:   ConvertDataType\nDescrption:   Type mismatch\n\nError:   13");
    EXPECT_NE(errors[1].Prompt.find("Error:   6"), std::string::npos);
}

TEST_F(IniFileControl, EmptyOrMissingKeysAreReadAgainFromSectionBrevant) {
    WriteFile(
        "[Brevant]\r\n"
        "Shared=7\r\n"
        "Both=1\r\n"
        "[Other]\r\n"
        "Shared=\r\n"
        "Both=2\r\n"
        "Blank=   \r\n");
    EXPECT_EQ(CInt(ini_.LoadSingValFromFile("Other", file_, "Shared", 2)), 7);  // key= falls back
    EXPECT_EQ(CInt(ini_.LoadSingValFromFile("Other", file_, "both", 2)), 2);
    EXPECT_EQ(CInt(ini_.LoadSingValFromFile("Nowhere", file_, "Both", 2)), 1);
    EXPECT_EQ(ini_.LoadSingValFromFile("Other", file_, "Blank", 8).Str(), "");
    EXPECT_EQ(CInt(ini_.LoadSingValFromFile("Other", file_, "Blank", 2)), 0);
    EXPECT_EQ(ini_.LoadSingValFromFile("Brevant", (dir_ / "none.brv").string(), "Shared", 8), Variant(""));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(IniFileControl, LongValuesAreReadWhole) {
    std::string longText(1000, 'x');
    longText += "end";
    WriteFile("[Brevant]\r\nComments=" + longText + "\r\n");
    EXPECT_EQ(ini_.LoadSingValFromFile("Brevant", file_, "Comments", 8).Str(), longText);
}

TEST_F(IniFileControl, WritesValuesAsTextWithAPointAndFlushesOnRequest) {
    ini_.WriteSingValToFile("Brevant", file_, "FileVarify", Variant(static_cast<int16_t>(-11)), 2);
    ini_.WriteSingValToFile("Brevant", file_, "Width", Variant(12.5f), 2);  // Datatype plays no part
    ini_.WriteSingValToFile("Brevant", file_, "Third", Variant(1.0f / 3.0f), 4);
    ini_.WriteSingValToFile("Brevant", file_, "Open", Variant(true), 8);
    ini_.WriteSingValToFile("Brevant", file_, "Cell", Variant(), 8);
    ini_.WriteSingValToFile("Brevant", file_, "Name", Variant(std::string("Shed\0junk", 9)), 8);
    ini_.WriteSingValToFile("Brevant", file_, "width", Variant(20.25), 5);  // replaces Width in place
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(CSng(ini_.LoadSingValFromFile("Brevant", file_, "Width", 4)), 20.25f);  // pending write is seen

    ASSERT_TRUE(FlushProfile(file_));
    EXPECT_EQ(ReadFile(),
              "[Brevant]\r\n"
              "FileVarify=-11\r\n"
              "Width=20.25\r\n"
              "Third=0.3333333\r\n"
              "Open=True\r\n"
              "Cell=\r\n"
              "Name=Shed\r\n");
    EXPECT_EQ(ErrorCount(), 0u);

    // Null is written as empty text.
    ini_.WriteSingValToFile("Brevant", file_, "Third", Variant::Null(), 8);
    EXPECT_EQ(GetProfileString("Brevant", "Third", "?", file_), "");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
