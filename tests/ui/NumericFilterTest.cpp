// The numeric box filter on a real text box: typed keys through ValidaNumero, pasted text by the same
// rule, character by character.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "ContextMenuPaste.h"
#include "ui/NumericBox.h"
#include "ui/NumericFilter.h"

namespace brv {
namespace {

struct Box {
    Box(bool negatives, bool decimals, const char* text = "") {
        edit.setText(QString::fromLatin1(text));
        filter = NumericFilter::Install(&edit, negatives, decimals);
        edit.show();
        edit.setFocus();
    }
    QLineEdit edit;
    NumericFilter* filter;
};

TEST(NumericFilterTest, TypedKeysPassOnlyWhereTheFilterAllows) {
    const struct {
        bool negatives, decimals;
        const char* start;
        bool selectAll;
        const char* typed;
        const char* result;
    } cases[] = {
        {false, true, "", false, "12a3 b", "123"},  // digits in, letters and blanks out
        {false, true, "", false, "1.2.3", "1.23"},  // a second "." is refused
        {false, false, "", false, "1.5", "15"},     // no decimals: "." never passes
        {false, true, "", false, "-5", "5"},        // no negatives: "-" never passes
        {true, true, "", false, "-5-", "-5"},       // one "-" only
        {true, true, "", false, "5-", "5-"},        // wherever the caret is
        {true, true, "-5", true, "-", "-"},         // the whole text selected is replaced
        {true, true, "12.5", true, ".", "."},
        {false, true, "25.0", false, "\b\b3", "253"},  // Backspace always passes
    };
    for (const auto& c : cases) {
        Box box(c.negatives, c.decimals, c.start);
        if (c.selectAll)
            box.edit.selectAll();
        else
            box.edit.end(false);
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\b')
                QTest::keyClick(&box.edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(&box.edit, QString(QLatin1Char(*p)));
        }
        EXPECT_EQ(box.edit.text(), QLatin1String(c.result)) << c.start << " + " << c.typed;
    }
}

TEST(NumericFilterTest, EnterAndEditingKeysKeepTheirMeaning) {
    Box box(false, true, "12.5");
    QSignalSpy returned(&box.edit, &QLineEdit::returnPressed);
    QTest::keyClick(&box.edit, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    QTest::keyClick(&box.edit, Qt::Key_Home);
    QTest::keyClick(&box.edit, Qt::Key_Delete);
    EXPECT_EQ(box.edit.text(), QStringLiteral("2.5"));
    QTest::keyClick(&box.edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.edit.selectedText(), QStringLiteral("2.5"));
}

TEST(NumericFilterTest, PasteShortcutInsertsOnlyAcceptedText) {
    Box box(false, true, "7");
    box.edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("5.25"));
    QTest::keySequence(&box.edit, QKeySequence::Paste);
    EXPECT_EQ(box.edit.text(), QStringLiteral("75.25"));
    QGuiApplication::clipboard()->setText(QStringLiteral(".5"));
    QTest::keySequence(&box.edit, QKeySequence::Paste);
    EXPECT_EQ(box.edit.text(), QStringLiteral("75.25"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    box.edit.selectAll();
    QTest::keySequence(&box.edit, QKeySequence::Paste);
    EXPECT_EQ(box.edit.text(), QStringLiteral("75.25"));
}

// The box's context menu: its Paste takes the clipboard's text by the same rule as the paste keys.
TEST(NumericFilterTest, ContextMenuPasteInsertsOnlyAcceptedText) {
    Box box(false, true, "7");
    for (const char* clip : {"abc", "-1", "5"}) {
        box.edit.end(false);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(clip));
        test::PasteFromContextMenu(&box.edit);
    }
    EXPECT_EQ(box.edit.text(), QStringLiteral("75"));
}

TEST(NumericFilterTest, NumericBoxSelectsItsTextOnFocusAndKeepsItsFlags) {
    QWidget window;
    QLineEdit* other = MakeNumericBox(&window, "txtOther", 0, 0, 900, 285, NoNegatives, Decimals);
    QLineEdit* box = MakeNumericBox(&window, "txtOffset", 2, 0, 400, 900, 285, Negatives, NoDecimals);
    EXPECT_EQ(box->objectName(), "txtOffset_2");
    ASSERT_NE(FilterOf(box), nullptr);
    EXPECT_TRUE(FilterOf(box)->NegativesAllowed());
    EXPECT_FALSE(FilterOf(box)->DecimalsAllowed());
    box->setText("12.5");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "12.5");
    QTest::keyClicks(box, "-3.5");  // typing replaces the value; "." is refused here
    EXPECT_EQ(box->text(), "-35");
}

// A box too narrow for its text (a number typed with more decimals than the box shows) scrolls it to
// the caret while it is edited. Left, or written by the program, it shows the beginning of the text, its
// sign and leading digits, and cuts the last decimals: "-4876.543" never reads "4876.543".
TEST(NumericFilterTest, ANumericBoxAtRestShowsTheBeginningOfATextTooWideForIt) {
    QWidget window;
    QLineEdit* other = MakeNumericBox(&window, "txtOther", 0, 0, 900, 285, NoNegatives, Decimals);
    QLineEdit* box = MakeNumericBox(&window, "txtOffset", 0, 400, 450, 285, Negatives, Decimals);
    box->setAlignment(Qt::AlignRight);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // What the box shows now, against the same box scrolled to its beginning and to its end.
    auto expectBeginningShown = [box](const char* how) {
        const QImage shown = box->grab().toImage();
        box->end(false);
        const QImage end = box->grab().toImage();
        box->home(false);
        EXPECT_TRUE(shown == box->grab().toImage()) << how << ": the box does not show its text's beginning";
        EXPECT_FALSE(shown == end) << how << ": the box shows its text's end";
    };
    box->setText("-4876.543");
    expectBeginningShown("written");
    other->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    QTest::keyClicks(box, "-1234.567");
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "-1234.567");
    expectBeginningShown("typed and left");
}

}  // namespace
}  // namespace brv
