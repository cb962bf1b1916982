#pragma once
// A surface drawn into an image of its own, at 15 twips per pixel, filled with its back colour.
#include <QImage>
#include <memory>

#include "ui/QtPainterSurface.h"

namespace brv {

class ImageSurface : public QtPainterSurface {
public:
    ImageSurface(float widthTwips, float heightTwips, VbColor backColor = vbButtonFace,
                 const SurfaceState& initial = SurfaceState::Window());
    ~ImageSurface() override;

    // The picture drawn so far (drawing may go on afterwards).
    const QImage& Image();

protected:
    void EnsurePainter() override;

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace brv
