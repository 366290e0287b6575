/*
 * Runs one read or write transfer with the radio as a step machine: a programming request, then an
 * identification request and its check, then blocks of blockLength bytes from address 0 up to
 * endAddress (read into m_image or written from it), then an end request. Replies lead to advance.
 * Timeouts and port failures go through noAnswer, which repeats a request once and then asks the
 * user. m_link.transfer selects which step field is current. m_openPrompts sets aside whatever
 * arrives during a prompt's nested event loop. BeginTransfer must succeed before StartLink, and
 * EndTransfer closes the port and reports the end.
 */
#include "core/radio/link/linkengine.h"

#include "core/data/fixedtext.h"
#include "core/i18n/messagetable.h"
#include "core/i18n/safetymessages.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/link/linkframes.h"
#include "core/radio/link/linktransport.h"
#include "core/radio/ports/linksession.h"
#include "core/support/logging.h"
#include "core/support/numbertext.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kSentCaption = u"发送数据"_s;
const QString kReceivedCaption = u"接收数据"_s;

// Counts the prompts that are open, so that bytes arriving while one is shown
// (a nested event loop) are not taken for the answer to a request.
class PromptScope
{
public:
    // The destructor lowers the counter again on every way out of the enclosing block, so the
    // counter must outlive the scope.
    explicit PromptScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~PromptScope() { --m_depth; }
    PromptScope(const PromptScope &) = delete;
    PromptScope &operator=(const PromptScope &) = delete;

private:
    int &m_depth;
};

} // namespace

// These three transport signals are the engine's only inputs besides the public calls: replies,
// reply timeouts and port failures all enter the step machine here.
LinkEngine::LinkEngine(LinkSession &link, LinkTransport &transport, PromptService &prompts,
                       QObject *parent)
    : QObject(parent), m_link(link), m_transport(transport), m_prompts(prompts)
{
    connect(&m_transport, &LinkTransport::received, this, &LinkEngine::onReceived);
    connect(&m_transport, &LinkTransport::replyTimedOut, this, &LinkEngine::onReplyTimeout);
    connect(&m_transport, &LinkTransport::failed, this, &LinkEngine::onPortFailure);
}

LinkEngine::~LinkEngine() = default;

// The count sentence is chosen by number: 0 gives the "No channel" text, 1 the singular, and 3
// gives "3 channels use a CTCSS/DCS tone.", always after the fixed two-line warning.
QString LinkEngine::ctcssDcsWarningText(int tonedChannels)
{
    QString count;
    if (tonedChannels == 0)
        count = u"No channel uses a CTCSS/DCS tone."_s;
    else if (tonedChannels == 1)
        count = u"1 channel uses a CTCSS/DCS tone."_s;
    else
        count = QString::number(tonedChannels) + u" channels use a CTCSS/DCS tone."_s;
    return u"CTCSS/DCS Function is invalid,\r\nSome features will not work.\r\n"_s + count;
}

bool LinkEngine::isActive() const
{
    return m_link.transfer != TransferKind::Idle;
}

// A read and a write each keep their own step field; only the one of the active transfer is
// reported, and Idle when none runs.
LinkStep LinkEngine::step() const
{
    switch (m_link.transfer) {
    case TransferKind::Read:
        return m_state.readStep;
    case TransferKind::Write:
        return m_state.writeStep;
    case TransferKind::Idle:
        break;
    }
    return LinkStep::Idle;
}

// Does nothing while no transfer is active, so a step set after EndTransfer is dropped.
void LinkEngine::setStep(LinkStep step)
{
    if (m_link.transfer == TransferKind::Read)
        m_state.readStep = step;
    else if (m_link.transfer == TransferKind::Write)
        m_state.writeStep = step;
}

// All per-transfer state is reset before the port is opened. currentAddress starts one block below
// zero so that the first advance into Reading or Writing lands on address 0. If the port is
// refused, that outcome is kept and the engine is Idle again.
bool LinkEngine::BeginTransfer(TransferKind kind)
{
    if (kind == TransferKind::Idle)
        return false;
    m_link.transfer = kind;
    // Cleared so that noteOutcome, which keeps only the first outcome, can record one for this
    // transfer.
    m_outcome = {};
    m_outcome.transfer = kind;
    m_state.readStep = LinkStep::Idle;
    m_state.writeStep = LinkStep::Idle;
    m_state.endAddress = LinkState::kEndAddress;
    m_state.blockLength = LinkState::kBlockLength;
    m_state.currentAddress = -LinkState::kBlockLength;
    m_state.programmingRetries = 0;
    m_state.identificationRetries = 0;
    m_state.lastPercentage = 0;
    if (m_transport.open())
        return true;
    noteOutcome(LinkOutcome::Kind::PortRefused, m_transport.lastFailure());
    m_link.transfer = TransferKind::Idle;
    return false;
}

