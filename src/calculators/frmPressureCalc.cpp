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
                                 std::string detailsCaption, const calculators::PressureRowsLayout& l,
                                 const std::vector<std::string>& types)
    : CalculatorForm(name, flag, std::move(calculatorCaption), std::move(detailsCaption)) {
    calculators::SmallFont(this);
    const calculators::Place& typeCaption = l.TypeCaption;
    MakeCaption(this, "Label2", typeCaption.Left, typeCaption.Top, typeCaption.Width, typeCaption.Height,
                QStringLiteral("Structure Type:"));
    cboStructureType = List(this, "cboStructureType", "cboStructuretype_Click", l.TypeList.Left, l.TypeList.Top,
                            l.TypeList.Width, types, [this](int i) {
                                StoreType(i);
                                const QSignalBlocker block(cboPressureType);
                                cboPressureType->setCurrentIndex(0);
                            });
    lblStructureType = Twin(cboStructureType, "lblStructureType");
    const calculators::Place& kindCaption = l.KindCaption;
    lblPressureTypeLabel = MakeCaption(this, "lblPressureTypeLabel", kindCaption.Left, kindCaption.Top,
                                       kindCaption.Width, kindCaption.Height, QStringLiteral("Pressure:"));
    cboPressureType =
        List(this, "cboPressureType", "cboPressureType_Click", l.KindList.Left, l.KindList.Top, l.KindList.Width,
             {"External Pressure", "Net w/ +GCpi", "Net w/ -GCpi"}, [this](int i) { StoreKind(i); });
    lblPressureType = Twin(cboPressureType, "lblPressureType");
    widen_ = calculators::FollowCaption(lblPressureTypeLabel, {cboPressureType, lblPressureType});

    const calculators::LayoutBlock& b = l.Block;
    fraOutput = MakeControl<QGroupBox>(this, "fraOutput", l.FrameLeft, b.FrameTop, l.FrameWidth, b.FrameHeight);
    QWidget* f = fraOutput;
    calculators::Heading(MakeCaption(f, "lblEnteredData", l.HeadingLeft, l.EnteredTop, l.EnteredWidth, l.TextHeight,
                                     QStringLiteral("Entered Data")));
    // The unit labels start with the US pressure unit; the layout shows each row's own.
    const QString usPressure = QString::fromStdString(units::Name(units::Pressure, kUSUnits));
    const InputShape row = l.RowShape();
    for (int16_t k = 0; k < 5; ++k) {
        const int32_t top = l.RowTop(k);
        // The captions are the layout's.
        rows_[k] = Input(
            f, row, InputNames::Elements(k, "lblInputLabel", "lblEqualSign", "txtInput", "lblInput", "lblUnitPres"),
            "txtInput_Change", {}, l.ValueLeft, top, Negatives, units::Plain, [this, k](float v) { StoreInput(k, v); },
            usPressure);
        if (k < l.DetailsButtons) {
            cmdDetails[k] = MakeCaption<QPushButton>(f, "cmdDetails", k, l.DetailsLeft, top, l.DetailsWidth,
                                                     l.DetailsHeight, QStringLiteral("Details"));
            On(cmdDetails[k], &QPushButton::clicked, "cmdDetails_Click", [this, k] { cmdDetails_Click(k); });
        }
    }
    lblCalcDataLabel = MakeCaption(f, "lblCalcDataLabel", l.HeadingLeft, b.HeadingTop, l.CalculatedWidth, l.TextHeight,
                                   QStringLiteral("Calculated Data"));
    calculators::Heading(lblCalcDataLabel);
    lblOutputLabel = MakeCaption(f, "lblOutputLabel", l.LabelLeft, b.ResultTop, l.LabelWidth, l.TextHeight,
                                 QString::fromStdString(l.ResultCaption));
    lblOutputEqualSign = MakeCaption(f, "lblOutputEqualSign", l.EqualLeft, b.ResultTop, l.EqualWidth, l.EqualHeight,
                                     QStringLiteral("="));
    lblOutput = MakeControl<QLabel>(f, "lblOutput", l.ValueLeft, b.ResultTop, l.ValueWidth, l.TextHeight);
    lblOutput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblOutputUnitPres =
        MakeCaption(f, "lblOutputUnitPres", l.UnitLeft, b.ResultTop, l.UnitWidth, l.TextHeight, usPressure);
    FixedSize(l.WindowWidth, b.WindowHeight);
    Buttons(l.PrintLeft, l.DoneLeft, b.ButtonsTop);
}

std::string frmPressureCalc::InputRefusal(const QLineEdit* box, float value) const {
    for (int16_t k = 0; k < 5; ++k)
        if (rows_[k].Box == box) return RowRefusal(k, value);
    return "";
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
    Place(this, lblCalcDataLabel, true, l.HeadingLeft, l.Block.HeadingTop);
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
