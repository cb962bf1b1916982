// A small window written as every window is: controls made with their system names and twips,
// handlers connected with On(), Refreshdata under a RefreshScope, loaded by name from the window table.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/QtForm.h"

namespace brv {
namespace {

using test::WindowFixture;

class frmSample : public QtForm {
public:
    frmSample() : QtForm("frmSample") {
        SetClientSize(4500, 1500);
        txtSpeed = MakeControl<QLineEdit>(this, "txtSpeed", 1500, 150, 900, 285);
        cboExposure = MakeControl<QComboBox>(this, "cboExposure", 1, 1500, 600, 1200, 315);
        On(txtSpeed, &QLineEdit::textChanged, "txtSpeed_Change", [this](const QString& text) {
            ++Changes;
            DataContainer().LocalData().SetBasicWindSpeed(0, CSng(Variant(text.toStdString())));
        });
        On(cboExposure, &QComboBox::currentIndexChanged, "cboExposure_Click", [this] { ++Clicks; });
    }
    void ShowData() override {
        txtSpeed->setText(QString::fromStdString(CStr(DataContainer().LocalData().BasicWindSpeed(0))));
        FillList(cboExposure, {"B", "C", "D"});
    }
    QLineEdit* txtSpeed;
    QComboBox* cboExposure;
    int Loads = 0, Changes = 0, Clicks = 0;

protected:
    void Form_Load() override {
        ++Loads;
        Refreshdata();
    }
};
BRV_FORM(frmSample)

class FormEventsTest : public WindowFixture {
protected:
    frmSample* Load() { return dynamic_cast<frmSample*>(Forms::Load("frmSample")); }
};

TEST_F(FormEventsTest, LoadedByNameWithControlsNamedAndPlacedInTwips) {
    frmSample* form = Load();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Loads, 1);
    EXPECT_EQ(Forms::Load("frmSample"), form);  // loaded once
    form->Show();
    EXPECT_EQ(form->Loads, 1);
    EXPECT_EQ(form->SubWindow()->mdiArea(), &Area());
    // 1500, 150, 900 x 285 twips are 100, 10, 60 x 19 pixels; the list is element 1 of its array.
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtSpeed"))->geometry(), QRect(100, 10, 60, 19));
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("cboExposure_1")), form->cboExposure);
    EXPECT_EQ(Forms::Load("frmNoSuchWindow"), nullptr);
}

TEST_F(FormEventsTest, ARefreshShowsTheRecordAndFiresNoHandler) {
    DataContainer().LocalData().SetBasicWindSpeed(0, 90);
    DataContainer().LocalData().SetSaveNeeded(false);
    frmSample* form = Load();
    form->Refreshdata();
    EXPECT_EQ(form->txtSpeed->text(), QStringLiteral("90"));
    EXPECT_EQ(form->cboExposure->count(), 3);
    EXPECT_EQ(form->cboExposure->currentIndex(), -1);  // a fresh list has no selection
    EXPECT_EQ(form->Changes, 0);
    EXPECT_EQ(form->Clicks, 0);
    EXPECT_FALSE(DataContainer().LocalData().SaveNeeded());

    // The user's edit does run the handler, which stores.
    form->Show();
    Type(form, "txtSpeed", "110");
    EXPECT_GT(form->Changes, 0);
    EXPECT_EQ(DataContainer().LocalData().BasicWindSpeed(0), 110);
    EXPECT_TRUE(DataContainer().LocalData().SaveNeeded());
    Choose(form, "cboExposure_1", 1);
    EXPECT_EQ(form->Clicks, 1);
}

TEST_F(FormEventsTest, AFailingHandlerIsReportedUnderTheWindowAndHandlerName) {
    frmSample* form = Load();
    form->Show();
    // A text that is no number fails the conversion in the handler.
    form->txtSpeed->setText(QStringLiteral("abc"));
    ASSERT_EQ(ErrorCount(), 1u);
    const auto report = Boxes().Errors().front().Report;
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->FromClass);
    EXPECT_EQ(report->Name, "frmSample");
    EXPECT_EQ(report->Source, "txtSpeed_Change");
    EXPECT_EQ(report->Number, vbErrTypeMismatch);

    // A window whose reports carry another name than its own.
    Boxes().Reset();
    form->SetReportName("frmSampleReport");
    form->txtSpeed->setText(QStringLiteral("xyz"));
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors().front().Report->Name, "frmSampleReport");
}

}  // namespace
}  // namespace brv
