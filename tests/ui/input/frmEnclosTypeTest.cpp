// The enclosure openings window driven as a user would: areas typed into the grid, the class that
// follows, Apply, units, and what a refresh must leave alone.
#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../app/AppTestSupport.h"
#include "../WindowFixture.h"
#include "Designs.h"
#include "OpeningsByWall.h"
#include "app/claFileHandler.h"
#include "app/modResultsCommands.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "input/building/frmEnclosType.h"
#include "input/building/frmSection.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/VbConvert.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

namespace brv {
namespace {

constexpr const char* kTooLarge = "Area of opening cannot be larger than the gross area of the surface.";

class frmEnclosTypeTest : public test::WindowFixture {
protected:
    // One section 40 ft (W1) by 60 ft (W2), eave 10 ft. By hand: walls W1 and W3 have Ag 40 x 10 =
    // 400 sq ft, W2 and W4 60 x 10 = 600 sq ft; the flat roof 40 x 60 = 2400 sq ft. Table rows 0, 2,
    // 4, 6 hold wind directions 1 to 4, rows 1, 3, 5, 7 are blank; grid rows 1, 3, 5, 7 the walls,
    // row 8 the roof.
    claDataMainBdg& Building() {
        claDataMainBdg& b = test::NewBuilding(40, 60, 10);
        b.GetBuildingEnclosureClass();  // the table's rows, to enter areas into
        DataContainer().SetSaveNeeded(false);
        return b;
    }
    void Open() {
        window_ = dynamic_cast<frmEnclosType*>(Forms::Load("frmEnclosType"));
        ASSERT_NE(window_, nullptr);
        window_->Show();
        grid_ = window_->findChild<FlexGrid*>("grdAreaInput");
        edit_ = window_->findChild<QLineEdit*>("txtEnclosGridEdit");
        label_ = window_->findChild<QLabel*>("lblEnclosureClass");
    }
    std::string Cell(int row, int col) const { return grid_->TextMatrix(row, col); }
    // Types on a cell of the area grid; Enter (the default) leaves the editor.
    void TypeInCell(int row, int col, const QString& keys, Qt::Key end = Qt::Key_Return) {
        WindowFixture::TypeInCell(window_, "grdAreaInput", row, col, keys, end);
    }
    float Stored(claDataMainBdg& b, int16_t tableRow, int16_t col) { return CSng(b.EnclosureTable(1, tableRow, col)); }

    frmEnclosType* window_ = nullptr;
    FlexGrid* grid_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QLabel* label_ = nullptr;
};

TEST_F(frmEnclosTypeTest, ShowsTheTableOfARectangularBuilding) {
    claDataMainBdg& b = Building();
    Open();
    EXPECT_EQ(window_->Caption(), "Enclosure Classifications");
    ASSERT_EQ(b.EnclosureTableCount, 8);
    ASSERT_EQ(grid_->Rows(), 9);
    const char* headers[] = {"Wind Dir", "Wall #", "Ao (sqft)", "Ag (sqft)", "Aoi (sqft)", "Agi (sqft)"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(0, c), headers[c]);
    // Direction 1: W1's Ag 400; the rest of the envelope 600 + 400 + 600 + 2400 = 4000.
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(1, 2), "0.0");
    EXPECT_EQ(Cell(1, 3), "400.0");
    EXPECT_EQ(Cell(1, 5), "4000.0");
    EXPECT_EQ(Cell(3, 0), "2");
    EXPECT_EQ(Cell(3, 3), "600.0");
    EXPECT_EQ(Cell(3, 5), "3800.0");
    for (int r : {2, 4, 6}) {
        for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(r, c), " ") << r;
        EXPECT_TRUE(grid_->MergeRow(r));
        // Merged across: the fixed cells and the body cells each into one block.
        EXPECT_EQ(grid_->MergedRange(r, 0).Cols, 2) << r;
        EXPECT_EQ(grid_->MergedRange(r, 2).Cols, 4) << r;
    }
    EXPECT_EQ(Cell(8, 0), "Roof");
    EXPECT_EQ(Cell(8, 1), "");
    EXPECT_EQ(Cell(8, 2), "0.0");
    EXPECT_EQ(Cell(8, 3), "2400.0");
    EXPECT_FALSE(grid_->MergeRow(8));
    EXPECT_EQ(label_->text(), "  Building is Enclosed");
    EXPECT_EQ(EnclosTypeFormControl().Status, 0);
    EXPECT_FALSE(DataContainer().SaveNeeded());  // showing stores nothing
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmEnclosTypeTest, TypedOpeningsGiveTheClassAndApplyMakesItEverySections) {
    claDataMainBdg& b = Building();
    auto wing = test::NewSection(b, 20, 30);  // 20 x 30 ft on the main section's W3, flush
    test::Attach(b, 2, 1, 2, 0);
    b.SetEnclosureIndex(2);
    // The sections' windows are open, the main section's showing "Enclosed".
    ASSERT_NE(ShowSectionWindow(*wing), nullptr);
    Form* mainWindow = ShowSectionWindow(*b.MainBuildSect);
    ASSERT_NE(mainWindow, nullptr);
    auto* mainClass = dynamic_cast<QWidget*>(mainWindow)->findChild<QComboBox*>("cboEnclClass");
    ASSERT_NE(mainClass, nullptr);
    EXPECT_EQ(mainClass->currentIndex(), 2);
    DataContainer().MWFRSCalculationsFlag = true;
    Open();
    ASSERT_EQ(Cell(1, 0), "1");

    // Direction 1 alone with openings of 100 sq ft: 100 > 1.1 x 0, > min(4, 0.01 Ag), Aoi / Agi = 0.
    TypeInCell(1, 2, "100");
    EXPECT_EQ(Stored(b, 0, 2), 100.0f);
    EXPECT_EQ(label_->text(), "  Building is Partially Enclosed");

    // Every wall row as open as it is large: open. More than the gross area is cut back to it.
    Boxes().Boxes.clear();
    for (int r = 1; r < grid_->Rows() - 1; ++r) {
        if (Cell(r, 0) == " ") continue;
        TypeInCell(r, 2, "99999");
        EXPECT_EQ(Stored(b, int16_t(r - 1), 2), Stored(b, int16_t(r - 1), 3)) << r;
    }
    ASSERT_FALSE(Boxes().Boxes.empty());
    EXPECT_EQ(Boxes().Boxes[0].Prompt, kTooLarge);
    EXPECT_EQ(label_->text(), "  Building is Open");
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);  // entered areas keep the results

    QTest::mouseClick(window_->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
    EXPECT_EQ(b.MainBuildSect->EnclosureIndex(), 0);
    EXPECT_EQ(wing->EnclosureIndex(), 0);
    EXPECT_EQ(DataContainer().FactorData().CommonRoof().EnclosureIndex(), 0);
    EXPECT_EQ(wing->RoofShapeIndex(), 1);  // an open section's roof is a monoslope
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(mainClass->currentIndex(), 0);  // the main section's window shows "Open"
    EXPECT_FALSE(window_->IsUnloaded());      // this window stays open
    EXPECT_EQ(ErrorCount(), 0u);

    // Closing the main section's window closes this one.
    mainWindow->Unload();
    EXPECT_EQ(EnclosTypeFormControl().Status, 1);
}

