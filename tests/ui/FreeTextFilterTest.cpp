// The free-text boxes (project information, a section's name, a component's description) take only
// characters a design file can store: any other, typed or pasted in any way, is refused with a
// message naming it, and the box and the record keep what they held. What they take is saved and
// read back unchanged.
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "ContextMenuPaste.h"
#include "Designs.h"
#include "WindowFixture.h"
#include "app/claFileHandler.h"
#include "building/claDataMainBdg.h"
#include "input/building/frmSection.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "platform/VbConvert.h"
#include "ui/FlexGrid.h"
#include "ui/QtForm.h"

namespace brv {
namespace {

// "Łódź Ωmega 東京 café": ó and é are Windows-1252 characters, Ł, ź, Ω, 東 and 京 are not.
const QString kMixed = QString::fromUtf8(
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA \xCE\xA9mega \xE6\x9D\xB1\xE4\xBA\xAC caf\xC3\xA9");

std::string Refusal(const char* character) {
    return std::string("The character \"") + character +
           "\" cannot be saved in a design file, which holds Western European characters only (Windows-1252). "
           "Nothing was entered.";
}

class FreeTextFilterTest : public test::WindowFixture {
protected:
    // Keys typed to the control that has the focus, one character a key, as a keyboard of the
    // language types them (QTest types ASCII only).
    static void TypeText(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString ch = text.mid(i, n);
            i += n - 1;
            QWidget* w = QApplication::focusWidget();
            if (!w) return;
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
            QCoreApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, ch);
            QCoreApplication::sendEvent(w, &release);
            Settle();
        }
    }
    // A box's whole text replaced by typing, as Type does.
    static void TypeIn(QWidget* window, const char* box, const QString& text) {
        Focus(window, box);
        if (auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(box))) line->selectAll();
        if (auto* plain = window->findChild<QPlainTextEdit*>(QString::fromLatin1(box))) plain->selectAll();
        TypeText(text);
    }

    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& box : Boxes().Boxes) prompts.push_back(box.Prompt);
        return prompts;
    }
};

// Each character is refused as it is typed; the others go in, and the name saved is the name typed
// without the refused characters, read back as it was saved.
TEST_F(FreeTextFilterTest, TypedCharactersTheFileCannotStoreAreRefusedOneByOne) {
    test::NewBuilding(40, 60);
    auto* info = LoadActive<QtForm>("frmProjInfo");
    TypeIn(info, "txtProjName", kMixed);
    Leave(info, "txtProjName");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{Refusal("\xC5\x81"), Refusal("\xC5\xBA"), Refusal("\xCE\xA9"),
                                                   Refusal("\xE6\x9D\xB1"), Refusal("\xE4\xBA\xAC")}));
    const std::string kept =
        "\xC3\xB3"
        "d mega  caf\xC3\xA9";
    EXPECT_EQ(Shown(info, "txtProjName"), kept);
    EXPECT_EQ(DataContainer().ProjName(), kept);

    // A character beyond 16 bits, by an input method; and the comments box.
    Boxes().Reset();
    auto* comments = Child<QPlainTextEdit>(info, "txtProjComments");
    Type(info, "txtProjComments", "line");
    QInputMethodEvent im;
    im.setCommitString(QString::fromUtf8("\xF0\x9F\x98\x80"));
    QCoreApplication::sendEvent(comments, &im);
    EXPECT_EQ(Prompts(), std::vector<std::string>{Refusal("\xF0\x9F\x98\x80")});
    EXPECT_EQ(comments->toPlainText(), QStringLiteral("line"));

    Leave(info, "txtProjComments");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brv-freetext-" + std::to_string(::getpid()) + ".brv");
    ASSERT_TRUE(FileHandler().SaveData(nullptr, file.string()));
    DataContainer().SetProjName("other");
    ASSERT_TRUE(FileHandler().LoadData(nullptr, file.string()));
    std::filesystem::remove(file);
    EXPECT_EQ(DataContainer().ProjName(), kept);
    EXPECT_EQ(DataContainer().ProjComments(), "line");
}

