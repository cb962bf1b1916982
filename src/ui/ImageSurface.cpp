#include "ui/ImageSurface.h"

#include <QPainter>
#include <cmath>

namespace brv {

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr int kDotsPerMeter96Dpi = 3780;
}  // namespace

ImageSurface::ImageSurface(float widthTwips, float heightTwips, VbColor backColor, const SurfaceState& initial)
    : QtPainterSurface(nullptr, kTwipsPerPixel, initial),
      image_(std::max(1, static_cast<int>(std::lround(widthTwips / kTwipsPerPixel))),
             std::max(1, static_cast<int>(std::lround(heightTwips / kTwipsPerPixel))), QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image_.setDotsPerMeterY(kDotsPerMeter96Dpi);
    SetBackColor(backColor);
    image_.fill(QColor::fromRgb(Paint().Rgb(backColor)));
    Paint().SetMetricsDevice(&image_);
}

ImageSurface::~ImageSurface() {
    if (painter_) painter_->end();
}

void ImageSurface::EnsurePainter() {
    if (painter_) return;
    painter_ = std::make_unique<QPainter>(&image_);
    Paint().SetPainter(painter_.get());
}

const QImage& ImageSurface::Image() {
    // The painter is ended so that everything drawn is in the image; the next drawing starts another.
    if (painter_) {
        painter_->end();
        painter_.reset();
        Paint().SetPainter(nullptr);
    }
    return image_;
}

}  // namespace brv
