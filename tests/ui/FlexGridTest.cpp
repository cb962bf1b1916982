// The grid control: size, texts by cell and by flat index, the current cell and its events, merged
// cells, the current cell's box in twips, and the fixed rows that stay in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "TallGrid.h"
#include "TestHelpers.h"
#include "platform/VbError.h"
#include "results/ResultGridView.h"
#include "results/ResultGrids.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

namespace brv {
namespace {

using test::ErrorOf;

TEST(FlexGridTest, StartsAsTheControlDoes) {
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Text(), "");
}

// A cell of general alignment stands right when it holds a number alone, whatever its size: a number
// of 310 digits, beyond what a double holds, as one of 309; a word, or a number among words, left.
TEST(FlexGridTest, ANumberStandsRightWhateverItsSize) {
    std::string digits;
    for (int i = 0; i < 310; ++i) digits += char('0' + (i + 1) % 10);
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Case {
        std::string text;
        bool right;
    } cases[] = {{"12.5", true},        {digits.substr(0, 309), true},
                 {digits, true},        {"-" + digits, true},
                 {"1E+400", true},      {tiny, true},
                 {"Stud", false},       {"Panel 4400125", false},
                 {"1E+", false},        {"-", false},
                 {digits + "x", false}, {"", false}};
    FlexGrid grid;
    for (const Case& c : cases) {
        grid.SetTextMatrix(1, 1, c.text);
        const auto align = grid.model()->data(grid.model()->index(1, 1), Qt::TextAlignmentRole).toInt();
        EXPECT_EQ((align & Qt::AlignRight) != 0, c.right) << c.text.substr(0, 20);
    }
}

TEST(FlexGridTest, TextArrayAndTextMatrixShareTheCellsRowByRow) {
    FlexGrid grid;
    grid.SetCols(20);
    grid.SetRows(1700);  // 34000 cells: flat indexes beyond the 16-bit range
    grid.SetTextArray(1699 * 20 + 19, "last");
    grid.SetTextMatrix(2, 3, "2,3");
    EXPECT_EQ(grid.TextMatrix(1699, 19), "last");
    EXPECT_EQ(grid.TextArray(2 * 20 + 3), "2,3");
    grid.SetRow(2);
    grid.SetCol(3);
    EXPECT_EQ(grid.Text(), "2,3");
    grid.SetText("z (ft)");
    EXPECT_EQ(grid.TextMatrix(2, 3), "z (ft)");

    // Growing keeps every text; a new column count lays the cells out again row by row.
    grid.SetRows(1800);
    EXPECT_EQ(grid.TextMatrix(1699, 19), "last");
    EXPECT_EQ(grid.TextMatrix(1799, 19), "");
    grid.SetCols(5);
    EXPECT_EQ(grid.TextMatrix(2, 3), "z (ft)");
    EXPECT_EQ(grid.TextArray(2 * 5 + 3), "z (ft)");
    // Shrinking drops the rows below and keeps the current cell inside the grid.
    grid.SetRow(1000);
    grid.SetRows(3);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRows(10);
    EXPECT_EQ(grid.TextMatrix(2, 3), "z (ft)");
    EXPECT_EQ(grid.TextMatrix(5, 3), "");
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(grid.Rows(), 10);
}

TEST(FlexGridTest, BadCellsAndValuesRaiseTheControlsErrors) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(4);
    const struct {
        const char* what;
        std::function<void()> f;
        int32_t number;
    } cases[] = {
        {"TextArray below", [&] { grid.TextArray(-1); }, 381},
        {"TextArray past the end", [&] { grid.SetTextArray(12, "x"); }, 381},
        {"TextMatrix row", [&] { grid.TextMatrix(4, 0); }, 381},
        {"TextMatrix col", [&] { grid.SetTextMatrix(0, 3, "x"); }, 381},
        {"ColWidth", [&] { grid.SetColWidth(3, 100); }, 381},
        {"Row", [&] { grid.SetRow(4); }, 30009},
        {"Col", [&] { grid.SetCol(-1); }, 30010},
        {"Rows", [&] { grid.SetRows(-1); }, 380},
        {"FixedRows", [&] { grid.SetFixedRows(5); }, 380},
        {"ColAlignment", [&] { grid.SetColAlignment(0, 10); }, 380},
        // A count read from a hostile file: 2e9 rows x 3 columns would need tens of gigabytes.
        {"Rows beyond memory", [&] { grid.SetRows(2000000000); }, 7},
        {"Cols beyond memory", [&] { grid.SetCols(1500000); }, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.f), c.number) << c.what;
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
}

