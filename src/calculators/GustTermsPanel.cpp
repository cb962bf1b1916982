#include "calculators/GustTermsPanel.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "calculators/CalculatorSupport.h"
#include "calculators/claDetailGustControl.h"
#include "ui/Controls.h"

namespace brv {

namespace {

template <class W>
void Put(W* control, float value) {
    control->setText(QString::fromStdString(calculators::ShownNumber(value)));
}
void Put(const CalculatorForm::InputRow& row, float value) {
    Put(row.Box, value);
    if (row.Twin) Put(row.Twin, value);
}

std::string Named(const char* name, const char* part) { return std::string(name) + part; }

}  // namespace

QLabel* GustTermsPanel::Value(const char* name, const QString& symbol, int32_t symLeft, int32_t valueLeft, int32_t top,
                              std::vector<QWidget*>* group, bool bold) {
    QLabel* sym = MakeCaption(frame_, Named(name, "Symbol").c_str(), symLeft, top, valueLeft - symLeft - 150, 255,
                              bold ? QStringLiteral("<b>%1</b>").arg(symbol) : symbol);
    QLabel* eq =
        MakeCaption(frame_, Named(name, "Equals").c_str(), valueLeft - 180, top, 150, 255, QStringLiteral("="));
    QLabel* value = MakeControl<QLabel>(frame_, name, valueLeft - 120, top, 675, 255);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        calculators::Bold(eq);
        calculators::Bold(value);
    }
    if (group) group->insert(group->end(), {sym, eq, value});
    return value;
}

QLabel* GustTermsPanel::Unit(const char* name, int index, int32_t left, int32_t top, int32_t width) {
    return MakeControl<QLabel>(frame_, name, index, left, top, width, 255);
}
QLabel* GustTermsPanel::Unit(const char* name, int32_t left, int32_t top, std::vector<QWidget*>* group, int32_t width) {
    QLabel* l = MakeControl<QLabel>(frame_, name, left, top, width, 255);
    if (group) group->push_back(l);
    return l;
}

GustTermsPanel::GustTermsPanel(QWidget* frame, int32_t calculatedTop) : frame_(frame), top_(calculatedTop) {
    auto* flex = &FlexibleOnly;
    // Constants (ASCE 7 Table 6-2), beside the entered data.
    calculators::Heading(MakeCaption(frame_, "lblConstants", 3510, 360, 1800, 255, QStringLiteral("Constants")));
    Value("lblgQ", QStringLiteral("g<sub>Q</sub>"), 3735, 4185, 765)->setText(QStringLiteral("3.4"));
    Value("lblgv", QStringLiteral("g<sub>v</sub>"), 5085, 5625, 765)->setText(QStringLiteral("3.4"));
    lblc = Value("lblc", QStringLiteral("c"), 3735, 4185, 1170);
    lblzmin = Value("lblzmin", QStringLiteral("z<sub>min</sub>"), 5085, 5625, 1170);
    lblUnitLen[1] = Unit("lblUnitLen", 3, 6195, 1170, 270);  // "ft" or "m", inside the frame
    lblconstl = Value("lblconstl", QStringLiteral("l"), 3735, 4185, 1530);
    lblUnitLen[0] = Unit("lblUnitLen", 2, 4755, 1530);
    lblAlpha = Value("lblAlpha", QString::fromUtf8("\u1fb1"), 5085, 5625, 1530, flex);
    lble = Value("lble", QString::fromUtf8("\u03b5\u0304"), 3735, 4185, 1890);
    lblBbar = Value("lblBbar", QString::fromUtf8("b\u0304"), 5085, 5625, 1890, flex);

    // Calculated data, four columns.
    calculators::Heading(MakeCaption(frame_, "lblCalculated", 180, top_, 1800, 255, QStringLiteral("Calculated Data")));
    const int32_t sym[4] = {405, 1890, 3420, 4770};
    const int32_t val[4] = {855, 2385, 3915, 5175};
    const QString zbar = QString::fromUtf8("z\u0304");
    lblzbar = Value("lblzbar", zbar, sym[0], val[0], RowTop(0));
    lblUnitLen[2] = Unit("lblUnitLen", 4, val[0] + 585, RowTop(0));
    lblVz = Value("lblVz", QStringLiteral("V<sub>%1</sub>").arg(zbar), sym[1], val[1], RowTop(0), flex);
    lblUnitVel2 = Unit("lblUnitVel2", val[1] + 585, RowTop(0), flex);
    lblLzbar = Value("lblLzbar", QStringLiteral("L<sub>%1</sub>").arg(zbar), sym[0], val[0], RowTop(1));
    lblUnitLen[3] = Unit("lblUnitLen", 5, val[0] + 585, RowTop(1));
    lblN1 = Value("lblN1", QStringLiteral("N<sub>1</sub>"), sym[1], val[1], RowTop(1), flex);
    lblRn = Value("lblRn", QStringLiteral("R<sub>n</sub>"), sym[2], val[2], RowTop(1), flex);
    lblQ = Value("lblQ", QStringLiteral("Q"), sym[0], val[0], RowTop(2));
    lblnh = Value("lblnh", QString::fromUtf8("\u03b7<sub>h</sub>"), sym[1], val[1], RowTop(2), flex);
    lblRh = Value("lblRh", QStringLiteral("R<sub>h</sub>"), sym[2], val[2], RowTop(2), flex);
    lblIzbar = Value("lblIzbar", QStringLiteral("I<sub>%1</sub>").arg(zbar), sym[0], val[0], RowTop(3));
    lblnB = Value("lblnB", QString::fromUtf8("\u03b7<sub>B</sub>"), sym[1], val[1], RowTop(3), flex);
    lblRB = Value("lblRB", QStringLiteral("R<sub>B</sub>"), sym[2], val[2], RowTop(3), flex);
    lblRigidG = Value("lblRigidG", QStringLiteral("G"), sym[0], val[0], RowTop(4), &RigidOnly, true);
    lblGR = Value("lblGR", QStringLiteral("g<sub>R</sub>"), sym[0], val[0], RowTop(4), flex);
    lblnL = Value("lblnL", QString::fromUtf8("\u03b7<sub>L</sub>"), sym[1], val[1], RowTop(4), flex);
    lblRL = Value("lblRL", QStringLiteral("R<sub>L</sub>"), sym[2], val[2], RowTop(4), flex);
    lblR = Value("lblR", QStringLiteral("R"), sym[3], val[3], RowTop(4), flex);
    lblFlexG = Value("lblFlexG", QStringLiteral("G"), sym[3], val[3], RowTop(4) + 495, flex, true);
}

