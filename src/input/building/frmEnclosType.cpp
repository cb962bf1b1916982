#include "input/building/frmEnclosType.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "model/Codes.h"
#include "model/EditHold.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"
#include "ui/GridCellEditor.h"
#include "ui/NumericFilter.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace brv {

BRV_FORM(frmEnclosType)

namespace {

constexpr int32_t kCols = 6;
constexpr std::array<int32_t, kCols> kWidths{750, 700, 700, 700, 800, 800};
// The column titles; the areas' titles carry the area unit's heading ("Ao (sqft)").
constexpr std::array<const char*, kCols> kHeaders{"Wind Dir", "Wall #", "Ao", "Ag", "Aoi", "Agi"};
constexpr int32_t kFirstAreaCol = 2;
constexpr std::array<const char*, 3> kClassTexts{"  Building is Open", "  Building is Partially Enclosed",
                                                 "  Building is Enclosed"};
// In the normal state the window keeps this width whatever the user drags it to.
constexpr int32_t kWindowWidth = 5900;

// The window of the section is open (a window that closed keeps its record's link).
Form* OpenSectionWindow(claDataSatBdg& section) {
    if (section.ParentFromLoaded() != "Opened" || !section.ParentFrom) return nullptr;
    const auto& loaded = Forms::All();
    return std::find(loaded.begin(), loaded.end(), section.ParentFrom) != loaded.end() ? section.ParentFrom : nullptr;
}

}  // namespace

frmEnclosType::frmEnclosType() : QtForm("frmEnclosType") {
    // The keeper's first rectangle (kept for later openings).
    KeptBy(EnclosTypeFormControl, 4950, 5280, 0, 0);
    SetCaption("Enclosure Classifications");
    FixedFrame();

    grdAreaInput = MakeControl<FlexGrid>(this, "grdAreaInput", 0, 0, 5265, 4050);
    grdAreaInput->SetCols(kCols);
    grdAreaInput->SetRows(2);
    grdAreaInput->SetFixedRows(1);
    grdAreaInput->SetFixedCols(2);
    grdAreaInput->SetMergeCells(FlexGrid::flexMergeFree);
    // Enter, Tab and the arrows go from one wall's row to the next, over the blank row between two wind
    // directions.
    grdAreaInput->PassesOverRow = [this](int32_t row) { return SeparatorRow(row); };
    txtEnclosGridEdit = MakeControl<QLineEdit>(this, "txtEnclosGridEdit", 1800, 585, 615, 285);
    // Digits and one point, typed or pasted; the editor's own navigation keys see the keys first.
    NumericFilter::Install(txtEnclosGridEdit, false, true);
    editor_ = new GridCellEditor(grdAreaInput, txtEnclosGridEdit, modObectControls::kKeyModeColumn);
    // The editor closed: openings a gross area was typed below are settled, and every cell shows the
    // stored values again.
    editor_->Committed = [this](const QString&) {
        if (claDataMainBdg* b = Building()) b->SettleOpenings();
        Refreshdata();
    };
    // The user left the shown editor for another control: it has hidden itself; the same.
    editor_->Left = [this](int32_t, const QString&) {
        RunHandler("txtEnclosGridEdit_LostFocus", [this] {
            if (claDataMainBdg* b = Building()) b->SettleOpenings();
            Refreshdata();
        });
    };
    // Esc puts back the openings as they were before the cell's edit; the sums and the class follow.
    editor_->Hold = [this] {
        claDataMainBdg* b = Building();
        return b ? HoldEdit(b->HeldOpenings(),
                            [this](const claDataMainBdg::Openings& v) {
                                if (claDataMainBdg* now = Building()) now->PutBackOpenings(v);
                            })
                 : std::function<void()>();
    };
    editor_->Cancelled = [this] { RunHandler("txtEnclosGridEdit_KeyDown", [this] { Refreshdata(); }); };
    lblEnclosureClass = MakeControl<QLabel>(this, "lblEnclosureClass", 135, 4500, 2445, 285);
    lblEnclosureClass->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblEnclosureClass->setAutoFillBackground(true);
    cmdApply = MakeCaption<QPushButton>(this, "cmdApply", 4140, 4500, 1050, 330, "Apply");

    On(grdAreaInput, &FlexGrid::DblClick, "grdAreaInput_DblClick", [this] {
        if (EditableCell()) editor_->Begin(32);
    });
    On(grdAreaInput, &FlexGrid::KeyPress, "grdAreaInput_KeyPress", [this](int16_t key) {
        if (!EditableCell()) return;
        // Backspace, the point and digits open the editor; any other character opens it on the cell's text.
        if (key != vbKeyBack && key != '.' && (key < '0' || key > '9')) key = 0;
        editor_->Begin(key);
        if (key > 32) StoreCell(txtEnclosGridEdit->text());  // the typed character is the user's edit
    });
    On(grdAreaInput, &FlexGrid::KeyDown, "grdAreaInput_KeyDown", [this](int16_t key, int16_t) {
        if (key != vbKeyDelete || !EditableCell()) return;
        grdAreaInput->SetText("");
        StoreCell(QString());
        // The edit is whole: the gross area comes back as the wall or the roof gives it.
        if (claDataMainBdg* b = Building()) b->SettleOpenings();
        Refreshdata();
    });
    On(grdAreaInput, &FlexGrid::KeyUp, "grdAreaInput_KeyUp", [this](int16_t key, int16_t) {
        if (key == vbKeyReturn) Refreshdata();
    });
    // Only what the user types stores: the text the editor opens with is the cell's, not an edit.
    On(txtEnclosGridEdit, &QLineEdit::textEdited, "txtEnclosGridEdit_Change",
       [this](const QString& text) { StoreCell(text); });
    On(cmdApply, &QPushButton::clicked, "cmdApply_Click", [this] {
        claDataMainBdg* b = Building();
        if (!b) return;
        input::ApplyEnclosureClass(*b, DataContainer().FactorData());
        // The sections' windows show the new classification and roofs (the main section's refreshes
        // this window too).
        const std::vector<std::shared_ptr<claDataSatBdg>> sections(b->SatCollection.begin(), b->SatCollection.end());
        for (const auto& section : sections)
            if (Form* window = OpenSectionWindow(*section)) window->Refreshdata();
        Refreshdata();
    });
}

