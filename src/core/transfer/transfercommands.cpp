#include "core/transfer/transfercommands.h"

#include "core/data/configurationdocument.h"
#include "core/i18n/messagetable.h"
#include "core/i18n/textpair.h"
#include "core/radio/link/linkengine.h"
#include "core/radio/ports/linksession.h"
#include "core/safety/transfersafety.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"
#include "core/transfer/transferview.h"

using namespace Qt::StringLiterals;

namespace {
const TextPair kBackupFailed{u"The backup of this transfer could not be written: %1"_s,
                             u"无法写入本次传输的备份：%1"_s};
} // namespace

TransferCommands::TransferCommands(LinkSession &session, ConfigurationDocument &document,
                                   PromptService &prompts, LinkEngine &engine, TransferView &view,
                                   QObject *parent)
    : QObject(parent), m_session(session), m_prompts(prompts), m_engine(engine), m_view(view),
      m_workflow(engine, document, session.profile, [&view](TransferKind kind, bool readBack) {
          view.runProgressWindow(kind, readBack);
      })
{
    m_writeDeferral.setSingleShot(true);
    m_writeDeferral.setInterval(kWriteDeferralMs);
    connect(&m_writeDeferral, &QTimer::timeout, this, &TransferCommands::startWrite);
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
    if (!m_engine.BeginTransfer(kind))
        return false;
    const Message confirm =
        kind == TransferKind::Read ? Message::ConfirmRead : Message::ConfirmWrite;
    const Prompt question{MessageTable::text(confirm, m_session.settings.language),
                          PromptButtons::OkCancel,
                          PromptIcon::Question,
                          {}};
    if (m_prompts.ask(question) != PromptAnswer::Ok) {
        m_engine.AbandonTransfer();
        return false;
    }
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
    m_view.commitPendingEdits();
    m_writeDeferral.start();
}

void TransferCommands::startWrite()
{
    if (!beginConfirmed(TransferKind::Write))
        return;
    const bool verify = verifyAfterWrite();
    // A verified write tells how it went in one message, instead of "Write Data Completed.".
    m_engine.setQuietCompletion(verify);
    const auto outcome = m_workflow.write(verify, m_session.settings.language);
    m_engine.setQuietCompletion(false);
    reportVerification(outcome);
}

void TransferCommands::reportVerification(const TransferWorkflow::WriteOutcome &outcome)
{
    using Verification = TransferWorkflow::Verification;
    if (outcome.verification == Verification::NotAsked ||
        outcome.verification == Verification::Stopped)
        return;
    const Language language = m_session.settings.language;
    const QString done = MessageTable::completion(int(TransferKind::Write), language);
    switch (outcome.verification) {
    case Verification::ReadBackFailed:
        m_prompts.ask({done, PromptButtons::Ok, PromptIcon::Exclamation,
                       TransferSafety::verifyReadFailedText(language)});
        break;
    case Verification::Verified:
        m_prompts.ask({done + u"\r\n"_s + TransferSafety::verifiedText(language),
                       PromptButtons::Ok,
                       PromptIcon::None,
                       {}});
        break;
    case Verification::Mismatch:
        m_prompts.ask({done + u"\r\n"_s + TransferSafety::mismatchText(language), PromptButtons::Ok,
                       PromptIcon::Exclamation,
                       TransferSafety::mismatchLines(outcome.differences, language).join(u'\n')});
        break;
    case Verification::NotAsked:
    case Verification::Stopped:
        break;
    }
}
