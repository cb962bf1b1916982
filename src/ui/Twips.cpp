#include "ui/Twips.h"

#include <QWidget>

namespace brv {

void MoveTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    if (!control) return;
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace brv
