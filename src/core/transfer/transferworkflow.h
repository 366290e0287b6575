#pragma once

#include "core/radio/ports/transferkind.h"
#include "core/safety/backupstore.h"

#include <QObject>
#include <functional>
#include <optional>

class ConfigurationDocument;
class LinkEngine;
class LinkImage;
struct Configuration;
struct DataProfile;

// What happens around a read, the same in the window and on the command
// line: a completed read is backed up, then applied to the document (inside
// the transfer, before its completion message). Each front end only runs the
// transfer (progress window or event loop) and reports the outcome. A write is
// a group write of one radio (GroupWrite).
class TransferWorkflow : public QObject
{
    Q_OBJECT

public:
    // Runs a transfer that has begun until it has ended.
    using Runner = std::function<void(TransferKind kind, bool readBack)>;

    // Where backups go and the model name their data files carry.
    struct Backups
    {
        BackupStore store;
        QString modelName;
    };

    // Stopped: the user stopped the read back (the link has said so).
    TransferWorkflow(LinkEngine &engine, ConfigurationDocument &document, DataProfile &profile,
                     Runner runner, QObject *parent = nullptr);

    // No backups are kept while unset.
    void setBackups(std::optional<Backups> backups) { m_backups = std::move(backups); }

    // A read that has begun (LinkEngine::BeginTransfer, the question answered):
    // prepared and run. True when it completed.
    bool read();

Q_SIGNALS:
    // A completed read is about to replace the document (editors close first).
    void aboutToApplyRead();
    // A completed read replaced the document; its data belongs to no file.
    void readApplied();
    // A backup could not be written; the transfer goes on. `reason` names the
    // file and the system's reason.
    void backupFailed(const QString &reason);

private:
    bool run(TransferKind kind, bool readBack);
    void onReadCompleted();
    void backUp(BackupStore::Kind kind, const LinkImage &image, const Configuration &config);

    LinkEngine &m_engine;
    ConfigurationDocument &m_doc;
    DataProfile &m_profile;
    Runner m_runner;
    std::optional<Backups> m_backups;
    bool m_succeeded = false;
};
