/*
 * Runs the Read from Radio and Write to Radio commands on a shared LinkEngine. Both go through
 * beginConfirmed(), which refuses while a transfer runs, starts the engine's transfer and asks the
 * user, then prepare the engine's image and run the progress window. A write first commits pending
 * edits and waits for a single-shot timer. A read's result comes back through the engine's
 * readCompleted signal, which loads the image into the document and rearranges the windows.
 */
#include "core/safety/transfercommands.h"

#include "core/data/configurationdocument.h"
#include "core/i18n/messagetable.h"
#include "core/radio/linkengine.h"
#include "core/radio/linksession.h"
#include "core/radio/memoryimage.h"
#include "core/radio/readcompletion.h"
#include "core/safety/transferview.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"

using namespace Qt::StringLiterals;

TransferCommands::TransferCommands(LinkSession &session, ConfigurationDocument &document,
                                   PromptService &prompts, LinkEngine &engine, TransferView &view,
                                   QObject *parent)
    : QObject(parent), m_ws(session), m_doc(document), m_prompts(prompts), m_engine(engine),
      m_view(view)
{
    m_timerWrite.setObjectName(u"TimerWrite"_s);
    m_timerWrite.setSingleShot(true);
    m_timerWrite.setInterval(kWriteDeferralMs);
    connect(&m_timerWrite, &QTimer::timeout, this, &TransferCommands::onTimerWrite);
    connect(&m_engine, &LinkEngine::readCompleted, this, &TransferCommands::onReadCompleted);
}

bool TransferCommands::beginConfirmed(TransferKind kind)
{
    // Checked before BeginTransfer so a second command cannot start over a running one.
    if (m_engine.isActive()) {
        qCInfo(lcLink) << "a transfer is running; the command is ignored";
        return false;
    }
    if (!m_engine.BeginTransfer(kind))
        return false;
    const Message confirm =
        kind == TransferKind::Read ? Message::ConfirmRead : Message::ConfirmWrite;
    const Prompt question{MessageTable::text(confirm, m_ws.LanguageIndex),
                          PromptButtons::OkCancel,
                          PromptIcon::Question,
                          {}};
    if (m_prompts.ask(question) != PromptAnswer::Ok) {
        // A declined question hands back the transfer BeginTransfer started.
        m_engine.AbandonTransfer();
        return false;
    }
    return true;
}

void TransferCommands::readFromRadio()
{
    if (!beginConfirmed(TransferKind::Read))
        return;
    // The configuration keeps its channels until the read has completed.
    MemoryImage::PrepareImage(m_engine.image());
    m_view.runProgressWindow(TransferKind::Read);
}

void TransferCommands::writeToRadio()
{
    m_view.commitPendingEdits();
    // start() restarts a running timer, so repeated commands within the delay give one write.
    m_timerWrite.start();
}

void TransferCommands::onTimerWrite()
{
    m_timerWrite.stop();
    if (!beginConfirmed(TransferKind::Write))
        return;
    MemoryImage::PrepareImage(m_engine.image());
    // The document's data is packed into the freshly prepared image, so it must come after
    // PrepareImage.
    MemoryImage::Pack(m_doc.data(), m_engine.image());
    m_view.runProgressWindow(TransferKind::Write);
}

void TransferCommands::onReadCompleted()
{
    // The editors are closed before the data they show is replaced.
    m_view.CloseAllEditors();
    ReadCompletion::ApplyReadImage(m_doc, m_ws, m_engine.image());
    // The data read belongs to no file: it is saved under a name the user gives.
    m_doc.setFile(u"new.dat"_s, true);
    m_view.Recaption();
    m_view.openChannelWindow();
    m_view.Cascade();
}
