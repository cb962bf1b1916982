// The main window, child windows (QtForm) in its MDI area, and the platform services on screen.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "app/mdiVUDA798.h"
#include "platform/ErrorReport.h"
#include "platform/Forms.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/QtClipboard.h"
#include "ui/QtDialogForm.h"
#include "ui/QtDialogs.h"
#include "ui/QtForm.h"
#include "ui/QtMsgBox.h"
#include "ui/QtStatus.h"
#include "ui/Twips.h"

namespace brv {
namespace {

using test::WindowFixture;

// A child window with one button whose handler runs core code that fails.
class frmProbe : public QtForm {
public:
    frmProbe() : QtForm("frmProbe") {
        SetClientSize(3000, 1500);
        auto* button = MakeControl<QPushButton>(this, "cmdOk", 1800, 1050, 1050, 330);
        button->setText(QStringLiteral("Ok"));
        On(button, &QPushButton::clicked, "cmdOk_Click", [] { VbDiv(1.0, 0.0); });
    }
    int16_t CancelUnload = 0;
    int Unloads = 0;
    int Resizes = 0;

protected:
    void Form_Unload(int16_t& cancel) override {
        ++Unloads;
        cancel = CancelUnload;
    }
    void Form_Resize() override { ++Resizes; }
};
BRV_FORM(frmProbe)

class MainWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        main_ = std::make_unique<mdiVUDA798>();
        main_->resize(1000, 700);
        main_->show();
    }
    void TearDown() override {
        main_.reset();
        DeletePending();
        WindowFixture::TearDown();
    }
    QLabel* Panel(const char* key) const {
        return main_->findChild<QLabel*>(QStringLiteral("StatusBar1_") + QLatin1String(key));
    }
    std::unique_ptr<mdiVUDA798> main_;
};

TEST_F(MainWindowTest, OpensWithCaptionAndTheFourStatusPanels) {
    EXPECT_EQ(main_->windowTitle(), QStringLiteral(" Brevant 2002"));
    EXPECT_EQ(mdiVUDA798::Instance(), main_.get());
    EXPECT_EQ(QtForm::MdiArea(), main_->MdiArea());
    // Left to right: edition, units, slope format, free text.
    const char* keys[] = {"Standard", "SysUnits", "Angle", "Status"};
    const char* texts[] = {"ASCE 7-98", "US", "X:12", "Ready"};
    int lastX = -1;
    for (int i = 0; i < 4; ++i) {
        QLabel* label = Panel(keys[i]);
        ASSERT_NE(label, nullptr) << keys[i];
        EXPECT_EQ(label->text(), QLatin1String(texts[i]));
        EXPECT_GT(label->x(), lastX) << keys[i];
        lastX = label->x();
    }
    EXPECT_EQ(Panel("Standard")->toolTip(), QStringLiteral("Current Design Standard"));

    // As the status service, panel 0 is the free text and 1 to 3 the option panels.
    QtStatus status;
    status.SetPanels(main_->StatusPanels());
    SetStatusService(&status);
    EXPECT_EQ(StatusText(1), "ASCE 7-98");
    SetStatusText(0, "Calculating");
    SetStatusText(2, "SI");
    EXPECT_EQ(Panel("Status")->text(), QStringLiteral("Calculating"));
    EXPECT_EQ(Panel("SysUnits")->text(), QStringLiteral("SI"));
    // Texts outlive the bar.
    main_.reset();
    SetStatusText(3, "Deg");
    EXPECT_EQ(StatusText(3), "Deg");
    EXPECT_EQ(StatusText(0), "Calculating");
}