TEST(FlexGridTest, CurrentCellChangesRaiseLeaveCellOnTheOldCellThenEnterCell) {
    FlexGrid grid;
    grid.SetCols(4);
    grid.SetRows(6);
    grid.resize(400, 300);
    grid.show();
    std::vector<std::string> events;
    QObject::connect(&grid, &FlexGrid::LeaveCell, [&] {
        events.push_back("leave " + std::to_string(grid.Row()) + "," + std::to_string(grid.Col()));
    });
    QObject::connect(&grid, &FlexGrid::EnterCell, [&] {
        events.push_back("enter " + std::to_string(grid.Row()) + "," + std::to_string(grid.Col()));
    });
    grid.SetRow(3);
    grid.SetRow(3);  // no change, no events
    grid.SetCol(2);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 1,1", "enter 3,1", "leave 3,1", "enter 3,2"}));

    // The keys move the current cell inside the body, never into the fixed row or column.
    events.clear();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"leave 3,2", "enter 4,2"}));
    grid.SetRow(1);
    grid.SetCol(1);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

// A grid that lost its body rows and got them back (a flat roof's grid has none) keeps its cursor in
// the title row, where no key edits anything; taking the focus by Tab, Shift+Tab or from the program,
// it puts the cursor on its first body cell (with LeaveCell and EnterCell). A click's focus leaves the
// cursor to the click. Before, the keys typed next went nowhere.
TEST(FlexGridTest, TheFocusTakenByTabPutsACursorInTheTitleRowsOnTheFirstBodyCell) {
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(static_cast<int>(reason));
        QWidget window;
        QLineEdit before(&window);
        auto* grid = new FlexGrid(&window);
        grid->SetCols(2);
        grid->SetRows(1);
        ASSERT_EQ(grid->Row(), 0);
        grid->SetRows(3);
        ASSERT_EQ(grid->Row(), 0);
        window.show();
        QSignalSpy entered(grid, &FlexGrid::EnterCell);
        before.setFocus();
        grid->setFocus(reason);
        QApplication::processEvents();
        ASSERT_TRUE(grid->hasFocus());
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(entered.count(), 1);
    }
}

TEST(FlexGridTest, KeysAndMouseRaiseTheControlsEvents) {
    FlexGrid grid;
    grid.SetCols(4);
    grid.SetRows(6);
    for (int c = 0; c < 4; ++c) grid.SetColWidth(c, 900);  // 60 pixels
    grid.resize(400, 300);
    grid.show();
    QSignalSpy keyDown(&grid, &FlexGrid::KeyDown), keyPress(&grid, &FlexGrid::KeyPress), keyUp(&grid, &FlexGrid::KeyUp);
    QTest::keyClick(&grid, Qt::Key_5);
    QTest::keyClick(&grid, Qt::Key_Delete);
    ASSERT_EQ(keyDown.count(), 2);
    EXPECT_EQ(keyDown[1][0].value<int16_t>(), 46);
    ASSERT_EQ(keyPress.count(), 1);  // Delete types no character
    EXPECT_EQ(keyPress[0][0].value<int16_t>(), '5');
    EXPECT_EQ(keyUp.count(), 2);

    QSignalSpy click(&grid, &FlexGrid::Click), dblClick(&grid, &FlexGrid::DblClick);
    QSignalSpy mouseDown(&grid, &FlexGrid::MouseDown);
    const int rowPx = TwipsToPixels(grid.RowHeight(0));
    const QPoint cell32(2 * 60 + 30, 3 * rowPx + rowPx / 2);  // row 3, column 2 (viewport coordinates)
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell32);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(click.count(), 1);
    ASSERT_EQ(mouseDown.count(), 1);
    EXPECT_EQ(mouseDown[0][0].value<int16_t>(), 1);
    const float x = mouseDown[0][2].toFloat();
    EXPECT_FLOAT_EQ(x, PixelsToTwips(cell32.x() + grid.viewport()->x()));

    // A click on the fixed row tells where it was but leaves the current cell; so does the right button.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(90, rowPx / 2));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(90, 5 * rowPx + 2));
    EXPECT_EQ(grid.MouseRow(), 5);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);

    click.clear();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 4 * rowPx + 2));
    EXPECT_EQ(dblClick.count(), 1);
    EXPECT_EQ(grid.Row(), 4);
}

