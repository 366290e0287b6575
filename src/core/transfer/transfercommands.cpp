/*
 * Carries out the user's read and write commands on the link. A read is confirmed, then run by the
 * TransferWorkflow with the progress window. A write runs as a one-radio GroupWrite with the
 * user's prompts and the progress window inside a local event loop, and is reported afterwards.
 * Backup failures from either path are re-emitted as backupFailed with a translated prefix. The
 * engine's active state and m_writing keep a second command from starting while one runs.
 */
#include "core/transfer/transfercommands.h"

#include "core/data/configurationdocument.h"
#include "core/i18n/messagetable.h"
#include "core/i18n/uitext.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/ports/linksession.h"
#include "core/rules/checks/writecheck.h"
#include "core/safety/transfersafety.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"
#include "core/transfer/groupwrite.h"
#include "core/transfer/transferview.h"

#include <QEventLoop>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {
const UiText kBackupFailed =
    QJ_TR("TransferCommands", "The backup of this transfer could not be written: %1");
} // namespace

TransferCommands::TransferCommands(LinkSession &session, ConfigurationDocument &document,
                                   PromptService &prompts, LinkEngine &engine, TransferView &view,
                                   QObject *parent)
    : QObject(parent), m_session(session), m_document(document), m_prompts(prompts),
      m_engine(engine), m_view(view),
      m_workflow(engine, document, session.profile,
                 [&view, &engine](TransferKind kind, bool readBack) {
                     // Every transfer the workflow runs shows the progress window.
                     view.runProgressWindow(engine, kind, readBack);
                 })
{
    // Calling writeToRadio again before the interval ends restarts the single-shot timer, so only
    // one startWrite follows.
    m_writeDeferral.setSingleShot(true);
    m_writeDeferral.setInterval(kWriteDeferralMs);
    connect(&m_writeDeferral, &QTimer::timeout, this, &TransferCommands::startWrite);
    // Editors are closed before a read replaces the data. Afterwards the caption, the channel
    // window and the window layout are refreshed.
    connect(&m_workflow, &TransferWorkflow::aboutToApplyRead, this,
            [this] { m_view.CloseAllEditors(); });
    connect(&m_workflow, &TransferWorkflow::readApplied, this, [this] {
        m_view.Recaption();
        m_view.openChannelWindow();
        m_view.Cascade();
    });
    connect(&m_workflow, &TransferWorkflow::backupFailed, this, [this](const QString &reason) {
        Q_EMIT backupFailed(kBackupFailed.text(m_session.settings.language).arg(reason));
    });
}

bool TransferCommands::verifyAfterWrite() const
{
    return m_session.settings.ini.verifyAfterWrite();
}

void TransferCommands::setVerifyAfterWrite(bool on)
{
    m_session.settings.ini.setVerifyAfterWrite(on);
}

bool TransferCommands::beginConfirmed(TransferKind kind)
{
    if (m_engine.isActive()) {
        qCInfo(lcLink) << "a transfer is running; the command is ignored";
        return false;
    }
    // The port is opened before the question is asked; a port that cannot be opened ends the
    // command.
    if (!m_engine.BeginTransfer(kind))
        return false;
    const Message confirm =
        kind == TransferKind::Read ? Message::ConfirmRead : Message::ConfirmWrite;
    const Prompt question{MessageTable::text(confirm, m_session.settings.language),
                          PromptButtons::OkCancel,
                          PromptIcon::Question,
                          {}};
    // Any answer but Ok abandons the transfer that began above.
    if (m_prompts.ask(question) != PromptAnswer::Ok) {
        m_engine.AbandonTransfer();
        return false;
    }
    // The backup store is built from the current setting at each confirmed transfer.
    useBackupSetting();
    return true;
}

void TransferCommands::useBackupSetting()
{
    m_workflow.setBackups(
        TransferWorkflow::Backups{BackupStore::forSetting(m_session.settings.ini.backupCount()),
                                  m_session.profile.modelName});
}

void TransferCommands::readFromRadio()
{
    if (beginConfirmed(TransferKind::Read))
        m_workflow.read();
}

