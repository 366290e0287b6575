/*
 * Drives the write of one radio on one port over its own LinkSession, copied from the shared one,
 * and its own transport. Each start() creates a fresh LinkEngine, packs the configuration into the
 * engine's image and runs the write. A read back and comparison follow when verify is set. The
 * engine's progressReported and transferEnded signals move the row through Connecting, Writing,
 * Verifying and Done. conclude() records and counts the result, then either emits finished or, in
 * repeat mode, polls the port with RadioPresence until it has gone silent and a radio answers
 * again, which calls start() once more. Questions go to the setup's prompts when set, otherwise to
 * m_scripted, which is cleared before each transfer and presence check.
 */
#include "core/transfer/radiowritejob.h"

#include "core/data/fixedtext.h"
#include "core/i18n/safetymessages.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/link/radiopresence.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/ports/linksession.h"
#include "core/safety/configurationdiff.h"
#include "core/safety/transfersafety.h"
#include "core/support/logging.h"
#include "core/transfer/backgroundbackups.h"
#include "core/transfer/linkoutcometexts.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// The default transport is a serial port. A target device path replaces the device the port number
// would select.
std::unique_ptr<LinkTransport> serialTransport(const RadioWriteTarget &target, LinkSession &link,
                                               PromptService &prompts)
{
    auto port = std::make_unique<SerialLink>(link, prompts);
    if (!target.device.isEmpty())
        port->setDeviceOverride(target.device);
    return port;
}

} // namespace

QString RadioWriteTarget::label() const
{
    // For example, portNumber 33 with no device gives "COM33"; a device path is used as given.
    return device.isEmpty() ? u"COM"_s + QString::number(portNumber) : device;
}

RadioWriteJob::RadioWriteJob(LinkSession &base, const GroupWriteSetup &setup,
                             RadioWriteTarget target, QObject *parent)
    : QObject(parent), m_setup(setup), m_target(std::move(target)),
      m_link(std::make_unique<LinkSession>(base.settings, base.profile, base.versions))
{
    // The port's own link state; the settings, model and version pairing are shared.
    m_link->dailyLog = base.dailyLog;
    m_link->ports = base.ports;
    // Only the port number differs from the base session. It is narrowed to qint16, so the
    // target's number must fit.
    m_link->ports.portNumber = qint16(m_target.portNumber);
    m_link->portSource = base.portSource;
    m_link->demoRadioDevice = base.demoRadioDevice;
    m_link->moreDemoRadioDevices = base.moreDemoRadioDevices;
    m_link->inProcessLines = base.inProcessLines;
    // The transport is made before the presence checker and the engine, which both take it by
    // reference. makeTransport, when set, replaces the serial port.
    m_transport = m_setup.makeTransport ? m_setup.makeTransport(m_target, *m_link, prompts())
                                        : serialTransport(m_target, *m_link, prompts());
    m_presence = std::make_unique<RadioPresence>(*m_transport);
    connect(m_presence.get(), &RadioPresence::checked, this, &RadioWriteJob::onPresence);
    // Single shot: each check is scheduled once and re-armed by onPresence or conclude, so polling
    // ends as soon as neither re-arms it.
    m_presenceTimer.setSingleShot(true);
    m_presenceTimer.setInterval(m_setup.presenceIntervalMs);
    connect(&m_presenceTimer, &QTimer::timeout, m_presence.get(), &RadioPresence::check);
    m_row.port = m_target.label();
}

RadioWriteJob::~RadioWriteJob()
{
    // The engine goes before the port it uses.
    m_engine.reset();
}

PromptService &RadioWriteJob::prompts()
{
    // Without the setup's prompts, every question goes to the scripted answers.
    return m_setup.prompts ? *m_setup.prompts : m_scripted;
}

LinkOutcome RadioWriteJob::lastOutcome() const
{
    // Before the first start there is no engine, so a default outcome is returned.
    return m_engine ? m_engine->outcome() : LinkOutcome{};
}