TEST(FlexGridTest, EqualNeighboursMergeAsTheModeAndFlagsSay) {
    // Rows 1.. of a C&C-like table: description, surface, zone, GCp; the empty row separates components.
    const char* table[][4] = {
        {"Wall", "Wall", "Zone", "GCp"},  // fixed row
        {"Wall", "Wall", "4", "-1.1"},
        {"Wall", "Wall", "4", "-1.1"},
        {"Wall", "Wall", "5", "-1.1"},
        {"", "", "", ""},
        {"", "", "", ""},
        {"Wall", "Wall", "4", "-1.1"},
    };
    FlexGrid grid;
    grid.SetCols(4);
    grid.SetRows(7);
    grid.SetFixedCols(0);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, table[r][c]);
    for (int c = 0; c < 4; ++c) grid.SetMergeCol(c, true);
    using R = FlexGrid::CellRange;

    // Free: every flagged column merges its equal, non-empty neighbours; the fixed row stays apart.
    grid.SetMergeCells(FlexGrid::flexMergeFree);
    EXPECT_EQ(grid.MergedRange(2, 0), (R{1, 0, 3, 1}));
    EXPECT_EQ(grid.MergedRange(1, 2), (R{1, 2, 2, 1}));
    EXPECT_EQ(grid.MergedRange(3, 3), (R{1, 3, 3, 1}));
    EXPECT_EQ(grid.MergedRange(4, 0), (R{4, 0, 1, 1}));  // empty cells never merge
    EXPECT_EQ(grid.MergedRange(0, 0), (R{0, 0, 1, 1}));  // the header above the body's "Wall"
    EXPECT_EQ(grid.MergedRange(6, 0), (R{6, 0, 1, 1}));

    // Restrict columns: a column merges only where the column to its left is merged over the same rows.
    grid.SetMergeCells(FlexGrid::flexMergeRestrictColumns);
    grid.SetMergeCol(2, false);
    EXPECT_EQ(grid.MergedRange(2, 1), (R{1, 1, 3, 1}));
    EXPECT_EQ(grid.MergedRange(2, 2), (R{2, 2, 1, 1}));
    EXPECT_EQ(grid.MergedRange(2, 3), (R{2, 3, 1, 1}));  // its left neighbour (zone) is not merged

    // A flagged row merges across; it takes precedence over the columns.
    grid.SetMergeRow(1, true);
    EXPECT_EQ(grid.MergedRange(1, 1), (R{1, 0, 1, 2}));
    EXPECT_EQ(grid.MergedRange(2, 0), (R{2, 0, 2, 1}));

    // Restrict rows: two cells of a row merge only where the row above is merged there too; the
    // first body row answers to no fixed row.
    grid.SetMergeCells(FlexGrid::flexMergeRestrictRows);
    for (int r = 1; r < 4; ++r) grid.SetMergeRow(r, true);
    EXPECT_EQ(grid.MergedRange(1, 1), (R{1, 0, 1, 2}));
    EXPECT_EQ(grid.MergedRange(3, 1), (R{3, 0, 1, 2}));
    grid.SetMergeRow(2, false);
    EXPECT_EQ(grid.MergedRange(3, 0).Cols, 1);

    // A text change undoes a merge; the view draws the blocks.
    grid.SetMergeCells(FlexGrid::flexMergeFree);
    for (int r = 0; r < 4; ++r) grid.SetMergeRow(r, false);
    grid.SetTextMatrix(2, 0, "Roof");
    EXPECT_EQ(grid.MergedRange(1, 0), (R{1, 0, 1, 1}));
    grid.Refresh();
    EXPECT_EQ(grid.rowSpan(2, 3), 3);
    grid.SetMergeCells(FlexGrid::flexMergeNever);
    grid.Refresh();
    EXPECT_EQ(grid.rowSpan(2, 3), 1);
}

