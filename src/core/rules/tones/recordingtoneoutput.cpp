/*
 * Records each tone when it is started and each silence when it is scheduled, and keeps the single
 * pending step until runPending drives it; every recorded step is appended to steps() and then
 * passed to onStep.
 */
#include "core/rules/tones/recordingtoneoutput.h"

#include <QStringList>
#include <utility>

using namespace Qt::StringLiterals;

void RecordingToneOutput::startTone(int frequencyHz, int durationMs)
{
    record(tone(frequencyHz, durationMs));
}

void RecordingToneOutput::schedule(int ms, Span span, std::function<void()> next)
{
    // A tone's time was recorded with the tone; a silence is a step of its own.
    if (span == Span::Silence)
        record(wait(ms));
    // As with the real pacer, a later schedule replaces the pending call.
    m_next = std::move(next);
}

void RecordingToneOutput::cancel()
{
    m_next = nullptr;
}

void RecordingToneOutput::runPending()
{
    // Loops because each step normally schedules the next one; taking the callback out before
    // calling it keeps any step it schedules.
    while (m_next) {
        const std::function<void()> next = std::exchange(m_next, nullptr);
        next();
    }
}

void RecordingToneOutput::record(const Step &step)
{
    m_steps.push_back(step);
    if (onStep)
        onStep(step);
}

QString RecordingToneOutput::describe(const std::vector<Step> &steps)
{
    QStringList parts;
    for (const Step &step : steps) {
        // A wait has no frequency, so it is written as "wait 100 ms" rather than "0 Hz 100 ms".
        QString part = step.kind == Step::Kind::Tone ? QString::number(step.frequencyHz) + u" Hz "_s
                                                     : u"wait "_s;
        parts << part + QString::number(step.durationMs) + u" ms"_s;
    }
    return parts.join(u", "_s);
}
