// The section list window, offscreen: its rows, New Section up to the building's 25 sections,
// Remove Section with its questions (the list and the other windows follow also after Cancel), and
// the Delete key and pop-up commands acting as the buttons.
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "input/building/frmSectionList.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "ui/QtForm.h"
#include "ui/Twips.h"

namespace brv {
namespace {

using test::Building;

// An open section window that counts its refreshes.
class SectionWindowStandIn : public test::FakeWindow {
public:
    SectionWindowStandIn() : FakeWindow("frmSection") {}
    void Refreshdata() override { ++Refreshes; }
    int Refreshes = 0;
};

class frmSectionListTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DataContainer().LoadDataClass(0, true);
    }
    frmSectionList* Open() { return LoadShown<frmSectionList>("frmSectionList"); }
    QListWidget* List(frmSectionList& w) { return w.findChild<QListWidget*>("lstSectionList"); }
    void Click(frmSectionList& w, const char* button) { w.findChild<QPushButton*>(button)->click(); }
    std::vector<std::string> Rows(frmSectionList& w) {
        std::vector<std::string> rows;
        for (int i = 0; i < List(w)->count(); ++i) rows.push_back(List(w)->item(i)->text().toStdString());
        return rows;
    }
    void Select(frmSectionList& w, std::initializer_list<int> rows) {
        for (int row : rows) List(w)->item(row)->setSelected(true);
    }
    static std::string Row(const std::string& name, const char* status) {
        return name + std::string(26 - name.size(), ' ') + status;
    }
};

TEST_F(frmSectionListTest, ANewBuildingListsItsMainSectionAndNumbersNewSections) {
    frmSectionList* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Section List");
    EXPECT_EQ(SectionListFormControl().Status, 0);
    claDataMainBdg& b = Building();
    EXPECT_EQ(b.SatCount, 1);
    EXPECT_EQ(b.SatCollection.Item(1), b.MainBuildSect);
    EXPECT_EQ(Rows(*w), (std::vector<std::string>{"Section Name              Status", Row("Main Section", "Opened")}));

    b.SetEnclosureIndex(1);
    test::FakeWindow openings("frmEnclosType");  // rebuilt for the new walls when it opens again
    EnclosTypeFormControl().Status = 0;
    Click(*w, "cmdNew");
    EXPECT_EQ(openings.Unloads, 1);
    Click(*w, "cmdNew");
    EXPECT_EQ(b.SatCount, 3);
    auto second = b.SatCollection.Item(3);
    EXPECT_EQ(second->SectionName(), "2");
    EXPECT_EQ(second->EnclosureIndex(), 1);            // the main section's enclosure
    EXPECT_EQ(second->SectConnTo(), b.MainBuildSect);  // stands on the main section until moved
    EXPECT_EQ(Rows(*w).size(), 4u);
    EXPECT_EQ(Rows(*w)[3], Row("2", "Opened"));

    // The window keeps its smallest size, its list and buttons following its edges.
    w->SetWidth(3000);
    w->SetHeight(1000);
    EXPECT_EQ(w->Width(), 4590);
    EXPECT_EQ(w->Height(), 2925);
    w->SetWidth(6000);
    auto* remove = w->findChild<QPushButton*>("cmdRemove");
    EXPECT_EQ(remove->x(), TwipsToPixels(6000 - 1550));
    EXPECT_EQ(List(*w)->width(), TwipsToPixels(6000 - 300));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionListTest, TheTwentySixthSectionIsRefusedWithAMessage) {
    frmSectionList* w = Open();
    for (int k = 0; k < 24; ++k) Click(*w, "cmdNew");
    EXPECT_EQ(Building().SatCount, 25);
    EXPECT_TRUE(Boxes().Boxes.empty());

    Click(*w, "cmdNew");
    EXPECT_EQ(Building().SatCount, 25);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Title, "Warning");
    EXPECT_EQ(Rows(*w).size(), 26u);  // the header and 25 sections
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionListTest, RemovingRefillsAndRefreshesAlsoAfterCancel) {
    frmSectionList* w = Open();
    for (int k = 0; k < 3; ++k) Click(*w, "cmdNew");
    claDataMainBdg& b = Building();
    // Section 3 stands on section 1; section 2's window is open.
    auto s1 = b.SatCollection.Item(2), s2 = b.SatCollection.Item(3), s3 = b.SatCollection.Item(4);
    s3->SetSectConnTo(s1);
    SectionWindowStandIn window2;
    s2->ParentFrom = &window2;
    b.SetSaveNeeded(false);

    // Rows 0, 1, 2 and 3 selected: the header and the main section are never asked about; Yes for
    // section 1, then Cancel for section 2.
    Select(*w, {0, 1, 2, 3});
    Boxes().Answer(vbYes);
    Boxes().Answer(vbCancel);
    Click(*w, "cmdRemove");
    ASSERT_EQ(Boxes().Boxes.size(), 2u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "All data for Section \"1\" will be lost.\r\r    Are you sure you want to remove this section?");
    EXPECT_EQ(Boxes().Boxes[0].Buttons, vbYesNoCancel | vbExclamation);
    EXPECT_EQ(Boxes().Boxes[0].Title, "Warning");
    EXPECT_EQ(b.SatCount, 3);
    EXPECT_EQ(s3->SectConnTo(), b.MainBuildSect);  // the orphan stands on the main section
    EXPECT_TRUE(b.SaveNeeded());
    EXPECT_EQ(Rows(*w), (std::vector<std::string>{"Section Name              Status", Row("Main Section", "Opened"),
                                                  Row("2", "Opened"), Row("3", "Opened")}));
    EXPECT_EQ(window2.Refreshes, 1);  // the open windows follow the removal
    EXPECT_EQ(window2.Unloads, 0);

    // The Delete key in the list presses Remove Section: section 2's window closes with it.
    Select(*w, {2});
    Boxes().Answer(vbYes);
    Focus(w, "lstSectionList");
    Press(Qt::Key_Delete);
    EXPECT_EQ(b.SatCount, 2);
    EXPECT_EQ(window2.Unloads, 1);
    EXPECT_EQ(Rows(*w).size(), 3u);

    // Nothing selected: nothing asked, nothing removed.
    Click(*w, "cmdRemove");
    EXPECT_EQ(Boxes().Boxes.size(), 3u);
    EXPECT_EQ(b.SatCount, 2);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionListTest, ThePopUpMenuPressesTheButtons) {
    frmSectionList* w = Open();
    Click(*w, "cmdNew");
    auto* menu = w->findChild<QMenu*>("mnuSectionListPopup");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "&Open Section");
    EXPECT_EQ(menu->actions()[1]->text(), "&Remove Section");

    Select(*w, {0});  // the header alone opens nothing; the list is refilled without selection
    menu->actions()[0]->trigger();
    EXPECT_TRUE(List(*w)->selectedItems().isEmpty());

    // The right button shows the menu.
    const QRect row1 = List(*w)->visualItemRect(List(*w)->item(1));
    QTest::mouseClick(List(*w)->viewport(), Qt::RightButton, {}, row1.center());
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    Select(*w, {2});
    Boxes().Answer(vbNo);
    menu->actions()[1]->trigger();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Building().SatCount, 2);  // No keeps the section
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionListTest, LoadingOpensEverySectionsWindowAndOpenBringsOneBack) {
    claDataMainBdg& b = Building();
    b.AddSection(b.MainBuildSect);
    for (int k = 0; k < 2; ++k) input::NewSection(b)->SetParentFromLoaded(1);  // windows closed
    auto windows = [] {
        int n = 0;
        for (Form* f : Forms::All()) n += f->Name() == "frmSection";
        return n;
    };
    frmSectionList* w = Open();
    EXPECT_EQ(windows(), 3);
    for (const auto& s : b.SatCollection) ASSERT_NE(s->ParentFrom, nullptr);
    EXPECT_EQ(Rows(*w)[3], Row("2", "Opened"));

    // Open Section on a minimised window restores it.
    Form* second = b.SatCollection.Item(3)->ParentFrom;
    second->SetWindowState(vbMinimized);
    Select(*w, {3});
    Click(*w, "cmdOpen");
    EXPECT_EQ(second->WindowState(), vbNormal);
    EXPECT_EQ(windows(), 3);

    // A closed window shows in the list; opening it again makes a new one.
    b.SatCollection.Item(2)->ParentFrom->Unload();
    EXPECT_EQ(Rows(*w)[2], Row("1", "Closed"));
    Select(*w, {2});
    Click(*w, "cmdOpen");
    EXPECT_EQ(windows(), 3);
    EXPECT_EQ(Rows(*w)[2], Row("1", "Opened"));

    // A double click on a row opens it as the Open button does.
    b.SatCollection.Item(2)->ParentFrom->Unload();
    const QRect row2 = List(*w)->visualItemRect(List(*w)->item(2));
    // As the system delivers a double click: press, release, double click, release.
    QWidget* viewport = List(*w)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row2.center());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, row2.center(), viewport->mapToGlobal(row2.center()), Qt::LeftButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(Rows(*w)[2], Row("1", "Opened"));
    EXPECT_EQ(windows(), 3);

    // Removing a section closes its window.
    Select(*w, {3});
    Boxes().Answer(vbYes);
    Click(*w, "cmdRemove");
    EXPECT_EQ(windows(), 2);
    EXPECT_EQ(b.SatCount, 2);
    EXPECT_EQ(ErrorCount(), 0u);
}