// Only the first outcome of a transfer is kept, so EndTransfer's generic Completed or NoAnswer
// never overwrites a more specific one. blocks is a ceiling division: endAddress 100 with
// blockLength 16 gives (100 + 15) / 16 = 7.
void LinkEngine::noteOutcome(LinkOutcome::Kind kind, const QString &reason)
{
    if (m_outcome.kind != LinkOutcome::Kind::None)
        return;
    m_outcome.kind = kind;
    m_outcome.reason = reason;
    m_outcome.blocks = (m_state.endAddress + m_state.blockLength - 1) / m_state.blockLength;
    // The block in flight is not counted: the radio did not confirm it.
    const bool inBlocks = step() == LinkStep::Reading || step() == LinkStep::Writing;
    // Before the first block currentAddress is -blockLength, which gives -1 and is clamped to 0;
    // at address 48 with 16-byte blocks, three blocks are done.
    m_outcome.blocksDone = inBlocks ? std::max(0, m_state.currentAddress / m_state.blockLength) : 0;
}

// Unlike EndTransfer this records no outcome, shows no notices and emits no signal.
void LinkEngine::AbandonTransfer()
{
    m_transport.stopReplyTimer();
    m_transport.close();
    m_link.transfer = TransferKind::Idle;
    m_state.readStep = LinkStep::Idle;
    m_state.writeStep = LinkStep::Idle;
}

// Both step fields are cleared first, so a restart after a block prompt begins at the programming
// request whatever step was current. The retry counters are not touched here.
void LinkEngine::StartLink()
{
    if (m_link.transfer == TransferKind::Idle)
        return;
    m_state.readStep = LinkStep::Idle;
    m_state.writeStep = LinkStep::Idle;
    setStep(LinkStep::Programming);
    m_transport.startReplyTimer();
    send(LinkFrames::programmingRequest(), LinkFrames::kProgrammingReplyLength);
}

// When the transport cannot send, the transfer is ended here. Callers return right after send, so
// nothing else runs on an ended transfer.
void LinkEngine::send(const QByteArray &frame, int replyLength)
{
    m_link.dailyLog.writeBytes(kSentCaption, frame);
    qCDebug(lcLink) << "sent" << frame.toHex(' ') << "awaiting" << replyLength;
    // False when the port is gone and could not be opened again (that has been told).
    if (!m_transport.send(frame, replyLength)) {
        noteOutcome(LinkOutcome::Kind::CableLost, m_transport.lastFailure());
        EndTransfer(false);
    }
}

PromptAnswer LinkEngine::ask(const Prompt &prompt)
{
    // Keeps m_openPrompts raised for as long as the prompt's nested event loop runs.
    const PromptScope scope(m_openPrompts);
    return m_prompts.ask(prompt);
}

void LinkEngine::onReceived(const QByteArray &bytes)
{
    m_link.dailyLog.writeBytes(kReceivedCaption, bytes);
    qCDebug(lcLink) << "received" << bytes.toHex(' ');
    // Nothing was asked before the first request, and nothing is awaited while a
    // prompt is open: such bytes are late or stray.
    if (step() == LinkStep::Idle)
        return;
    if (m_openPrompts > 0) {
        m_missedWhilePrompting = true;
        return;
    }
    // The reply is judged against the request in flight through the current address and block
    // length.
    const auto reply =
        ReplyClassifier::classify(bytes, m_state.currentAddress, m_state.blockLength);
    using Kind = ReplyClassifier::Kind;
    if (reply.kind == Kind::Unrecognised)
        return; // the reply timer decides
    // Only the radio's identification answers the identification request, so the
    // check never runs on what an earlier radio said.
    if (step() == LinkStep::Identification && reply.kind != Kind::Identification)
        return;
    // Kept for IdentificationCheck and, on writes, for the CTCSS/DCS warning.
    if (reply.kind == Kind::Identification) {
        m_identification = reply.identification;
    } else if (reply.kind == Kind::DataFrame) {
        m_image.setBlock(m_state.currentAddress, reply.data);
        reportProgress();
    }
    // Any recognised reply, an acknowledgement included, moves the transfer one step on.
    advance();
}

