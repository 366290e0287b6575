#include "editors/features/recordingtoneoutput.h"

#include "support/numbertext.h"

#include <QCoreApplication>

void RecordingToneOutput::Beep(int frequencyHz, int durationMs)
{
    record(tone(frequencyHz, durationMs));
}

void RecordingToneOutput::WaitTime(double seconds)
{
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
    QCoreApplication::processEvents();
}
