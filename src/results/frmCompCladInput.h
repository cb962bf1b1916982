#pragma once
// The component list editor: one grid row per component of the building's list (description,
// surface type, surface label, zone, span, width, effective area), edited in place with a text box
// and three list boxes. Only the user's edits store; a refresh shows the list and re-checks it.
#include <cstdint>
#include <string>

#include "building/CompCladInputGrid.h"
#include "results/ComponentListEditor.h"
#include "ui/QtForm.h"

namespace brv {

class claDataMainBdg;

class frmCompCladInput : public QtForm, public CompCladInputGrid {
    Q_OBJECT
public:
    frmCompCladInput();

    // Activates the window with the focus on the list, ready for typing.
    void SetFocus() override;
    // The pop-up's row commands at the row last right-clicked (the main window's shared row menu
    // invokes them by name too); the list is shown again after each.
    Q_INVOKABLE void InsertRow();
    Q_INVOKABLE void DeleteRow();
    // The completeness check puts the cursor on the cell to fill in.
    void SelectGridCell(int16_t gridCol, int16_t gridRow) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // Shows the list and re-checks every component against the building (other windows refresh it).
    void ShowData() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    claDataMainBdg* Building() const;
    // Opens the editor of the current cell: a list box on columns 2 to 4, else the text box with a key.
    void OpenEditor(int16_t keyAscii);
    void PrimeList(QComboBox* list);
    // The text box's text changed: stored as the user's edit of the current cell (cellEdit_).
    void StoreText(const std::string& text);
    void ListChosen(QComboBox* list, int index);
    GridCellEditor* EditorOfColumn(int32_t col) const;
    // The refresh once the events in hand are done (an editor was left, committed or cancelled); one
    // refresh however many of them ask before it runs.
    void ShowListLater(const char* handler);

    FlexGrid* grdCompCladIn;
    QLineEdit* txtGridEdit;
    QComboBox* cboGridEdit_SurfType;
    QComboBox* cboGridEdit_SurfLabel;
    QComboBox* cboGridEdit_ZoneLabel;
    QMenu* mnuPopUp;
    GridCellEditor* textEditor_;
    GridCellEditor* typeEditor_;
    GridCellEditor* labelEditor_;
    GridCellEditor* zoneEditor_;
    results::ComponentCellEdit cellEdit_;  // the edit of the text box's cell since it opened
    int32_t popupRow_ = 0;                 // the grid row last right-clicked
    bool refreshQueued_ = false;           // a refresh waits for the events in hand (ShowListLater)
};

}  // namespace brv