// Called once per accepted reply. After Programming comes the identification request. After a
// passing check the step becomes Reading or Writing and falls through to the first block. An
// acknowledged end finishes with success, but after Refused or while Idle it ends as failed.
void LinkEngine::advance()
{
    m_transport.stopReplyTimer();
    const bool reading = m_link.transfer == TransferKind::Read;
    switch (step()) {
    case LinkStep::Programming:
        setStep(LinkStep::Identification);
        m_transport.startReplyTimer();
        send(LinkFrames::identificationRequest(), LinkFrames::kIdentificationLength);
        return;
    case LinkStep::Identification:
        if (!IdentificationCheck()) {
            sendEndRequest(LinkStep::Refused);
            return;
        }
        setStep(reading ? LinkStep::Reading : LinkStep::Writing);
        // Shown once, before the first block is sent; the write goes on whatever the answer.
        if (!reading)
            ctcssDcsWarning();
        break;
    case LinkStep::Reading:
    case LinkStep::Writing:
        break;
    case LinkStep::Ending:
        EndTransfer(true);
        return;
    case LinkStep::Idle:
    case LinkStep::Refused:
        EndTransfer(false);
        return;
    }
    // With 16-byte blocks the address goes -16, 0, 16, 32 and so on, one block per accepted reply.
    m_state.currentAddress += m_state.blockLength;
    if (reading)
        requestBlock();
    else
        writeBlock();
}

void LinkEngine::requestBlock()
{
    // Once every block up to endAddress is done, the end request replaces another block request.
    if (m_state.currentAddress >= m_state.endAddress) {
        sendEndRequest(LinkStep::Ending);
        return;
    }
    m_transport.startReplyTimer();
    send(LinkFrames::readRequest(m_state.currentAddress, m_state.blockLength),
         m_state.blockLength + LinkFrames::kFrameOverhead);
}

// Progress is reported before each block is sent, while a read reports it when the block arrives.
void LinkEngine::writeBlock()
{
    if (m_state.currentAddress >= m_state.endAddress) {
        sendEndRequest(LinkStep::Ending);
        return;
    }
    const QByteArray frame = LinkFrames::dataFrame(
        m_state.currentAddress, m_image.block(m_state.currentAddress, m_state.blockLength));
    reportProgress();
    m_transport.startReplyTimer();
    send(frame, LinkFrames::kAckLength);
}

// endStep decides how the end resolves: Ending ends with success and Refused ends as failed,
// whether the radio acknowledges or not.
void LinkEngine::sendEndRequest(LinkStep endStep)
{
    setStep(endStep);
    m_transport.startReplyTimer();
    send(LinkFrames::endRequest(), LinkFrames::kAckLength);
}

void LinkEngine::reportProgress()
{
    // Example: address 512 of 2048 gives 25. Since the first block is at address 0, the first
    // report comes with a later block.
    const int percentage = int(NumberText::roundHalfEven(double(m_state.currentAddress) * 100.0 /
                                                         double(m_state.endAddress)));
    // Emits only when the value rose by at least one point; a restart resets lastPercentage to 0.
    if (percentage - m_state.lastPercentage < 1)
        return;
    m_state.lastPercentage = percentage;
    Q_EMIT progressReported(percentage);
}

void LinkEngine::onReplyTimeout()
{
    noAnswer({});
}

void LinkEngine::onPortFailure(const QString &reason)
{
    qCInfo(lcLink) << "port failure:" << reason;
    // A dead port gets nothing from an automatic repeat: the request in flight
    // is treated as if its repeat had gone unanswered too.
    if (step() == LinkStep::Programming)
        m_state.programmingRetries = 1;
    else if (step() == LinkStep::Identification)
        m_state.identificationRetries = 1;
    noAnswer(reason);
}

