#pragma once

#include "core/data/configuration.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/link/linkoutcome.h"
#include "core/radio/ports/transferkind.h"
#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"
#include "core/support/scriptedprompts.h"
#include "core/transfer/radiowriterow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class BackgroundBackups;
class LinkEngine;
class LinkTransport;
class RadioPresence;
struct LinkSession;

// A radio of a group write: a COM number, or a device named directly.
struct RadioWriteTarget
{
    int portNumber = 0;
    QString device; // when set it is opened instead of the number's device

    QString label() const;
};

// What every radio of a group write gets: the configuration, Verify After
// Write, the backups, and the link to each port. A single write is a group of
// one with a person at the window: `prompts`, `confirm` and `runLink` set.
struct GroupWriteSetup
{
    using TransportFactory = std::function<std::unique_ptr<LinkTransport>(
        const RadioWriteTarget &target, LinkSession &link, PromptService &prompts)>;
    // Runs a transfer of `engine` that has begun until it has ended (the
    // progress window starts the link and closes with the transfer).
    using LinkRunner = std::function<void(LinkEngine &engine, TransferKind kind, bool readBack)>;

    Configuration configuration;
    QString modelName; // the model the data files of the backups name
    bool verify = false;
    // One radio after another on each port: after each radio the port is
    // watched until it goes silent and a radio answers again.
    bool repeat = false;
    std::optional<BackupStore> backups;
    // A group's backups name each radio's port; a single write's need not.
    bool portInBackupNames = true;
    int presenceIntervalMs = 1000;
    // The serial port of a target, unless tests or benchmarks plug in another.
    TransportFactory makeTransport;

    // Unset, nothing is asked: each question of the link is answered as its
    // box's escape button would be, and a failure ends that radio's write.
    // Set, the link asks these prompts as a single write does.
    PromptService *prompts = nullptr;
    // Asked once the port is open, before anything is sent; false ends the
    // write before it began (nothing is counted).
    std::function<bool()> confirm;
    // Unset, the link is started and the event loop runs it.
    LinkRunner runLink;
};

// The write of one radio of a group, on its own link, with what a single write
// gives: the model and version check of the handshake, the backup of what was
// sent (the port in its name), and the read back and comparison when asked.
// It runs on the event loop, beside the others; nothing is asked of the user:
// a question that would be asked is answered as the box's escape button does
// (a failure ends the write and is reported on the row).
class RadioWriteJob : public QObject
{
    Q_OBJECT

public:
    RadioWriteJob(LinkSession &base, const GroupWriteSetup &setup, RadioWriteTarget target,
                  QObject *parent = nullptr);
    ~RadioWriteJob() override;

    // Writes the radio on the port (again).
    void start();
    // Ends the write (a stopped write must be made again) or the wait for the
    // next radio; finished() follows.
    void stop();
    // A write, its verification or the wait for the next radio is under way.
    bool isRunning() const { return m_running; }

    const RadioWriteRow &row() const { return m_row; }
    const RadioWriteTarget &target() const { return m_target; }
    LinkTransport &transport() { return *m_transport; }
    // How the last transfer of this radio's link ended (the write, or the read back).
    LinkOutcome lastOutcome() const;
    // The differences a verify found, as the windows show them.
    const std::vector<ConfigurationDiff::Difference> &differences() const { return m_differences; }

    // The backups go to `backups` (written off the link's path); unset, the
    // setup's store is written at once.
    void setBackups(BackgroundBackups *backups) { m_backups = backups; }

Q_SIGNALS:
    void rowChanged();
    // Nothing more runs on this port until start() is called again.
    void finished();
    void backupFailed(const QString &reason);

private:
    void onProgress(int percentage);
    void onTransferEnded(TransferKind kind, bool success);
    void startVerify();
    void compare();
    void conclude(RadioWriteResult result, const QString &detail);
    void concludeFailedWrite();
    void runLink(TransferKind kind, bool readBack);
    PromptService &prompts();
    void takeIdentification();
    void backUp(BackupStore::Kind kind, const LinkImage &image, const Configuration &config);
    void onPresence(bool answered);
    void setPhase(RadioWritePhase phase);

    const GroupWriteSetup &m_setup;
    RadioWriteTarget m_target;
    std::unique_ptr<LinkSession> m_link;
    ScriptedPrompts m_scripted;
    std::unique_ptr<LinkTransport> m_transport;
    std::unique_ptr<RadioPresence> m_presence;
    std::unique_ptr<LinkEngine> m_engine; // a new one per radio
    BackgroundBackups *m_backups = nullptr;
    QTimer m_presenceTimer;
    QElapsedTimer m_clock;
    RadioWriteRow m_row;
    LinkImage m_sent;
    std::vector<ConfigurationDiff::Difference> m_differences;
    bool m_running = false;
    bool m_stopping = false;
    bool m_verifyPending = false;
    bool m_sawSilence = false; // the port was silent since the last radio
};
