/*
 * Plays a tone through waveOut. The output is opened on the first tone and kept until destruction.
 * Each tone is rendered into Device::pcm, described by one prepared WAVEHDR and written without a
 * callback. silence resets and unprepares a queued header before the next tone overwrites its
 * bytes. The destructor silences before closing, and failures are logged once.
 */
#include "modules/audio/waveouttoneoutput.h"

#include "modules/audio/sinewave.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <windows.h>
// windows.h first: mmsystem.h needs its types.
#include <mmsystem.h>

using namespace Qt::StringLiterals;

namespace {

// The module has its own category, under the editors' one.
Q_LOGGING_CATEGORY(lcAudio, "qj6150.editors.audio", QtWarningMsg)

QString waveOutText(MMRESULT result)
{
    // The buffer holds the API's longest message. If even the lookup fails, the raw code is shown.
    wchar_t text[MAXERRORLENGTH] = {};
    if (waveOutGetErrorTextW(result, text, MAXERRORLENGTH) != MMSYSERR_NOERROR)
        return u"waveOut error %1"_s.arg(result);
    return QString::fromWCharArray(text);
}

} // namespace

// The open output and the one buffer it plays; the buffer stays ours until
// the output is reset.
struct WaveOutToneOutput::Device
{
    HWAVEOUT handle = nullptr;
    WAVEHDR header{};
    QByteArray pcm;
    // True from a successful waveOutWrite until the next silence. Only in that span does the
    // output hold header and pcm.
    bool queued = false;
};

WaveOutToneOutput::WaveOutToneOutput() : m_device(std::make_unique<Device>()) {}

WaveOutToneOutput::~WaveOutToneOutput()
{
    silence();
    if (m_device->handle)
        waveOutClose(m_device->handle);
}

bool WaveOutToneOutput::canSound()
{
    return waveOutGetNumDevs() > 0;
}

bool WaveOutToneOutput::open()
{
    // One handle serves every tone. A failed open leaves it null, so the next tone tries again.
    if (m_device->handle)
        return true;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kSampleRate;
    format.wBitsPerSample = 16;
    // Mono 16-bit gives 2 bytes per frame, which is 88200 bytes per second at 44100 Hz.
    format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    // No callback: a tone is started and left to play; silence() takes it back.
    const MMRESULT result =
        waveOutOpen(&m_device->handle, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (result != MMSYSERR_NOERROR) {
        m_device->handle = nullptr;
        failSoftly(u"the audio output could not be opened: "_s + waveOutText(result));
        return false;
    }
    return true;
}

void WaveOutToneOutput::startTone(int frequencyHz, int durationMs)
{
    silence();
    if (durationMs <= 0)
        return;
    if (waveOutGetNumDevs() == 0) {
        failSoftly(u"no audio output device"_s);
        return;
    }
    if (!open())
        return;
    Device &device = *m_device;
    device.pcm = SineWave::pcm(kSampleRate, 1, SineWave::Sample::Int16, frequencyHz, durationMs);
    // Each tone gets a fresh header: the previous one was unprepared by silence, and pcm was just
    // replaced.
    device.header = WAVEHDR{};
    device.header.lpData = device.pcm.data();
    device.header.dwBufferLength = DWORD(device.pcm.size());
    MMRESULT result = waveOutPrepareHeader(device.handle, &device.header, sizeof device.header);
    if (result == MMSYSERR_NOERROR) {
        result = waveOutWrite(device.handle, &device.header, sizeof device.header);
        // A failed write unprepares the header at once, so queued stays false and silence has
        // nothing to undo.
        if (result != MMSYSERR_NOERROR)
            waveOutUnprepareHeader(device.handle, &device.header, sizeof device.header);
    }
    if (result != MMSYSERR_NOERROR) {
        failSoftly(u"the tone could not be played: "_s + waveOutText(result));
        return;
    }
    device.queued = true;
}

void WaveOutToneOutput::silence()
{
    Device &device = *m_device;
    // Nothing queued means nothing to return. This also covers a handle that never opened.
    if (!device.queued)
        return;
    // Reset returns the buffer at once, played or not; then it may be freed.
    waveOutReset(device.handle);
    waveOutUnprepareHeader(device.handle, &device.header, sizeof device.header);
    device.queued = false;
}

void WaveOutToneOutput::failSoftly(const QString &reason)
{
    if (m_reported)
        return;
    m_reported = true;
    qCWarning(lcAudio).noquote() << "roger-beep tones play silently:" << reason;
}