TEST_F(frmEnclosTypeTest, KeysOnTheGrid) {
    claDataMainBdg& b = Building();
    Open();
    struct Case {
        const char* keys;
        float stored;  // W1's Ao afterwards
    };
    // "." alone stores 0, ".5" 0.5; letters are swallowed; Backspace opens the cell's text.
    const Case cases[] = {{"12", 12}, {".", 0}, {".5", 0.5f}, {"x", 0.5f}, {"7a1", 71}};
    for (const Case& c : cases) {
        TypeInCell(1, 2, QString::fromLatin1(c.keys));
        EXPECT_FLOAT_EQ(Stored(b, 0, 2), c.stored) << c.keys;
    }
    TypeInCell(1, 2, "x", Qt::Key_unknown);  // a swallowed key opens the editor on the cell's text, caret at the end
    EXPECT_FALSE(edit_->isHidden());
    EXPECT_EQ(edit_->text(), "71.0");
    Press(Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(Stored(b, 0, 2), 71.0f);  // "71."
    Press(Qt::Key_Escape);
    EXPECT_TRUE(edit_->isHidden());

    // Columns 0, 1, 4 and 5 take no keys.
    for (int col : {0, 1, 4, 5}) {
        TypeInCell(1, col, "5", Qt::Key_unknown);
        EXPECT_TRUE(edit_->isHidden()) << col;
    }
    EXPECT_EQ(Cell(1, 4), "0.0");
    // Nor does a separator row: an area typed there would belong to no wall and vanish with the next key.
    for (int col : {2, 3}) {
        TypeInCell(2, col, "5", Qt::Key_unknown);
        EXPECT_TRUE(edit_->isHidden()) << col;
    }

    // Delete: Ao goes, a wall's Ag and the roof's Ag return to their gross areas.
    TypeInCell(1, 3, "250");
    EXPECT_EQ(Cell(1, 3), "250.0");
    EXPECT_EQ(Cell(1, 2), "71.0");
    for (int row : {1, 8}) {
        GoToCell(window_, "grdAreaInput", row, 3);
        Press(Qt::Key_Delete);
    }
    GoToCell(window_, "grdAreaInput", 1, 2);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 2), "0.0");
    EXPECT_EQ(Cell(1, 3), "400.0");
    EXPECT_EQ(Cell(8, 3), "2400.0");

    // The roof row stores the roof's areas; its openings are cut back to its gross area.
    TypeInCell(8, 3, "3000");
    TypeInCell(8, 2, "3500");
    EXPECT_EQ(CSng(b.RoofAg(1)), 3000.0f);
    EXPECT_EQ(CSng(b.RoofAo(1)), 3000.0f);
    ASSERT_FALSE(Boxes().Boxes.empty());
    EXPECT_EQ(Boxes().Boxes.back().Prompt, kTooLarge);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Enter, Tab and the arrows, in the editor and on the grid, go from one wall's row to the next over the
