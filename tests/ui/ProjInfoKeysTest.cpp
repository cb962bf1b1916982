// The Project Information window walked with the keyboard, as a user fills it in: Tab leaves each box
// for the next, the comments too (a tab typed into the comments kept the keyboard there), and the box
// entered selects its whole text, so that the keys typed next replace it.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "Designs.h"
#include "WindowFixture.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "ui/QtForm.h"

namespace brv {
namespace {

class ProjInfoKeysTest : public test::WindowFixture {
protected:
    // The name of the control that has the focus, and whether its whole text is selected.
    static std::string FocusName() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : std::string();
    }
    static bool WholeTextSelected() {
        QWidget* f = QApplication::focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(f)) return line->selectedText() == line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(f)) {
            const QTextCursor c = plain->textCursor();
            return c.selectionStart() == 0 && c.selectionEnd() == plain->toPlainText().size();
        }
        return false;
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }
};

TEST_F(ProjInfoKeysTest, TabLeavesEveryBoxTheCommentsTooAndEnterStartsALineInThem) {
    test::NewBuilding(40, 60);
    claDataContainer& c = DataContainer();
    c.SetProjName("Depot");
    c.SetProjLocation("Springfield");
    c.SetProjDesigner("R. Hale");
    c.SetProjDate("December 10, 2002");
    c.SetProjComments("Exposure C");
    auto* w = LoadActive<QtForm>("frmProjInfo");
    ASSERT_NE(w, nullptr);
    auto* comments = Child<QPlainTextEdit>(w, "txtProjComments");
    Focus(w, "txtProjName");

    // Forward through the window and round to its first box again: each box entered holds its whole
    // text selected.
    const std::vector<std::string> order{"txtProjLocation", "txtProjDesigner", "txtProjDate",
                                         "txtProjComments", "cmdOK",           "txtProjName"};
    for (const std::string& next : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), next);
        if (next != "cmdOK") {
            EXPECT_TRUE(WholeTextSelected()) << next;
        }
    }
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("Exposure C"));

    // Back into the comments: the keys typed replace them, Enter starts a new line, Tab leaves them
    // (to Ok), and what was typed is stored, its line break as CR LF.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), "cmdOK");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), "txtProjComments");
    EXPECT_TRUE(WholeTextSelected());
    QTest::keyClicks(comments, QStringLiteral("Exposure B"));
    Key(Qt::Key_Return);
    QTest::keyClicks(comments, QStringLiteral("open water to the north"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "cmdOK");
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("Exposure B\nopen water to the north"));
    EXPECT_EQ(c.ProjComments(), "Exposure B\r\nopen water to the north");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The comments entered with the keyboard hold their whole text selected; left with Tab or Shift+Tab
// they let go of it, so that only the box the focus went to shows its text highlighted.
TEST_F(ProjInfoKeysTest, TheCommentsLetGoOfTheirSelectionWhenLeft) {
    test::NewBuilding(40, 60);
    DataContainer().SetProjDate("December 10, 2002");
    DataContainer().SetProjComments("Exposure C\r\nopen water to the north");
    auto* w = LoadActive<QtForm>("frmProjInfo");
    ASSERT_NE(w, nullptr);
    auto* comments = Child<QPlainTextEdit>(w, "txtProjComments");
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* next;
    } ways[] = {{Qt::ShiftModifier, "txtProjDate"}, {Qt::NoModifier, "cmdOK"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.next);
        Focus(w, "txtProjDate");
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), "txtProjComments");
        ASSERT_TRUE(WholeTextSelected());
        Key(Qt::Key_Tab, way.modifiers);
        ASSERT_EQ(FocusName(), way.next);
        EXPECT_FALSE(comments->textCursor().hasSelection());
        if (std::string(way.next) == "txtProjDate") {
            EXPECT_TRUE(WholeTextSelected());
        }
    }
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("Exposure C\nopen water to the north"));
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
