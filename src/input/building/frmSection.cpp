#include "input/building/frmSection.h"

#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>

#include "app/GeometryMessage.h"
#include "building/claDataMainBdg.h"
#include "input/building/RoofGridTitles.h"
#include "input/building/SectionRules.h"
#include "model/BoxWidths.h"
#include "model/Codes.h"
#include "model/EditHold.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"
#include "ui/GridCellEditor.h"
#include "ui/NumericBox.h"
#include "ui/SurfaceCanvas.h"
#include "ui/VbKeys.h"
#include "ui/ctlFrame.h"

namespace brv {

BRV_FORM(frmSection)

namespace {

claDataMainBdg* CurrentBuilding() {
    if (!DataContainerExists()) return nullptr;
    claCurrentStruct* current = DataContainer().CurrentStructData();
    return current ? current->AsBuilding() : nullptr;
}

// The shared record of a section of the current building (none when it is not one of them).
std::shared_ptr<claDataSatBdg> SharedSection(claDataSatBdg& section) {
    if (claDataMainBdg* b = CurrentBuilding())
        for (const auto& s : b->SatCollection)
            if (s.get() == &section) return s;
    return nullptr;
}

// The open window of a section, or none.
frmSection* OpenWindowOf(claDataSatBdg& section) {
    if (section.ParentFromLoaded() != "Opened" || !section.ParentFrom) return nullptr;
    const auto& loaded = Forms::All();
    if (std::find(loaded.begin(), loaded.end(), section.ParentFrom) == loaded.end()) return nullptr;
    return dynamic_cast<frmSection*>(section.ParentFrom);
}

// A window of another part of the program, when it is open.
void RefreshIfLoaded(const char* name) {
    if (Form* form = Forms::Find(name)) form->Refreshdata();
}

// Numbers shown in the height and offset boxes: the shortest text of the single (10, 3.05).
QString NumberText(float value) { return QString::fromStdString(CStr(value)); }

constexpr int32_t kGridRowHeight = 255;  // twips
constexpr int32_t kCascadeStep = 330;    // twips: a title bar's height

const std::vector<std::string> kMainRoofShapes(std::begin(kMainRoofShapeNames), std::end(kMainRoofShapeNames));
const std::vector<std::string> kRoofShapes = {"Flat", "Monoslope", "Gabled", "Hipped", "Arched"};

}  // namespace

Form* ShowSectionWindow(claDataSatBdg& section) {
    return TrapForm("frmSection", "ShowSectionWindow", [&]() -> Form* {
        if (frmSection* open = OpenWindowOf(section)) {
            if (open->WindowState() == vbMinimized) open->SetWindowState(vbNormal);
            open->Show();
            open->SetFocus();
            return open;
        }
        auto shared = SharedSection(section);
        if (!shared) return nullptr;
        auto* window = new frmSection(std::move(shared));
        window->Load();
        window->Show();
        if (window->IsUnloaded()) return nullptr;
        window->SetFocus();
        return window;
    });
}

frmSection::frmSection() : QtForm("frmSection") { BuildControls(); }

frmSection::frmSection(std::shared_ptr<claDataSatBdg> section) : QtForm("frmSection"), section_(std::move(section)) {
    BuildControls();
}

frmSection::~frmSection() {
    // A window deleted without closing (the program ending) leaves its section unbound.
    if (section_ && section_->ParentFrom == this) {
        section_->ParentFrom = nullptr;
        section_->SetParentFromLoaded(1);
    }
}

void frmSection::BuildControls() {
    SetCaption("Section - New");
    SetClientSize(7335, 7050);
    FixedFrame();
    setFixedSize(TwipsToPixels(7335), TwipsToPixels(7050));

    // The sketch is drawn on the window itself, under every control.
    picSketch = MakeControl<SurfaceCanvas>(this, "picSketch", 0, 0, 7335, 7050);
    picSketch->lower();

    // As wide as the list below it, so the caption is not cut in a wider font.
    Label14 = MakeCaption(this, "Label14", 240, 120, 2175, 255, "Enclosure Classification");
    chkEnclClass = MakeCaption<QCheckBox>(this, "chkEnclClass", 225, 360, 2175, 255, "Enclosure is Open");
    cboEnclClass = MakeControl<QComboBox>(this, "cboEnclClass", 240, 360, 2175, 315);
    FillList(cboEnclClass, {"Open", "Partially Enclosed", "Enclosed", "Determine Classification"});

    fraSectionProp = MakeCaption<QGroupBox>(this, "fraSectionProp", 120, 780, 2895, 6075, "Section Dimensions");
    MakeCaption(fraSectionProp, "Label5", 240, 360, 1215, 255, "Wall Dimensions");
    auto* fraWallDim = MakeControl<QWidget>(fraSectionProp, "fraWallDim", 240, 600, 2415, 1335);
    grdWallDim = MakeControl<FlexGrid>(fraWallDim, "grdWallDim", 0, 0, 2415, 1335);
    txtDimGridEdit = MakeControl<QLineEdit>(fraWallDim, "txtDimGridEdit", 480, 600, 855, 195);
    txtDimGridEdit->setAlignment(Qt::AlignRight);
    // The section's lengths show two decimals ("##0.0#"); the position on the wall takes a minus sign.
    const int32_t lengthBox = boxes::Width(boxes::Holds::Length, 2);
    const int32_t positionBox = boxes::Width(boxes::Holds::Length, 2, true);
    MakeCaption(fraSectionProp, "lblWallHeight", 240, 2160, 975, 255, "Eave Height");
    txtWallHeight = MakeNumericBox(fraSectionProp, "txtWallHeight", 1440, 2160, lengthBox, 285, NoNegatives, Decimals);
    txtWallHeight->setAlignment(Qt::AlignRight);
    txtWallHeight->setText(QStringLiteral("0"));
    lblLengthUnit[0] = MakeControl<QLabel>(fraSectionProp, "lblLengthUnit", 0, 1440 + lengthBox + 105, 2220, 135, 255);
    MakeCaption(fraSectionProp, "lblParapetHeight", 240, 2520, 1095, 255, "Parapet Height");
    txtParapetHgt = MakeNumericBox(fraSectionProp, "txtParapetHgt", 1440, 2520, lengthBox, 285, NoNegatives, Decimals);
    txtParapetHgt->setAlignment(Qt::AlignRight);
    txtParapetHgt->setText(QStringLiteral("0"));
    lblLengthUnit[1] = MakeControl<QLabel>(fraSectionProp, "lblLengthUnit", 1, 1440 + lengthBox + 105, 2580, 135, 255);
    MakeCaption(fraSectionProp, "lblParapetEnclosure", 420, 2880, 1395, 255, "Parapet Enclosure");
    cboParapetEnclosure = MakeControl<QComboBox>(fraSectionProp, "cboParapetEnclosure", 420, 3120, 1875, 315);
    FillList(cboParapetEnclosure, {"Solid", "Partially Enclosed", "Enclosed"});
    MakeCaption(fraSectionProp, "Label3", 240, 3660, 975, 255, "Roof Shape");
    cboRoofShape = MakeControl<QComboBox>(fraSectionProp, "cboRoofShape", 240, 3900, 1575, 315);
    MakeCaption(fraSectionProp, "Label6", 240, 4380, 855, 255, "Roof Slope");
    auto* fraRoofSlope = MakeControl<QWidget>(fraSectionProp, "fraRoofSlope", 240, 4620, 2415, 975);
    grdRoofSlope = MakeControl<FlexGrid>(fraRoofSlope, "grdRoofSlope", 0, 0, 2415, 975);
    txtRoofGridEdit = MakeControl<QLineEdit>(fraRoofSlope, "txtRoofGridEdit", 480, 240, 495, 285);
    txtRoofGridEdit->setAlignment(Qt::AlignRight);
    lblCommonRoof = MakeCaption(fraSectionProp, "lblCommonRoof", 300, 5700, 1815, 255, "Using Common Roof ");
    QFont bold = lblCommonRoof->font();
    bold.setBold(true);
    lblCommonRoof->setFont(bold);
    lblCommonRoof->hide();

    fraMainSectInfo = MakeCaption<QGroupBox>(this, "fraMainSectInfo", 3240, 135, 3975, 2295, "Building Information");
    MakeCaption(fraMainSectInfo, "Label10", 240, 360, 1455, 255, "Building Category");
    cboImportanceFactor = MakeControl<QComboBox>(fraMainSectInfo, "cboImportanceFactor", 1800, 360, 735, 315);
    FillList(cboImportanceFactor, {"I", "II", "III", "IV"});

    fraSectInfo = MakeCaption<QGroupBox>(this, "fraSectInfo", 3240, 135, 3975, 2295, "Section Information");
    MakeCaption(fraSectInfo, "Label9", 240, 360, 1095, 255, "Section Name");
    txtSectName = MakeControl<QLineEdit>(fraSectInfo, "txtSectName", 2160, 360, 1575, 315);
    SelectAllOnFocus(txtSectName);
    MakeCaption(fraSectInfo, "Label4", 240, 720, 1575, 255, "Section Connected to");
    cboCurrSectList = MakeControl<QComboBox>(fraSectInfo, "cboCurrSectList", 2160, 720, 1575, 315);
    Label7 = MakeCaption(fraSectInfo, "Label7", 240, 1080, 1455, 255, "Connected to Wall");
    cboMainConnWall = MakeControl<QComboBox>(fraSectInfo, "cboMainConnWall", 2160, 1080, 855, 315);
    FillList(cboMainConnWall, {"W1", "W2", "W3", "W4"});
    Label8 = MakeCaption(fraSectInfo, "Label8", 240, 1440, 1215, 255, "Position on Wall");
    txtPosOnWall = MakeNumericBox(fraSectInfo, "txtPosOnWall", 2160, 1440, positionBox, 315, Negatives, Decimals);
    txtPosOnWall->setAlignment(Qt::AlignRight);
    lblLengthUnit[2] = MakeControl<QLabel>(fraSectInfo, "lblLengthUnit", 2, 2160 + positionBox + 105, 1560, 135, 255);
    cmdRotateLeft = MakeCaption<QPushButton>(fraSectInfo, "cmdRotateLeft", 480, 1920, 1335, 255, "Rotate Left");
    cmdRotateRight = MakeCaption<QPushButton>(fraSectInfo, "cmdRotateRight", 2040, 1920, 1335, 255, "Rotate Right");

    auto* ctlFrame1 = MakeControl<ctlFrame>(this, "ctlFrame1", 3240, 2580, 3975, 3915);
    ctlFrame1->SetCaption("Section Sketch");
    ctlFrame1->setAttribute(Qt::WA_TransparentForMouseEvents);
    MakeCaption(this, "Label2", 5340, 6660, 795, 210, "View Mode");
    cboViewMode = MakeControl<QComboBox>(this, "cboViewMode", 6240, 6600, 975, 315);
    FillList(cboViewMode, {"Top", "Front", "Back", "Right", "Left"});

    // The grid editors take digits and one point (no sign); their own navigation keys come first.
    NumericFilter::Install(txtDimGridEdit, false, true);
    NumericFilter::Install(txtRoofGridEdit, false, true);
    wallEditor_ = new GridCellEditor(grdWallDim, txtDimGridEdit, modObectControls::kKeyModeColumn);
    roofEditor_ = new GridCellEditor(grdRoofSlope, txtRoofGridEdit, modObectControls::kKeyModeColumn);

    grdWallDim->SetCols(3);
    grdWallDim->SetRows(5);
    grdWallDim->SetFixedRows(1);
    grdWallDim->SetFixedCols(1);
    // Five rows of 255 twips and three columns fit the grid's 2415 x 1335 twips without scrolling.
    for (int32_t row = 0; row < 5; ++row) grdWallDim->SetRowHeight(row, kGridRowHeight);
    grdWallDim->SetColWidth(0, 450);
    grdWallDim->SetColWidth(1, 850);
    grdWallDim->SetColWidth(2, 1050);
    grdWallDim->SetColAlignment(1, FlexGrid::flexAlignRightCenter);
    grdWallDim->SetColAlignment(2, FlexGrid::flexAlignRightCenter);
    grdRoofSlope->SetCols(2);
    grdRoofSlope->SetRows(2);
    grdRoofSlope->SetFixedRows(1);
    grdRoofSlope->SetFixedCols(1);
    grdRoofSlope->SetColWidth(1, 1000);
    grdRoofSlope->SetColAlignment(1, FlexGrid::flexAlignRightCenter);

    // Tab walks the window top to bottom, left to right: the enclosure at the top left, the section's
    // (or the building's) information at the top right, the section's dimensions under them, the view
    // at the bottom. Of two controls at one place the one shown takes the stop; a grid's editor follows
    // its grid.
    QWidget* const tabStops[] = {
        chkEnclClass,  cboEnclClass,        cboImportanceFactor, txtSectName,  cboCurrSectList, cboMainConnWall,
        txtPosOnWall,  cmdRotateLeft,       cmdRotateRight,      grdWallDim,   txtDimGridEdit,  txtWallHeight,
        txtParapetHgt, cboParapetEnclosure, cboRoofShape,        grdRoofSlope, txtRoofGridEdit, cboViewMode};
    for (size_t k = 1; k < std::size(tabStops); ++k) QWidget::setTabOrder(tabStops[k - 1], tabStops[k]);

    ConnectHandlers();
    ConnectGridHandlers();
}

claDataMainBdg* frmSection::Building() const { return CurrentBuilding(); }

bool frmSection::IsMain() const { return section_ && section_->ISMainFlag; }

// ---- Handlers ---------------------------------------------------------------------------------------

void frmSection::ConnectHandlers() {
    On(cboImportanceFactor, &QComboBox::currentIndexChanged, "cboImportanceFactor_Click", [this](int index) {
        if (index < 0) return;
        DataContainer().LocalData().SetImportanceFactorIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(chkEnclClass, &QCheckBox::toggled, "chkEnclClass_Click", [this](bool checked) {
        if (!section_) return;
        section_->SetEnclosureCheckBoxValue(checked ? 1 : 0);
        input::ChooseSectionEnclosure(DataContainer().FactorData(), *section_);
        if (Form* openings = Forms::Find("frmEnclosType")) openings->Unload();
        Refreshdata();
    });
    On(cboEnclClass, &QComboBox::currentIndexChanged, "cboEnclClass_Click", [this](int index) {
        enclosureChanged_ = true;
        EnclosureChoice(index);
    });
    // Choosing "Determine Classification" again, while the list still shows it, asks again.
    On(cboEnclClass, &QComboBox::activated, "cboEnclClass_Click", [this](int index) {
        const bool handled = enclosureChanged_;
        enclosureChanged_ = false;
        if (!handled && index == kEnclosureByOpenings) EnclosureChoice(index);
    });
    On(cboParapetEnclosure, &QComboBox::currentIndexChanged, "cboParapetEnclosure_Click", [this](int index) {
        if (!section_ || index < 0) return;
        section_->SetParapetEnclosureIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(cboRoofShape, &QComboBox::currentIndexChanged, "cboRoofShape", [this](int index) {
        if (!section_ || index < 0) return;
        section_->SetRoofShapeIndex(static_cast<int16_t>(index));
        {
            RefreshScope scope(*this);
            ShowWallGrid();
            ShowRoofGrid();
        }
        DrawSection();
    });
    On(cboViewMode, &QComboBox::currentIndexChanged, "cboViewMode_Click", [this](int index) {
        if (!section_ || index < 0) return;
        section_->ViewModeIndex = static_cast<int16_t>(index);
        Refreshdata();
    });
    On(txtSectName, &QLineEdit::textChanged, "txtSectName_Change", [this](const QString& text) {
        SetCaption(text.isEmpty() ? "Section - New" : "Section - " + text.toStdString());
        if (section_) section_->SetSectionName(text.toStdString());
    });
    On(txtWallHeight, &QLineEdit::textChanged, "txtWallHeight_Change", [this](const QString& text) {
        if (!section_ || input::EnterEaveHeight(*section_, text.toStdString()) != input::RoofEntry::Refused) return;
        // Refused: the eave height held before the edit comes back, and the box shows it, selected.
        sizesBefore_.PutBack(0, [this](const claDataSatBdg::Sizes& v) { section_->PutBackSizes(v); });
        RefreshScope scope(*this);
        txtWallHeight->setText(NumberText(section_->WallHeight(0)));
        txtWallHeight->selectAll();
    });
    On(txtParapetHgt, &QLineEdit::textChanged, "txtParapetHgt_Change", [this](const QString& text) {
        if (!section_ || input::EnterParapetHeight(*section_, text.toStdString()) != input::RoofEntry::Refused) return;
        // Refused: the parapet height held before the edit comes back, and the box shows it, selected.
        sizesBefore_.PutBack(0, [this](const claDataSatBdg::Sizes& v) { section_->PutBackSizes(v); });
        RefreshScope scope(*this);
        txtParapetHgt->setText(NumberText(section_->ParapetHeight(0)));
        txtParapetHgt->selectAll();
    });

    // Attachment.
    On(cboCurrSectList, &QComboBox::currentIndexChanged, "cboCurrSectList_Click", [this](int index) {
        if (!section_ || index < 0 || static_cast<size_t>(index) >= parents_.size()) return;
        auto parent = parents_[static_cast<size_t>(index)].lock();
        if (!parent) return;
        section_->SetSectConnTo(parent);
        Label7->setText(QStringLiteral("Connected to wall"));
        Refreshdata();
        RefreshOtherSectionWindows();
    });
    On(cboMainConnWall, &QComboBox::currentIndexChanged, "cboMainConnWall_Click", [this](int index) {
        if (!section_ || index < 0) return;
        section_->SetMainConnWallIndex(static_cast<int16_t>(index));
        Label8->setText(QStringLiteral("Position on ") + cboMainConnWall->itemText(index));
        section_->SetSatConnWallIndex(OppositeWall(index));
        DrawSection();
        Refreshdata();
    });
    On(txtPosOnWall, &QLineEdit::textChanged, "txtPosOnWall_Change", [this](const QString& text) {
        if (auto v = units::ParseTyped(text.toStdString(), units::Length, units::kKeepStored); v && section_)
            section_->SetMainWallPosition(0, v->Shown);
    });
    On(cmdRotateLeft, &QPushButton::clicked, "cmdRotateLeft_Click", [this] { Rotate(-1); });
    On(cmdRotateRight, &QPushButton::clicked, "cmdRotateRight_Click", [this] { Rotate(+1); });

    // Leaving a height box shows the stored values again, rounded as the window shows them, and redraws;
    // leaving the offset checks it against the walls, and then the same: the section has moved along
    // its parent's wall, and the windows that show the building's walls (the openings) follow it.
    OnLeave(txtWallHeight, "txtWallHeight_LostFocus", [this] { Refreshdata(); });
    OnLeave(txtParapetHgt, "txtParapetHgt_lostFocus", [this] { Refreshdata(); });
    OnLeave(txtPosOnWall, "txtPosOnWall_LostFocus", [this] {
        CheckOffset();
        Refreshdata();
    });
    OnLeave(txtSectName, "txtSectName_LostFocus", [this] {
        // The section list shows the new name; it opens first when it is closed.
        Form* list = Forms::Find("frmSectionList");
        if (!list && (list = Forms::Load("frmSectionList")) != nullptr) list->Show();
        if (list) list->Refreshdata();
    });
}

void frmSection::ConnectGridHandlers() {
    for (FlexGrid* grid : {grdWallDim, grdRoofSlope}) {
        const bool roof = grid == grdRoofSlope;
        On(grid, &FlexGrid::DblClick, roof ? "grdRoofSlope_DblClick" : "grdWallDim_DblClick",
           [this, grid] { OpenGridEditor(grid, 32); });
        On(grid, &FlexGrid::KeyPress, roof ? "grdRoofSlope_KeyPress" : "grdWallDim_KeyPress",
           [this, grid](int16_t key) {
               // Backspace, the point and the digits open the editor with themselves; any other key
               // opens it on the cell's text.
               if (key != vbKeyBack && key != '.' && (key < '0' || key > '9')) key = 0;
               OpenGridEditor(grid, key);
           });
        On(grid, &FlexGrid::KeyDown, roof ? "grdRoofSlope_KeyDown" : "grdWallDim_KeyDown",
           [this, grid](int16_t key, int16_t) {
               if (key != vbKeyDelete || grid->Row() < 1 || grid->Col() < 1) return;
               grid->SetText("");
               StoreGridText(grid, QString());
           });
    }
    // Each numeric text the user types into an editor is stored at once; the text an editor opens
    // with is not.
    On(txtDimGridEdit, &QLineEdit::textEdited, "txtDImGridEdit_Change",
       [this](const QString& text) { StoreGridText(grdWallDim, text); });
    On(txtRoofGridEdit, &QLineEdit::textEdited, "txtRoofGridEdit_Change",
       [this](const QString& text) { StoreGridText(grdRoofSlope, text); });
    // The text went into its cell (the grid took the focus, or the current cell is being left: the
    // grid still stands on the old cell then): show the stored values again once the move is over.
    wallEditor_->Committed = [this](const QString&) { RefreshLater(); };
    roofEditor_->Committed = [this](const QString&) { RefreshLater(); };
    // The user left a shown editor for another control: it has hidden itself; show the stored values.
    wallEditor_->Left = [this](int32_t, const QString&) {
        RunHandler("txtDimGridEdit_LostFocus", [this] { Refreshdata(); });
    };
    roofEditor_->Left = [this](int32_t, const QString&) {
        RunHandler("txtRoofGridEdit_LostFocus", [this] { Refreshdata(); });
    };
    // An edit of either grid may change the section's walls, overhangs and roof rows (a wall's length
    // is its facing wall's too): Esc puts them back, and the window shows them and draws them again
    // once the key is handled.
    for (GridCellEditor* editor : {wallEditor_, roofEditor_}) {
        editor->Hold = [this] {
            return HoldEdit(section_->HeldSizes(),
                            [section = section_](const claDataSatBdg::Sizes& v) { section->PutBackSizes(v); });
        };
        editor->Cancelled = [this] { RefreshLater(); };
    }
}

void frmSection::OpenGridEditor(FlexGrid* grid, int16_t keyAscii) {
    if (!section_ || grid->Row() < 1 || grid->Col() < 1 || grid->Row() >= grid->Rows()) return;
    GridCellEditor* editor = grid == grdWallDim ? wallEditor_ : roofEditor_;
    // What the roof row and the walls hold before the edit: a value refused while it is typed puts it back.
    if (grid == grdRoofSlope) roofEdit_.Begin(*section_, static_cast<int16_t>(grid->Row()));
    sizesBefore_.Take(0, [this] { return section_->HeldSizes(); });
    editor->Begin(keyAscii);
    // A typed digit or point starts the text: that is the user's edit.
    if (keyAscii > 32) StoreGridText(grid, static_cast<QLineEdit*>(editor->Editor())->text());
}

void frmSection::StoreGridText(FlexGrid* grid, const QString& text) {
    if (!section_) return;
    const auto row = static_cast<int16_t>(grid->Row());
    if (row < 1) return;
    if (grid == grdRoofSlope && !text.isEmpty()) {
        // A refused slope: the editor shows the row's value from before the edit, selected, for the next
        // entry.
        if (roofEdit_.Enter(*section_, row, text.toStdString()) == input::RoofEntry::Refused) {
            txtRoofGridEdit->setText(QString::fromStdString(CStr(section_->RoofSlope(0, row))));
            txtRoofGridEdit->selectAll();
        }
        return;
    }
    if (grid == grdWallDim && grid->Col() == 2) {
        // An overhang beyond the bound of a height: refused, the walls put back.
        if (input::EnterOverhang(*section_, row, text.toStdString()) == input::RoofEntry::Refused) {
            sizesBefore_.PutBack(0, [this](const claDataSatBdg::Sizes& v) { section_->PutBackSizes(v); });
            txtDimGridEdit->setText(QString::fromStdString(section_->WallDimen(0, 2, row)));
            txtDimGridEdit->selectAll();
        }
        return;
    }
    Variant value;
    if (text.isEmpty()) {
        value = Variant(std::string());  // an emptied cell: the record stores 0
    } else if (const auto typed = units::ParseTyped(text.toStdString(), units::Length, units::kKeepStored)) {
        value = Variant(typed->Number);  // kept as typed, in double
    } else {
        return;  // "." and the like store nothing
    }
    if (grid == grdWallDim && grid->Col() == 1 && !text.isEmpty()) {
        // A wall's length beyond its bound, or whose section's sizes no single would hold: refused, the
        // walls put back.
        if (input::EnterWallLength(*section_, row, text.toStdString()) == input::RoofEntry::Refused) {
            sizesBefore_.PutBack(0, [this](const claDataSatBdg::Sizes& v) { section_->PutBackSizes(v); });
            txtDimGridEdit->setText(QString::fromStdString(section_->WallDimen(0, 1, row)));
            txtDimGridEdit->selectAll();
        }
        return;
    }
    if (grid == grdWallDim)
        section_->SetWallDimen(0, static_cast<int16_t>(grid->Col()), row, value);
    else
        section_->SetRoofSlope(0, row, value);
}

void frmSection::EnclosureChoice(int entry) {
    if (!section_ || entry < 0) return;
    if (entry <= kEnclosed) {
        claDataMainBdg* b = Building();
        if (IsMain() && b && b->MainBuildSect == section_) {
            input::ChooseBuildingEnclosure(*b, DataContainer().FactorData(), static_cast<int16_t>(entry));
            // Every section's roof may have changed with the building's enclosure.
            Refreshdata();
            RefreshOtherSectionWindows();
        } else {
            section_->SetEnclosureIndex(static_cast<int16_t>(entry));
            input::ChooseSectionEnclosure(DataContainer().FactorData(), *section_);
            Refreshdata();
        }
        return;
    }
    claDataMainBdg* b = Building();
    if (!b) return;
    const std::string message = GeometryMessage(*b);
    if (!message.empty()) {
        MsgBox(message, vbOKOnly);
        return;
    }
    if (Form* openings = Forms::Load("frmEnclosType")) {
        if (openings->WindowState() == vbMinimized) openings->SetWindowState(vbNormal);
        openings->Show();
        openings->SetFocus();
    }
}

void frmSection::CheckOffset() {
    if (!section_ || IsMain()) return;
    // The stored value stays until a number is typed; a number too large for the record stores nothing.
    const auto typed = units::ParseTyped(txtPosOnWall->text().toStdString(), units::Length, units::kKeepStored);
    if (!typed) {
        // Not a number: the stored offset stays, and the box shows it again.
        RefreshScope scope(*this);
        txtPosOnWall->setText(NumberText(section_->MainWallPosition(0)));
        return;
    }
    const auto bound = input::OffsetBound(*section_, typed->Shown);
    if (!bound) return;
    MsgBox("The offset of the building cannot be greater then the length of the connecting wall", vbOKOnly);
    section_->SetMainWallPosition(0, *bound);
    RefreshScope scope(*this);
    txtPosOnWall->setText(NumberText(*bound));
}

void frmSection::Rotate(int step) {
    if (!section_) return;
    input::RotateSection(*section_, step);
    Refreshdata();
}

// ---- Load, refresh, unload ------------------------------------------------------------------------

void frmSection::Form_Load() {
    if (!section_)
        if (claDataMainBdg* b = Building()) section_ = b->CurrentSatobject;
    if (!section_) return;
    section_->ParentFrom = this;
    section_->SetParentFromLoaded(0);
    if (section_->FormPositionX != 0 && section_->FormPositionY != 0) {
        SetTop(static_cast<int32_t>(section_->FormPositionY));
        SetLeft(static_cast<int32_t>(section_->FormPositionX));
    } else {
        // A section's first window opens at the top left of the work area, a step lower and to the
        // right of each other section window open, clear of the section list at the right.
        int32_t others = 0;
        for (Form* f : Forms::All()) others += f != this && f->Name() == Name();
        SetTop(others * kCascadeStep);
        SetLeft(others * kCascadeStep);
    }
    const bool main = IsMain();
    fraMainSectInfo->setVisible(main);
    cboEnclClass->setVisible(main);
    fraSectInfo->setVisible(!main);
    chkEnclClass->setVisible(!main);
    FillList(cboRoofShape, main ? kMainRoofShapes : kRoofShapes);
    // A section that stands on no section yet (a parent lost in a file) is attached when its window
    // opens. (A section created under a common roof took the roof's heights when it was created.)
    if (claDataMainBdg* b = Building()) input::AttachToFirstCandidate(*b, *section_);
    Refreshdata();
}

void frmSection::ShowData() {
    // Nothing to show before the window is bound to its section (Form_Load).
    if (!section_) return;
    // An edit open in a grid ends: the cells are written anew, perhaps in other units or another
    // slope format, and the text typed so far would read in those.
    wallEditor_->Commit();
    roofEditor_->Commit();
    ShowValues();
    DrawSection();
    RefreshDependentWindows();
}

void frmSection::RefreshLater() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    Later("Refreshdata", [this] {
        refreshQueued_ = false;
        Refreshdata();
    });
}

void frmSection::ShowLabels() {
    const QString unit = QString::fromStdString(units::Name(units::Length));
    for (QLabel* label : lblLengthUnit) label->setText(unit);
    const std::string name = section_->SectionName();
    SetCaption(name.empty() ? "Section - New" : "Section - " + name);
}

void frmSection::ShowWallGrid() {
    const int16_t shape = section_->RoofShapeIndex();
    const bool overhangs = !IsMultiBay(shape);
    grdWallDim->SetCols(overhangs ? 3 : 2);
    if (overhangs) {
        grdWallDim->SetColWidth(2, 1050);
        grdWallDim->SetColAlignment(2, FlexGrid::flexAlignRightCenter);
    }
    const std::string unit = units::Heading(units::Length);
    grdWallDim->SetTextMatrix(0, 0, "Wall");
    grdWallDim->SetTextMatrix(0, 1, "Length " + unit);
    if (overhangs) grdWallDim->SetTextMatrix(0, 2, "Overhang " + unit);
    for (int16_t wall = 1; wall <= 4; ++wall) {
        grdWallDim->SetTextMatrix(wall, 0, std::to_string(wall));
        for (int16_t col = 1; col < grdWallDim->Cols(); ++col)
            grdWallDim->SetTextMatrix(wall, col, section_->WallDimen(0, col, wall));
    }
}

void frmSection::ShowRoofGrid() {
    ApplyRoofGridTitles(*grdRoofSlope, section_->RowHeaderTitles());
    for (int32_t row = 0; row < grdRoofSlope->Rows(); ++row) grdRoofSlope->SetRowHeight(row, kGridRowHeight);
    for (int16_t row = 1; row <= section_->RoofShapeRows && row < grdRoofSlope->Rows(); ++row)
        grdRoofSlope->SetTextMatrix(row, 1, CStr(section_->RoofSlope(0, row)));
}

void frmSection::ShowParentList() {
    parents_.clear();
    claDataMainBdg* b = Building();
    if (IsMain() || !b) return;
    std::vector<std::string> names;
    int selected = -1;
    const auto parent = section_->SectConnTo();
    for (const auto& candidate : input::ParentCandidates(*b, *section_)) {
        if (candidate == parent) selected = static_cast<int>(parents_.size());
        parents_.push_back(candidate);
        names.push_back(candidate->SectionName());
    }
    FillList(cboCurrSectList, names);
    cboCurrSectList->setCurrentIndex(selected);
    if (selected >= 0) Label7->setText(QStringLiteral("Connected to wall"));
}

void frmSection::ShowValues() {
    ShowLabels();
    ShowWallGrid();
    txtSectName->setText(QString::fromStdString(section_->SectionName()));
    const int16_t wall = section_->MainConnWallIndex();
    cboMainConnWall->setCurrentIndex(wall >= 0 && wall <= 3 ? wall : -1);
    if (wall >= 0 && wall <= 3) Label8->setText(QStringLiteral("Position on ") + cboMainConnWall->itemText(wall));
    txtPosOnWall->setText(NumberText(section_->MainWallPosition(0)));
    ShowParentList();
    cboParapetEnclosure->setCurrentIndex(section_->ParapetEnclosureIndex());
    cboEnclClass->setCurrentIndex(section_->EnclosureIndex());
    chkEnclClass->setChecked(section_->EnclosureCheckBoxValue() == 1);
    const int16_t shape = section_->RoofShapeIndex();
    cboRoofShape->setCurrentIndex(shape >= 0 && shape < cboRoofShape->count() ? shape : -1);
    ShowRoofGrid();
    txtWallHeight->setText(NumberText(section_->WallHeight(0)));
    txtParapetHgt->setText(NumberText(section_->ParapetHeight(0)));
    sizesBefore_.Take(0, [this] { return section_->HeldSizes(); });
    cboImportanceFactor->setCurrentIndex(DataContainer().LocalData().ImportanceFactorIndex());
    cboViewMode->setCurrentIndex(section_->ViewModeIndex >= 0 && section_->ViewModeIndex <= 4 ? section_->ViewModeIndex
                                                                                              : -1);

    // A common roof covers the sections: their roof, heights and parapet are its own.
    const bool common = DataContainer().FactorData().CommonRoofFlag() != 0;
    const bool open = section_->IsOpen();
    cboRoofShape->setEnabled(!common && !open);
    for (QWidget* w : std::initializer_list<QWidget*>{grdRoofSlope, txtWallHeight, txtParapetHgt, cboParapetEnclosure})
        w->setEnabled(!common);
    lblCommonRoof->setVisible(common);
}

void frmSection::RefreshDependentWindows() {
    RefreshIfLoaded("frmEnclosType");
    RefreshIfLoaded("frmHghtIncrmnt");
    RefreshIfLoaded("frmCompCladInput");
}

void frmSection::RefreshOtherSectionWindows() {
    claDataMainBdg* b = Building();
    if (!b) return;
    const std::vector<std::shared_ptr<claDataSatBdg>> sections(b->SatCollection.begin(), b->SatCollection.end());
    for (const auto& s : sections)
        if (frmSection* window = OpenWindowOf(*s); window && window != this) window->Refreshdata();
}

void frmSection::RefreshSectionList() {
    RunHandler("RefreshSectionList", [this] {
        if (!section_ || IsMain()) return;
        if (claDataMainBdg* b = Building())
            if (input::AttachToFirstCandidate(*b, *section_)) {
                Refreshdata();
                return;
            }
        RefreshScope scope(*this);
        ShowParentList();
    });
}

void frmSection::DrawSection() {
    if (!section_ || drawing_) return;
    drawing_ = true;
    RunHandler("DrawSection", [this] {
        // After a correction the window shows the corrected values and draws again; corrected
        // values need no further correction, so this ends after a few passes at most.
        for (int pass = 0; pass < 3; ++pass) {
            corrected_ = false;
            picSketch->Drawing().Cls();
            claDrawSectionView view;
            view.LoadData(*section_, picSketch->Drawing(), "frmSection", 1875, 1875, 5250, 4500, this);
            if (!corrected_) view.DrawSection();
            if (!corrected_) break;
            RefreshScope scope(*this);
            ShowValues();
        }
    });
    drawing_ = false;
}

void frmSection::SectionCorrected() { corrected_ = true; }

void frmSection::FocusRoofGrid() { grdRoofSlope->setFocus(); }

void frmSection::Form_Unload(int16_t&) {
    if (!section_) return;
    section_->FormPositionY = static_cast<float>(Top());
    section_->FormPositionX = static_cast<float>(Left());
    if (IsMain())
        if (Form* openings = Forms::Find("frmEnclosType")) openings->Unload();
    section_->SetParentFromLoaded(1);
    if (section_->ParentFrom == this) section_->ParentFrom = nullptr;
    if (Form* list = Forms::Find("frmSectionList")) list->Refreshdata();
}

}  // namespace brv
