#include "gui/editors/tonepreviewwidget.h"

#include <QPainter>

TonePreviewWidget::TonePreviewWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TonePreviewWidget::showSet(const RogerToneSet &set)
{
    m_set = set;
    update();
}

void TonePreviewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The bars are laid out in twips of the area; the painter scales them to
    // the area's pixels.
    painter.scale(double(width()) / TonePreview::kAreaTwips.width(),
                  double(height()) / TonePreview::kAreaTwips.height());
    for (const TonePreview::Bar &bar : bars())
        painter.fillRect(bar.rect, QColor::fromRgb(TonePreview::rgb(bar.colour)));
}