void RadioWriteJob::setPhase(RadioWritePhase phase)
{
    m_row.phase = phase;
    // Each phase's percentage starts again from zero.
    m_row.percent = 0;
}

void RadioWriteJob::runLink(TransferKind kind, bool readBack)
{
    // A runner may keep control until the transfer ends, as the progress window does. Without one,
    // StartLink returns and the event loop delivers the engine's signals.
    if (m_setup.runLink)
        m_setup.runLink(*m_engine, kind, readBack);
    else
        m_engine->StartLink();
}

void RadioWriteJob::start()
{
    // A second start during an active transfer is ignored. Otherwise the row's per-radio fields
    // are reset, while its written and failed counts carry over between radios on the port.
    if (m_engine && m_engine->isActive())
        return;
    m_presenceTimer.stop();
    // A check still in flight is cancelled so that its answer cannot restart the job.
    m_presence->cancel();
    m_running = true;
    m_stopping = false;
    m_verifyPending = false;
    m_row.result = RadioWriteResult::None;
    m_row.detail.clear();
    m_row.model.clear();
    m_row.firmware.clear();
    m_row.elapsedMs = 0;
    m_differences.clear();
    setPhase(RadioWritePhase::Connecting);
    m_scripted.clear();
    m_clock.start();
    // A new engine per radio: nothing of the last radio's handshake is left.
    m_engine = std::make_unique<LinkEngine>(*m_link, *m_transport, prompts());
    connect(m_engine.get(), &LinkEngine::progressReported, this, &RadioWriteJob::onProgress);
    connect(m_engine.get(), &LinkEngine::transferEnded, this, &RadioWriteJob::onTransferEnded);
    // With a person at the window a write without verification ends with the
    // link's own completion message; otherwise the job says how it went.
    m_engine->setQuietCompletion(!m_setup.prompts || m_setup.verify);
    Q_EMIT rowChanged();
    // A port that cannot be opened ends the job at once, with the engine's outcome turned into the
    // detail text.
    if (!m_engine->BeginTransfer(TransferKind::Write)) {
        conclude(RadioWriteResult::PortRefused,
                 LinkOutcomeTexts::told(m_engine->outcome(), m_link->settings.language));
        return;
    }
    // A refusal abandons the begun transfer and concludes with None, which conclude counts neither
    // as written nor as failed.
    if (m_setup.confirm && !m_setup.confirm()) {
        m_engine->AbandonTransfer();
        conclude(RadioWriteResult::None, {});
        return;
    }
    // The engine's image is prepared before the configuration is packed into it; both happen
    // before the link runs.
    MemoryImage::PrepareImage(m_engine->image());
    MemoryImage::Pack(m_setup.configuration, m_engine->image());
    runLink(TransferKind::Write, false);
}

void RadioWriteJob::stop()
{
    // m_stopping is set first, so the transfer-end handlers and conclude, reached through stopNow,
    // see the stop.
    m_stopping = true;
    m_presenceTimer.stop();
    m_presence->cancel();
    // An active transfer ends through onTransferEnded and conclude, which emit finished, so
    // nothing more is done here.
    if (m_engine && m_engine->isActive()) {
        // Nobody is asked: the write ends as a stopped one.
        m_engine->stopNow();
        return;
    }
    // This is the gap between a successful write and the deferred startVerify. Clearing the flag
    // makes startVerify return without reading.
    if (m_verifyPending) {
        m_verifyPending = false;
        conclude(RadioWriteResult::NotVerified,
                 SafetyMessages::text(SafetyMessage::VerifyStopped, m_link->settings.language));
        return;
    }
    // An idle job emits nothing.
    if (!m_running)
        return;
    m_running = false;
    // A wait for the next radio ends as Done.
    if (m_row.phase == RadioWritePhase::NextRadio)
        m_row.phase = RadioWritePhase::Done;
    Q_EMIT rowChanged();
    Q_EMIT finished();
}

