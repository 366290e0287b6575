#pragma once

#include "core/data/rogertoneset.h"
#include "core/rules/tones/tonepreview.h"

#include <QWidget>

// The white area that draws a tone set as a bar chart.
class TonePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TonePreviewWidget(QWidget *parent = nullptr);

    // Draws `set` from now on (the area is cleared and redrawn).
    void showSet(const RogerToneSet &set);
    // The bars as drawn, in twips of the area.
    std::vector<TonePreview::Bar> bars() const { return TonePreview::bars(m_set); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RogerToneSet m_set;
};