claDataMainBdg* frmEnclosType::Building() {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    return s ? s->AsBuilding() : nullptr;
}

bool frmEnclosType::EditableCell() const {
    const int32_t row = grdAreaInput->Row(), col = grdAreaInput->Col();
    claDataMainBdg* b = Building();
    if (!b || row < 1 || row >= grdAreaInput->Rows() || (col != 2 && col != 3)) return false;
    // A separator row belongs to no wall: the next rebuild would blank what it took.
    return !SeparatorRow(row);
}

bool frmEnclosType::SeparatorRow(int32_t row) const {
    claDataMainBdg* b = Building();
    // The last grid row is the roof's.
    if (!b || row < 1 || row >= grdAreaInput->Rows() - 1) return false;
    return CStr(b->EnclosureTable(0, static_cast<int16_t>(row - 1), 0)).empty();
}

void frmEnclosType::StoreCell(const QString& text) {
    claDataMainBdg* b = Building();
    if (!b || !EditableCell()) return;
    // Text without a number stores 0; a number too large for the record stores nothing.
    const auto typed = units::ParseTyped(text.toStdString(), units::Area, units::kZeroWhenNoNumber);
    if (!typed) return;
    const Variant value(typed->Shown);
    const int32_t row = grdAreaInput->Row(), col = grdAreaInput->Col();
    if (row == grdAreaInput->Rows() - 1) {  // the roof row
        if (col == 2)
            b->SetRoofAo(0, value);
        else
            b->SetRoofAg(0, value);
    } else {
        b->SetEnclosureTable(0, static_cast<int16_t>(row - 1), static_cast<int16_t>(col), value);
    }
    // The sums and the class follow each key; the editor stays open for the next one.
    {
        const QScopedValueRollback<bool> typing(typing_, true);
        Refreshdata();
    }
    // Openings beyond the gross area are held cut back to it (the record has said so): the open editor
    // shows what the design holds, as the cell under it does, and the next key edits that. Any other
    // value is held as typed (as the cell shows it, rounded), and the editor keeps the keys as typed.
    if (col == 2 && !txtEnclosGridEdit->isHidden()) {
        const std::string held = grdAreaInput->TextMatrix(row, col);
        if (held != Format(typed->Number, "##0.0")) txtEnclosGridEdit->setText(QString::fromStdString(held));
    }
}

