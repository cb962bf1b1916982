#include "calculators/externpres/frmDetailsExternPres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "calculators/CalculatorSupport.h"
#include "calculators/externpres/ExternPresLayouts.h"
#include "calculators/externpres/ExternPresRules.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"
#include "platform/SymbolFont.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/Twips.h"

namespace brv {

BRV_FORM(frmDetailsExternPres)

namespace {
const char* const kName = "frmDetailsExternPres";
QString Q(const std::string& s) { return QString::fromStdString(s); }
// A label's caption: the roof angle's and the solidity's symbol are "q" and "e" in the Greek symbol font.
QString LabelText(const std::string& name, const std::string& text) {
    return Q(name == "lblInputLabel_2" ? SymbolToUtf8(text) : text);
}
}  // namespace

frmDetailsExternPres::frmDetailsExternPres()
    : CalculatorWindow(kName, &claDataCalcDetails::CalFlagExternPres, calculators::kCalculatorCaption,
                       calculators::DetailsCaption(0)) {
    QGroupBox* frame = nullptr;
    for (const calculators::DesignControl& d : calculators::ExternPresControls()) {
        if (d.Kind == calculators::ControlKind::Button) continue;  // Print and Done come from the base
        QWidget* parent = d.InFrame ? static_cast<QWidget*>(frame) : this;
        QWidget* w = nullptr;
        switch (d.Kind) {
            case calculators::ControlKind::Label: {
                auto* label =
                    MakeCaption(parent, d.Name.c_str(), d.Left, d.Top, d.Width, d.Height, LabelText(d.Name, d.Caption));
                if (d.RightAlign) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (d.Heading) {
                    QFont f = label->font();
                    f.setUnderline(true);
                    label->setFont(f);
                }
                w = label;
                break;
            }
            case calculators::ControlKind::ComboBox:
                w = MakeControl<QComboBox>(parent, d.Name.c_str(), d.Left, d.Top, d.Width, d.Height);
                break;
            case calculators::ControlKind::CheckBox:
                w = MakeCaption<QCheckBox>(parent, d.Name.c_str(), d.Left, d.Top, d.Width, d.Height, Q(d.Caption));
                break;
            case calculators::ControlKind::TextBox: {
                const int index = d.Name.back() - '0';
                QLineEdit* box =
                    MakeNumericBox(parent, "txtInput", index, d.Left, d.Top, d.Width, d.Height, NoNegatives, Decimals);
                box->setAlignment(Qt::AlignRight);
                w = box;
                break;
            }
            case calculators::ControlKind::Frame:
                frame = MakeCaption<QGroupBox>(parent, d.Name.c_str(), d.Left, d.Top, d.Width, d.Height, Q(d.Caption));
                frame->setAutoFillBackground(true);  // it covers the sub-type row where it lies over it
                w = frame;
                break;
            case calculators::ControlKind::Button: break;
        }
        controls_[d.Name] = w;
        w->setVisible(d.Visible);
    }
    Buttons(2385, 3555, 3465);
    controls_["cmdPrint"] = findChild<QPushButton*>(QStringLiteral("cmdPrint"));
    controls_["cmdDone"] = findChild<QPushButton*>(QStringLiteral("cmdDone"));
    widen_ = calculators::FollowCaption(qobject_cast<QLabel*>(Control("Label12")),
                                        {Control("cboStructuretype"), Control("lblStructureType")});
    followers_ = {Control("cboStructuretype"), Control("lblStructureType")};
    FixedSize(4680 + widen_, 3885);
    for (const auto& [name, w] : controls_) madeSize_[w] = w->size();

    FillList(List("cboStructuretype"), calculators::StructureTypeEntries());
    // A choice here stores otherwise than through TryChoice: it ends the edit of a box itself.
    auto chosen = [this](const char* name, const char* handler, void (frmDetailsExternPres::*body)(int)) {
        On(List(name), &QComboBox::currentIndexChanged, handler, [this, body](int index) {
            if (index >= 0) (this->*body)(index);
            EndEdit();
        });
    };
    chosen("cboStructuretype", "cboStructuretype_Click", &frmDetailsExternPres::StructureTypeChosen);
    chosen("cboStructTypeDetails", "cboStructTypeDetails_click", &frmDetailsExternPres::SubTypeChosen);
    chosen("cboCombo1", "cboCombo1_Click", &frmDetailsExternPres::Combo1Chosen);
    chosen("cboCombo2", "cboCombo2_Click", &frmDetailsExternPres::Combo2Chosen);
    On(List("cboCombo3"), &QComboBox::currentIndexChanged, "cboCombo3_Click", [this](int index) {
        if (index < 0) return;
        rec_.Combo3Index = static_cast<int16_t>(index);
        RefreshInterface();
        RefreshResults();
        EndEdit();
    });
    auto check = [this](const char* name, const char* handler, int16_t claDetailExternPresControl::*value) {
        On(static_cast<QCheckBox*>(Control(name)), &QCheckBox::toggled, handler, [this, value](bool on) {
            rec_.*value = on ? 1 : 0;
            RefreshInterface();
            RefreshResults();
            EndEdit();
        });
    };
    check("chkCheckBox1", "chkCheckBox1_Click", &claDetailExternPresControl::CheckBox1Value);
    check("chkCheckBox2", "chkCheckBox2_Click", &claDetailExternPresControl::CheckBox2Value);
    for (int r = 0; r < 5; ++r) {
        On(Box(r), &QLineEdit::textChanged, "txtInput_Change",
           [this, r](const QString& text) { InputChanged(r, text); });
        OwnBox(Box(r), static_cast<QLabel*>(Control("lblInputLabel_" + std::to_string(r))));
    }
}

QWidget* frmDetailsExternPres::Control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}
QComboBox* frmDetailsExternPres::List(const char* name) const { return static_cast<QComboBox*>(Control(name)); }
QLineEdit* frmDetailsExternPres::Box(int index) const {
    return static_cast<QLineEdit*>(Control("txtInput_" + std::to_string(index)));
}

