#include "calculators/frmPressureCalc.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/Codes.h"
#include "model/Units.h"
#include "ui/Controls.h"
#include "ui/NumericBox.h"
#include "ui/PositionObject.h"

namespace brv {

frmPressureCalc::frmPressureCalc(const std::string& name, bool claDataCalcDetails::*flag, std::string calculatorCaption,
                                 std::string detailsCaption, const Design& d, const std::vector<std::string>& types)
    : CalculatorForm(name, flag, std::move(calculatorCaption), std::move(detailsCaption)) {
    calculators::SmallFont(this);
    MakeCaption(this, "Label2", d.typeCaptionLeft, d.typeCaptionTop, 1600, 240, QStringLiteral("Structure Type:"));
    cboStructureType = List(this, "cboStructureType", "cboStructuretype_Click", d.typeListLeft, d.typeListTop,
                            d.typeListWidth, types, [this](int i) {
                                StoreType(i);
                                const QSignalBlocker block(cboPressureType);
                                cboPressureType->setCurrentIndex(0);
                            });
    lblStructureType = Twin(cboStructureType, "lblStructureType");
    lblPressureTypeLabel =
        MakeCaption(this, "lblPressureTypeLabel", 135, d.kindCaptionTop, 760, 240, QStringLiteral("Pressure:"));
    cboPressureType = List(this, "cboPressureType", "cboPressureType_Click", 900, d.kindListTop, 2355,
                           {"External Pressure", "Net w/ +GCpi", "Net w/ -GCpi"}, [this](int i) { StoreKind(i); });
    lblPressureType = Twin(cboPressureType, "lblPressureType");
    widen_ = calculators::FollowCaption(lblPressureTypeLabel, {cboPressureType, lblPressureType});

    fraOutput = MakeControl<QGroupBox>(this, "fraOutput", 90, 1170, d.frameWidth, 2490);
    QWidget* f = fraOutput;
    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 225, 1275, 240, QStringLiteral("Entered Data")));
    // The unit labels start with the US pressure unit; the layout shows each row's own.
    const QString usPressure = QString::fromStdString(units::Name(units::Pressure, kUSUnits));
    const InputShape row{
        .Caption = {-585, 375, 240}, .Equals = {-180, 105, 195}, .BoxWidth = 600, .Unit = {675, 375, 240}};
    for (int16_t k = 0; k < 5; ++k) {
        const int32_t top = 630 + 360 * k;
        // The captions are the layout's.
        rows_[k] = Input(
            f, row, InputNames::Elements(k, "lblInputLabel", "lblEqualSign", "txtInput", "lblInput", "lblUnitPres"),
            "txtInput_Change", {}, 945, top, Negatives, units::Plain, [this, k](float v) { StoreInput(k, v); },
            usPressure);
        if (k < d.buttons) {
            cmdDetails[k] =
                MakeCaption<QPushButton>(f, "cmdDetails", k, 2160, top, 645, 285, QStringLiteral("Details"));
            On(cmdDetails[k], &QPushButton::clicked, "cmdDetails_Click", [this, k] { cmdDetails_Click(k); });
        }
    }
    lblCalcDataLabel = MakeCaption(f, "lblCalcDataLabel", 180, 1620, 1545, 240, QStringLiteral("Calculated Data"));
    calculators::Heading(lblCalcDataLabel);
    lblOutputLabel = MakeCaption(f, "lblOutputLabel", 360, 2025, 375, 240, QStringLiteral("p"));
    lblOutputEqualSign = MakeCaption(f, "lblOutputEqualSign", 765, 2025, 105, 195, QStringLiteral("="));
    lblOutput = MakeControl<QLabel>(f, "lblOutput", 945, 2025, 600, 240);
    lblOutput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblOutputUnitPres = MakeCaption(f, "lblOutputUnitPres", 1620, 2025, 375, 240, usPressure);
}

void frmPressureCalc::ShowLists(int type, int kind) {
    const QSignalBlocker blockType(cboStructureType);
    const QSignalBlocker blockKind(cboPressureType);
    cboStructureType->setCurrentIndex(type);
    cboPressureType->setCurrentIndex(kind);
}

void frmPressureCalc::RefreshInterface(const calculators::PressureRowsLayout& l) {
    const bool details = DetailsMode();
    Place(this, lblPressureTypeLabel, l.PressureRow);
    Place(this, cboPressureType, l.PressureRow && !details);
    Place(this, lblPressureType, l.PressureRow && details);
    for (int k = 0; k < 5; ++k) {
        const calculators::LayoutRow& row = l.Rows[static_cast<size_t>(k)];
        const InputRow& input = rows_[static_cast<size_t>(k)];
        Place(this, input.Caption, row.Visible, row.Caption, l.LabelLeft, row.Top, l.LabelWidth);
        Place(this, input.Equals, row.Visible, l.EqualLeft, row.Top);
        Place(this, input.Box, row.Visible && !details, l.ValueLeft, row.Top, l.ValueWidth);
        Place(this, input.Twin, row.Visible && details, l.ValueLeft, row.Top, l.ValueWidth);
        Place(this, input.Unit, row.Visible && !row.Unit.empty(), row.Unit, l.UnitLeft, row.Top);
        if (k < 4 && cmdDetails[k]) Place(this, cmdDetails[k], row.Details, l.DetailsLeft, row.Top);
    }
    Place(this, lblCalcDataLabel, true, 180, l.Block.HeadingTop);
    Place(this, lblOutputLabel, true, l.ResultCaption, l.LabelLeft, l.Block.ResultTop, l.LabelWidth);
    Place(this, lblOutputEqualSign, true, l.EqualLeft, l.Block.ResultTop);
    Place(this, lblOutput, true, l.ValueLeft, l.Block.ResultTop, l.ValueWidth);
    Place(this, lblOutputUnitPres, true, l.ResultUnit, l.UnitLeft, l.Block.ResultTop);
    Place(this, fraOutput, true, l.FrameLeft, l.Block.FrameTop, l.FrameWidth, l.Block.FrameHeight);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdPrint")), true, l.PrintLeft, l.Block.ButtonsTop);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdDone")), true, l.DoneLeft, l.Block.ButtonsTop);
    if (!isMinimized()) FixedSize(l.WindowWidth + widen_, l.Block.WindowHeight);
}

}  // namespace brv
