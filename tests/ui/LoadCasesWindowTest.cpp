// The load cases of Figure 6-9 as a user meets them in the main window (offscreen), by the keys: the
// Results menu's MWFRS command opens their window with the direction windows, the Results menu's load
// cases item brings it in front, the Window menu lists it, each of its three grids keeps its headings in
// view as its rows scroll and shows every text whole, their pop-up copies the tables to the clipboard,
// File > Print lists and prints their pages, and a change of units closes the window with the results.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "Designs.h"
#include "WindowFixture.h"
#include "app/MainMenus.h"
#include "app/QtMainWindowHost.h"
#include "app/mdiVUDA798.h"
#include "app/modResultsCommands.h"
#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/LoadCaseTable.h"
#include "platform/CommonDialog.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "results/ResultGrids.h"
#include "results/frmLoadCases.h"
#include "ui/FlexGrid.h"

namespace brv {
namespace {

class LoadCasesWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        main_ = new mdiVUDA798;
        host_ = new QtMainWindowHost(main_, main_->MdiArea());
        main_->resize(1400, 900);
        main_->show();
        ASSERT_NO_FATAL_FAILURE(Trigger("mnuFileNewBuilding"));
        // A flat building of all heights (no method to choose), 100 by 60 ft, eave 30 ft.
        test::OneSectionBuilding(100, 60, 30, kFlatRoof, 0);
        Boxes().Reset();
    }
    void TearDown() override {
        DataContainer().SetSaveNeeded(false);  // nothing to ask when the window closes
        delete main_;
        DeletePending();
        WindowFixture::TearDown();
    }
    QAction* Item(const char* name) const { return host_->Menus().Item(QString::fromLatin1(name)); }
    // Chooses a menu item, which must be there (a missing one fails the test rather than ending it).
    void Trigger(const char* name) {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr) << "no menu item " << name;
        item->trigger();
        DeletePending();
    }
    // The keys of a menu path from the menu bar: Alt and the first key, then each key in the menu
    // that opened.
    void MenuKeys(std::initializer_list<Qt::Key> keys) {
        Activate();
        auto key = keys.begin();
        QTest::keyClick(main_, *key, Qt::AltModifier);
        Settle();
        for (++key; key != keys.end(); ++key) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "no menu open for key " << *key;
            QTest::keyClick(popup, *key);
            Settle();
        }
        DeletePending();
    }
    // The main window active, as the user's keys reach it.
    void Activate() {
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    }
    frmLoadCases* Window() { return dynamic_cast<frmLoadCases*>(Forms::Find("frmLoadCases")); }

    mdiVUDA798* main_ = nullptr;
    QtMainWindowHost* host_ = nullptr;
};