void GustTermsPanel::SetKind(bool flexible) const {
    for (QWidget* w : FlexibleOnly) w->setVisible(flexible);
    for (QWidget* w : RigidOnly) w->setVisible(!flexible);
}

void GustTermsPanel::FillInputs(claDetailGustControl& r) const {
    const Inputs& in = Entered;
    Put(in.h, r.H(0));
    Put(in.B, r.B(0));
    Put(in.L, r.L(0));
    Put(in.V, r.V(0));
    if (in.n1.Box->text().isEmpty()) Put(in.n1.Box, r.N1());
    if (in.Beta.Box->text().isEmpty()) Put(in.Beta.Box, r.Beta(0));
    if (in.n1.Twin) Put(in.n1.Twin, r.N1());
    if (in.Beta.Twin) Put(in.Beta.Twin, r.Beta(0));
}

void GustTermsPanel::Show(claDetailGustControl& r) const {
    const QString len = QString::fromStdString(r.LengthUnitLabel());
    for (const CalculatorForm::InputRow* row : {&Entered.h, &Entered.B, &Entered.L}) row->Unit->setText(len);
    Entered.V.Unit->setText(QString::fromStdString(r.VelocityUnitLabel(1)));
    for (QLabel* l : lblUnitLen) l->setText(len);
    lblUnitVel2->setText(QString::fromStdString(r.VelocityUnitLabel(2)));
    Put(lblc, r.C());
    Put(lblconstl, r.ll(0));
    Put(lble, r.Epsilon_bar());
    Put(lblzmin, r.Zmin(0));
    Put(lblAlpha, r.Alpha_Bar(0));
    Put(lblBbar, r.b_Bar());
    Put(lblzbar, r.Z_bar(0));
    Put(lblLzbar, r.Lz_bar(0));
    Put(lblQ, r.Q(0));
    Put(lblIzbar, r.Iz_bar(0));
    Put(lblRigidG, r.G());
    if (r.RigidFlexFlag != 0) return;
    Put(lblVz, r.V_barZ_bar(0));
    Put(lblN1, r.BigN1(0));
    Put(lblRn, r.Rn(0));
    Put(lblnh, r.nh(0));
    Put(lblnB, r.nB(0));
    Put(lblnL, r.nL(0));
    Put(lblRh, r.Rh(0));
    Put(lblRB, r.RB(0));
    Put(lblRL, r.RL(0));
    Put(lblR, r.R(0));
    Put(lblGR, r.gR(0));
    Put(lblFlexG, r.G());
}

}  // namespace brv