// Pasted text holding such a character is refused whole, however it is pasted, in a one-line box and
// in the comments; text the file can store is pasted as usual.
TEST_F(FreeTextFilterTest, PastedTextIsRefusedWholeInEveryWay) {
    test::NewBuilding(40, 60);
    DataContainer().SetProjName("Depot");
    DataContainer().SetProjComments("Old");
    auto* info = LoadActive<QtForm>("frmProjInfo");
    const std::string all =
        "The characters \"\xC5\x81\", \"\xC5\xBA\", \"\xCE\xA9\", \"\xE6\x9D\xB1\" and \"\xE4\xBA\xAC\" "
        "cannot be saved in a design file, which holds Western European characters only "
        "(Windows-1252). Nothing was entered.";
    for (const char* name : {"txtProjName", "txtProjComments"}) {
        SCOPED_TRACE(name);
        auto* box = Child<QWidget>(info, name);
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        const std::string before = Shown(info, name);
        Focus(info, name);
        QGuiApplication::clipboard()->setText(kMixed);

        Boxes().Reset();
        QTest::keySequence(box, QKeySequence::Paste);  // the paste keys
        test::PasteFromContextMenu(box);
        // An input method's text.
        QInputMethodEvent im;
        im.setCommitString(kMixed);
        QCoreApplication::sendEvent(box, &im);
        Settle();
        EXPECT_EQ(Prompts(), (std::vector<std::string>{all, all, all}));
        // No text is dropped on the box.
        EXPECT_FALSE((plain ? plain->viewport() : box)->acceptDrops());
        EXPECT_EQ(Shown(info, name), before);

        Boxes().Reset();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
        if (plain)
            plain->selectAll();
        else
            static_cast<QLineEdit*>(box)->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_TRUE(Boxes().Boxes.empty());
        EXPECT_EQ(Shown(info, name), "caf\xC3\xA9 \xE2\x82\xAC");
    }
    Leave(info, "txtProjComments");
    EXPECT_EQ(DataContainer().ProjName(), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(DataContainer().ProjComments(), "caf\xC3\xA9 \xE2\x82\xAC");
}

// A section's name, and a component's description typed on its cell (the key that opens the cell's
// editor, a character beyond 16 bits too) or in the editor.
TEST_F(FreeTextFilterTest, SectionNamesAndComponentDescriptionsTakeOnlyWhatTheFileStores) {
    claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, 2, 6);
    test::Component(b, "Joist", 1, 0, 0, 0, "A", "1");
    auto* section = dynamic_cast<QWidget*>(ShowSectionWindow(*b.SatCollection.Item(1)));
    ASSERT_NE(section, nullptr);
    Settle();
    TypeIn(section, "txtSectName", QString::fromUtf8("Wing \xCE\xA9"));
    EXPECT_EQ(b.SatCollection.Item(1)->SectionName(), "Wing ");
    EXPECT_EQ(Prompts(), std::vector<std::string>{Refusal("\xCE\xA9")});

    auto* list = LoadActive<QtForm>("frmCompCladInput");
    Boxes().Reset();
    // 香 is U+9999, beyond the key codes' 16-bit range.
    GoToCell(list, "grdCompCladIn", 1, kCompGridDescription);
    TypeText(QString::fromUtf8("\xE9\xA6\x99"));
    EXPECT_EQ(Prompts(), std::vector<std::string>{Refusal("\xE9\xA6\x99")});
    EXPECT_FALSE(Child<QLineEdit>(list, "txtGridEdit")->isVisible());
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, kCompDescription, 1)), "Joist");

    Boxes().Reset();
    TypeInCell(list, "grdCompCladIn", 1, kCompGridDescription, "Stud ", Qt::Key_unknown);
    TypeText(QString::fromUtf8("\xCE\xA9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Prompts(), std::vector<std::string>{Refusal("\xCE\xA9")});
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, kCompDescription, 1)), "Stud ");
}

}  // namespace
}  // namespace brv
