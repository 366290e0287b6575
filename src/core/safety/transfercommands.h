#pragma once

#include <QObject>
#include <QTimer>

#include "core/radio/transferkind.h"

class ConfigurationDocument;
class LinkEngine;
class PromptService;
class TransferView;
struct LinkSession;

// The Read from Radio and Write to Radio commands: their questions, the image
// they prepare, and what a completed read does to the program's data and
// windows.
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

    QTimer &TimerWrite() { return m_timerWrite; }

private:
    // Opens the port and asks the command's question; false when the command
    // ends there (port refused, question declined, a transfer already running).
    bool beginConfirmed(TransferKind kind);
    void onTimerWrite();
    void onReadCompleted();

    LinkSession &m_ws;
    ConfigurationDocument &m_doc;
    PromptService &m_prompts;
    LinkEngine &m_engine;
    TransferView &m_view;
    QTimer m_timerWrite;
};
