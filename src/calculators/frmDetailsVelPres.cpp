#include "calculators/frmDetailsVelPres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/PositionObject.h"

namespace brv {

BRV_FORM(frmDetailsVelPres)

namespace {

QString Q(const Variant& v) { return QString::fromStdString(CStr(v)); }

}  // namespace

frmDetailsVelPres::frmDetailsVelPres()
    : CalculatorWindow("frmDetailsVelPres", &claDataCalcDetails::CalFlagVelPres, "Velocity Pressure - Calculator",
                       "Velocity Pressure - Details") {
    FixedSize(6735, 6570);
    claDetailVelPres& r = rec_;

    MakeCaption(this, "lblStructureTypeCaption", 120, 150, 1380, 255, QStringLiteral("Structure Type"));
    std::vector<std::string> types = {"Building  -  MWFRS, C&C, Arched Roof",
                                      "Chimneys,Tanks, and Similar Structures  -  Square",
                                      "Chimneys,Tanks, and Similar Structures  - Hexagonal, Round",
                                      "Signs - Solid, Open",
                                      "Lattice Framework",
                                      "Trussed Tower  -  Triangular, square, rectangular",
                                      "Trussed Tower  -  All other Shapes"};
    cboStructureType = List(this, "cboStructureType", "cboStructuretype_Click", 1560, 105, 4920, types,
                            [&r](int i) { r.SetStructureTypeIndex(0, 0, static_cast<int16_t>(i)); });
    lblStructureType = Twin(cboStructureType, "lblStructureType");

    frame_ = MakeControl<QGroupBox>(this, "Frame1", 120, 480, 6375, 5100);
    QWidget* f = frame_;
    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 180, 1500, 255, QStringLiteral("Entered Data")));

    // Entered data, left column.
    MakeCaption(f, "lblExposureCaption", 180, 540, 1000, 255, QStringLiteral("Exposure:"));
    cboExposure = ExposureList(f, 1560, 510, [&r](int16_t e) { r.SetExposureIndex(0, e); });
    lblExposure = Twin(cboExposure, "lblExposure");
    // The numeric rows: the caption and the unit stand 15 twips below the box's top; z and V have their
    // "=" in the caption.
    const InputShape single{.Caption = {-540, 400}, .Equals = {}, .BoxWidth = 900, .Unit = {960, 400}, .Drop = 15};
    z_ = Input(f, single, {"lblzSymbol", {}, "txtz", "lblz", ControlArrayName("lblUnitLen", 0)}, "txtz_Change",
               "z =", 720, 885, NoNegatives, units::Length, [&r](float v) { r.Setz(0, v); });
    MakeCaption(f, "lblCaseCaption", 180, 1260, 1000, 255, QStringLiteral("Case:"));
    cboCase = List(f, "cboCase", "cboCase_Click", 1560, 1230, 615, {"1", "2"},
                   [&r](int i) { r.SetCaseIndex(0, static_cast<int16_t>(i)); });
    lblCase = Twin(cboCase, "lblCase");
    MakeCaption(f, "lblTopoCaption", 180, 1620, 1740, 255, QStringLiteral("Topographic Shape:"));
    cboTopoShape = List(f, "cboTopoShape", "cboTopoShape_Click", 1920, 1590, 2100,
                        {"None", "2-D Ridge", "2-D Escarpement", "3-D Axisymmetric Hill"},
                        [&r](int i) { r.SetTopoShapeIndex(0, static_cast<int16_t>(i)); });
    lblTopoShape = Twin(cboTopoShape, "lblTopoShape");
    const InputShape topo{
        .Caption = {-540, 300}, .Equals = {-220, 200}, .BoxWidth = 900, .Unit = {960, 400}, .Drop = 15};
    auto names = [](int i, const char* box, const char* twin) {
        return InputNames{ControlArrayName("lblTopo", 2 * i), ControlArrayName("lblTopo", 2 * i + 1), box, twin,
                          ControlArrayName("lblUnitLen", 1 + i)};
    };
    Lh_ = Input(f, topo, names(0, "txtLh", "lblLh"), "txtLh_change", "L<sub>h</sub>", 720, 1980, NoNegatives,
                units::Length, [&r](float v) { r.SetLh(0, v); });
    H_ = Input(f, topo, names(1, "txtH", "lblH"), "txtH_Change", "H", 720, 2340, NoNegatives, units::Length,
               [&r](float v) { r.SetH(0, v); });
    x_ = Input(f, topo, names(2, "txtx", "lblx"), "txtx_change", "x", 720, 2700, Negatives, units::Length,
               [&r](float v) { r.Setx(0, v); });

    // Entered data, right column.
    const InputShape speed{.Caption = {-480, 400}, .Equals = {}, .BoxWidth = 900, .Unit = {960, 600}, .Drop = 15};
    V_ = Input(f, speed, {"lblVSymbol", {}, "txtV", "lblV", "lblUnitVel"}, "txtV_Change", "V =", 3960, 885, NoNegatives,
               units::Speed, [&r](float v) { r.SetV(0, v); });
    MakeCaption(f, "lblCategoryCaption", 3480, 1260, 1800, 255, QStringLiteral("Structure Category:"));
    cboImportanceFactor =
        List(f, "cboImportanceFactor", "cboImportanceFactor_Click", 5340, 1230, 855, {"I", "II", "III", "IV"},
             [&r](int i) { r.SetImportanceFactorIndex(0, static_cast<int16_t>(i)); });
    lblImportanceFactor = Twin(cboImportanceFactor, "lblImportanceFactor");
    chkAlaska = Check(f, "chkAlaska", "chkAlaska_Click", 3480, 1980, 2400, QStringLiteral("Check for Alaska"),
                      [&r](bool on) { r.SetAlaskaMapFlag(0, on ? 1 : 0); });
    lblCheckAlaska = Twin(chkAlaska, "lblCheckAlaska");
    chkKd = Check(f, "chkKd", "chkKd_Click", 3480, 2340, 2400, QStringLiteral("Check to set  Kd = 1"),
                  [&r](bool on) { r.SetKdFlag(on ? 1 : 0); });

    // Constants.
    calculators::Heading(MakeCaption(f, "lblConstants", 180, 2940, 1500, 255, QStringLiteral("Constants")));
    MakeCaption(f, "lblAlphaSymbol", 180, 3270, 400, 255, QString::fromUtf8("\u03b1 ="));
    lblAlpha = MakeControl<QLabel>(f, "lblAlpha", 600, 3270, 700, 255);
    MakeCaption(f, "lblzgSymbol", 1560, 3270, 500, 255, QStringLiteral("z<sub>g</sub> ="));
    lblzg = MakeControl<QLabel>(f, "lblzg", 2100, 3270, 700, 255);
    lblUnitLenZg = MakeControl<QLabel>(f, "lblUnitLen", 4, 2820, 3270, 400, 255);
    lblTopo[6] = MakeCaption(f, "lblTopo", 6, 3480, 3270, 300, 255, QString::fromUtf8("\u03bc"));
    lblTopo[7] = MakeCaption(f, "lblTopo", 7, 3780, 3270, 200, 255, QStringLiteral("="));
    lblMu = MakeControl<QLabel>(f, "lblMu", 4020, 3270, 600, 255);
    lblTopo[8] = MakeCaption(f, "lblTopo", 8, 4800, 3270, 300, 255, QString::fromUtf8("\u03b3"));
    lblTopo[9] = MakeCaption(f, "lblTopo", 9, 5100, 3270, 200, 255, QStringLiteral("="));
    lblGamma = MakeControl<QLabel>(f, "lblGamma", 5340, 3270, 600, 255);

    // Calculated data.
    calculators::Heading(MakeCaption(f, "lblCalculated", 180, 3630, 1800, 255, QStringLiteral("Calculated Data")));
    MakeCaption(f, "lblKzSymbol", 180, 3960, 500, 255, QStringLiteral("K<sub>z</sub> ="));
    lblKz = MakeControl<QLabel>(f, "lblKz", 720, 3960, 600, 255);
    QLabel** ks[3] = {&lblK1, &lblK2, &lblK3};
    for (int i = 0; i < 3; ++i) {
        const int32_t left = 1560 + 1320 * i;
        lblTopo[11 + 2 * i] =
            MakeCaption(f, "lblTopo", 11 + 2 * i, left, 3960, 360, 255, QStringLiteral("K<sub>%1</sub>").arg(i + 1));
        lblTopo[12 + 2 * i] = MakeCaption(f, "lblTopo", 12 + 2 * i, left + 360, 3960, 200, 255, QStringLiteral("="));
        *ks[i] = MakeControl<QLabel>(f, i == 0 ? "lblK1" : i == 1 ? "lblK2" : "lblK3", left + 600, 3960, 600, 255);
    }
    lblTopo[17] = MakeCaption(f, "lblTopo", 17, 180, 4290, 360, 255, QStringLiteral("K<sub>zt</sub>"));
    lblTopo[18] = MakeCaption(f, "lblTopo", 18, 540, 4290, 200, 255, QStringLiteral("="));
    lblKzt = MakeControl<QLabel>(f, "lblKzt", 720, 4290, 600, 255);
    MakeCaption(f, "lblKdSymbol", 1560, 4290, 500, 255, QStringLiteral("K<sub>d</sub> ="));
    lblKd = MakeControl<QLabel>(f, "lblKd", 2160, 4290, 600, 255);
    MakeCaption(f, "lblISymbol", 2880, 4290, 400, 255, QStringLiteral("I ="));
    lblI = MakeControl<QLabel>(f, "lblI", 3300, 4290, 600, 255);
    MakeCaption(f, "lblqzSymbol", 180, 4590, 500, 285, QStringLiteral("<b>q<sub>z</sub> =</b>"));
    lblqz = calculators::Bold(MakeControl<QLabel>(f, "lblqz", 720, 4605, 900, 255));
    lblUnitPres = calculators::Bold(MakeControl<QLabel>(f, "lblUnitPres", 1680, 4605, 600, 255));

    Buttons(4260, 5460, 5700);
}

