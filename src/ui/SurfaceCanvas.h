#pragma once
// A widget whose drawing persists: what is drawn on Drawing() stays (until Cls) and the widget
// repaints it itself whenever needed, at 15 twips per pixel, on its back colour.
//
//   canvas->Drawing().Cls();
//   claDrawStructure().PrintChimneyDrawing(canvas->Drawing(), "frmChimTank", ...);
#include <QWidget>
#include <memory>

#include "platform/RecordingSurface.h"

namespace brv {

class SurfaceCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceCanvas(QWidget* parent = nullptr);
    ~SurfaceCanvas() override;

    // The canvas's surface (window defaults: button-text colour, Arial 8.25).
    Surface& Drawing();
    // What the canvas shows, operation by operation (everything since the last Cls).
    const RecordingSurface& Recording() const;

    VbColor BackColor() const { return backColor_; }
    void SetBackColor(VbColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Canvas;
    std::unique_ptr<Canvas> drawing_;
    VbColor backColor_ = vbButtonFace;
};

}  // namespace brv