void LinkEngine::noAnswer(const QString &reason)
{
    m_transport.stopReplyTimer();
    // The missed answer is remembered so that requestStop can resend the request if the user goes
    // on.
    if (m_openPrompts > 0) {
        m_missedWhilePrompting = true;
        return; // after the prompt the next send opens a failed port again
    }
    switch (step()) {
    case LinkStep::Programming:
        // The first timeout repeats the whole start once; the second resets the counter and asks
        // the user.
        if (m_state.programmingRetries >= 1) {
            m_state.programmingRetries = 0;
            connectionPrompt(reason);
        } else {
            ++m_state.programmingRetries;
            StartLink();
        }
        return;
    case LinkStep::Identification:
        // Reads and writes alike: one automatic repeat, then the connection
        // prompt. A write never goes on without the radio's own identification.
        if (m_state.identificationRetries >= 1) {
            m_state.identificationRetries = 0;
            connectionPrompt(reason);
        } else {
            ++m_state.identificationRetries;
            m_transport.startReplyTimer();
            send(LinkFrames::identificationRequest(), LinkFrames::kIdentificationLength);
        }
        return;
    case LinkStep::Reading:
    case LinkStep::Writing:
        blockPrompt(reason);
        return;
    case LinkStep::Ending:
        // A missing acknowledgement of the end request still counts as success.
        EndTransfer(true);
        return;
    case LinkStep::Refused:
        // The radio did not acknowledge the end after a failed identification:
        // end as its acknowledgement would have.
        EndTransfer(false);
        return;
    case LinkStep::Idle:
        return;
    }
}

void LinkEngine::connectionPrompt(const QString &reason)
{
    const Prompt prompt{MessageTable::text(Message::CheckConnection, m_link.settings.language),
                        PromptButtons::RetryCancel, PromptIcon::None, reason};
    // Retry restarts from the programming request with the counter already back at 0, so one
    // automatic repeat comes again. Cancel is NoAnswer for a plain timeout and CableLost when the
    // port gave a reason.
    if (ask(prompt) == PromptAnswer::Retry) {
        StartLink();
        return;
    }
    noteOutcome(reason.isEmpty() ? LinkOutcome::Kind::NoAnswer : LinkOutcome::Kind::CableLost,
                reason);
    EndTransfer(false);
}

void LinkEngine::blockPrompt(const QString &reason)
{
    const Prompt prompt{MessageTable::text(Message::CheckConnection, m_link.settings.language),
                        PromptButtons::OkCancel, PromptIcon::Question, reason};
    if (ask(prompt) != PromptAnswer::Ok) {
        noteOutcome(reason.isEmpty() ? LinkOutcome::Kind::StoppedAnswering
                                     : LinkOutcome::Kind::CableLost,
                    reason);
        EndTransfer(false);
        return;
    }
    // The whole transfer again from the programming request; the image keeps
    // what it holds and is simply overwritten.
    m_state.programmingRetries = 0;
    m_state.identificationRetries = 0;
    StartLink();
    // StartLink ends the transfer itself when its send fails; the block state must then stay as
    // EndTransfer left it.
    if (!isActive())
        return;
    // Set after StartLink so the next advance past identification begins again at address 0.
    m_state.currentAddress = -m_state.blockLength;
    Q_EMIT progressReset();
    m_state.lastPercentage = 0;
}

void LinkEngine::ctcssDcsWarning()
{
    // Only a radio without the CTCSS/DCS function is warned, with the number of toned channels in
    // the image being written.
    if (m_identification.ctcssDcs())
        return;
    ask(Prompt{ctcssDcsWarningText(MemoryImage::CountTonedChannels(m_image)),
               PromptButtons::Ok,
               PromptIcon::Exclamation,
               {}});
}

void LinkEngine::requestStop()
{
    // A second prompt is never stacked on an open one, and there is nothing to stop while idle.
    if (!isActive() || m_openPrompts > 0)
        return;
    const Language language = m_link.settings.language;
    // Cleared before the question so that only replies or timeouts during this question count as
    // missed.
    m_missedWhilePrompting = false;
    const Prompt question{SafetyMessages::text(SafetyMessage::StopTransfer, language),
                          PromptButtons::YesNo,
                          PromptIcon::Question,
                          {}};
    const bool stop = ask(question) == PromptAnswer::Yes;
    // If the transfer ended while the question was open, there is nothing left to stop or resume.
    if (!isActive())
        return;
    if (!stop) {
        // The transfer goes on; a reply that came while the question was open
        // was not taken, so its request goes out again.
        if (m_missedWhilePrompting) {
            m_missedWhilePrompting = false;
            resendCurrentRequest();
        }
        return;
    }
    stopNow();
}