// blank row between two wind directions (grid rows 2, 4, 6), and from the last wall (row 7) to the roof
// (row 8). Before, Enter put the cursor on the blank row, where no key edits anything.
TEST_F(frmEnclosTypeTest, TheCursorPassesOverTheBlankRowsBetweenTheWindDirections) {
    Building();
    Open();
    const struct {
        int row;
        Qt::Key key;
        int toRow;
    } editorKeys[] = {{1, Qt::Key_Return, 3}, {3, Qt::Key_Tab, 5},    {5, Qt::Key_Down, 7},
                      {7, Qt::Key_Up, 5},     {7, Qt::Key_Return, 8}, {8, Qt::Key_Up, 7}};
    for (const auto& c : editorKeys) {
        TypeInCell(c.row, 2, "5", Qt::Key_unknown);
        ASSERT_FALSE(edit_->isHidden()) << c.row;
        QTest::keyClick(edit_, c.key);
        Settle();
        EXPECT_EQ(grid_->Row(), c.toRow) << "editor, row " << c.row << " key " << c.key;
        EXPECT_EQ(grid_->Col(), 2);
    }
    const struct {
        int row;
        Qt::Key key;
        int toRow;
    } gridKeys[] = {{1, Qt::Key_Down, 3}, {5, Qt::Key_Up, 3}, {7, Qt::Key_Down, 8}};
    for (const auto& c : gridKeys) {
        GoToCell(window_, "grdAreaInput", c.row, 3);
        QTest::keyClick(grid_, c.key);
        Settle();
        EXPECT_EQ(grid_->Row(), c.toRow) << "grid, row " << c.row << " key " << c.key;
        EXPECT_EQ(grid_->Col(), 3);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Openings typed beyond the gross area are cut back to it, with the record's message; the editor, still
// open over the cell, shows from then on what the design holds, not the text typed, and the next key
// edits that. W1's Ag is 40 x 10 = 400 sq ft, the roof's 2400 sq ft; in SI 400 sq ft is 37.2 sq m.
TEST_F(frmEnclosTypeTest, OpeningsCutBackShowInTheOpenEditor) {
    const struct {
        int16_t units;
        int row;
        QString typed;
        const char* held;
        float storedSqFt;
    } cases[] = {{0, 1, "500", "400.0", 400}, {0, 8, "3000", "2400.0", 2400}, {1, 1, "50", "37.2", 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        claDataMainBdg& b = Building();
        DataContainer().SetSysofUnits(c.units);
        Open();
        Boxes().Boxes.clear();
        TypeInCell(c.row, 2, c.typed, Qt::Key_unknown);
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, kTooLarge);
        EXPECT_FLOAT_EQ(c.row == 8 ? CSng(b.RoofAo(1)) : Stored(b, 0, 2), c.storedSqFt);
        ASSERT_FALSE(edit_->isHidden());
        EXPECT_EQ(edit_->text().toStdString(), c.held);
        EXPECT_EQ(Cell(c.row, 2), c.held);
        Press(Qt::Key_Escape);
        Forms::UnloadAll();
        DeletePending();
    }
    // Openings within the gross area stay as typed while the editor is open.
    claDataMainBdg& b = Building();
    DataContainer().SetSysofUnits(0);
    Open();
    TypeInCell(1, 2, "12.25", Qt::Key_unknown);
    EXPECT_EQ(edit_->text(), "12.25");
    EXPECT_FLOAT_EQ(Stored(b, 0, 2), 12.25f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A gross area typed below the openings held: while its keys are typed the openings stay (typing 400 over
// 60 passes 4 and 40), and once the edit ends they are cut back to it with a word, as the design file
// reads them, so that the design saved opens as the window held it. W1: Ao 100, then Ag 60 (by hand:
// Ao 60); the roof: Ao 500, then Ag 300 (Ao 300).
TEST_F(frmEnclosTypeTest, AGrossAreaTypedBelowTheOpeningsCutsThemBackWhenItsEditEnds) {
    claDataMainBdg& b = Building();
    Open();
    TypeInCell(1, 2, "100");
    TypeInCell(8, 2, "500");
    Boxes().Boxes.clear();
    TypeInCell(1, 3, "6", Qt::Key_unknown);
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_FLOAT_EQ(Stored(b, 0, 2), 100);
    Press(Qt::Key_0);
    Press(Qt::Key_Return);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt.rfind(kTooLarge, 0), 0u) << Boxes().Boxes[0].Prompt;
    EXPECT_FLOAT_EQ(Stored(b, 0, 3), 60);
    EXPECT_FLOAT_EQ(Stored(b, 0, 2), 60);
    EXPECT_EQ(Cell(1, 2), "60.0");
    Boxes().Boxes.clear();
    TypeInCell(8, 3, "300");
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_FLOAT_EQ(CSng(b.RoofAo(1)), 300);
    EXPECT_EQ(Cell(8, 2), "300.0");

    // Saved and opened again: nothing is cut back, nothing is said.
    const std::string path = test::TestSettingsRoot() + "/brv-enclostype-gross-below.brv";
    test::RecordingHost host;
    ASSERT_TRUE(FileHandler().SaveData(&host, path));
    Forms::UnloadAll();
    DeletePending();
    ReleaseDataContainer();
    Boxes().Boxes.clear();
    ASSERT_TRUE(FileHandler().LoadData(&host, path)) << FileHandler().LastRefusal();
    EXPECT_TRUE(Boxes().Boxes.empty());
    claDataMainBdg& reopened = *DataContainer().CurrentStructData()->AsBuilding();
    EXPECT_FLOAT_EQ(Stored(reopened, 0, 2), 60);
    EXPECT_FLOAT_EQ(Stored(reopened, 0, 3), 60);
    EXPECT_FLOAT_EQ(CSng(reopened.RoofAo(1)), 300);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A wing set on a wall with openings, as the section window sets it: the window, refreshed, says where
// the openings went and shows every part, the part behind the wing too, in a row marked inside that no
// sum takes. Main 60 ft (W1) by 40 ft (W2), eave 12 ft; 40 sq ft typed on the W1 (grid row 1); a wing
// 20 by 20 ft, eave 10 ft, on the W1 at 20 ft. By hand (the core's test spells it out): 40 / 3 = 13.3 on
// each 20 ft of the W1 beside the wing, 40 / 3 x 40 / 240 = 2.2 above the wing's roof and 40 / 3 x 200 /
// 240 = 11.1 behind the wing; direction 1 sums 28.9 of 720 sq ft with none elsewhere: partially enclosed.
// Typed down to 0, the row behind the wing stays where the editor stands.
TEST_F(frmEnclosTypeTest, AWingOnAWallWithOpeningsShowsEveryPartAndSaysSo) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 12);
    b.GetBuildingEnclosureClass();
    Open();
    TypeInCell(1, 2, "40");
    Boxes().Boxes.clear();
    test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
    window_->Refreshdata();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(
        Boxes().Boxes[0].Prompt.rfind("\"Main Section\" W1 is split by \"Wing 1\": its openings of 40.0 sq ft", 0), 0u)
        << Boxes().Boxes[0].Prompt;
    // Direction 1's rows, up to its blank row: Wall # and Ao.
    std::vector<std::string> direction1;
    int inside = -1;
    for (int r = 1; r < grid_->Rows() && Cell(r, 0) == "1"; ++r) {
        direction1.push_back(Cell(r, 1) + " " + Cell(r, 2));
        if (Cell(r, 1) == "inside") inside = r;
    }
    EXPECT_EQ(direction1, (std::vector<std::string>{"1 13.3", "3 0.0", "5 13.3", "9 2.2", "inside 11.1"}));
    ASSERT_GT(inside, 0);
    EXPECT_EQ(label_->text().trimmed().toStdString(), "Building is Partially Enclosed");
    // Aoi and Agi of the direction stand beside the row behind the wing as beside the others.
    EXPECT_EQ(Cell(inside, 4), Cell(1, 4));
    EXPECT_EQ(Cell(inside, 5), Cell(1, 5));

    const int rows = grid_->Rows();
    TypeInCell(inside, 2, "0", Qt::Key_unknown);
    EXPECT_EQ(grid_->Rows(), rows);
    EXPECT_EQ(Cell(inside, 1), "inside");
    Press(Qt::Key_Period);
    Press(Qt::Key_5);
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(inside, 2), "0.5");
    EXPECT_FLOAT_EQ(CSng(b.EnclosureTable(1, int16_t(inside - 1), 2)), 0.5f);
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The window follows every edit of a wing standing on a wall with openings, and a number typed into a row
// is taken whole. The building of the test above: the main W1 60 x 12 ft, 40 sq ft typed on it, a wing
// 20 by 20 ft (eave 10 ft) set on it at 20 ft: 40 / 60 = 2/3 sq ft per foot. Each edit made in the wing's
// window as a user makes it; after each the rows shown are those the window shows when it is opened
// afresh (Determine Classification), and the main W1's parts hold, by hand (Ag: 12 ft a foot, 2 above the
// wing's roof and 10 under it):
//   wing at 20 ft: 13.33 on each 20 ft piece, 13.33 on the 20 ft against the wing, 2.22 above its roof
//     (40 sq ft) and 11.11 under it (200);
//   moved to 40 ft (the position box, then Tab): the one piece of 40 ft (480 sq ft) 2/3 x 40 = 26.67, the
//     stretch against the wing as before;
//   moved to 0 ft: the same, the piece now at the other end;
//   widened to 40 ft (its W1): the piece of 20 ft 13.33, the 40 ft against it 26.67, 26.67 x 80 / 480 =
//     4.44 above (40 x 2 = 80) and 22.22 under (400);
//   its eave raised to 12 ft: no wall above its roof, and the 26.67 all under it (480);
//   25 typed on the piece: 25 there, 26.67 under the wing.
// Then the wing moved back to 20 ft in the record, which no window has shown: 30 typed on the row of the
// piece, as it stood at 40 to 60 ft, stays whole while it is typed (nothing rebuilt, nothing said, the
// keys on that row) and is shared with the wall's other openings once it is committed: the piece now at
// 0 to 20 ft takes half of the 26.67 that stood at 0 to 40 ft, 13.33, and the stretch against the wing
// at 20 to 60 ft the other half and the 30: 43.33, all under the wing's roof (30 + 26.67 = 56.67 in all).
// Moved to 40 ft in the record once more and saved: the save rebuilds the table, and the window with it:
// the piece of 0 to 40 ft 13.33 + 43.33 / 2 = 35 (480 sq ft), under the wing 21.67 (240).
TEST_F(frmEnclosTypeTest, TheWindowFollowsEveryEditOfAWingAndTakesANumberWhole) {
    const std::string above = "Main Section W1 above Wing 1", under = "Main Section W1 behind Wing 1";
    struct Part {
        std::string Wall;
        double Ao, Ag;  // sq ft
    };
    claDataMainBdg& b = test::NewBuilding(60, 40, 12);
    b.GetBuildingEnclosureClass();
    Form* mainWindow = ShowSectionWindow(*b.MainBuildSect);
    ASSERT_NE(mainWindow, nullptr);
    Open();
    TypeInCell(1, 2, "40");
    std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
    auto* wingWindow = dynamic_cast<QWidget*>(ShowSectionWindow(*wing));
    ASSERT_NE(wingWindow, nullptr);
    // Every cell of the grid, row by row.
    auto shown = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < grid_->Rows(); ++r) {
            std::string row;
            for (int c = 0; c < grid_->Cols(); ++c) row += Cell(r, c) + "|";
            rows.push_back(row);
        }
        return rows;
    };
    // The rows of the window as it stands, then as Determine Classification shows them afresh.
    auto expectAsAfresh = [&](const std::string& step) {
        const std::vector<std::string> before = shown();
        window_->Unload();
        DeletePending();
        Choose(dynamic_cast<QWidget*>(mainWindow), "cboEnclClass", 3);
        Open();
        EXPECT_EQ(shown(), before) << step;
    };
    auto expectParts = [&](const std::vector<Part>& parts, const std::string& step) {
        std::vector<std::string> rows;
        for (const std::string& row : test::OpeningsByWall(b))
            if (row.starts_with("Main Section W1")) rows.push_back(row);
        ASSERT_EQ(rows.size(), parts.size()) << step;
        for (size_t k = 0; k < rows.size(); ++k) {
            const size_t colon = rows[k].rfind(": ");
            EXPECT_EQ(rows[k].substr(0, colon), parts[k].Wall) << step;
            const std::string areas = rows[k].substr(colon + 2);
            EXPECT_NEAR(ParseNumber(areas.substr(0, areas.find(' '))), parts[k].Ao, 1e-4) << step << " " << rows[k];
            EXPECT_NEAR(ParseNumber(areas.substr(areas.find(' ') + 1)), parts[k].Ag, 1e-4) << step << " " << rows[k];
        }
    };
    expectAsAfresh("wing at 20 ft");
    expectParts({{"Main Section W1a", 13.33333, 240},
                 {"Main Section W1b", 13.33333, 240},
                 {above, 2.222222, 40},
                 {under, 11.11111, 200}},
                "wing at 20 ft");

    // Said once where a wall's part takes other openings than it held (moved from 40 to 0 ft, each part
    // holds what it held, at the other end), and shown at once.
    const struct {
        const char* Step;
        std::function<void()> Edit;
        std::vector<Part> Parts;
        size_t Said;
    } edits[] = {
        {"moved to 40 ft",
         [&] { TypeAndLeave(wingWindow, "txtPosOnWall", "40"); },
         {{"Main Section W1", 26.66667, 480}, {above, 2.222222, 40}, {under, 11.11111, 200}},
         1},
        {"moved to 0 ft",
         [&] { TypeAndLeave(wingWindow, "txtPosOnWall", "0"); },
         {{"Main Section W1", 26.66667, 480}, {above, 2.222222, 40}, {under, 11.11111, 200}},
         0},
        {"widened to 40 ft",
         [&] { WindowFixture::TypeInCell(wingWindow, "grdWallDim", 1, 1, "40"); },
         {{"Main Section W1", 13.33333, 240}, {above, 4.444444, 80}, {under, 22.22222, 400}},
         1},
        {"eave raised to 12 ft",
         [&] { TypeAndLeave(wingWindow, "txtWallHeight", "12"); },
         {{"Main Section W1", 13.33333, 240}, {under, 26.66667, 480}},
         1},
    };
    for (const auto& e : edits) {
        Boxes().Boxes.clear();
        e.Edit();
        Settle();
        ASSERT_EQ(Boxes().Boxes.size(), e.Said) << e.Step;
        if (e.Said) {
            EXPECT_TRUE(Boxes().Boxes[0].Prompt.starts_with("The parts of \"Main Section\" W1 have changed"))
                << e.Step << ": " << Boxes().Boxes[0].Prompt;
        }
        expectAsAfresh(e.Step);
        expectParts(e.Parts, e.Step);
        EXPECT_EQ(Boxes().Boxes.size(), e.Said) << e.Step;
    }

    Boxes().Boxes.clear();
    const int piece = test::RowOfWall(b, "Main Section W1") + 1;
    TypeInCell(piece, 2, "25");
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_FLOAT_EQ(Stored(b, int16_t(piece - 1), 2), 25.0f);
    expectAsAfresh("25 typed");
    expectParts({{"Main Section W1", 25, 240}, {under, 26.66667, 480}}, "25 typed");

    wing->SetMainWallPosition(0, 20);
    TypeInCell(piece, 2, "30", Qt::Key_unknown);
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(edit_->text(), "30");
    EXPECT_FLOAT_EQ(Stored(b, int16_t(piece - 1), 2), 30.0f);
    Press(Qt::Key_Return);
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
    expectAsAfresh("30 typed");
    expectParts({{"Main Section W1", 13.33333, 240}, {under, 43.33333, 480}}, "30 typed");

    // Whatever rebuilds the table rebuilds the window: moved to 40 ft in the record again, then saved.
    wing->SetMainWallPosition(0, 40);
    Boxes().Boxes.clear();
    test::RecordingHost host;
    ASSERT_TRUE(FileHandler().SaveData(&host, test::TestSettingsRoot() + "/brv-enclostype-follows.brv"));
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
    expectAsAfresh("saved");
    expectParts({{"Main Section W1", 35, 480}, {under, 21.66667, 240}}, "saved");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The common roof's window changes the roof and the walls' tops the table is built from, and the window
// follows it too. A main section 100 ft (W1) by 40 ft (W2) and a wing 20 by 30 ft flush on its W3, eaves 10
// ft, under a common gable laid as one rectangle over the plan (method 0): the roof covers the rectangle
// of 70 x 100 = 7000 sq ft, at 4:12 7000 x sqrt(1 + (4/12)^2) = 7378.6 sq ft, at 6:12 7000 x sqrt(1 +
// (6/12)^2) = 7826.2 sq ft.
TEST_F(frmEnclosTypeTest, TheWindowFollowsTheCommonRoof) {
    claDataMainBdg& b = test::NewBuilding(100, 40, 10);
    test::NewSection(b, 20, 30, 10);
    test::Attach(b, 2, 1, 2, 0);
    claDataFactors& f = DataContainer().FactorData();
    input::SwitchCommonRoof(f, b, true);
    f.SetCommonRoofMethod(0);
    f.CommonRoof().SetWallHeight(0, 10);
    input::CopyCommonRoofHeights(f, b);
    f.CommonRoof().SetRoofShapeIndex(kGabledRoof);
    f.CommonRoof().SetRoofSlope(0, 1, Variant(4.0));
    b.GetBuildingEnclosureClass();
    Open();
    const int roof = grid_->Rows() - 1;
    EXPECT_EQ(Cell(roof, 3), "7378.6");
    auto* roofWindow = dynamic_cast<QWidget*>(Forms::Load("frmCommonRoof"));
    ASSERT_NE(roofWindow, nullptr);
    roofWindow->show();
    WindowFixture::TypeInCell(roofWindow, "grdRoofSlope", 1, 1, "6");
    EXPECT_EQ(Cell(roof, 3), "7826.2");
    std::vector<std::string> shown;
    for (int r = 0; r < grid_->Rows(); ++r)
        for (int c = 0; c < grid_->Cols(); ++c) shown.push_back(Cell(r, c));
    window_->Unload();
    DeletePending();
    Open();
    std::vector<std::string> afresh;
    for (int r = 0; r < grid_->Rows(); ++r)
        for (int c = 0; c < grid_->Cols(); ++c) afresh.push_back(Cell(r, c));
    EXPECT_EQ(shown, afresh);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmEnclosTypeTest, SIAreasAndUnitSwitchesStoreNothing) {
    claDataMainBdg& b = Building();
    b.SetEnclosureTable(1, 0, 2, Variant(100.0f));
    b.SetRoofAo(1, Variant(50.0f));
    DataContainer().SetSysofUnits(1);
    Open();
    EXPECT_EQ(Cell(0, 2), "Ao (sqm)");
    EXPECT_EQ(Cell(0, 5), "Agi (sqm)");
    EXPECT_EQ(Cell(1, 3), "37.2");  // 400 x 0.09290304 = 37.16
    EXPECT_EQ(Cell(1, 2), "9.3");   // 100 x 0.09290304 = 9.29

    // Opening the editor shows the rounded text; leaving it unedited stores nothing.
    grid_->SetRow(1);
    grid_->SetCol(2);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(grid_->model()->index(1, 2)).center());
    EXPECT_EQ(edit_->text(), "9.3");
    QTest::keyClick(edit_, Qt::Key_Escape);
    EXPECT_EQ(Stored(b, 0, 2), 100.0f);

    for (int k = 0; k < 10; ++k) {
        SwitchUnits(k % 2 == 0 ? 0 : 1);
        window_->Refreshdata();  // as the open section windows refresh it
    }
    EXPECT_EQ(Stored(b, 0, 2), 100.0f);
    EXPECT_EQ(Stored(b, 0, 3), 400.0f);
    EXPECT_EQ(CSng(b.RoofAo(1)), 50.0f);

    // A typed 10 sq m is 10 / 0.09290304 = 107.639 sq ft.
    TypeInCell(3, 2, "10");
    EXPECT_NEAR(Stored(b, 2, 2), 107.639f, 0.001f);
    EXPECT_EQ(Cell(3, 2), "10.0");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A number too large for the record stores nothing and reports nothing. Typed key by key, the digits
// store while the area fits a single in sq ft (largest 3.4e38): 1e38 sq ft, or 2e37 sq m = 2.2e38
// sq ft; the key that makes it 1e39 sq ft, or 2e38 sq m = 2.2e39 sq ft, stores nothing.
TEST_F(frmEnclosTypeTest, ANumberTooLargeForTheRecordStoresNothing) {
    const struct {
        int16_t units;
        QString fits;
        float storedSqFt;
    } cases[] = {{0, "1" + QString(38, '0'), 1e38f}, {1, "2" + QString(37, '0'), 2e37f / 0.09290304f}};
    for (const auto& c : cases) {
        claDataMainBdg& b = Building();
        DataContainer().SetSysofUnits(c.units);
        Open();
        TypeInCell(1, 3, c.fits, Qt::Key_unknown);  // W1's Ag
        EXPECT_FLOAT_EQ(Stored(b, 0, 3), c.storedSqFt) << c.units;
        Press(Qt::Key_0);
        EXPECT_FLOAT_EQ(Stored(b, 0, 3), c.storedSqFt) << c.units;
        Press(Qt::Key_Escape);
        EXPECT_EQ(ErrorCount(), 0u) << c.units;
        Forms::UnloadAll();
        DeletePending();
    }
}

// Openings typed on every wall of a two-section building stay with their walls when the wing's
// "Enclosure is Open" box is ticked and cleared, and through Save and Open, with the box; the class and
// GCpi follow ASCE 7 section 6.2 and Figure 6-5 throughout.
//
// The main section 40 ft (W1) by 60 ft (W2), eave 20 ft; a wing 20 by 30 ft, eave 15 ft, on its W3 at 5 ft;
// flat roofs of 2400 + 600 = 3000 sq ft. Gross areas: main W1 800, W2 1200, W3 300 and 100 beside the wing,
// and 20 x 5 = 100 above the wing's roof, W4 1200; the wing's W2 and W4 450, W3 300 sq ft. Openings: 300 sq
// ft on the main W4, 10 on the main W1 and W2 and the wing's W2 and W4, 5 on the rest (355 in all).
//   Every wall: direction 4 has Ao = 310 of Ag = 1650; Aoi = 355 - 310 = 45, Agi = 4900 + 3000 - 1650 =
//   6250. 310 > 1.1 x 45 = 49.5, 310 > 4, 45 / 6250 = 0.007 <= 0.2: partially enclosed, GCpi 0.55.
//   The wing open, its walls and roof out, the main W3 under the wing's roof in (20 x 15 = 300): Ao = 300
//   of 1200; Aoi = 30, Agi = 4000 + 2400 - 1200 = 5200. 300 > 33, 30 / 5200 <= 0.2: partially enclosed
//   still. (Rows kept by number put 5 sq ft on the main W4 and erased the wing's openings: enclosed, GCpi
//   0.18.)
TEST_F(frmEnclosTypeTest, OpeningsStayWithTheirWallsThroughTheWingsBoxAndTheDesignFile) {
    claDataMainBdg& b = test::NewBuilding(40, 60, 20);
    test::Site();
    test::AttachSection(b, 1, 2, 5, 20, 30, 15, "Wing");
    b.GetBuildingEnclosureClass();
    const std::map<std::string, std::string> typed = {
        {"Main Section W1", "10"},  {"Main Section W2", "10"}, {"Main Section W3a", "5"}, {"Main Section W3b", "5"},
        {"Main Section W4", "300"}, {"Wing W2", "10"},         {"Wing W3", "5"},          {"Wing W4", "10"}};
    const std::vector<std::string> wingWalls = {"Wing W2", "Wing W3", "Wing W4"};
    // The window's grid shows each wall's openings in the row the table now gives it; a wall of the
    // open wing has no row.
    auto expectOpenings = [&](bool wingOpen) {
        claDataMainBdg& now = *DataContainer().CurrentStructData()->AsBuilding();
        for (const auto& [wall, ao] : typed) {
            const bool wing = wall.rfind("Wing", 0) == 0;
            const int16_t row = test::RowOfWall(now, wall);
            if (wing && wingOpen) {
                EXPECT_EQ(row, -1) << wall;
                continue;
            }
            ASSERT_GE(row, 0) << wall;
            EXPECT_EQ(Cell(row + 1, 2), ao + ".0") << wall;
        }
        EXPECT_EQ(Cell(test::RowOfWall(now, "Main Section W4") + 1, 3), "1200.0");
        EXPECT_EQ(label_->text().toStdString(), "  Building is Partially Enclosed");
    };
    // The sections' windows and this one, as the user has them.
    auto openWindows = [&] {
        claDataMainBdg& now = *DataContainer().CurrentStructData()->AsBuilding();
        for (const auto& section : now.SatCollection) ASSERT_NE(ShowSectionWindow(*section), nullptr);
        Open();
    };
    // Apply, then the MWFRS results: the main section's windward wall of direction 1 takes GCpi 0.55.
    auto applyAndCompute = [&] {
        QTest::mouseClick(window_->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
        EXPECT_EQ(DataContainer().CurrentStructData()->AsBuilding()->MainBuildSect->EnclosureIndex(), 1);
        modResultsCommands::ResultsMWFRS();
        DataContainer().CurrWindDir = 0;
        const std::string text = modResultsCommands::MWFRSTableText();
        const size_t at = text.find("\r\n1\tWindward Wall\t");
        ASSERT_NE(at, std::string::npos) << text;
        std::vector<std::string> cells;
        for (size_t a = at + 2, tab; cells.size() < 7 && (tab = text.find('\t', a)) != std::string::npos; a = tab + 1)
            cells.push_back(text.substr(a, tab - a));
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[6], "0.55");
    };
    auto wingBox = [&] {
        claDataMainBdg& now = *DataContainer().CurrentStructData()->AsBuilding();
        return Child<QCheckBox>(dynamic_cast<QWidget*>(ShowSectionWindow(*now.SatCollection.Item(2))), "chkEnclClass");
    };
    const std::filesystem::path dir = std::filesystem::path(test::TestSettingsRoot()) / "brv-enclostype-walls";
    std::filesystem::create_directories(dir);
    test::RecordingHost host;
    auto saveAndOpen = [&](const char* name) {
        const std::string path = (dir / name).string();
        ASSERT_TRUE(FileHandler().SaveData(&host, path));
        Forms::UnloadAll();
        DeletePending();
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&host, path)) << FileHandler().LastRefusal();
        openWindows();
    };

    openWindows();
    for (const auto& [wall, ao] : typed) TypeInCell(test::RowOfWall(b, wall) + 1, 2, QString::fromStdString(ao));
    expectOpenings(false);
    applyAndCompute();

    // The wing marked open closes this window; opened again it shows the main section's walls with
    // their openings, and the class stays.
    wingBox()->click();
    EXPECT_TRUE(window_->IsUnloaded());
    DeletePending();
    Open();
    expectOpenings(true);
    applyAndCompute();
    // And back: the wing's walls return with theirs.
    wingBox()->click();
    DeletePending();
    Open();
    expectOpenings(false);

    saveAndOpen("every-wall.brv");
    EXPECT_FALSE(wingBox()->isChecked());
    expectOpenings(false);
    applyAndCompute();
    // Saved with the wing marked open: the box is saved, and the wing's openings with it.
    wingBox()->click();
    DeletePending();
    saveAndOpen("wing-open.brv");
    EXPECT_TRUE(wingBox()->isChecked());
    expectOpenings(true);
    applyAndCompute();
    wingBox()->click();
    DeletePending();
    Open();
    expectOpenings(false);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmEnclosTypeTest, KeepsItsWidth) {
    Building();
    Open();
    EXPECT_NEAR(window_->Width(), 5900, 15);  // to the pixel
    window_->SetWidth(7000);
    EXPECT_NEAR(window_->Width(), 5900, 15);
    window_->SetHeight(6000);
    EXPECT_NEAR(window_->Height(), 6000, 15);
    QWidget* apply = window_->findChild<QPushButton*>("cmdApply");
    EXPECT_EQ(apply->x(), TwipsToPixels(window_->Width() - 1250));
    EXPECT_EQ(apply->y(), TwipsToPixels(window_->Height() - 800));
}