void frmDetailsVelPres::LoadDetails() {
    // The inputs the result was computed from, as the calculation read them: US units, unrounded.
    claDataContainer& dc = DataContainer();
    claDataCalcDetails& cd = dc.CalcDetails();
    claDataLocal& local = dc.LocalData();
    claDetailVelPres& r = rec_;
    r.SetStructureTypeIndex(1, 0, cd.VelPres.VelStructureTypeIndex);
    r.SetImportanceFactorIndex(1, local.ImportanceFactorIndex());
    r.SetExposureIndex(1, local.ExposureIndex);
    r.SetTopoShapeIndex(1, local.TopoShapeIndex());
    r.SetCaseIndex(1, static_cast<int16_t>(cd.VelPres.VelCase));
    r.SetKdFlag(cd.VelPres.VelKdFlag);
    r.SetAlaskaMapFlag(1, local.MapIndex() == 1 ? 1 : 0);
    r.Setz(1, cd.VelPres.VelCurrZ);
    r.SetLh(1, local.TopoShape_Lh(1));
    r.SetH(1, local.TopoShape_H(1));
    r.Setx(1, local.TopoShape_x(1));
    r.SetV(1, local.BasicWindSpeed(1));
    chkKd->setVisible(false);
}

void frmDetailsVelPres::FillInputs() {
    claDetailVelPres& r = rec_;
    cboStructureType->setCurrentIndex(CInt(r.StructureTypeIndex(1)));
    FillExposure(cboExposure, CInt(r.ExposureIndex(1)));
    cboCase->setCurrentIndex(CInt(r.CaseIndex(1)));
    cboTopoShape->setCurrentIndex(CInt(r.TopoShapeIndex(1)));
    cboImportanceFactor->setCurrentIndex(CInt(r.ImportanceFactorIndex(1)));
    chkAlaska->setChecked(CInt(r.AlaskaMapFlag(1)) != 0);
    chkKd->setChecked(r.KdFlag() != 0);
    SetShown(z_, r.z(0));
    SetShown(Lh_, r.Lh(0));
    SetShown(H_, r.H(0));
    SetShown(x_, r.x(0));
    SetShown(V_, r.V(0));

    lblStructureType->setText(Q(r.StructureTypeIndex(0, 0)));
    lblExposure->setText(Q(r.ExposureIndex(0)));
    lblCase->setText(Q(r.CaseIndex(0)));
    lblTopoShape->setText(Q(r.TopoShapeIndex(0)));
    lblImportanceFactor->setText(Q(r.ImportanceFactorIndex(0)));
    lblCheckAlaska->setText(Q(r.AlaskaMapFlag(0)));
}