TEST(FlexGridTest, CurrentCellBoxInTwipsFollowsWidthsHeightsAndScrolling) {
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(200);
    grid.SetColWidth(0, 1500);  // 100 px
    grid.SetColWidth(1, 900);   // 60 px
    grid.SetRowHeight(0, 450);  // 30 px
    grid.resize(300, 200);
    grid.show();
    const int32_t frame = PixelsToTwips(grid.viewport()->x());
    const int32_t rowTwips = grid.RowHeight(1);
    EXPECT_EQ(grid.ColWidth(0), 1500);
    EXPECT_EQ(grid.RowHeight(0), 450);

    grid.SetRow(2);
    grid.SetCol(2);
    EXPECT_EQ(grid.CellLeft(), frame + 1500 + 900);
    EXPECT_EQ(grid.CellTop(), frame + 450 + rowTwips);
    EXPECT_EQ(grid.CellWidth(), 960);  // the default width, 64 px
    EXPECT_EQ(grid.CellHeight(), rowTwips);

    // Scrolled down, the row at the top of the body lies right under the fixed row.
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetTopRow(120);
    EXPECT_EQ(grid.TopRow(), 120);
    grid.SetRow(120);
    EXPECT_EQ(grid.CellTop(), frame + 450);
    // Moving up past the top brings the new row into view below the fixed row, not under it.
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 119);
    EXPECT_EQ(grid.TopRow(), 119);
    EXPECT_EQ(grid.CellTop(), frame + 450);
}

TEST(FlexGridTest, FixedRowAndColumnStayInViewWhileTheBodyScrolls) {
    FlexGrid grid;
    grid.SetCols(12);
    grid.SetRows(300);
    grid.SetGridLines(0);
    for (int c = 0; c < 12; ++c) grid.SetTextMatrix(0, c, "Head");
    for (int r = 0; r < 300; ++r) grid.SetTextMatrix(r, 0, std::to_string(r));
    grid.resize(300, 200);
    grid.SetTopRow(150);  // set while hidden, as a window's load does
    grid.show();
    EXPECT_EQ(grid.TopRow(), 150);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.Refresh();
    const QImage shot = grid.grab().toImage();
    const QColor button = grid.palette().color(QPalette::Button);
    const QColor base = grid.palette().color(QPalette::Base);
    ASSERT_NE(button, base);
    const int x0 = grid.viewport()->x(), y0 = grid.viewport()->y();
    const int rowPx = TwipsToPixels(grid.RowHeight(1));
    // Header band at the top and header column at the left show the button face; the body shows the
    // base. Points lie past the texts and off the cell edges.
    const int x = grid.columnViewportPosition(grid.columnAt(150)) + 45;
    EXPECT_EQ(shot.pixelColor(x0 + x, y0 + 2), button);
    EXPECT_EQ(shot.pixelColor(x0 + 50, y0 + 5 * rowPx + 2), button);
    EXPECT_EQ(shot.pixelColor(x0 + x, y0 + 5 * rowPx + 2), base);

    // The pointer over the fixed band is over the fixed cells, whatever the scrolling.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, rowPx + 2));
    EXPECT_EQ(grid.MouseRow(), 150);  // the top row of the body
    EXPECT_EQ(grid.MouseCol(), 0);
    EXPECT_EQ(grid.Row(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 2));
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), grid.columnAt(x));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, rowPx + 2));
    EXPECT_EQ(grid.Row(), 150);
    EXPECT_EQ(grid.Col(), grid.columnAt(x));
}