void RadioWriteJob::onProgress(int percentage)
{
    // The first progress report means the handshake is past, so the identification is taken then.
    if (m_row.phase == RadioWritePhase::Connecting) {
        takeIdentification();
        m_row.phase = RadioWritePhase::Writing;
    }
    m_row.percent = percentage;
    m_row.elapsedMs = m_clock.elapsed();
    Q_EMIT rowChanged();
}

void RadioWriteJob::takeIdentification()
{
    const RadioIdentification &id = m_engine->lastIdentification();
    m_row.model = id.model;
    m_row.firmware = id.firmware;
}

void RadioWriteJob::onTransferEnded(TransferKind kind, bool success)
{
    const Language language = m_link->settings.language;
    if (kind == TransferKind::Write) {
        // Taken even for a failed write, so the row shows what the handshake reported.
        takeIdentification();
        if (!success) {
            concludeFailedWrite();
            return;
        }
        // The sent image is kept because startVerify prepares the engine's image again for the
        // read, and compare needs both images.
        m_sent = m_engine->image();
        backUp(BackupStore::Kind::Write, m_sent, m_setup.configuration);
        // A stop that comes during a successful write skips the read back and counts the radio as
        // Written.
        if (!m_setup.verify || m_stopping) {
            conclude(RadioWriteResult::Written, {});
            return;
        }
        // The read back starts once the engine has left the write behind.
        m_verifyPending = true;
        // Deferred by one event loop turn; stop() in between cancels it through m_verifyPending.
        QTimer::singleShot(0, this, &RadioWriteJob::startVerify);
        return;
    }
    // From here on this is the read back; the engine leaves read-back mode before the outcome is
    // examined.
    m_engine->setReadBack(false);
    if (!success) {
        const LinkOutcome &outcome = m_engine->outcome();
        // A stop takes precedence over a read failure. The link's reason, when there is one, is
        // added on its own line.
        QString detail = outcome.kind == LinkOutcome::Kind::Stopped || m_stopping
                             ? SafetyMessages::text(SafetyMessage::VerifyStopped, language)
                             : TransferSafety::verifyReadFailedText(language);
        if (!outcome.reason.isEmpty())
            detail += u'\n' + outcome.reason;
        conclude(RadioWriteResult::NotVerified, detail);
        return;
    }
    compare();
}

void RadioWriteJob::concludeFailedWrite()
{
    const Language language = m_link->settings.language;
    const LinkOutcome &outcome = m_engine->outcome();
    using Kind = LinkOutcome::Kind;
    // A stop, whether asked by the job or reported by the engine, wins over the outcome's other
    // kinds.
    if (m_stopping || outcome.kind == Kind::Stopped) {
        conclude(RadioWriteResult::Stopped,
                 SafetyMessages::text(SafetyMessage::WriteStopped, language));
        return;
    }
    // Kinds without their own result, such as NoAnswer, count as NoAnswer. The detail text always
    // comes from LinkOutcomeTexts.
    RadioWriteResult result = RadioWriteResult::NoAnswer;
    switch (outcome.kind) {
    case Kind::PortRefused:
        result = RadioWriteResult::PortRefused;
        break;
    case Kind::CableLost:
        result = RadioWriteResult::CableLost;
        break;
    case Kind::StoppedAnswering:
        result = RadioWriteResult::PartlyWritten;
        break;
    case Kind::WrongModel:
        result = RadioWriteResult::WrongModel;
        break;
    case Kind::IncompatibleFirmware:
        result = RadioWriteResult::IncompatibleFirmware;
        break;
    case Kind::None:
    case Kind::Completed:
    case Kind::NoAnswer:
    case Kind::Stopped:
        break;
    }
    conclude(result, LinkOutcomeTexts::told(outcome, language));
}