// New sections' windows open inside the work area, cascaded from its top left, clear of the section
// list at the right; a window remembered beyond the area's edge comes back inside it.
TEST_F(frmSectionListTest, SectionWindowsOpenInsideTheWorkAreaClearOfTheList) {
    Area().resize(1280, 800);
    Settle();
    frmSectionList* w = Open();
    ASSERT_NE(w, nullptr);
    Click(*w, "cmdNew");
    Click(*w, "cmdNew");
    const QRect area = Area().viewport()->rect();
    const QRect list = w->SubWindow()->geometry();
    std::vector<QRect> sections;
    for (Form* f : Forms::All())
        if (f->Name() == "frmSection") sections.push_back(dynamic_cast<QtForm*>(f)->SubWindow()->geometry());
    ASSERT_EQ(sections.size(), 3u);
    for (const QRect& g : sections) {
        EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        EXPECT_LE(g.right(), list.left());
    }
    EXPECT_NE(sections[1].topLeft(), sections[2].topLeft());

    LocalInputFormControl().Initialize(3930, 6300, 9000, 60000);  // far beyond the right edge
    auto* local = dynamic_cast<QtForm*>(Forms::Load("frmLocalInput"));
    ASSERT_NE(local, nullptr);
    local->Show();
    EXPECT_TRUE(area.contains(local->SubWindow()->geometry()));
    EXPECT_EQ(ErrorCount(), 0u);
}

// Enter on a focused button presses it, as Space does, in a child window as in a dialog.
TEST_F(frmSectionListTest, EnterPressesTheFocusedButton) {
    frmSectionList* w = Open();
    ASSERT_NE(w, nullptr);
    auto* add = w->findChild<QPushButton*>("cmdNew");
    ASSERT_NE(add, nullptr);
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Return);
    EXPECT_EQ(Building().SatCount, 2);
    w->Show();  // the new section's window came to the front
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Building().SatCount, 3);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