TEST_F(LoadCasesWindowTest, OpenedCopiedPrintedAndClosedByTheKeys) {
    // Design > Results > Main Wind Force Resisting System.
    MenuKeys({Qt::Key_D, Qt::Key_R, Qt::Key_M});
    ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
    frmLoadCases* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(LoadCasesFormControl().Status, 0);
    EXPECT_EQ(w->Caption(), "MWFRS Load Cases - Figure 6-9");
    // Three grids, each its table under its own heading row and its title; the notes, each one paragraph.
    const results::LoadCaseGrids g = results::LoadCaseResultGrids();
    for (const auto& [name, table] : {std::pair{"grdLoadCases", &g.Bands}, std::pair{"grdLoadCaseLevels", &g.Levels},
                                      std::pair{"grdLoadCaseResultants", &g.Cases}}) {
        SCOPED_TRACE(name);
        auto* grid = w->findChild<FlexGrid*>(name);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->Rows(), table->Rows);
        ASSERT_EQ(grid->Cols(), table->Cols());
        EXPECT_EQ(grid->FixedRows(), 1);
        for (int32_t r = 0; r < table->Rows; ++r)
            for (int32_t c = 0; c < table->Cols(); ++c)
                ASSERT_EQ(grid->TextMatrix(r, c), table->Cell(r, c)) << r << "," << c;
    }
    auto* bands = w->findChild<FlexGrid*>("grdLoadCases");
    auto* levels = w->findChild<FlexGrid*>("grdLoadCaseLevels");
    auto* cases = w->findChild<FlexGrid*>("grdLoadCaseResultants");
    EXPECT_EQ(bands->TextMatrix(1, 0), "Wind Direction 1 (X axis): B = 100.0 ft, e = 15.0 ft");
    bool force = false;
    for (int32_t c = 0; c < bands->Cols(); ++c) force = force || bands->TextMatrix(0, c) == "Case 1 F (kip)";
    EXPECT_TRUE(force);
    EXPECT_EQ(cases->Cols(), 7);
    for (int32_t c = 0; c < 7; ++c)
        EXPECT_EQ(cases->TextMatrix(0, c),
                  (std::vector<std::string>{"Case", "Wind on", "VX (kip)", "VY (kip)", "MX (kip-ft)", "MY (kip-ft)",
                                            "MT (kip-ft)"}[size_t(c)]));
    EXPECT_EQ(cases->TextMatrix(1, 0), "1");
    for (const auto& [label, title] :
         {std::pair{"lblBandsTitle", &g.BandsTitle}, std::pair{"lblLevelsTitle", &g.LevelsTitle},
          std::pair{"lblCasesTitle", &g.CasesTitle}}) {
        auto* shown = w->findChild<QLabel*>(label);
        ASSERT_NE(shown, nullptr) << label;
        EXPECT_EQ(shown->text().toStdString(), *title) << label;
    }
    // The levels' grid stands between the bands' and the resultants' in the splitter.
    auto* splitter = w->findChild<QSplitter*>("splLoadCases");
    ASSERT_NE(splitter, nullptr);
    ASSERT_GE(splitter->count(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(splitter->widget(k)->findChild<FlexGrid*>(),
                  (std::vector<FlexGrid*>{bands, levels, cases}[size_t(k)]));
    auto* notes = w->findChild<QPlainTextEdit*>("txtLoadCaseNotes");
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->document()->blockCount(), int(g.Notes.size()));
    for (int n = 0; n < notes->document()->blockCount(); ++n)
        EXPECT_EQ(notes->document()->findBlockByNumber(n).text().toStdString(), g.Notes[size_t(n)]);
    // Its titles join across the row.
    bands->Refresh();
    EXPECT_EQ(bands->MergedRange(1, 0).Cols, bands->Cols());
    // The direction windows stand in front of it: wind direction 1 on top.
    const QList<QMdiSubWindow*> order = main_->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    auto* direction1 = dynamic_cast<QtForm*>(DataContainer().MWFRSOutFroms(0));
    ASSERT_NE(direction1, nullptr);
    EXPECT_LT(order.indexOf(w->SubWindow()), order.indexOf(direction1->SubWindow()));

    // The Window menu lists it.
    QMenu* windows = host_->Menus().Menu(QStringLiteral("mnuWindow"));
    ASSERT_NE(windows, nullptr);
    emit windows->aboutToShow();
    bool listed = false;
    for (QAction* a : windows->actions()) listed = listed || a->text().contains(QStringLiteral("MWFRS Load Cases"));
    EXPECT_TRUE(listed);

    // A right click on any grid, then C in the pop-up: the load cases go to the clipboard, in the
    // clipboard's form, whichever table a direction window chose before.
    for (FlexGrid* grid : {bands, levels, cases}) {
        DataContainer().MWFRS_CCFlag = modResultsCommands::kCopyMWFRS;
        test::Services().Clipboard.Text.clear();
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->viewport()->rect().center());
        Settle();
        auto* menu = w->findChild<QMenu*>("mnuClipboard");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_C);
        Settle();
        const std::string text = test::Services().Clipboard.Text;
        EXPECT_EQ(text, modResultsCommands::LoadCaseTableText());
        EXPECT_EQ(text.substr(0, text.find("\r\n")), "Height bands of the wind directions");
    }

    // Ctrl+P: the page dialog lists the load cases' page, ticked; Enter prints on the (recording)
    // printer the dialog answers.
    Activate();
    test::Services().Dialogs.PrinterAnswers = {PrinterChoice{}};
    test::Services().Dialogs.Printed.clear();
    bool offered = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("lstDesReportOpt");
        ASSERT_NE(list, nullptr);
        QListWidgetItem* last = list->item(list->count() - 1);
        offered = last->text() == QStringLiteral("MWFRS Load Cases") && last->checkState() == Qt::Checked;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keyClick(main_, Qt::Key_P, Qt::ControlModifier);
    DeletePending();
    EXPECT_TRUE(offered);
    bool head = false, title = false;
    for (const SurfaceOp& op : test::Services().Dialogs.Printed) {
        head = head || op.Text == "MWFRS Load Cases";
        title = title || op.Text == "Wind Direction 1 (X axis): B = 100.0 ft, e = 15.0 ft";
    }
    EXPECT_TRUE(head);
    EXPECT_TRUE(title);

    // SI units discard the results: the window closes with them, and its item is disabled.
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuOptSysUnitSI"));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(LoadCasesFormControl().Status, 0);
    QAction* item = Item("mnuResultsLoadCases");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(ErrorCount(), 0u);
}