// A tall result table: 1000 body rows by 20 columns written cell by cell, through the flat index
// (TextArray) or by row and column (TextMatrix), with three columns merging down. The merges are worked
// out once for the batch of 20,000 writes, not once per cell or row, and that pass compares each cell of
// a merging column with the one below it once: the 999 neighbouring pairs of body rows in each of the
// three columns, 2,997 comparisons. (The time it takes: bench/WindowsBench.cpp.)
TEST(FlexGridTest, LargeTablesMergeInOnePassAfterTheirWrites) {
    for (const test::Writes writes : {test::Writes::Flat, test::Writes::ByRowAndColumn}) {
        SCOPED_TRACE(writes == test::Writes::Flat ? "TextArray" : "TextMatrix");
        FlexGrid grid;
        test::SetUpTallGrid(grid);
        QCoreApplication::processEvents();
        const int64_t passes = grid.MergePasses(), compared = grid.MergeComparisons();
        test::FillTallGrid(grid, writes);
        EXPECT_EQ(grid.MergePasses() - passes, 1);
        EXPECT_EQ(grid.MergeComparisons() - compared, 3 * 999);
        EXPECT_EQ(grid.MergedRange(5, 2), (FlexGrid::CellRange{4, 2, 4, 1}));
    }
}

// A result grid shown as the result windows show theirs (ShowResultGrid): its texts written, its merges
// worked out, then every column fitted to its texts, which reads each row's merges. 1000 body rows of 6
// columns, every tenth a row spread across (its six cells one text, as a load case's title), the others
// of numbers. The merges are worked out once for all of it, the width pass taking them as they stand,
// not again per row or column: one pass, comparing the 5 neighbouring pairs of each of the 100 spread
// rows, 500 comparisons (the other rows and the columns do not merge). The heading row is no spread row.
TEST(FlexGridTest, TheWidthPassTakesTheMergesOnce) {
    results::ResultGrid g;
    g.MergeMode = results::kMergeFree;
    for (int c = 0; c < 6; ++c) g.Columns.push_back({"Column " + std::to_string(c), results::kFitTexts});
    g.Rows = 1001;
    for (int c = 0; c < 6; ++c) g.Cells.push_back(g.Columns[size_t(c)].Header);
    for (int32_t r = 1; r <= 1000; ++r) {
        const bool spread = r % 10 == 0;
        if (spread) g.MergeRows.push_back(r);
        for (int c = 0; c < 6; ++c)
            g.Cells.push_back(spread ? "Load case " + std::to_string(r / 10) : std::to_string(r * (c + 1)));
    }
    FlexGrid grid;
    grid.resize(800, 600);
    grid.show();
    QCoreApplication::processEvents();
    const int64_t passes = grid.MergePasses(), compared = grid.MergeComparisons();
    ShowResultGrid(grid, g);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.MergePasses() - passes, 1);
    EXPECT_EQ(grid.MergeComparisons() - compared, 100 * 5);
    EXPECT_EQ(grid.MergedRange(10, 3), (FlexGrid::CellRange{10, 0, 1, 6}));
}

