/*
 * Places widgets from twip coordinates, and places labels to the left of their controls.
 */
#include "gui/common/twipslayout.h"

#include "gui/common/twips.h"

#include <QLabel>

namespace TwipsLayout {

namespace {
constexpr int kLabelGapTwips = 100;
} // namespace

void place(QWidget &widget, int left, int top, int width, int height)
{
    // At 96 dpi a height of 1440 twips becomes (1440 × 96 + 720) / 1440 = 96 pixels.
    const int h = height > 0 ? Twips::toPixelsY(height, widget) : widget.sizeHint().height();
    widget.setGeometry(Twips::toPixelsX(left, widget), Twips::toPixelsY(top, widget),
                       Twips::toPixelsX(width, widget), h);
}

void placeLeftOf(QLabel &label, const QWidget &control)
{
    label.adjustSize();
    // At 96 dpi the 100-twip gap is (9600 + 720) / 1440 = 7 pixels. The label is centred
    // vertically on the control.
    const int left = control.x() - label.width() - Twips::toPixelsX(kLabelGapTwips, control);
    const int top = control.y() + (control.height() - label.height()) / 2;
    label.move(left, top);
}

} // namespace TwipsLayout