// The heading row of each grid stays in view while its rows scroll: the bands of a building 300 ft
// high run far below the window's foot, and scrolled to their last row the top of each grid shows the
// same headings, pixel for pixel, while the rows under them have moved.
TEST_F(LoadCasesWindowTest, EachGridsHeadingsStayWhileItsRowsScroll) {
    test::OneSectionBuilding(100, 60, 300, kFlatRoof, 0);
    Boxes().Answer(vbNo);  // not flexible
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsMWFRS"));
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsLoadCases"));
    frmLoadCases* w = Window();
    ASSERT_NE(w, nullptr);
    for (const char* name : {"grdLoadCases", "grdLoadCaseLevels", "grdLoadCaseResultants"}) {
        SCOPED_TRACE(name);
        auto* grid = w->findChild<FlexGrid*>(name);
        ASSERT_NE(grid, nullptr);
        if (grid->Rows() < 8) continue;  // rows that all stand in view
        Settle();
        // The grid as drawn (its heading row lies over the rows): the heading's strip at the top of
        // the rows' place and three rows' strip under it.
        const int heading = grid->rowHeight(0);
        const QRect place = grid->viewport()->geometry();
        const QRect top(place.topLeft(), QSize(place.width(), heading));
        const QRect body(place.left(), place.top() + heading, place.width(), heading * 3);
        const QImage headingBefore = grid->grab(top).toImage();
        const QImage bodyBefore = grid->grab(body).toImage();
        grid->SetTopRow(grid->Rows() - 1);
        Settle();
        ASSERT_GT(grid->TopRow(), 2) << "the rows did not scroll";
        EXPECT_EQ(grid->grab(top).toImage(), headingBefore);
        EXPECT_NE(grid->grab(body).toImage(), bodyBefore);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every text of the three grids shows whole in its column at the grid's font, headings included: the
// columns are as wide as their longest texts. A building 200 x 100 ft and 400 ft high with a tower
// 10 x 10 ft and 450 ft high on its wall 1 at its end, 150 mph: its torsions stand far off the centre,
// "a +/- b" of up to four and six digits (before, the resultants' MT column of 1,450 twips cut
// "3638.7 +/- 142353.2" to "3638.7 +/- 1..."), at the window's size and maximised.
TEST_F(LoadCasesWindowTest, EveryTextOfTheThreeGridsShowsWhole) {
    claDataMainBdg& b = test::OneSectionBuilding(200, 100, 400, kFlatRoof, 0);
    test::AttachSection(b, 1, 0, 0, 10, 10, 450, "Tower");
    b.DetermineEnclosureClass();
    test::Site(150);
    Boxes().Script.assign(4, vbNo);  // not flexible
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsMWFRS"));
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsLoadCases"));
    frmLoadCases* w = Window();
    ASSERT_NE(w, nullptr);
    auto whole = [&](const char* name) {
        SCOPED_TRACE(name);
        auto* grid = w->findChild<FlexGrid*>(name);
        ASSERT_NE(grid, nullptr);
        grid->Refresh();
        const QFontMetrics metrics(grid->font());
        for (int32_t r = 0; r < grid->Rows(); ++r)
            for (int32_t c = 0; c < grid->Cols(); ++c) {
                if (grid->MergedRange(r, c).Cols > 1) continue;  // a title across the row
                const std::string text = grid->TextMatrix(r, c);
                if (r == 0)  // a heading: 3 pixels in from each edge, else drawn smaller
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), grid->columnWidth(c) - 6)
                        << text;
                else
                    EXPECT_EQ(grid->ShownText(r, c), text) << "row " << r << ", column " << c;
            }
    };
    // The grids, wider than the window as it opens, open at their left edge, where the titles joined
    // across their rows begin (before, the bands' opened scrolled to their right end).
    for (const char* name : {"grdLoadCases", "grdLoadCaseLevels", "grdLoadCaseResultants"}) {
        auto* grid = w->findChild<FlexGrid*>(name);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << name;
    }
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "as it opens");
        if (maximised) w->SetWindowState(vbMaximized);
        Settle();
        for (const char* name : {"grdLoadCases", "grdLoadCaseLevels", "grdLoadCaseResultants"}) whole(name);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A row spread across the levels' grid reads whole, in the lines the part of its row in view needs: what
