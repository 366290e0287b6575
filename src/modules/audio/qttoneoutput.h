#pragma once

#include "core/rules/tones/toneoutput.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;
class QString;

// Sounds a sine tone on the default audio output, started and left to play
// while the program goes on. Without a usable output the tone's time passes in
// silence; that is reported once, in the log.
class QtToneOutput : public ToneOutput
{
public:
    QtToneOutput();
    ~QtToneOutput() override;

    void startTone(int frequencyHz, int durationMs) override;
    void silence() override;
    bool canSound() override;

    // 16-bit (or float) PCM of a sine tone with short fades, so it starts and
    // ends without a click.
    static QByteArray sineWave(const QAudioFormat &format, int frequencyHz, int durationMs);

    bool reportedFailure() const { return m_reported; }

private:
    void failSoftly(const QString &reason);

    std::unique_ptr<QAudioSink> m_sink;
    QByteArray m_pcm;
    QBuffer m_source;
    bool m_reported = false;
};
