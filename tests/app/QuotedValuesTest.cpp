// Messages that quote a value, wherever it comes from (a design file, a box, a paste, the names a user
// gives): each quotes a short start of it, so that a message stays a few lines long.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "Designs.h"
#include "OpeningsByWall.h"
#include "app/GeometryMessage.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "input/site/SiteRules.h"
#include "model/claDataContainer.h"
#include "platform/MsgBox.h"
#include "platform/Utf8.h"
#include "platform/Windows1252.h"

namespace brv::test {
namespace {

class QuotedValuesTest : public AppFixture {
protected:
    // The message of opening the design file with the key's line replaced: the refusal, or the
    // sentences of the values taken otherwise than the file holds them.
    std::string Opened(const std::string& design, const std::string& key, const std::string& value) {
        std::string text = design;
        const size_t at = text.find("\r\n" + key + "=");
        EXPECT_NE(at, std::string::npos) << key;
        if (at == std::string::npos) return "";
        text.replace(at + 2, text.find("\r\n", at + 2) - at - 2, key + "=" + value);
        Put(Path("case.brv"), text);
        Boxes().Reset();
        if (!FileHandler().LoadData(&Host, Path("case.brv"))) return FileHandler().LastRefusal();
        return Boxes().Boxes.empty() ? "" : Boxes().Boxes.back().Prompt;
    }
};

// Each place quotes the first 60 characters of a value of a million (or of the 32,767 a box holds),
// then "...": before, a wind speed of a million digits in a file gave a refusal of a megabyte, which
// froze the program for seconds and showed a box taller than any screen.
TEST_F(QuotedValuesTest, AMessageQuotesAShortStartOfAValue) {
    const std::string million(1000000, '9');
    const std::string start = std::string(60, '9') + "...";
    ThreeSectionChain();
    const std::string design = Save("chain.brv");
    struct Case {
        const char* Name;
        std::function<std::string()> Message;
        std::string Shows;  // the value as the message quotes it, with what stands beside it
    } cases[] = {
        {"a number beyond a single, in a design file",
         [&] { return Opened(design, "LocalData.BasicWindSpeed", million); },
         "LocalData.BasicWindSpeed " + start + " is beyond the range of a single"},
        {"a text that is no number, in a design file",
         [&] { return Opened(design, "LocalData.TopoShape_H", million + "x"); },
         "LocalData.TopoShape_H " + start + " is not a number"},
        // Row 16 is the row past the openings table's last (15): openings there are on no surface.
        {"a value taken otherwise than the file holds it",
         [&] { return Opened(design, "CurrentStructData.EnclosureTable R16", "1." + million); },
         "CurrentStructData.EnclosureTable R16 = 1." + std::string(58, '9') + "... lies on no surface"},
        {"a number typed or pasted in a box", [&] { return *input::RefusedWindSpeed(1e30, std::string(32767, '9')); },
         "Basic Wind Speed = " + start + " cannot be used"},
        // Two thousand characters of no Windows-1252 code (CJK ideographs from U+4E00 on).
        {"a paste of characters no design file holds",
         [&] {
             std::string paste;
             for (char32_t c = 0x4E00; c < 0x4E00 + 2000; ++c) AppendUtf8(paste, c);
             return UnstorableTextMessage(paste);
         },
         "\"\xE4\xB8\x89\" and 1990 more cannot be saved"},  // the tenth (U+4E09), then the count
        {"a component's description",
         [&] {
             claDataMainBdg& b = Building();
             const int16_t row = b.CompCladDataCurrCount;
             Component(b, million, 0, 1, 2, 10, "Wall", "(All)");
             b.SetComponentandCladding_DataTable(0, 6, row, Variant(""));
             Boxes().Reset();
             b.CheckCompCladInputData();
             return Boxes().Boxes.empty() ? "" : Boxes().Boxes.back().Prompt;
         },
         "The Area must be entered for component: " + start},
        {"a section's name",
         [&] {
             claDataMainBdg& b = OneSectionBuilding();
             b.SatCollection.Item(1)->SetSectionName(million);
             b.SatCollection.Item(1)->SetWallHeight(0, 0);
             return GeometryMessage(b);
         },
         "section \"" + start + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string message = c.Message();
        EXPECT_NE(message.find(c.Shows), std::string::npos) << message.substr(0, 300);
        EXPECT_LT(message.size(), 400u) << message.substr(0, 300);
    }
}

// Every message that names a section quotes its name, whatever the name is: a section named "1" read
// "W1 is split by 1" and "behind 1", where a number or a word of the sentence could stand, and a name of
// two words ran into the words around it ("Main Section W1"). The main section is "Main Section", 60 by
// 40 ft, eave 12 ft, with 40 sq ft of openings on its W1; the wing "1", 20 by 20 ft, eave 10 ft, stands
// on that W1 at 20 ft and splits it (the shares by hand: AWingSplittingAWallSaysWhereItsOpeningsWent).
TEST_F(QuotedValuesTest, EveryMessageThatNamesASectionQuotesItsName) {
    auto building = [this] {
        claDataMainBdg& b = NewBuilding(60, 40, 12);
        b.GetBuildingEnclosureClass();
        b.SetEnclosureTable(1, RowOfWall(b, "Main Section W1"), 2, Variant(40.0f));
        b.GetBuildingEnclosureClass();
        Boxes().Reset();
        return &b;
    };
    struct Case {
        const char* Name;
        std::function<std::string()> Message;
        std::vector<std::string> Shows;
    } cases[] = {
        {"the openings of a wall split by a wing",
         [&] {
             claDataMainBdg& b = *building();
             AttachSection(b, 1, 0, 20, 20, 20, 10, "1");
             OpeningsByWall(b);
             return Boxes().Boxes.empty() ? "" : Boxes().Boxes[0].Prompt;
         },
         {"\"Main Section\" W1 is split by \"1\": its openings of 40.0 sq ft",
          "2.2 sq ft to wall #9, \"Main Section\" W1 above \"1\";",
          "11.1 sq ft to \"Main Section\" W1 behind \"1\", inside the building",
          "not counted while \"1\" is not marked open."}},
        {"a size missing",
         [&] {
             claDataMainBdg& b = *building();
             AttachSection(b, 1, 0, 20, 20, 20, 0, "1");
             return GeometryMessage(b);
         },
         {"for the eave height on section \"1\",\r"}},
        {"a section apart from its parent",
         [&] {
             claDataMainBdg& b = *building();
             AttachSection(b, 1, 0, 20, 20, 20, 10, "1")->SetMainWallPosition(0, 100);
             return GeometryMessage(b);
         },
         {"Section \"1\" does not touch section \"Main Section\": its position on W1"}},
        {"the question before a section is removed",
         [&] {
             claDataMainBdg& b = *building();
             AttachSection(b, 1, 0, 20, 20, 20, 10, "1");
             Boxes().Reset();
             Boxes().Answer(vbNo);
             input::RemoveSections(b, {2});
             return Boxes().Boxes.empty() ? "" : Boxes().Boxes[0].Prompt;
         },
         {"All data for Section \"1\" will be lost."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string message = c.Message();
        for (const std::string& shown : c.Shows) EXPECT_NE(message.find(shown), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace brv::test
