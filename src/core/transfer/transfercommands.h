#pragma once

#include "core/radio/ports/transferkind.h"
#include "core/transfer/transferworkflow.h"

#include <QObject>
#include <QTimer>

class ConfigurationDocument;
class LinkEngine;
class RadioWriteJob;
class PromptService;
class TransferView;
struct LinkSession;

// The Read from Radio and Write to Radio commands of the window: their
// questions, the transfer workflow they run, and what the window shows of
// its outcome (the completed read in the editors, the verification of a write).
class TransferCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWriteDeferralMs = 20;

    TransferCommands(LinkSession &session, ConfigurationDocument &document, PromptService &prompts,
                     LinkEngine &engine, TransferView &view, QObject *parent = nullptr);

    // Runs until the read has ended (the progress window is modal).
    void readFromRadio();
    // Lets the open editors store their pending edits, then starts the write
    // once the command has returned.
    void writeToRadio();

    // A write (and its verification) is under way.
    bool isWriting() const { return m_writing; }

    bool verifyAfterWrite() const;
    void setVerifyAfterWrite(bool on);

Q_SIGNALS:
    // A backup could not be written, in the interface language; the transfer went on.
    void backupFailed(const QString &text);

private:
    // Opens the port and asks the command's question; false when the command
    // ends there (port refused, question declined, a transfer already running).
    bool beginConfirmed(TransferKind kind);
    void startWrite();
    void useBackupSetting();
    // What a single write tells once it has ended, besides what its link told.
    void reportWrite(const RadioWriteJob &job);

    LinkSession &m_session;
    ConfigurationDocument &m_document;
    PromptService &m_prompts;
    LinkEngine &m_engine;
    TransferView &m_view;
    TransferWorkflow m_workflow;
    QTimer m_writeDeferral;
    bool m_writing = false;
};
