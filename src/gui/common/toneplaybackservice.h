#pragma once

#include "core/rules/tones/eventlooppacer.h"
#include "core/rules/tones/toneplayer.h"
#include "gui/common/soundcardtoneoutput.h"

#include <QObject>

// The playback state for the whole run, with the sound card and the clock it
// plays through. It outlives every opening of the tone designer.
class TonePlaybackService : public QObject
{
    Q_OBJECT

public:
    explicit TonePlaybackService(QObject *parent = nullptr);

    TonePlayer &player() { return m_player; }

private:
    EventLoopPacer m_pacer;
    SoundCardToneOutput m_output;
    TonePlayer m_player{m_output, m_pacer};
};
