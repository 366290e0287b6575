#pragma once

#include "core/safety/backupstore.h"

#include <QObject>
#include <QThreadPool>

class LinkImage;
struct Configuration;

// The backups of the radios of a group write, written on a thread of their
// own in the order they were made, so that a slow disk or home folder never
// holds up the frames of the radios still being written. What each set holds
// is taken when it is asked for.
class BackgroundBackups : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundBackups(BackupStore store, QObject *parent = nullptr);
    // Waits for the sets under way: none is left half written.
    ~BackgroundBackups() override;

    void save(BackupStore::Kind kind, const LinkImage &image, const Configuration &config,
              const QString &modelName, const QString &port);

    bool isIdle() const { return m_pending == 0; }
    // Returns once every set asked for is written (or failed).
    void waitForDone();

Q_SIGNALS:
    // A set could not be written: `reason` names the file and the system's reason.
    void failed(const QString &port, const QString &reason);
    // The last set under way is written.
    void idle();

private:
    void onSaved(const QString &port, const QString &error);

    BackupStore m_store;
    QThreadPool m_pool;
    int m_pending = 0;
};
