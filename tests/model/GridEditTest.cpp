// In-place grid editing: where the current cell goes for each key of the editor, what the editor
// shows when editing starts, flat cell indexes, and the height list's Insert Row and Delete Row.
#include <vector>

#include "CoreFixture.h"
#include "model/ClaGridControl.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/modObectControls.h"

namespace brv {
namespace {

using namespace modObectControls;
using test::CoreFixture;

constexpr int16_t kTab = 9, kEnter = 13, kEsc = 27, kLeft = 37, kUp = 38, kDown = 40, kF2 = 113;

class GridEditTest : public CoreFixture {};

TEST_F(GridEditTest, EditorKeysMoveTheCurrentCell) {
    // Mode 0: a height list of one fixed row and rows 1..5, one fixed column and column 1.
    const GridCursor column{.Row = 0, .Col = 1, .Rows = 6, .Cols = 2, .FixedRows = 1, .FixedCols = 1, .PassedRows = {}};
    // Mode 1: the component list, fixed row 0 and column 0, body columns 1..7, rows 1..4.
    const GridCursor rowWise{
        .Row = 0, .Col = 0, .Rows = 5, .Cols = 8, .FixedRows = 1, .FixedCols = 1, .PassedRows = {}};
    struct Case {
        const char* why;
        GridCursor grid;
        int32_t row, col;
        int16_t key, mode;
        bool list;  // the list editor
        bool acts, hide, focus, events;
        int32_t toRow, toCol;
    } cases[] = {
        {"mode 0 Enter moves down", column, 2, 1, kEnter, 0, false, true, false, true, false, 3, 1},
        {"mode 0 Tab moves down, not across", column, 2, 1, kTab, 0, false, true, false, true, false, 3, 1},
        {"mode 0 Enter on the last row stays", column, 5, 1, kEnter, 0, false, true, false, true, false, 5, 1},
        {"mode 0 Down moves down after the events", column, 2, 1, kDown, 0, false, true, false, true, true, 3, 1},
        {"mode 0 Down on the last row stays", column, 5, 1, kDown, 0, false, true, false, true, true, 5, 1},
        {"mode 0 Up moves up", column, 3, 1, kUp, 0, false, true, false, true, true, 2, 1},
        {"mode 0 Up on the first body row stays", column, 1, 1, kUp, 0, false, true, false, true, true, 1, 1},
        {"Esc hides without copying, then focus", column, 3, 1, kEsc, 0, false, true, true, true, false, 3, 1},
        {"Left is not an editor key", column, 3, 1, kLeft, 0, false, false, false, false, false, 3, 1},
        {"F2 is not an editor key", column, 3, 1, kF2, 0, false, false, false, false, false, 3, 1},
        {"an unknown mode does nothing", column, 3, 1, kEnter, 2, false, false, false, false, false, 3, 1},
        {"mode 1 Tab moves right", rowWise, 2, 3, kTab, 1, false, true, false, true, false, 2, 4},
        {"mode 1 Enter on the last column: next row", rowWise, 2, 7, kEnter, 1, false, true, false, true, false, 3, 1},
        {"mode 1 Tab on the last cell: first cell of the row", rowWise, 4, 7, kTab, 1, false, true, false, true, false,
         4, 1},
        {"mode 1 Down moves right", rowWise, 2, 3, kDown, 1, false, true, false, true, true, 2, 4},
        {"mode 1 Down on the last column stays", rowWise, 2, 7, kDown, 1, false, true, false, true, true, 2, 7},
        {"mode 1 Up moves left", rowWise, 2, 3, kUp, 1, false, true, false, true, true, 2, 2},
        {"mode 1 Up on the first body column stays", rowWise, 2, 1, kUp, 1, false, true, false, true, true, 2, 1},
        {"list editor mode 1 leaves arrows to the list", rowWise, 2, 3, kDown, 1, true, false, false, false, false, 2,
         3},
        {"list editor mode 1 Tab moves right", rowWise, 2, 3, kTab, 1, true, true, false, true, false, 2, 4},
        {"list editor mode 1 Esc cancels", rowWise, 2, 3, kEsc, 1, true, true, true, true, false, 2, 3},
        {"list editor mode 0 arrows move", column, 2, 1, kDown, 0, true, true, false, true, true, 3, 1},
    };
    for (const auto& c : cases) {
        GridCursor g = c.grid;
        g.Row = c.row;
        g.Col = c.col;
        const EditKeyAction a = c.list ? cboEditKeyCode(g, c.key, 0, c.mode) : EditKeyCode(g, c.key, 0, c.mode);
        EXPECT_EQ(a.Acts, c.acts) << c.why;
        EXPECT_EQ(a.HideEditor, c.hide) << c.why;
        EXPECT_EQ(a.FocusGrid, c.focus) << c.why;
        EXPECT_EQ(a.ProcessEvents, c.events) << c.why;
        EXPECT_EQ(a.Row, c.toRow) << c.why;
        EXPECT_EQ(a.Col, c.toCol) << c.why;
    }
    // Shift changes nothing.
    const GridCursor g{.Row = 2, .Col = 3, .Rows = 5, .Cols = 8, .FixedRows = 1, .FixedCols = 1, .PassedRows = {}};
    EXPECT_EQ(EditKeyCode(g, kTab, 1, 1).Col, 4);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The openings table: one fixed row, wall rows 1, 3, 5, 7 with blank spacer rows 2, 4, 6 between the
// wind directions, the roof row 8. Every key that moves by rows goes on over a spacer to the next
// wall's row; where only spacers lie beyond, the cursor stays.
TEST_F(GridEditTest, KeysMoveOverTheRowsTheCursorPassesOver) {
    const GridCursor g{.Row = 1,
                       .Col = 2,
                       .Rows = 9,
                       .Cols = 6,
                       .FixedRows = 1,
                       .FixedCols = 2,
                       .PassedRows = {false, false, true, false, true, false, true, false, false}};
    const struct {
        int32_t row;
        int16_t key, mode;
        int32_t toRow, toCol;
    } cases[] = {
        {1, kEnter, 0, 3, 2},
        {1, kTab, 0, 3, 2},
        {1, kDown, 0, 3, 2},
        {3, kUp, 0, 1, 2},
        {7, kEnter, 0, 8, 2},
        {8, kEnter, 0, 8, 2},
        {1, kUp, 0, 1, 2},
        {5, kDown, 0, 7, 2},
        // Along the rows: from the last column on to the next row's first editable cell.
        {3, kTab, 1, 5, 2},
    };
    for (const auto& c : cases) {
        GridCursor at = g;
        at.Row = c.row;
        at.Col = c.mode == 1 ? 5 : 2;
        const EditKeyAction a = EditKeyCode(at, c.key, 0, c.mode);
        EXPECT_EQ(a.Row, c.toRow) << c.row << " key " << c.key << " mode " << c.mode;
        EXPECT_EQ(a.Col, c.toCol) << c.row << " key " << c.key << " mode " << c.mode;
    }
    // Spacers only below: Down stays. StepRow is the one rule of every move by rows.
    GridCursor last = g;
    last.PassedRows = {false, false, true, true};
    last.Rows = 4;
    last.Row = 1;
    EXPECT_EQ(EditKeyCode(last, kDown, 0, 0).Row, 1);
    EXPECT_EQ(StepRow(g, 1), 3);
    EXPECT_EQ(StepRow(g, -1), 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GridEditTest, EditingStartsWithTheCellOrWithTheTypedCharacter) {
    const struct {
        const char* cell;
        int16_t key;
        const char* text;
        int32_t caret;
    } cases[] = {
        {"25.0", 32, "25.0", 4},  // a click passes a blank: the cell's text, caret at the end
        {"25.0", 13, "25.0", 4},  // control characters too
        {"25.0", '3', "3", 1},    // typing replaces the text
        {"", 0, "", 0},           // empty cell
        {"\xC2\xB0"
         "C",
         32,
         "\xC2\xB0"
         "C",
         2},                         // caret counted in characters
        {"1", 0xB0, "\xC2\xB0", 1},  // a typed non-ASCII character
    };
    for (const auto& c : cases) {
        const EditorStart s = MSFlexGridEditStart(c.cell, c.key);
        EXPECT_EQ(s.Text, c.text) << c.cell << " " << c.key;
        EXPECT_EQ(s.SelStart, c.caret) << c.cell << " " << c.key;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GridEditTest, FlatIndexIsRowTimesColsPlusColBeyondSixteenBits) {
    EXPECT_EQ(Fgi(8, 0, 0), 0);
    EXPECT_EQ(Fgi(8, 3, 5), 29);          // 3 x 8 + 5
    EXPECT_EQ(Fgi(20, 1699, 19), 33999);  // 1699 x 20 + 19: past 32767, not wrapped or zeroed
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Fgi(2000000, 2000000, 0), 0);  // beyond 32 bits: overflow reported, 0
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Fgi"), std::string::npos);
}

class GridRowsTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DataContainer().LoadDataClass(1, true);
        Set({0, 15, 20, 25});
        DataContainer().SetSaveNeeded(false);
        DataContainer().MWFRSCalculationsFlag = true;
        GridControl().Record = &Local();
    }
    claDataLocal& Local() { return DataContainer().LocalData(); }
    void Set(const std::vector<float>& heights) {
        Local().SetHghtLstCounter(static_cast<int16_t>(heights.size()));
        for (size_t k = 0; k < heights.size(); ++k) {
            Local().SetHeightIncrementList(1, static_cast<int16_t>(k + 1), 0, heights[k]);
            Local().SetHeightIncrementList(1, static_cast<int16_t>(k + 1), 1, 0);
        }
    }
    std::vector<float> Heights() {
        std::vector<float> h;
        for (int16_t r = 1; r <= Local().HghtLstCounter(); ++r) h.push_back(Local().HeightIncrementList(1, r, 0));
        return h;
    }
    void Insert(int16_t row) {
        GridControl().SelectedRow = row;
        GridControl().InsertCells();
    }
    void Delete(int16_t row) {
        GridControl().SelectedRow = row;
        GridControl().DeleteCells();
    }
};

TEST_F(GridRowsTest, InsertAndDeleteShiftTheRowsAndMarkTheDesignChanged) {
    Insert(3);
    EXPECT_EQ(Heights(), (std::vector<float>{0, 15, 0, 20, 25}));
    EXPECT_TRUE(DataContainer().SaveNeeded());
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);  // results stay
    Delete(3);
    EXPECT_EQ(Heights(), (std::vector<float>{0, 15, 20, 25}));
    Delete(4);  // the last row: dropped, nothing moves
    EXPECT_EQ(Heights(), (std::vector<float>{0, 15, 20}));
    Insert(1);
    EXPECT_EQ(Heights(), (std::vector<float>{0, 0, 15, 20}));
    Insert(9);  // the empty row under the list: appended
    EXPECT_EQ(Heights(), (std::vector<float>{0, 0, 15, 20, 0}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GridRowsTest, RowsOutsideTheListDeleteNothing) {
    Delete(5);  // the empty row under a list of 4
    Delete(0);
    EXPECT_EQ(Heights(), (std::vector<float>{0, 15, 20, 25}));
    Set({});
    Delete(1);
    EXPECT_EQ(Local().HghtLstCounter(), 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GridRowsTest, AFullListTakesNoRowAndIsLeftAsItWas) {
    std::vector<float> full(claDataLocal::kMaxHeightRow);
    for (size_t k = 0; k < full.size(); ++k) full[k] = static_cast<float>(k);
    Set(full);
    for (int16_t row : {int16_t{3}, int16_t{801}}) {
        Insert(row);
        EXPECT_EQ(Heights(), full) << row;
    }
    ASSERT_EQ(ErrorCount(), 2u);
    const std::string prompt = Boxes().Errors()[0].Prompt;
    EXPECT_NE(prompt.find("Class: claGridControl"), std::string::npos);
    EXPECT_NE(prompt.find("InsertRow"), std::string::npos);
    EXPECT_NE(prompt.find("9"), std::string::npos);
}

TEST_F(GridRowsTest, WithoutARecordTheObjectReportsInsteadOfCrashing) {
    GridControl().Record = nullptr;
    Insert(1);
    Delete(1);
    EXPECT_EQ(ErrorCount(), 2u);
}

}  // namespace
}  // namespace brv