// The window opens tall enough to show every row of its table, the roof's last, as far as the main
// window's area reaches (before, it kept its first height, and the roof row of a building of 12 walls
// lay below its edge). A main section 100 by 60 ft with wings 20 by 30 ft, eave 10 ft, in the middle of
// W1 and of W3: 12 walls, and the main W1 and W3 above the wings' roofs. The table by hand: wind
// directions 1 and 3 strike four walls each, 2 and 4 three; three blank rows between them, the roof
// row and the title row: 19 rows. In an area too low for them the window ends at the area's edge and
// its table scrolls.
TEST_F(frmEnclosTypeTest, OpensTallEnoughToShowEveryRow) {
    claDataMainBdg& b = test::NewBuilding(100, 60, 20);
    test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 0, 40);
    test::NewSection(b, 20, 30);
    test::Attach(b, 3, 1, 2, 40);
    b.GetBuildingEnclosureClass();
    Area().resize(1000, 380);
    Open();
    Settle();
    ASSERT_EQ(grid_->Rows(), 19);
    EXPECT_GT(window_->Height(), 4950);  // the window's first height
    EXPECT_LE(window_->Top() + window_->Height(), PixelsToTwips(Area().viewport()->height()) + 15);
    EXPECT_GT(grid_->verticalScrollBar()->maximum(), 0);

    window_->Unload();
    DeletePending();
    Area().resize(1000, 800);
    Open();
    Settle();
    EXPECT_EQ(Cell(18, 0), "Roof");
    EXPECT_EQ(grid_->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(grid_->rowViewportPosition(18) + grid_->rowHeight(18), grid_->viewport()->height());
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