TEST(FlexGridTest, ANumberTooWideForItsCellShowsWholeInExponentForm) {
    // A 900-twip (60 px) column: a digit run is shown in exponent form with the digits that fit, a
    // number that fits stays as it is, words too wide are cut with an ellipsis; the cell keeps the text
    // it was given.
    FlexGrid grid;
    grid.SetCols(1);
    grid.SetRows(4);
    grid.SetFixedCols(0);
    grid.SetColWidth(0, 900);
    grid.resize(200, 200);
    grid.show();
    grid.SetTextMatrix(1, 0, "18471720000000000000.0");
    grid.SetTextMatrix(2, 0, "-0.26");
    grid.SetTextMatrix(3, 0, "Windward Wall");
    grid.Refresh();
    const std::string shown = grid.ShownText(1, 0);
    EXPECT_NE(shown.find("E+19"), std::string::npos) << shown;
    EXPECT_NEAR(std::stod(shown) / 1.847172e19, 1, 0.5) << shown;
    EXPECT_LE(grid.fontMetrics().horizontalAdvance(QString::fromStdString(shown)), 60) << shown;
    EXPECT_EQ(grid.TextMatrix(1, 0), "18471720000000000000.0");
    EXPECT_EQ(grid.ShownText(2, 0), "-0.26");
    const QString words = QString::fromStdString(grid.ShownText(3, 0));
    EXPECT_TRUE(words.endsWith(QChar(0x2026)) && QStringLiteral("Windward Wall").startsWith(words.chopped(1)))
        << words.toStdString();
    // A wider column shows more of the number's digits.
    grid.SetColWidth(0, 1800);
    grid.Refresh();
    EXPECT_GT(grid.ShownText(1, 0).size(), shown.size());
}

// A text that holds digits among its words is the user's text: it shows as typed, cut with an ellipsis
// where the cell is too narrow, never with its number redrawn ("Panel 4400125" showed "Panel 4E+06").
// In a column of free text (a component's description) even a text of digits alone is such a text. A
// cell of numbers alone elsewhere still shows whole in a shorter form.
TEST(FlexGridTest, DigitsInATextShowAsTypedAndOnlyNumbersAloneAreShortened) {
    FlexGrid grid;
    grid.SetFixedCols(0);
    grid.SetCols(2);
    grid.SetRows(2);
    grid.SetColWidth(0, 1200);  // 80 px
    grid.SetColWidth(1, 1200);
    grid.SetColFreeText(0, true);
    grid.resize(400, 200);
    grid.show();
    const int room = 80;  // the text's room is a little less: the cell's margins
    const char* texts[] = {
        "Panel 4400125",                          // embedded
        "4400125 Panel",                          // leading
        "Stud W2 400",                            // trailing, fits
        "DESC wordy text 123456789 D",            // a long run of digits among words
        "Stud 12345678901234567890123456789012",  // a digit run longer than a single holds
        "4400125123456",                          // digits alone, in the column of free text
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        grid.SetTextMatrix(1, 0, t);
        grid.Refresh();
        const QString text = QString::fromUtf8(t);
        const QString shown = QString::fromStdString(grid.ShownText(1, 0));
        EXPECT_FALSE(shown.contains(QStringLiteral("E+"))) << shown.toStdString();
        if (shown != text) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(text.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(grid.fontMetrics().horizontalAdvance(shown), room) << shown.toStdString();
        } else {
            EXPECT_LE(grid.fontMetrics().horizontalAdvance(text), room);
        }
        // A column wide enough shows the text whole.
        grid.SetColWidth(0, 6000);
        grid.Refresh();
        EXPECT_EQ(grid.ShownText(1, 0), t);
        grid.SetColWidth(0, 1200);
        EXPECT_EQ(grid.TextMatrix(1, 0), t);  // the grid keeps what it was given
    }
    // The cuts above are cuts: the longest texts do not fit 80 px.
    grid.SetTextMatrix(1, 0, "Stud 12345678901234567890123456789012");
    grid.Refresh();
    EXPECT_TRUE(QString::fromStdString(grid.ShownText(1, 0)).endsWith(QChar(0x2026)));

    // The same texts in a column of values: words with digits are cut the same way; a number alone too
    // wide for the cell takes the exponent form, whole.
    grid.SetTextMatrix(1, 1, "Panel 4400125123");
    grid.Refresh();
    const QString words = QString::fromStdString(grid.ShownText(1, 1));
    EXPECT_TRUE(words.endsWith(QChar(0x2026))) << words.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("E+"))) << words.toStdString();
    grid.SetTextMatrix(1, 1, "4400125123456.0");
    grid.Refresh();
    const std::string number = grid.ShownText(1, 1);
    EXPECT_NE(number.find("E+12"), std::string::npos) << number;
    EXPECT_NEAR(std::stod(number) / 4400125123456.0, 1, 0.5) << number;
}