void TransferCommands::writeToRadio()
{
    // Pending edits are committed first, so the document data that startWrite sends includes them.
    m_view.commitPendingEdits();
    m_writeDeferral.start();
}

void TransferCommands::startWrite()
{
    // m_writing guards against a second write while the local event loop below is running.
    if (m_engine.isActive() || m_writing) {
        qCInfo(lcLink) << "a transfer is running; the command is ignored";
        return;
    }
    // What breaks the radio's rules is not sent unless the user insists.
    if (!WriteCheck::mayWrite(m_document.data(), m_prompts, m_session.settings.language))
        return;
    // The rollback resets m_writing on every return from here on.
    const QScopedValueRollback writing(m_writing, true);
    // A single write is a group of one, with a person at the window: the
    // link's questions, its progress window and its messages as they are.
    GroupWriteSetup setup;
    setup.configuration = m_document.data();
    setup.modelName = m_session.profile.modelName;
    setup.verify = verifyAfterWrite();
    setup.backups = BackupStore::forSetting(m_session.settings.ini.backupCount());
    // A single write's backups carry no port in their names.
    setup.portInBackupNames = false;
    setup.prompts = &m_prompts;
    // The job asks this once the port is open, before anything is sent.
    setup.confirm = [this] {
        const Prompt question{
            MessageTable::text(Message::ConfirmWrite, m_session.settings.language),
            PromptButtons::OkCancel,
            PromptIcon::Question,
            {}};
        return m_prompts.ask(question) == PromptAnswer::Ok;
    };
    setup.runLink = [this](LinkEngine &engine, TransferKind kind, bool readBack) {
        m_view.runProgressWindow(engine, kind, readBack);
    };
    GroupWrite write(m_session, std::move(setup));
    connect(&write, &GroupWrite::backupFailed, this,
            [this](const QString &, const QString &reason) {
                Q_EMIT backupFailed(kBackupFailed.text(m_session.settings.language).arg(reason));
            });
    QEventLoop loop;
    connect(&write, &GroupWrite::finished, &loop, &QEventLoop::quit);
    // One target: the session's port number and no device override.
    write.start({{m_session.ports.portNumber, {}}});
    // A write that already ended during start emitted finished before the loop existed, and exec
    // would then wait forever. The loop is therefore entered only while the write runs.
    if (write.isRunning())
        loop.exec();
    // job(0) is the only radio of this group.
    reportWrite(write.job(0));
}

void TransferCommands::reportWrite(const RadioWriteJob &job)
{
    // The link has told the rest itself: a refused port, its questions, the
    // completion of a write not verified, a stop.
    const Language language = m_session.settings.language;
    // The completion text of a write opens the verification messages.
    const QString done = MessageTable::completion(int(TransferKind::Write), language);
    const RadioWriteRow &row = job.row();
    switch (row.result) {
    case RadioWriteResult::Verified:
        m_prompts.ask({done + u"\r\n"_s + TransferSafety::verifiedText(language),
                       PromptButtons::Ok,
                       PromptIcon::None,
                       {}});
        return;
    case RadioWriteResult::VerifyMismatch:
        m_prompts.ask({done + u"\r\n"_s + TransferSafety::mismatchText(language), PromptButtons::Ok,
                       PromptIcon::Exclamation, row.detail});
        return;
    case RadioWriteResult::NotVerified:
        // A stopped read back was already told by the link. Any other failure shows the completion
        // text with the row's detail.
        if (job.lastOutcome().kind != LinkOutcome::Kind::Stopped)
            m_prompts.ask({done, PromptButtons::Ok, PromptIcon::Exclamation, row.detail});
        return;
    case RadioWriteResult::PartlyWritten:
    case RadioWriteResult::CableLost:
        // After the connection question: what the radio may hold now.
        if (job.lastOutcome().partlyWritten())
            m_prompts.ask({row.detail, PromptButtons::Ok, PromptIcon::Exclamation, {}});
        return;
    default:
        return;
    }
}