TEST_F(MainWindowTest, ChildWindowOpensInTheMdiAreaWithItsClientSizeInTwips) {
    auto* form = new frmProbe;
    form->SetCaption("Probe");
    form->Show();
    ASSERT_NE(form->SubWindow(), nullptr);
    EXPECT_EQ(main_->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(Forms::Find("frmProbe"), form);
    EXPECT_EQ(form->SubWindow()->windowTitle(), QStringLiteral("Probe"));

    // 3000 x 1500 twips of client area is 200 x 100 pixels; the frame lies around it.
    EXPECT_EQ(form->size(), QSize(200, 100));
    EXPECT_EQ(form->ScaleWidth(), 3000);
    EXPECT_EQ(form->ScaleHeight(), 1500);
    const QMargins frame = form->SubWindow()->contentsMargins();
    EXPECT_GT(frame.top(), 0);
    EXPECT_EQ(form->Width(), 3000 + PixelsToTwips(frame.left() + frame.right()));
    EXPECT_EQ(form->Height(), 1500 + PixelsToTwips(frame.top() + frame.bottom()));
    // Controls sit at their twips positions.
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("cmdOk"))->geometry(), QRect(120, 70, 70, 22));

    // Outer placement, relative to the MDI area.
    form->SetLeft(450);
    form->SetTop(300);
    form->SetWidth(4500);
    EXPECT_EQ(form->SubWindow()->geometry().topLeft(), QPoint(30, 20));
    EXPECT_EQ(form->Width(), 4500);
    EXPECT_EQ(form->Left(), 450);
    EXPECT_EQ(form->ScaleWidth(), 4500 - PixelsToTwips(frame.left() + frame.right()));
    EXPECT_GT(form->Resizes, 0);

    // Window state follows the frame; a maximised window is not moved or sized.
    form->SetWindowState(vbMaximized);
    EXPECT_TRUE(form->SubWindow()->isMaximized());
    EXPECT_EQ(form->WindowState(), vbMaximized);
    const QRect maximised = form->SubWindow()->geometry();
    form->SetLeft(0);
    form->SetWidth(1500);
    EXPECT_EQ(form->SubWindow()->geometry(), maximised);
    form->SetWindowState(vbMinimized);
    EXPECT_EQ(form->WindowState(), vbMinimized);
    form->SetWindowState(vbNormal);
    EXPECT_EQ(form->WindowState(), vbNormal);
    EXPECT_EQ(form->Left(), 450);
}

TEST_F(MainWindowTest, ClosingAChildRunsFormUnloadAndLeavesTheRegistry) {
    // Unload: the form leaves the registry at once, its frame goes with it.
    QPointer<frmProbe> form = new frmProbe;
    form->Show();
    form->Unload();
    EXPECT_EQ(Forms::Find("frmProbe"), nullptr);
    EXPECT_EQ(form->Unloads, 1);
    DeletePending();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(main_->MdiArea()->subWindowList().isEmpty());

    // A cancelled unload keeps the window open and registered, whichever way it was asked.
    form = new frmProbe;
    form->Show();
    form->CancelUnload = 1;
    form->Unload();
    form->SubWindow()->close();  // the close box
    DeletePending();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->Unloads, 2);
    EXPECT_EQ(Forms::Find("frmProbe"), form.data());
    EXPECT_TRUE(form->SubWindow()->isVisible());

    // close() on the form itself takes the frame along, Form_Unload runs once.
    form->CancelUnload = 0;
    form->close();
    DeletePending();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(Forms::Count(), 0);
    EXPECT_TRUE(main_->MdiArea()->subWindowList().isEmpty());

    // The same for a window loaded but never shown.
    form = new frmProbe;
    form->close();
    DeletePending();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(main_->MdiArea()->subWindowList().isEmpty());

    // Destroyed without closing (the main window goes first): the registry forgets it too.
    new frmProbe;
    EXPECT_EQ(Forms::Count(), 1);
    main_.reset();
    DeletePending();
    EXPECT_EQ(Forms::Count(), 0);
}

TEST_F(MainWindowTest, FormsLoadCreatesAWindowThroughTheFactory) {
    // frmProbe is in the window table (BRV_FORM below), which the fixture installs.
    Form* form = Forms::Load("frmProbe");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Forms::Load("frmProbe"), form);  // loaded once
    EXPECT_EQ(main_->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(dynamic_cast<QtForm*>(form)->SubWindow()->isVisible());  // loaded, not shown
    Forms::UnloadAll();
    EXPECT_EQ(Forms::Count(), 0);
}

TEST_F(MainWindowTest, AnErrorInAWindowHandlerIsReportedThroughTheTestService) {
    auto* form = new frmProbe;
    form->Show();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    ASSERT_EQ(ErrorCount(), 1u);
    const auto box = Boxes().Errors().front();
    EXPECT_NE(box.Prompt.find("frmProbe"), std::string::npos);
    EXPECT_NE(box.Prompt.find("cmdOk_Click"), std::string::npos);
    EXPECT_NE(box.Prompt.find("11"), std::string::npos);
    // A question from core code takes the scripted answer.
    Boxes().Answer(vbNo);
    EXPECT_EQ(MsgBox("Save Changes to Untitled before closing?", vbYesNoCancel + vbQuestion), vbNo);
}

