#pragma once
// The "Composite Building Sketch" window: the composite plan of the current building, sized to the
// window, and for a building of three or more sections the list of its exterior walls, where an
// unticked wall is taken out of the loads. The rules live in drawing/CompositeWallList.h and the
// plan in claDrawComposite; the window reads its controls and calls them.
//
//   auto* sketch = dynamic_cast<frmCompDraw*>(Forms::Load("frmCompDraw"));
//   sketch->Show();
//   sketch->RefreshDrawing();
#include "ui/QtForm.h"

namespace brv {

class frmCompDraw : public QtForm {
    Q_OBJECT
public:
    frmCompDraw();
    ~frmCompDraw() override;

    // Draws the plan into the window and fits the sketch frame.
    void RefreshDrawing();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // Shows, hides and refills the wall list, then redraws.
    void ShowData() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SurfaceCanvas* picSketch = nullptr;  // the window's persistent drawing, under the controls
    QGroupBox* ctlFrame1 = nullptr;
    QListWidget* lstWallCheckList = nullptr;
};

}  // namespace brv
