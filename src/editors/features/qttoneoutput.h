#pragma once

#include "editors/features/toneoutput.h"

#include <QAudioFormat>
#include <QByteArray>

class PlaybackPacer;
class QString;

// Sounds a sine tone on the default audio output. Without a usable output the
// tone's time passes in silence; that is reported once, in the log.
class QtToneOutput : public ToneOutput
{
public:
    explicit QtToneOutput(PlaybackPacer &pacer);

    void Beep(int frequencyHz, int durationMs) override;

    // 16-bit (or float) PCM of a sine tone with short fades, so it starts and
    // ends without a click.
    static QByteArray sineWave(const QAudioFormat &format, int frequencyHz, int durationMs);

    bool reportedFailure() const { return m_reported; }

private:
    void failSoftly(const QString &reason);

    PlaybackPacer &m_pacer;
    bool m_reported = false;
};