class frmAsk : public QtDialogForm {
public:
    frmAsk() : QtDialogForm("frmAsk") { SetClientSize(4425, 2000); }
    int16_t CancelUnload = 0;
    int Unloads = 0;

protected:
    void Form_Unload(int16_t& cancel) override {
        ++Unloads;
        cancel = CancelUnload;
    }
};

TEST_F(MainWindowTest, ModalDialogIsALoadedFormUntilItCloses) {
    frmAsk dialog;
    EXPECT_EQ(Forms::Find("frmAsk"), &dialog);
    EXPECT_EQ(dialog.ScaleWidth(), 4425);
    QTimer::singleShot(0, [&] {
        dialog.CancelUnload = 1;
        dialog.Unload();  // Form_Unload keeps it open
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Forms::Find("frmAsk"), &dialog);
        dialog.CancelUnload = 0;
        dialog.Unload();
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(dialog.Unloads, 2);
    EXPECT_EQ(Forms::Find("frmAsk"), nullptr);
}

// Runs `act` on the modal dialog that the next call opens.
template <class Dialog, class F>
void WhenModalOpens(F act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog) act(dialog);
    });
}

TEST(QtMsgBoxTest, BreaksLinesAndMapsTheButtons) {
    QtMsgBox box;
    WhenModalOpens<QMessageBox>([](QMessageBox* m) {
        EXPECT_EQ(m->text(), QStringLiteral("Line 1\nLine 2\nLine 3"));
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Warning"));
        EXPECT_EQ(m->icon(), QMessageBox::Question);
        EXPECT_EQ(m->defaultButton(), m->button(QMessageBox::No));  // vbDefaultButton2
        m->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(box.Show("Line 1\r\nLine 2\rLine 3", vbYesNo + vbQuestion + vbDefaultButton2, "Warning"), vbYes);

    WhenModalOpens<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Escape); });
    EXPECT_EQ(box.Show("Cancel me", vbOKCancel, "T"), vbCancel);

    // A name that looks like markup is shown as it is, not rendered.
    WhenModalOpens<QMessageBox>([](QMessageBox* m) {
        EXPECT_EQ(m->textFormat(), Qt::PlainText);
        EXPECT_EQ(m->text(), QStringLiteral("Unable to Open file /tmp/<b>Shed</b>.brv"));
        m->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(box.Show("Unable to Open file /tmp/<b>Shed</b>.brv", vbOKOnly, ""), vbOK);
}

TEST(QtDialogsTest, VbFiltersBecomeQtFilters) {
    const struct {
        const char* vb;
        const char* qt;
    } cases[] = {
        {"Design Files (*.brv)|*.brv|All Files (*.*)|*.*", "Design Files (*.brv);;All Files (*)"},
        {"Design (*.brv)|*.brv", "Design (*.brv)"},
        {"Pictures|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilter(c.vb), QLatin1String(c.qt)) << c.vb;
}

TEST(QtDialogsTest, SaveAddsTheDefaultExtensionOpenStartsInItsFolderAndCancelGivesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtDialogs dialogs;
    FileDialogRequest request;
    request.Filter = "Design (*.brv)|*.brv";
    request.DefaultExt = "brv";
    request.InitDir = dir.path().toStdString();
    request.FileName = "Warehouse";

    WhenModalOpens<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); });
    EXPECT_EQ(dialogs.ShowSave(request), (dir.path() + QStringLiteral("/Warehouse.brv")).toStdString());

    // The dialog starts in the folder asked for.
    QString startedIn;
    WhenModalOpens<QFileDialog>([&](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        d->reject();
    });
    EXPECT_EQ(dialogs.ShowOpen(request), "");
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
}

TEST(QtDialogsTest, ThePrinterDialogOffersLetterPaper) {
    QtDialogs dialogs;
    QPageSize::PageSizeId offered = QPageSize::Custom;
    WhenModalOpens<QPrintDialog>([&](QPrintDialog* d) {
        offered = d->printer()->pageLayout().pageSize().id();
        d->accept();
    });
    const auto choice = dialogs.ShowPrinter();
    EXPECT_EQ(offered, QPageSize::Letter);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->PaperSize, static_cast<int>(QPageSize::Letter));
}

TEST(QtClipboardTest, TextGoesToTheSystemClipboard) {
    QtClipboard clipboard;
    clipboard.SetText("z (ft)\tq (psf)\r\n15\t20.1");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("z (ft)\tq (psf)\r\n15\t20.1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("°"));
    EXPECT_EQ(clipboard.GetText(), "\xC2\xB0");
}

}  // namespace
}  // namespace brv
