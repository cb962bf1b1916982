#pragma once
// The "Enclosure Classifications" window: the building's openings table as a grid (per wind direction
// the exterior walls it strikes, with their areas of openings Ao and gross areas Ag, and the sums Aoi
// and Agi of the rest of the envelope; the roof's Ao and Ag last), the class that follows for the
// building, and Apply, which makes that class the main section's. Every cell is read from and stored
// into the building record at once; the classification itself is the record's. The record shows the
// window again whenever it rebuilds the table's rows, whatever edit made it.
#include <cstdint>

#include "ui/QtForm.h"

namespace brv {

class claDataMainBdg;

class frmEnclosType : public QtForm {
    Q_OBJECT
public:
    frmEnclosType();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // Shows the table, the areas in the units in force and the building's class (the section windows
    // refresh it too). It stores nothing.
    void ShowData() override;

private:
    static claDataMainBdg* Building();
    // The window opens tall enough to show every row of its table, the roof's last, as far as the main
    // window's area reaches below it (a longer table scrolls); never shorter than it was kept.
    void ShowEveryRow();
    // Columns 2 (Ao) and 3 (Ag) of a wall row or the roof row take areas; a separator row takes none.
    bool EditableCell() const;
    // A grid row that shows the table's blank row after a wind direction's walls: it belongs to no wall
    // and takes no key, and the cursor passes over it.
    bool SeparatorRow(int32_t row) const;
    // Stores the text as the current cell's area (text that is no number stores 0), then shows the
    // table again as its rows stand, so the sums and the class follow every keystroke; the rows are
    // rebuilt once the edit is committed (the editor left, Enter, Tab, an arrow, another cell).
    void StoreCell(const QString& text);

    // Null until the constructor makes them.
    FlexGrid* grdAreaInput = nullptr;
    QLineEdit* txtEnclosGridEdit = nullptr;
    QLabel* lblEnclosureClass = nullptr;
    QPushButton* cmdApply = nullptr;
    GridCellEditor* editor_ = nullptr;
    bool typing_ = false;  // the refresh after a typed key
};

}  // namespace brv
