/*
 * Plays a sine tone through Qt Multimedia without blocking. startTone first silences, then picks a
 * format that the default output takes, renders the tone into m_pcm, serves it through the QBuffer
 * m_source and starts a new QAudioSink on it. silence stops and drops the sink and closes the
 * buffer. The destructor calls it so the sink is stopped before the bytes it reads are destroyed.
 * Failures go through failSoftly, which logs only the first reason.
 */
#include "modules/audio/qttoneoutput.h"

#include "modules/audio/sinewave.h"

#include <QLoggingCategory>

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

using namespace Qt::StringLiterals;

namespace {

// The module has its own category, under the editors' one.
Q_LOGGING_CATEGORY(lcAudio, "qj6150.editors.audio", QtWarningMsg)

constexpr int kSampleRate = 44100;

// Prefers 44.1 kHz mono 16-bit. A device that refuses it gets its own preferred format, whose
// sample type startTone then checks.
QAudioFormat toneFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(format))
        return format;
    format = device.preferredFormat();
    return format;
}

} // namespace

QtToneOutput::QtToneOutput() = default;

QtToneOutput::~QtToneOutput()
{
    silence();
}

QByteArray QtToneOutput::sineWave(const QAudioFormat &format, int frequencyHz, int durationMs)
{
    return SineWave::pcm(format.sampleRate(), format.channelCount(),
                         format.sampleFormat() == QAudioFormat::Float ? SineWave::Sample::Float
                                                                      : SineWave::Sample::Int16,
                         frequencyHz, durationMs);
}

bool QtToneOutput::canSound()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtToneOutput::startTone(int frequencyHz, int durationMs)
{
    silence();
    // A zero or negative duration just leaves the output silent.
    if (durationMs <= 0)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        failSoftly(u"no audio output device"_s);
        return;
    }
    const QAudioFormat format = toneFormat(device);
    if (format.sampleFormat() != QAudioFormat::Int16 &&
        format.sampleFormat() != QAudioFormat::Float) {
        failSoftly(u"the audio output takes neither 16-bit nor float samples"_s);
        return;
    }
    // The buffer reads m_pcm in place, so m_pcm is replaced only here, after silence above has
    // closed the buffer and dropped the old sink.
    m_pcm = sineWave(format, frequencyHz, durationMs);
    m_source.setBuffer(&m_pcm);
    m_source.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    // The sink plays the buffer to its end on its own; the playback's clock
    // starts the next step.
    m_sink->start(&m_source);
    // An output that fails on start is released at once.
    if (m_sink->error() != QAudio::NoError) {
        failSoftly(u"the audio output could not be opened"_s);
        silence();
    }
}

void QtToneOutput::silence()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    if (m_source.isOpen())
        m_source.close();
}

void QtToneOutput::failSoftly(const QString &reason)
{
    if (m_reported)
        return;
    m_reported = true;
    qCWarning(lcAudio).noquote() << "roger-beep tones play silently:" << reason;
}