void LinkEngine::stopNow()
{
    if (!isActive())
        return;
    const Language language = m_link.settings.language;
    const TransferKind kind = m_link.transfer;
    qCInfo(lcLink) << "transfer stopped by the user";
    // The read that verifies a write comes after the write: the radio was written.
    const SafetyMessage told = kind == TransferKind::Write ? SafetyMessage::WriteStopped
                               : m_readBack                ? SafetyMessage::VerifyStopped
                                                           : SafetyMessage::ReadStopped;
    // Ended as a failed transfer: a read applies nothing.
    noteOutcome(LinkOutcome::Kind::Stopped);
    EndTransfer(false);
    // Asked after EndTransfer, once the port and the progress window are closed.
    ask(Prompt{SafetyMessages::text(told, language),
               PromptButtons::Ok,
               told == SafetyMessage::ReadStopped ? PromptIcon::None : PromptIcon::Exclamation,
               {}});
}

// Repeats the request of the current step without moving currentAddress, so the same block is
// asked for or sent again.
void LinkEngine::resendCurrentRequest()
{
    m_transport.stopReplyTimer();
    switch (step()) {
    case LinkStep::Programming:
        StartLink();
        return;
    case LinkStep::Identification:
        m_transport.startReplyTimer();
        send(LinkFrames::identificationRequest(), LinkFrames::kIdentificationLength);
        return;
    case LinkStep::Reading:
        requestBlock();
        return;
    case LinkStep::Writing:
        writeBlock();
        return;
    case LinkStep::Ending:
    case LinkStep::Refused:
        sendEndRequest(step());
        return;
    case LinkStep::Idle:
        return;
    }
}

bool LinkEngine::IdentificationCheck()
{
    m_transport.stopReplyTimer();
    // The identified model is compared with the profile's model name as cleaned to eight-character
    // fixed text.
    const bool modelOk =
        m_identification.model == FixedText<8>::cleanText(m_link.profile.modelName);
    const bool versionOk =
        m_link.versions.Compatible(VersionManager::softwareVersion(), m_identification.firmware);
    if (modelOk && versionOk)
        return true;
    const Language language = m_link.settings.language;
    // The model is checked first, so the firmware question is asked only of the right model.
    if (!modelOk) {
        noteOutcome(LinkOutcome::Kind::WrongModel);
        // Shown once the transfer has ended and its window is gone.
        m_link.notices.queue(MessageTable::text(Message::ModelWrong, language));
        return false;
    }
    noteOutcome(LinkOutcome::Kind::IncompatibleFirmware);
    const QString question = m_link.versions.VersionQuestion(
        VersionManager::softwareVersion(), m_identification.firmware,
        VersionManager::OtherKind::Firmware, language);
    if (ask(Prompt{question, PromptButtons::YesNo, PromptIcon::None, {}}) == PromptAnswer::Yes)
        m_pendingRelease = m_identification.firmware;
    return false;
}

void LinkEngine::EndTransfer(bool success)
{
    const TransferKind kind = m_link.transfer;
    // Adds a generic outcome only when no earlier call recorded one.
    if (kind != TransferKind::Idle)
        noteOutcome(success ? LinkOutcome::Kind::Completed : LinkOutcome::Kind::NoAnswer);
    Q_EMIT closeProgressWindow();
    m_transport.stopReplyTimer();
    if (m_transport.isOpen())
        m_transport.close();
    {
        // Counted as an open prompt so that bytes arriving during the notices are set aside.
        const PromptScope scope(m_openPrompts);
        m_link.notices.showAll(m_prompts);
    }
    if (success && kind != TransferKind::Idle) {
        // A read that verifies a write applies nothing, so only a plain read reports completion.
        if (kind == TransferKind::Read && !m_readBack)
            Q_EMIT readCompleted();
        if (!m_quietCompletion)
            ask(Prompt{MessageTable::completion(int(kind), m_link.settings.language),
                       PromptButtons::Ok,
                       PromptIcon::None,
                       {}});
    }
    // Idle is set before transferEnded is emitted, so its handlers see no transfer running.
    m_link.transfer = TransferKind::Idle;
    m_state.readStep = LinkStep::Idle;
    m_state.writeStep = LinkStep::Idle;
    if (kind != TransferKind::Idle)
        Q_EMIT transferEnded(kind, success);
    if (!m_pendingRelease.isEmpty()) {
        // Taken out with exchange so the release starts only once, even if EndTransfer runs again.
        const QString release = std::exchange(m_pendingRelease, QString());
        m_link.versions.StartRelease(release, m_link.settings.folders.base,
                                     m_link.settings.folders.executableName, m_prompts,
                                     m_link.settings.language);
    }
}