// A row of RowWordWrap shows the text joined across it whole, in lines: broken at its blanks into lines
// each within its block (two columns of 80 px), a word wider than the block alone on lines it fills, and
// the row as tall as its lines. Widened until the text fits, it is one line and the row its own height
// again; in a grid narrower than the block, the lines are those of the part of the block in view.
TEST(FlexGridTest, AWrappedRowShowsItsTextWholeInLines) {
    FlexGrid grid;
    grid.SetFixedCols(0);
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetMergeCells(FlexGrid::flexMergeFree);
    grid.SetMergeRow(1, true);
    grid.SetColWidth(0, 1200);  // 80 px
    grid.SetColWidth(1, 1200);
    grid.resize(600, 300);
    grid.show();
    const QFontMetrics metrics = grid.fontMetrics();
    const int one = grid.rowHeight(2);
    // The lines shown, each within `room` px, together the text.
    auto shownIn = [&](const std::string& text, int room, const char* between) {
        grid.SetTextMatrix(1, 0, text);
        grid.SetTextMatrix(1, 1, text);
        grid.Refresh();
        const QStringList lines = QString::fromStdString(grid.ShownText(1, 0)).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.join(QLatin1String(between)).toStdString(), text);
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        EXPECT_GE(grid.rowHeight(1), int(lines.size()) * metrics.lineSpacing());
        return lines.size();
    };
    const std::string words = "Above 30.0 ft: case 1 F 46.41 kip acting 15.0 ft above it, taken at 30.0 ft whole.";
    grid.SetRowWordWrap(1, true);
    EXPECT_GE(shownIn(words, 160, " "), 3);
    EXPECT_GE(shownIn(std::string(60, 'W'), 160, ""), 3);
    EXPECT_EQ(grid.MergedRange(1, 0).Cols, 2);
    // Widened: one line again.
    grid.SetColWidth(1, 12000);
    EXPECT_EQ(shownIn(words, 160 + 800, " "), 1);
    EXPECT_EQ(grid.rowHeight(1), one);
    // A grid narrower than its block: the lines of the part in view.
    grid.resize(150, 300);
    QApplication::processEvents();
    const int view = grid.viewport()->width();
    EXPECT_LT(view, 150);
    EXPECT_GE(shownIn(words, view, " "), 4);
    // No longer wrapped: one line, cut with an ellipsis where its block is too narrow.
    grid.SetColWidth(1, 1200);
    grid.SetRowWordWrap(1, false);
    grid.Refresh();
    EXPECT_EQ(grid.rowHeight(1), one);
    EXPECT_TRUE(QString::fromStdString(grid.ShownText(1, 0)).endsWith(QChar(0x2026)));
}

TEST(FlexGridTest, ALabelTooNarrowForItsNumberShowsItWhole) {
    QWidget window;
    auto* label = MakeControl<QLabel>(&window, "lblqz", 0, 0, 900, 255);
    label->setText(QStringLiteral("1.847172E+19"));
    FitNumberLabel(label);
    const QString shown = label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("E+19"))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << shown.toStdString();
    label->setText(QStringLiteral("0.86"));
    FitNumberLabel(label);
    EXPECT_EQ(label->text(), QStringLiteral("0.86"));
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

// A grid's title a little wider than its room is drawn smaller until it fits, down to four fifths of
// the font.
TEST(FittedTextTest, TextsSlightlyTooWideAreDrawnSmaller) {
    QFont font(QStringLiteral("Arial"), 8);
    const QString title = QStringLiteral("Overhang (ft)");
    const int full = QFontMetrics(font).horizontalAdvance(title);
    const QFont fitted = FittedFont(font, title, full * 9 / 10);
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(title), full * 9 / 10);
    EXPECT_GE(QFontInfo(fitted).pixelSize(), QFontInfo(font).pixelSize() * 4 / 5);
    EXPECT_EQ(QFontInfo(FittedFont(font, title, full)).pixelSize(), QFontInfo(font).pixelSize());  // fits as is
}

}  // namespace
}  // namespace brv