void frmDetailsExternPres::SetText(QWidget* control, const std::string& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(LabelText(label->objectName().toStdString(), text));
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setText(Q(text));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(Q(text));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(Q(text));
    }
}

void frmDetailsExternPres::FillComboList(QComboBox* list, int16_t number) {
    FillList(list, calculators::OptionList(number));
}

void frmDetailsExternPres::SelectFirst(const char* name) { List(name)->setCurrentIndex(0); }

bool frmDetailsExternPres::Minimized() const {
    const QWidget* top = window();
    return WindowState() == 1 || (top && top != this && top->isMinimized());
}

// ------------------------------------------------------------------------------------- loading

void frmDetailsExternPres::Form_Load() {
    lastStandardType_ = -1;
    CalculatorForm::Form_Load();  // mode, details hand-off, first refresh
    if (rec_.CalDesignFlag == -1) {
        // The choices of a new state: walls, windward, every list at its first entry.
        List("cboStructuretype")->setCurrentIndex(rec_.StructureTypeIndex());
        SetCaption(calculators::kCalculatorCaption);
    }
}

void frmDetailsExternPres::LoadDetails() {
    claDetailExternPresControl& c = rec_;
    calculators::LoadDetails(c, DataContainer().CalcDetails().ExternPres);
    SetCaption(calculators::DetailsCaption(c.StructureTypeIndex()));
    auto label = [&](const char* name, const std::string& text) { SetText(Control(name), text); };
    label("lblStructureType", c.StructureTypeLabel());
    label("lblStructTypeDetails", c.StructureTypeDetailLabel());
    label("lblCombo1", c.ComboList1());
    label("lblCombo2", c.ComboList2());
    label("lblCombo3", c.ComboList3());
    label("lblCheckBox1", c.CheckBoxList1());
    label("lblCheckBox2", c.CheckBoxList2());
    for (int r = 0; r < 5; ++r)
        label(("lblInput_" + std::to_string(r)).c_str(),
              calculators::ShownNumber(c.Dimension(0, static_cast<int16_t>(r))));
}

// ------------------------------------------------------------------------------------- layout

