/*
 * Records each tone and wait as a Step instead of sounding it, so a playback can be checked
 * afterwards; describe turns the steps into one line of text.
 */
#include "editors/features/recordingtoneoutput.h"

#include "support/numbertext.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

void RecordingToneOutput::Beep(int frequencyHz, int durationMs)
{
    record(tone(frequencyHz, durationMs));
}

void RecordingToneOutput::WaitTime(double seconds)
{
    // Seconds become whole milliseconds, rounded half to even.
    record(wait(int(NumberText::roundHalfEven(seconds * 1000))));
}

void RecordingToneOutput::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void RecordingToneOutput::record(const Step &step)
{
    m_steps.push_back(step);
    if (onStep)
        onStep(step);
    // Events are handled after every step, as a real wait would do, so a stop request made during
    // playback is seen.
    QCoreApplication::processEvents();
}

QString RecordingToneOutput::describe(const std::vector<Step> &steps)
{
    QStringList parts;
    for (const Step &step : steps) {
        // Two steps read as "440 Hz 100 ms, wait 50 ms".
        QString part = step.kind == Step::Kind::Tone ? QString::number(step.frequencyHz) + u" Hz "_s
                                                     : u"wait "_s;
        parts << part + QString::number(step.durationMs) + u" ms"_s;
    }
    return parts.join(u", "_s);
}