void frmEnclosType::Form_Load() {
    Refreshdata();
    ShowEveryRow();
}

void frmEnclosType::ShowEveryRow() {
    if (WindowState() != vbNormal) return;
    int32_t rows = 0;
    for (int32_t r = 0; r < grdAreaInput->Rows(); ++r) rows += grdAreaInput->RowHeight(r);
    // The grid's frame and the controls under it stay as they are: the window grows by what its grid lacks.
    const int32_t lacking =
        rows + PixelsToTwips(2 * grdAreaInput->frameWidth()) - PixelsToTwips(grdAreaInput->height());
    if (lacking <= 0) return;
    int32_t height = Height() + lacking;
    if (QMdiArea* area = MdiArea()) height = std::min(height, PixelsToTwips(area->viewport()->height()) - Top());
    if (height > Height()) SetHeight(height);
}

void frmEnclosType::ShowData() {
    // A refresh from elsewhere (a unit switch) ends an open edit: the cells are written anew, perhaps
    // in other units, and the text typed so far would read in those.
    if (!typing_) editor_->Commit();
    const std::string areaHeading = units::Heading(units::Area);
    for (int32_t c = 0; c < kCols; ++c) {
        const std::string title = kHeaders[static_cast<size_t>(c)];
        grdAreaInput->SetTextMatrix(0, c, c >= kFirstAreaCol ? title + " " + areaHeading : title);
        grdAreaInput->SetColWidth(c, kWidths[static_cast<size_t>(c)]);
        grdAreaInput->SetColAlignment(c, FlexGrid::flexAlignCenterCenter);
        grdAreaInput->SetMergeCol(c, c == 0 || c == 4 || c == 5);
    }
    claDataMainBdg* b = Building();
    if (!b) return;
    // While a number is typed the rows stay where they stand, each key summed into them: nothing is
    // rebuilt, moved or said under the keys. The edit committed, the table is rebuilt for the design
    // as it stands, and what the rebuild has to say is said once the rows are shown.
    std::string told;
    const int16_t cls = typing_ ? b->ClassAsBuilt() : b->EnclosureClassToShow(told);
    lblEnclosureClass->setText(cls >= kOpenBuilding && cls <= kEnclosed ? kClassTexts[static_cast<size_t>(cls)] : "");

    // Wall rows and separators, then the roof row in place of the table's closing blank row.
    const int32_t n = std::max<int32_t>(b->EnclosureTableCount, 1);
    grdAreaInput->SetRows(n + 1);
    for (int32_t r = 1; r < n; ++r) {
        const bool separator = CStr(b->EnclosureTable(0, static_cast<int16_t>(r - 1), 0)).empty();
        for (int32_t c = 0; c < kCols; ++c)
            grdAreaInput->SetTextMatrix(
                r, c,
                separator ? " " : CStr(b->EnclosureTable(0, static_cast<int16_t>(r - 1), static_cast<int16_t>(c))));
        grdAreaInput->SetMergeRow(r, separator);
    }
    grdAreaInput->SetMergeRow(n, false);
    for (int32_t c = 0; c < kCols; ++c) grdAreaInput->SetTextMatrix(n, c, "");
    grdAreaInput->SetTextMatrix(n, 0, "Roof");
    grdAreaInput->SetTextMatrix(n, 2, CStr(b->RoofAo(0)));
    grdAreaInput->SetTextMatrix(n, 3, CStr(b->RoofAg(0)));
    claDataMainBdg::Say(told);
}

void frmEnclosType::Form_Resize() {
    if (WindowState() != vbNormal) return;
    if (TwipsToPixels(Width()) != TwipsToPixels(kWindowWidth)) SetWidth(kWindowWidth);
    const int32_t w = Width(), h = Height();
    MoveTwips(grdAreaInput, 0, 0, std::max(0, w - 100), std::max(0, h - 900));
    MoveTwips(lblEnclosureClass, 135, h - 800, 2445, 285);
    MoveTwips(cmdApply, w - 1250, h - 800, 1050, 330);
}

}  // namespace brv