// stands above the highest level and how it enters the moment ("Above 30.0 ft: case 1 F ... MX = sum F z +
// 596.8 = 5..." was cut with an ellipsis at the grid's right edge, even maximised), and the directions'
// titles. Each row's text as the table holds it, its lines joined again, no character left out; each line
// within the grid's width in view, the row as tall as its lines, and each line drawn. A 100 x 60 ft 12:12 gable at eave
// 30 ft in US units (its roof stands above the eave), and a tall one, 200 x 100 ft, eave 400 ft, 12:12,
// 150 mph, in SI units (moments of seven digits), at the window's size and maximised.
TEST_F(LoadCasesWindowTest, ARowSpreadAcrossTheLevelsReadsWholeInLines) {
    struct Case {
        const char* name;
        float w1, w2, eave, speed;
        int16_t units;
    };
    for (const Case& k : {Case{"12:12 gable, eave 30 ft, US", 100, 60, 30, 90, kUSUnits},
                          Case{"12:12 gable, eave 400 ft, 150 mph, SI", 200, 100, 400, 150, kSIUnits}}) {
        SCOPED_TRACE(k.name);
        test::OneSectionBuilding(k.w1, k.w2, k.eave, kGabledRoof, 12);
        test::Site(k.speed);
        DataContainer().SetSysofUnits(k.units);
        Boxes().Script.assign(4, vbNo);  // not flexible
        modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = kAllHeightsMethod; });
        ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsMWFRS"));
        modResultsCommands::SetMethodChoice(nullptr);
        ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsLoadCases"));
        frmLoadCases* w = Window();
        ASSERT_NE(w, nullptr);
        const loadcases::Results& lc = DataContainer().CurrentStructData()->AsBuilding()->LoadCases;
        ASSERT_TRUE(lc.Computed);
        const loadcases::TablePart levels = loadcases::LoadCaseTable(lc, HeadingUse::Grid, k.units).Levels;
        auto* grid = w->findChild<FlexGrid*>("grdLoadCaseLevels");
        ASSERT_NE(grid, nullptr);
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "as it opens");
            if (maximised) w->SetWindowState(vbMaximized);
            Settle();
            grid->Refresh();
            const QFontMetrics metrics(grid->font());
            size_t above = 0, aboveInLines = 0;
            for (size_t r : levels.Spread) {
                const auto row = int32_t(r + 1);
                const std::string text = levels.Rows[r][0];
                const QStringList lines = QString::fromStdString(grid->ShownText(row, 0)).split(QLatin1Char('\n'));
                EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(), text) << "row " << row;
                // The row's block, across the grid from its left edge (in view: the grid opens at its left).
                const FlexGrid::CellRange block = grid->MergedRange(row, 0);
                EXPECT_EQ(block.Cols, grid->Cols());
                int width = 0;
                for (int32_t c = 0; c < block.Cols; ++c) width += grid->columnWidth(c);
                EXPECT_EQ(grid->columnViewportPosition(0), 0);
                const int inView = std::min(width, grid->viewport()->width());
                for (const QString& line : lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), inView) << line.toStdString();
                EXPECT_GE(grid->rowHeight(row), int(lines.size()) * metrics.lineSpacing()) << "row " << row;
                if (text.rfind("Above ", 0) != 0) continue;
                ++above;
                aboveInLines += lines.size() > 1 ? 1 : 0;
                // Drawn in its lines: each line's strip of the row holds ink (a text drawn on one line leaves
                // the others blank).
                grid->SetTopRow(row);
                Settle();
                const QImage drawn = grid->viewport()
                                         ->grab(QRect(0, grid->rowViewportPosition(row), inView, grid->rowHeight(row)))
                                         .toImage();
                for (int line = 0; line < int(lines.size()); ++line) {
                    bool ink = false;
                    const int bottom = std::min(drawn.height(), (line + 1) * metrics.lineSpacing());
                    for (int y = line * metrics.lineSpacing(); y < bottom && !ink; ++y)
                        for (int x = 0; x < drawn.width() && !ink; ++x) ink = qGray(drawn.pixel(x, y)) < 128;
                    EXPECT_TRUE(ink) << "row " << row << ": line " << line + 1 << " not drawn";
                }
                grid->SetTopRow(1);
            }
            // What stands above the eave, in lines: its text is wider than the grid (else this would show
            // nothing).
            EXPECT_GE(above, 1u);
            EXPECT_EQ(aboveInLines, above);
        }
        w->Unload();
        DeletePending();
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The Results menu's "MWFRS Load Cases" brings the window in front of the direction windows, opening
// it when it was closed: by the item, by its access keys (Alt+D, R, L) and by its shortcut (Ctrl+L).
// Before there is a building computed by the all-heights method, and after its results are gone or
// came from the low-rise method, the item is disabled and its keys open nothing.
TEST_F(LoadCasesWindowTest, TheResultsMenuBringsTheWindowInFront) {
    QAction* item = Item("mnuResultsLoadCases");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("MWFRS &Load Cases"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_FALSE(item->isEnabled());
    Activate();
    QTest::keyClick(main_, Qt::Key_L, Qt::ControlModifier);
    DeletePending();
    EXPECT_EQ(Window(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsMWFRS"));
    EXPECT_TRUE(item->isEnabled());
    QMdiArea* area = main_->MdiArea();
    auto front = [&] {
        frmLoadCases* w = Window();
        return w && area->activeSubWindow() == w->SubWindow() &&
               area->subWindowList(QMdiArea::StackingOrder).last() == w->SubWindow();
    };
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(front());  // behind the direction windows
    item->trigger();
    DeletePending();
    EXPECT_TRUE(front()) << "by the item";

    // Closed, then opened again by the keys of the menus.
    ASSERT_NE(Window(), nullptr);
    Window()->Unload();
    DeletePending();
    ASSERT_EQ(Window(), nullptr);
    MenuKeys({Qt::Key_D, Qt::Key_R, Qt::Key_L});
    EXPECT_TRUE(front()) << "by Alt+D, R, L";

    // Behind a direction window, brought in front by Ctrl+L.
    auto* direction1 = dynamic_cast<QtForm*>(DataContainer().MWFRSOutFroms(0));
    ASSERT_NE(direction1, nullptr);
    area->setActiveSubWindow(direction1->SubWindow());
    ASSERT_FALSE(front());
    Activate();
    QTest::keyClick(main_, Qt::Key_L, Qt::ControlModifier);
    DeletePending();
    EXPECT_TRUE(front()) << "by Ctrl+L";

    // The low-rise method gives no load cases of Figure 6-9: the item follows.
    test::OneSectionBuilding(100, 60, 20, kGabledRoof, 6);
    modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = kLowRiseMethod; });
    ASSERT_NO_FATAL_FAILURE(Trigger("mnuResultsMWFRS"));
    ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(item->isEnabled());
    Activate();
    QTest::keyClick(main_, Qt::Key_L, Qt::ControlModifier);
    DeletePending();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