void frmDetailsVelPres::ShowResults() {
    claDetailVelPres& r = rec_;
    // The list shows a doubled ampersand as one; a label shows the text as it stands.
    lblStructureType->setText(Q(r.StructureTypeIndex(0, 0)).replace(QStringLiteral("&&"), QStringLiteral("&")));
    lblExposure->setText(Q(r.ExposureIndex(0)));
    SetShown(lblAlpha, r.Alpha(0));
    SetShown(lblzg, r.Zg(0));
    SetShown(lblMu, r.Mu());
    SetShown(lblGamma, r.Gamma());
    SetShown(lblI, r.ImportanceFactor());
    SetShown(lblKd, r.Kd());
    lblKz->setText(Q(r.Kz(0)));
    SetShown(lblK1, r.K1(0));
    SetShown(lblK2, r.K2(0));
    SetShown(lblK3, r.K3(0));
    SetShown(lblKzt, r.Kzt(0));
    SetShown(lblqz, r.qz(0));
    const QString len = QString::fromStdString(r.LengthUnitLabel());
    for (QLabel* l : {z_.Unit, Lh_.Unit, H_.Unit, x_.Unit, lblUnitLenZg}) l->setText(len);
    V_.Unit->setText(QString::fromStdString(r.VelocityUnitLabel()).trimmed());
    lblUnitPres->setText(QString::fromStdString(r.PressureUnitLabel()).trimmed());

    // Without topography the topographic inputs, constants and factors are greyed.
    const bool topo = CInt(r.TopoShapeIndex(1)) != 0;
    for (const InputRow* row : {&Lh_, &H_, &x_})
        for (QWidget* w : std::initializer_list<QWidget*>{row->Caption, row->Equals, row->Box, row->Twin, row->Unit})
            w->setEnabled(topo);
    for (QLabel* l : lblTopo)
        if (l) l->setEnabled(topo);
    for (QLabel* l : {lblMu, lblGamma, lblK1, lblK2, lblK3, lblKzt}) l->setEnabled(topo);
}

void frmDetailsVelPres::PrintReport(claPrint_DetailReports& report) { report.VelocityPressure(rec_); }

}  // namespace brv
