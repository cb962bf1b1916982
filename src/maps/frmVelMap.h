#pragma once
// The wind-speed map window: the map of the site's region (continental US or Alaska) in a viewport
// with two scroll bars. The tool tip shows the basic wind speed under the pointer; a double click
// stores it as the site's basic wind speed, refreshes the location window and minimizes the map.
// The map is a convenience: the engineer confirms the speed against the standard's figure.
#include <QPoint>
#include <cstdint>

#include "maps/MapTable.h"
#include "maps/modVelMapPick.h"
#include "ui/QtForm.h"

namespace brv {

class frmVelMap : public QtForm {
    Q_OBJECT
public:
    frmVelMap();

    // The location window's "View Map" (called from its trapped handler): opens the map window
    // through the window table (behind the loading notice when it is closed; closed and opened again
    // when it is open) and shows it in the normal state.
    static void ViewMap();

    // The pointer handlers, in twips on the map picture (public for the window tests).
    void PicMap_MouseMove(float x, float y);
    void PicMap_DblClick();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // Shows the map of the site's region with its caption.
    void ShowData() override;

private:
    class MapCanvas;
    // Scroll bar places, ranges and visibility for the viewport's size.
    void LayoutScrollBars();
    void Scrolled();
    // The mouse wheel over the map scrolls it: up and down, or sideways with Shift or a tilted wheel.
    void Wheeled(QPoint angle, bool sideways);

    QWidget* picBack_ = nullptr;
    MapCanvas* picMap_ = nullptr;
    QScrollBar* hsbHorizontal_ = nullptr;
    QScrollBar* vsbVertical_ = nullptr;
    QLabel* lblNote_ = nullptr;
    MapPoint last_;
    modVelMapPick::Lookups lookups_;
};

}  // namespace brv
