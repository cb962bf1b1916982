// The window utilities: the numeric key filter, the empty-box repair, centring, list columns and
// NUL cutting, with their error reports.
#include "CoreFixture.h"
#include "platform/Forms.h"
#include "platform/modObectControls.h"

namespace brv {
namespace {

using namespace modObectControls;

class ObectControlsTest : public test::CoreFixture {
protected:
    // The error boxes shown so far, each as "source number", joined by "; ".
    std::string Reports() {
        std::string out;
        for (const auto& box : Boxes().Errors()) {
            const std::string& p = box.Prompt;
            EXPECT_EQ(p.substr(0, p.find('\n')), "Form:  modObectControls");
            size_t s = p.find("Source:   ") + 10;
            out +=
                (out.empty() ? "" : "; ") + p.substr(s, p.find('\n', s) - s) + " " + p.substr(p.find("Error:   ") + 9);
        }
        Boxes().Reset();
        return out;
    }
};

TEST_F(ObectControlsTest, KeyFilter) {
    struct Case {
        int key;
        const char* text;
        int selStart, selLength;
        bool negatives, decimals;
        int expected;
        const char* why;
    } cases[] = {
        {'7', "12", 2, 0, false, false, '7', "digits always pass"},
        {8, "12", 2, 0, false, false, 8, "Backspace always passes"},
        {'-', "", 0, 0, true, true, '-', "empty box: the whole (empty) text is selected"},
        {'-', "-5", 2, 0, true, true, 0, "second minus after -5"},
        {'-', "-5", 0, 2, true, true, '-', "whole text selected replaces it"},
        {'-', "-5", 0, 1, true, true, 0, "a partial selection holding the minus does not count"},
        {'-', "5", 1, 0, true, true, '-', "5- may be typed: the caret is not looked at"},
        {'-', "", 0, 0, false, true, 0, "negatives not allowed"},
        {'.', "1.5", 3, 0, true, true, 0, "second decimal point"},
        {'.', "1.5", 0, 3, true, true, '.', "whole text selected"},
        {'.', "15", 2, 0, false, true, '.', "first decimal point"},
        {'.', "", 0, 0, true, false, 0, "decimals not allowed"},
        {'.', "\xC2\xBD", 0, 1, true, true, '.', "selection counted in characters, not bytes"},
        {13, "5", 1, 0, true, true, 0, "Enter is swallowed"},
        {9, "5", 1, 0, true, true, 0, "Tab is swallowed"},
        {'e', "5", 1, 0, true, true, 0, "letters are swallowed"},
        {',', "5", 1, 0, true, true, 0, "a comma is swallowed"},
    };
    for (const auto& c : cases) {
        TextBoxState box{c.text, c.selStart, c.selLength};
        EXPECT_EQ(ValidaNumero(static_cast<int16_t>(c.key), box, c.negatives, c.decimals), c.expected) << c.why;
    }
    EXPECT_EQ(Reports(), "");
}

TEST_F(ObectControlsTest, SetToZeroRepairsOnlyEmptyAndLonePoint) {
    EXPECT_EQ(SetToZero(""), "0");
    EXPECT_EQ(SetToZero("."), "0");
    EXPECT_EQ(SetToZero("-"), "-");
    EXPECT_EQ(SetToZero("-."), "-.");
    EXPECT_EQ(SetToZero("12.5"), "12.5");
}

class FakeForm : public Form {
public:
    std::string Name() const override { return "frmStart"; }
    void Unload() override {}
    int32_t Left() const override { return left; }
    int32_t Top() const override { return top; }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    void SetLeft(int32_t v) override { left = v; }
    void SetTop(int32_t v) override { top = v; }
    int32_t left = 111, top = 222, width = 4800, height = 3600;
};

TEST_F(ObectControlsTest, CenterChild) {
    // 1280 x 1024 pixels = 19200 x 15360 twips; (19200 - 4800) \ 2 = 7200, (15360 - 3600) \ 2 = 5880
    WindowBox box = CenterChild(WindowBox{0, 0, 4800, 3600}, 19200, 15360);
    EXPECT_EQ(box.Left, 7200);
    EXPECT_EQ(box.Top, 5880);
    // wider than the screen: (9000 - 12000) \ 2 = -1500; odd differences are cut toward zero:
    // (9001 - 0) \ 2 = 4500 and (0 - 15) \ 2 = -7
    box = CenterChild(WindowBox{0, 0, 12000, 15}, 9000, 0);
    EXPECT_EQ(box.Left, -1500);
    EXPECT_EQ(box.Top, -7);
    EXPECT_EQ(CenterChild(WindowBox{0, 0, 0, 0}, 9001, 0).Left, 4500);
    EXPECT_EQ(Reports(), "");

    FakeForm form;
    CenterChild(&form, 19200, 15360);
    EXPECT_EQ(form.left, 7200);
    EXPECT_EQ(form.top, 5880);
    // The top edge overflows after the left edge was set: the left edge stays moved.
    form.left = 111, form.top = 222;
    CenterChild(&form, 19200, 1e10);
    EXPECT_EQ(form.left, 7200);
    EXPECT_EQ(form.top, 222);
    CenterChild(nullptr, 19200, 15360);
    EXPECT_EQ(Reports(), "CenterChild 6; CenterChild 91");
}

TEST_F(ObectControlsTest, Columnize) {
    EXPECT_EQ(Columnize(26, "Main Section", 12), "Main Section" + std::string(14, ' '));
    const std::string name21 = "Section on the wall 3";  // 21 characters
    EXPECT_EQ(Columnize(26, name21, 21), "Section on the wall " + std::string("...   "));
    // n = 5 is not more than 5; n = 6 is
    EXPECT_EQ(Columnize(17, "abc", 12), "abc...   ");
    EXPECT_EQ(Columnize(18, "abc", 12), "abc      ");
    EXPECT_EQ(Columnize(10, 5.5, 3), "5.5       ");           // a number joins as its text
    EXPECT_EQ(Columnize(10, Variant::Null(), 3), "       ");  // Null joins as nothing
    // the cut counts characters: 25 two-byte letters cut to 20
    std::string wide;
    for (int k = 0; k < 25; ++k) wide += "\xC3\xA9";
    EXPECT_EQ(Columnize(0, wide, 0), wide.substr(0, 40) + "...   ");
    EXPECT_EQ(Reports(), "");
    EXPECT_EQ(Columnize(32767, "x", -2), "");  // 32769 is beyond 16 bits
    EXPECT_EQ(Reports(), "Columnize 6");
}

TEST_F(ObectControlsTest, TruncStrCutsAtTheFirstNul) {
    EXPECT_EQ(TruncStr("Main"), "Main");
    EXPECT_EQ(TruncStr(std::string("\0abc", 4)), "");
    EXPECT_EQ(TruncStr(std::string("ab\0cd\0", 6)), "ab");
    EXPECT_EQ(TruncStr(""), "");
}

TEST_F(ObectControlsTest, ReportErrorShowsTheWindowBox) {
    modObectControls::ReportError(13, "Type mismatch", "txtWallHeight_Change", "frmSection");
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Form:  frmSection\nSource:   txtWallHeight_Change\nDescrption:   Type mismatch\n\nError:   13");
    EXPECT_EQ(Boxes().Boxes[0].Title, "");
}

// Pasted text is taken when each of its characters, typed in turn, would pass the key filter; the first
// that would not says why it is refused.
TEST_F(ObectControlsTest, PastedTextPassesWhenEachCharacterWould) {
    const std::string number = "it is not a number";
    const struct {
        const char* text;
        int selStart, selLength;
        const char* pasted;
        bool negatives, decimals;
        std::string refusal;  // "" when taken
    } cases[] = {
        {"", 0, 0, "12.5", false, true, ""},
        {"", 0, 0, " 42\r\n", false, true, ""},  // a number copied from a table
        {"", 0, 0, "1.2.3", false, true, number},
        {"", 0, 0, "12a", false, true, number},
        {"", 0, 0, "abc", false, true, number},
        {"", 0, 0, "1e999", false, true, number},
        {"", 0, 0, "1,5", false, true, number},
        {"", 0, 0, "-3", false, true, "it must not be below 0"},
        {"", 0, 0, "5-3", false, true, number},  // a minus sign inside a number is no sign
        {"", 0, 0, "-3", true, true, ""},
        {"", 0, 0, "2.5", false, false, "it must be a whole number"},
        {"", 0, 0, "", false, true, kNoPastedText},
        {"", 0, 0, " \t", false, true, kNoPastedText},
        {"1.0", 3, 0, ".5", false, true, number},  // the box holds a "." already
        {"1.0", 0, 3, "2.5", false, true, ""},     // the whole text is replaced
        {"1.0", 1, 1, ".5", false, true, number},  // part of the text selected does not count
        {"-5", 0, 2, "-7", true, true, ""},
        {"12", 2, 0, "-", true, false, ""},  // "12-": the sign's place is not looked at
    };
    for (const auto& c : cases) {
        TextBoxState box{c.text, c.selStart, c.selLength};
        EXPECT_EQ(NumericPasteRefusal(box, c.pasted, c.negatives, c.decimals), c.refusal)
            << c.text << " <- " << c.pasted;
    }
}

}  // namespace
}  // namespace brv
