#include "input/building/frmSectionList.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "input/building/frmSection.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {

BRV_FORM(frmSectionList)

namespace {
constexpr int32_t kMinWidth = 4590;
constexpr int32_t kMinHeight = 2925;

// The section's window when it is loaded (a section whose window never opened reads "Opened" too).
Form* LoadedWindow(const claDataSatBdg& section) {
    const auto& loaded = Forms::All();
    Form* window = section.ParentFrom;
    return window && std::find(loaded.begin(), loaded.end(), window) != loaded.end() ? window : nullptr;
}

// An open section window refills its list of the sections it may be attached to.
void RefreshParentList(Form& window) {
    if (auto* section = dynamic_cast<frmSection*>(&window)) section->RefreshSectionList();
}
}  // namespace

frmSectionList::frmSectionList() : QtForm("frmSectionList") {
    // The first size is given once; later openings keep the size the user left.
    KeptBy(SectionListFormControl, 2955, kMinWidth, 0, 0);
    SetCaption("Section List");
    SetClientSize(4470, 2535);
    FixedFrame(TitleButtons::CloseOnly);

    MakeCaption(this, "Label1", 120, 120, 1455, 255, "Current Sections");
    lstSectionList_ = MakeControl<QListWidget>(this, "lstSectionList", 120, 360, 4215, 1530);
    lstSectionList_->setSelectionMode(QAbstractItemView::MultiSelection);  // a click toggles a row
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    mono.setPointSizeF(8.25);
    lstSectionList_->setFont(mono);
    lstSectionList_->installEventFilter(this);
    lstSectionList_->viewport()->installEventFilter(this);

    cmdNew_ = MakeCaption<QPushButton>(this, "cmdNew", 120, 2040, 1335, 375, "New Section");
    cmdOpen_ = MakeCaption<QPushButton>(this, "cmdOpen", 1560, 2040, 1335, 375, "Open Section");
    cmdRemove_ = MakeCaption<QPushButton>(this, "cmdRemove", 3000, 2040, 1335, 375, "Remove Section");
    On(cmdNew_, &QPushButton::clicked, "cmdNew_Click", [this] { cmdNew_Click(); });
    On(cmdOpen_, &QPushButton::clicked, "cmdOpen_Click", [this] { cmdOpen_Click(); });
    On(cmdRemove_, &QPushButton::clicked, "cmdRemove_Click", [this] { cmdRemove_Click(); });
    On(lstSectionList_, &QAbstractItemView::doubleClicked, "lstSectionList_DblClick", [this] { cmdOpen_Click(); });

    mnuSectionListPopup_ = new QMenu(QStringLiteral("SectionListPopup"), this);
    mnuSectionListPopup_->setObjectName(QStringLiteral("mnuSectionListPopup"));
    QAction* open = mnuSectionListPopup_->addAction(QStringLiteral("&Open Section"));
    open->setObjectName(QStringLiteral("mnuSectionListPopupOpen"));
    QAction* remove = mnuSectionListPopup_->addAction(QStringLiteral("&Remove Section"));
    remove->setObjectName(QStringLiteral("mnuSectionListPopupRemove"));
    On(open, &QAction::triggered, "mnuSectionListPopupOpen_Click", [this] { cmdOpen_->click(); });
    On(remove, &QAction::triggered, "mnuSectionListPopupRemove_Click", [this] { cmdRemove_->click(); });
}

claDataMainBdg* frmSectionList::Building() const {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    return s ? s->AsBuilding() : nullptr;
}

void frmSectionList::Form_Load() {
    // Always at the top right of the main window, with the size it was left at.
    SetTop(0);
    if (QMdiArea* area = MdiArea()) SetLeft(PixelsToTwips(area->window()->width()) - Width() - 200);

    if (claDataMainBdg* b = Building()) {
        // A new building holds no section yet: the main section comes first.
        if (b->SatCollection.Count() == 0) b->AddSection(b->MainBuildSect);
        // A copy: an opening window may refill the list.
        const std::vector<std::shared_ptr<claDataSatBdg>> sections(b->SatCollection.begin(), b->SatCollection.end());
        for (const auto& s : sections) OpenSection(*b, s);
    }
    UpdateList();
}

