/*
 * Runs one presence probe at a time, driven by the transport's received, replyTimedOut and failed
 * signals. m_step records which request awaits an answer and m_answered whether the programming
 * request got one, and finish() closes the port and emits checked.
 */
#include "core/radio/link/radiopresence.h"

#include "core/radio/link/linkframes.h"
#include "core/radio/link/linktransport.h"

RadioPresence::RadioPresence(LinkTransport &transport, QObject *parent)
    : QObject(parent), m_transport(transport)
{
    connect(&m_transport, &LinkTransport::received, this, &RadioPresence::onReceived);
    connect(&m_transport, &LinkTransport::replyTimedOut, this, &RadioPresence::onSilence);
    connect(&m_transport, &LinkTransport::failed, this, &RadioPresence::onSilence);
}

void RadioPresence::check()
{
    // A check already running is left alone and emits nothing.
    if (m_step != Step::Idle)
        return;
    m_answered = false;
    if (!m_transport.open()) {
        Q_EMIT checked(false);
        return;
    }
    m_step = Step::Programming;
    m_transport.startReplyTimer();
    if (!m_transport.send(LinkFrames::programmingRequest(), LinkFrames::kProgrammingReplyLength))
        finish(false);
}

void RadioPresence::cancel()
{
    if (m_step == Step::Idle)
        return;
    // No checked() follows a cancel.
    m_step = Step::Idle;
    m_transport.stopReplyTimer();
    m_transport.close();
}

void RadioPresence::onReceived()
{
    if (m_step == Step::Programming) {
        // Any answer is a radio; the end request lets it go again.
        m_answered = true;
        m_step = Step::Ending;
        // Stopping and starting again gives the end request a full reply time.
        m_transport.stopReplyTimer();
        m_transport.startReplyTimer();
        if (!m_transport.send(LinkFrames::endRequest(), LinkFrames::kAckLength))
            finish(true);
    } else if (m_step == Step::Ending) {
        finish(true);
    }
}

void RadioPresence::onSilence()
{
    // Once the programming request was answered, silence or a failure after END still reports a
    // radio.
    if (m_step != Step::Idle)
        finish(m_answered);
}

void RadioPresence::finish(bool answered)
{
    m_step = Step::Idle;
    m_transport.stopReplyTimer();
    m_transport.close();
    Q_EMIT checked(answered);
}