void RadioWriteJob::startVerify()
{
    // stop() may have cleared the flag before this deferred call ran.
    if (!m_verifyPending)
        return;
    m_verifyPending = false;
    m_scripted.clear();
    setPhase(RadioWritePhase::Verifying);
    Q_EMIT rowChanged();
    // Read back applies nothing and says nothing itself.
    m_engine->setReadBack(true);
    m_engine->setQuietCompletion(true);
    // When the read cannot begin, read-back mode is reset and the job concludes NotVerified, with
    // the engine's reason on a second line.
    if (!m_engine->BeginTransfer(TransferKind::Read)) {
        m_engine->setReadBack(false);
        conclude(RadioWriteResult::NotVerified,
                 TransferSafety::verifyReadFailedText(m_link->settings.language) + u'\n' +
                     m_engine->outcome().reason);
        return;
    }
    MemoryImage::PrepareImage(m_engine->image());
    runLink(TransferKind::Read, true);
}

void RadioWriteJob::compare()
{
    const Language language = m_link->settings.language;
    const LinkImage &returned = m_engine->image();
    // The comparison takes the configuration, the image sent and the image read back.
    m_differences = TransferSafety::verify(m_setup.configuration, m_sent, returned, language);
    if (m_differences.empty()) {
        conclude(RadioWriteResult::Verified, {});
        return;
    }
    // On a mismatch, the image read back is backed up together with the configuration derived from
    // it.
    backUp(BackupStore::Kind::Verify, returned,
           ReadCompletion::configurationOf(m_setup.configuration, returned));
    conclude(RadioWriteResult::VerifyMismatch,
             TransferSafety::mismatchLines(m_differences, language).join(u'\n'));
}

void RadioWriteJob::conclude(RadioWriteResult result, const QString &detail)
{
    m_row.result = result;
    m_row.detail = detail;
    m_row.elapsedMs = m_clock.elapsed();
    m_row.phase = RadioWritePhase::Done;
    // Written and Verified add to written, while Stopped and None count nothing. Every other
    // result adds to failed.
    if (m_row.succeeded())
        ++m_row.written;
    else if (result != RadioWriteResult::Stopped && result != RadioWriteResult::None)
        ++m_row.failed;
    qCInfo(lcLink) << m_row.port << "write ended:" << int(result);
    // In repeat mode, unless stopping, finished is not emitted: the row shows NextRadio and
    // presence polling begins.
    if (m_setup.repeat && !m_stopping) {
        // A port found silent needs no radio taken away before the next one.
        m_sawSilence = result == RadioWriteResult::NoAnswer ||
                       result == RadioWriteResult::PortRefused ||
                       result == RadioWriteResult::CableLost;
        m_row.phase = RadioWritePhase::NextRadio;
        Q_EMIT rowChanged();
        m_presenceTimer.start();
        return;
    }
    m_running = false;
    Q_EMIT rowChanged();
    Q_EMIT finished();
}

void RadioWriteJob::onPresence(bool answered)
{
    // A check that arrives after a stop or after the job ended is ignored.
    if (m_stopping || !m_running)
        return;
    m_scripted.clear();
    // Silence is remembered. An answer after silence is a new radio, while an answer without
    // silence is the same radio still connected, so polling goes on.
    if (!answered) {
        m_sawSilence = true;
    } else if (m_sawSilence) {
        // Another radio: the port went silent since the last one.
        QTimer::singleShot(0, this, [this] {
            if (m_running && !m_stopping)
                start();
        });
        return;
    }
    m_presenceTimer.start();
}

void RadioWriteJob::backUp(BackupStore::Kind kind, const LinkImage &image,
                           const Configuration &config)
{
    // An empty port string keeps the port out of the backup's name.
    const QString port = m_setup.portInBackupNames ? m_target.label() : QString();
    // Background backups take precedence, and their failures are not reported through this job's
    // backupFailed.
    if (m_backups) {
        m_backups->save(kind, image, config, m_setup.modelName, port);
        return;
    }
    if (!m_setup.backups)
        return;
    const auto saved =
        TransferSafety::backUp(*m_setup.backups, kind, image, config, m_setup.modelName,
                               QDateTime::currentDateTime(), port);
    // Only the setup's store is written here, and any error it returns is emitted as text.
    if (saved.error)
        Q_EMIT backupFailed(saved.error->text());
}