void frmSectionList::Form_Resize() {
    if (WindowState() == vbMinimized) return;
    if (QMdiArea* area = MdiArea(); area && area->window()->isMinimized()) return;
    if (Width() < kMinWidth) SetWidth(kMinWidth);
    if (Height() < kMinHeight) SetHeight(kMinHeight);
    const int32_t w = Width(), h = Height();
    MoveTwips(lstSectionList_, 120, 360, w - 300, h - 1300);
    MoveTwips(cmdNew_, w - 4480, h - 850, 1335, 375);
    MoveTwips(cmdOpen_, w - 3030, h - 850, 1335, 375);
    MoveTwips(cmdRemove_, w - 1550, h - 850, 1335, 375);
}

void frmSectionList::UpdateList() {
    RunHandler("UpdateList", [&] {
        claDataMainBdg* b = Building();
        if (!b) {
            FillList(lstSectionList_, {});
            return;
        }
        FillList(lstSectionList_, input::SectionListRows(*b));
        const std::vector<std::shared_ptr<claDataSatBdg>> sections(b->SatCollection.begin(), b->SatCollection.end());
        for (const auto& s : sections)
            if (s->ParentFromLoaded() == "Opened")
                if (Form* window = LoadedWindow(*s)) RefreshParentList(*window);
    });
}

std::vector<long> frmSectionList::SelectedRows(long first) const {
    std::vector<long> rows;
    for (long row = first; row < lstSectionList_->count(); ++row)
        if (lstSectionList_->item(static_cast<int>(row))->isSelected()) rows.push_back(row);
    return rows;
}

void frmSectionList::OpenSection(claDataMainBdg& building, const std::shared_ptr<claDataSatBdg>& section) {
    building.CurrentSatobject.reset();
    building.CurrentSatobject = section;
    Form* window = ShowSectionWindow(*section);
    if (!window) return;
    if (window->WindowState() != vbNormal) window->SetWindowState(vbNormal);
    window->SetFocus();
}

void frmSectionList::cmdNew_Click() {
    claDataMainBdg* b = Building();
    if (!b) return;
    std::shared_ptr<claDataSatBdg> section = input::NewSection(*b);
    if (!section) return;  // refused, with its message: the building is full
    // The openings table is rebuilt for the new walls when the window opens again.
    if (EnclosTypeFormControl().Status == 0)
        if (Form* openings = Forms::Find("frmEnclosType")) openings->Unload();
    OpenSection(*b, section);
    UpdateList();
    modInterfaceStuff::RefreshAllData();
}

void frmSectionList::cmdOpen_Click() {
    if (claDataMainBdg* b = Building()) {
        for (long row : SelectedRows(1))
            if (row <= b->SatCollection.Count()) OpenSection(*b, b->SatCollection.Item(row));
    }
    UpdateList();
}

void frmSectionList::cmdRemove_Click() {
    if (claDataMainBdg* b = Building()) input::RemoveSections(*b, SelectedRows(2));
    // Also after Cancel: what was removed before it leaves the list and the other windows.
    UpdateList();
    modInterfaceStuff::RefreshAllData();
}

// The list's keys and mouse buttons, which no signal of the list gives: Delete released removes the
// selected sections; the right button shows the commands without changing the selection.
bool frmSectionList::eventFilter(QObject* watched, QEvent* event) {
    if (!lstSectionList_) return QtForm::eventFilter(watched, event);  // still being made
    if (watched == lstSectionList_ && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
            RunHandler("lstSectionList_KeyUp", [&] { cmdRemove_->click(); });
    } else if (watched == lstSectionList_->viewport() && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The right button shows the commands and leaves the selection as it is.
        RunHandler("lstSectionList_MouseDown", [&] { mnuSectionListPopup_->popup(QCursor::pos()); });
        return true;
    }
    return QtForm::eventFilter(watched, event);
}

}  // namespace brv