void frmDetailsExternPres::RefreshInterface() {
    claDataContainer& dc = DataContainer();
    const claDetailExternPresControl& c = rec_;
    calculators::LayoutState s;
    s.StructureTypeIndex = c.StructureTypeIndex();
    s.StructureTypeDetailIndex = c.StructureTypeDetailIndex;
    s.CheckBox1Value = c.CheckBox1Value;
    s.CheckBox2Value = c.CheckBox2Value;
    s.CalDesignFlag = c.CalDesignFlag;
    s.SysofUnits = dc.SysofUnits();
    s.SlopeFormat = dc.SlopeFormat();
    s.StandardType = static_cast<int16_t>(dc.StandardType());
    s.RoundMembersAllowed = roundMembersAllowed_;
    // A ticked open box holds the wind normal to the ridge: the list takes its first entry, and the
    // choice runs its handler as a user's would.
    if (calculators::HoldsWindNormal(s)) SelectFirst("cboCombo1");
    s.Combo1Index = c.Combo1Index;
    const calculators::ControlsLayout l = calculators::ExternPresLayoutOf(s);
    // While the window is minimized nothing is placed, shown or hidden (the restore lays it out).
    const bool minimized = Minimized();
    for (const calculators::ControlLayout& d : l.Controls) {
        QWidget* w = Control(d.Name);
        if (!w) continue;
        w->setEnabled(d.Enabled);
        if (!d.Caption.empty() || qobject_cast<QGroupBox*>(w)) SetText(w, d.Caption);
        if (minimized) continue;
        w->setVisible(d.Visible);
        const QSize made = madeSize_[w];
        // The structure type's list and label stand after their caption as the screen's face sets it.
        const int32_t follow = std::find(followers_.begin(), followers_.end(), w) != followers_.end() ? widen_ : 0;
        w->setGeometry(TwipsToPixels(d.At.Left + follow), TwipsToPixels(d.At.Top),
                       d.At.Width != 0 ? TwipsToPixels(d.At.Width) : made.width(),
                       d.At.Height != 0 ? TwipsToPixels(d.At.Height) : made.height());
    }
    if (minimized) return;
    layoutWidth_ = l.WindowWidth + widen_;
    layoutHeight_ = l.WindowHeight;
    FixedSize(layoutWidth_, layoutHeight_);
    // The focus order: the controls in the order of their tab positions.
    std::vector<std::pair<int, QWidget*>> order;
    for (const calculators::ControlLayout& d : l.Controls)
        if (d.TabIndex > 0)
            if (QWidget* w = Control(d.Name)) order.emplace_back(d.TabIndex, w);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

// ------------------------------------------------------------------------------------- refresh

void frmDetailsExternPres::FillInputs() {
    claDetailExternPresControl& c = rec_;
    RefreshInterface();
    // A change of edition gives a low-rise building another surface list: the first surface.
    if (const int16_t list = calculators::SurfaceListAfterEditionChange(c, lastStandardType_); list >= 0) {
        FillComboList(List("cboCombo3"), list);
        List("cboCombo3")->setCurrentIndex(0);
    }
    for (int r = 0; r < 5; ++r) Box(r)->setText(Q(calculators::ShownNumber(c.Dimension(0, static_cast<int16_t>(r)))));
}

void frmDetailsExternPres::ShowResults() {
    claDetailExternPresControl& c = rec_;
    const int16_t roundBefore = c.CheckBox2Value;
    // A roof parallel to the ridge offers the distance bands that lie on it, by the names of L and h in
    // force.
    if (c.CalDesignFlag == -1 && c.StructureTypeIndex() == 1 && c.Combo1Index != 0) {
        const std::vector<std::string> bands = calculators::OfferedDistanceBands(c);
        QComboBox* list = List("cboCombo2");
        std::vector<std::string> shown;
        for (int i = 0; i < list->count(); ++i) shown.push_back(list->itemText(i).toStdString());
        if (shown != bands) {
            FillList(list, bands);
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(c.Combo2Index < list->count() ? c.Combo2Index : -1);
        }
    }
    const calculators::ExternPresResult r = calculators::Results(c);
    using R = calculators::ExternPresResult;
    SetText(Control("lblOutput"), r.Refused ? "" : r.Output);
    // A reason in place of the coefficient takes the room to the frame's right edge (the label lies in
    // the frame), on as many lines as it needs; a number the place the layout gives it.
    auto* output = static_cast<QLabel*>(Control("lblOutput"));
    if (r.Reason) {
        output->setWordWrap(true);
        output->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QWidget* frame = output->parentWidget();
        const int margin = TwipsToPixels(120);
        const int width = frame->width() - margin - output->x();
        // Every line of the reason shows: where the frame's room below the label is less than its lines
        // take, the frame, the buttons and the window grow by the difference.
        const int lines = output->heightForWidth(width);
        const int room = frame->height() - margin - output->y();
        output->setGeometry(output->x(), output->y(), width, std::max(lines, std::min(TwipsToPixels(855), room)));
        if (lines > room && !Minimized()) {
            const int grow = lines - room;
            frame->resize(frame->width(), frame->height() + grow);
            for (const char* button : {"cmdPrint", "cmdDone"}) {
                QWidget* b = Control(button);
                b->move(b->x(), b->y() + grow);
            }
            FixedSize(layoutWidth_, layoutHeight_ + PixelsToTwips(grow));
        }
        reasonShown_ = true;
    } else if (reasonShown_) {
        reasonShown_ = false;
        output->setWordWrap(false);
        output->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // a value, as made
        RefreshInterface();
    }
    if (r.Refused) SetText(Control("lblAlterOutput"), "");
    if (r.AlterRow != R::Alter::Keep) {
        const bool show = r.AlterRow == R::Alter::Show;
        if (show) SetText(Control("lblAlterOutput"), r.AlterOutput);
        for (const char* name : {"lblAlterOutput", "lblAlterOutputLabel", "lblAlterOutputEqual"})
            Control(name)->setVisible(show);
    }
    const bool calcMode = c.CalDesignFlag == -1;
    switch (r.AreaRow) {
        case R::Area::Keep: break;
        case R::Area::Hide:
            for (const char* name :
                 {"txtInput_3", "lblInput_3", "lblInputLabel_3", "lblInputUnit_3", "lblInputEqual_3"})
                Control(name)->setVisible(false);
            break;
        case R::Area::Show:
            for (const char* name : {"lblInputLabel_3", "lblInputUnit_3", "lblInputEqual_3"})
                Control(name)->setVisible(true);
            Control(calcMode ? "txtInput_3" : "lblInput_3")->setVisible(true);
            break;
        case R::Area::Disable:
        case R::Area::Enable:
            for (const char* name : {"txtInput_3", "lblInput_3", "lblInputLabel_3", "lblInputUnit_3"})
                Control(name)->setEnabled(r.AreaRow == R::Area::Enable);
            break;
    }
    if (r.RoundMembersEnabled) {
        roundMembersAllowed_ = *r.RoundMembersEnabled;
        auto* round = static_cast<QCheckBox*>(Control("chkCheckBox2"));
        round->setEnabled(*r.RoundMembersEnabled);
        if (!*r.RoundMembersEnabled) round->setChecked(false);
        if (roundBefore != c.CheckBox2Value) RefreshInterface();  // D and qz no longer apply
    }
}

// ------------------------------------------------------------------------------------- handlers

void frmDetailsExternPres::StructureTypeChosen(int index) {
    claDetailExternPresControl& c = rec_;
    c.SetStructureTypeIndex(static_cast<int16_t>(index));
    static_cast<QCheckBox*>(Control("chkCheckBox1"))->setChecked(false);
    for (int r = 0; r < 5; ++r) Box(r)->setText(QStringLiteral("0"));
    RefreshInterface();
    // The layout shows the sub-type row of the type with its caption; its list is filled here.
    const calculators::TypeChoice t = calculators::TypeChoiceOf(c.StructureTypeIndex());
    if (t.Row == calculators::TypeChoice::SubRow::Show) FillComboList(List("cboStructTypeDetails"), t.SubList);
    // Every list refilled shows its first entry (and the state takes it): a dome's case list is
    // never left blank.
    if (t.List1 >= 0) FillComboList(List("cboCombo1"), t.List1);
    if (t.List2 >= 0) FillComboList(List("cboCombo2"), t.List2);
    if (t.List1 >= 0) SelectFirst("cboCombo1");
    if (t.List2 >= 0) SelectFirst("cboCombo2");
    if (t.SelectAllFirst) SelectFirst("cboCombo3");
    SelectFirst("cboStructTypeDetails");
    RefreshInterface();
    RefreshResults();
}

void frmDetailsExternPres::SubTypeChosen(int index) {
    claDetailExternPresControl& c = rec_;
    c.StructureTypeDetailIndex = static_cast<int16_t>(index);
    switch (c.StructureTypeIndex()) {
        case 1: FillComboList(List("cboCombo2"), index == 0 ? 10 : 6); break;
        case 3: FillComboList(List("cboCombo1"), index == 0 ? 10 : 4); break;
        default: break;
    }
    RefreshInterface();
    SelectFirst("cboCombo1");
    SelectFirst("cboCombo2");
    SelectFirst("cboCombo3");
    static_cast<QCheckBox*>(Control("chkCheckBox1"))->setChecked(false);
    RefreshResults();
}

void frmDetailsExternPres::Combo1Chosen(int index) {
    claDetailExternPresControl& c = rec_;
    c.Combo1Index = static_cast<int16_t>(index);
    if (c.StructureTypeIndex() == 1) {
        FillComboList(List("cboCombo2"), calculators::RoofList2(c.StructureTypeDetailIndex, c.Combo1Index));
        SelectFirst("cboCombo2");
    } else if (c.StructureTypeIndex() == 2) {
        SurfaceListOfLowRise();
    }
    RefreshInterface();
    RefreshResults();
}

void frmDetailsExternPres::Combo2Chosen(int index) {
    claDetailExternPresControl& c = rec_;
    c.Combo2Index = static_cast<int16_t>(index);
    if (c.StructureTypeIndex() == 2) SurfaceListOfLowRise();
    RefreshInterface();
    RefreshResults();
}

// The surface list of the edition and load case in force, at its first surface.
void frmDetailsExternPres::SurfaceListOfLowRise() {
    const int16_t list = calculators::LowRiseSurfaceList(rec_.Combo2Index);
    if (list >= 0) FillComboList(List("cboCombo3"), list);
    lastStandardType_ = static_cast<int16_t>(DataContainer().StandardType());
    SelectFirst("cboCombo3");
}

void frmDetailsExternPres::InputChanged(int index, const QString& text) {
    QLineEdit* box = Box(index);
    auto* caption = static_cast<QLabel*>(Control("lblInputLabel_" + std::to_string(index)));
    const auto value = calculators::InputNumber(text.toStdString());
    if (!value) {
        // Not a number yet ("", "."): the stored input and the result stay. A number beyond a single
        // is refused naming the range a single holds.
        if (const auto number = units::TypedNumber(text.toStdString());
            number && calculators::IsNumberText(text.toStdString()))
            RefuseInput(box, caption, text, calculators::UnheldNumberRefusal(*number, *number, units::Plain));
        else
            NoteTyping(box);
        return;
    }
    const bool typing = box->hasFocus();
    const auto k = static_cast<int16_t>(index);
    // An input the structure type does not use takes nothing and refuses nothing.
    const std::string refusal = rec_.DimensionRefusal(k, *value);
    TryInput(
        box, caption, text,
        [&] {
            if (!refusal.empty()) return false;
            rec_.SetDimension(0, k, *value);
            return true;
        },
        refusal);
    // The area row may have been hidden and shown again while its box was typed in: keep typing.
    if (index == 3 && typing && !box->hasFocus() && box->isVisible() && box->isEnabled()) {
        box->setFocus();
        box->deselect();
    }
}

std::string frmDetailsExternPres::LeaveRefusal(const QLineEdit* box) const {
    // Leaving the angle box checks the angle against the figure's limit.
    return box == Box(2) ? calculators::AngleCheckMessage(rec_, 2) : std::string();
}

void frmDetailsExternPres::PrintReport(claPrint_DetailReports& report) { report.ExternPresCoeff(rec_); }

}  // namespace brv
