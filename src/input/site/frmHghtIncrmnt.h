#pragma once
// The height increment list window: the heights z at which wall pressures are listed, either the
// standard list or a user-defined one (from the standard heights or in equal steps), edited row by
// row in a grid with the main window's Insert Row and Delete Row. The grid ends at the highest roof
// height of the current structure. Only the user's edits store; a refresh shows the list.
#include <cstdint>

#include "ui/QtForm.h"

namespace brv {

class frmHghtIncrmnt : public QtForm {
    Q_OBJECT
public:
    frmHghtIncrmnt();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void ShowData() override;
    // The Enter keys of the boxes and of the grid editor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StandardChosen();
    void UserChosen();
    void MethodChosen(int entry);
    // The interval or count box's value stored and the automatic list rebuilt (Enter or leaving).
    void IntervalEntered(bool leaving);
    void CountEntered(bool leaving);
    void GridKeyPress(int16_t keyAscii);
    void GridMouseDown(int16_t button);
    // The grid's rows and texts from the list, ending at the highest roof height (no sorting).
    void FillGrid();
    void ShowEnabled();
    // The main window's row pop-up, or the window's own when there is no main window.
    QMenu* RowMenu();

    // Null until the constructor makes them: the event filter may run while the caption is set.
    QRadioButton* optStandard = nullptr;
    QRadioButton* optUser = nullptr;
    QComboBox* cboUsermethods = nullptr;
    QGroupBox* fraAuto = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtIncrmntInterval = nullptr;
    QLabel* lblLenUnit = nullptr;
    QLineEdit* txtNumInterval = nullptr;
    QPushButton* cmdClearList = nullptr;
    QWidget* Frame1 = nullptr;
    FlexGrid* grdHghtIncrmnt = nullptr;
    QLineEdit* txtGridEdit = nullptr;
    GridCellEditor* editor_ = nullptr;
    QMenu* ownMenu_ = nullptr;
};

}  // namespace brv
