#include "core/transfer/backgroundbackups.h"

#include "core/safety/transfersafety.h"

#include <QCoreApplication>
#include <QDateTime>

BackgroundBackups::BackgroundBackups(BackupStore store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    // One thread: the sets are written in the order the radios made them.
    m_pool.setMaxThreadCount(1);
}

BackgroundBackups::~BackgroundBackups()
{
    m_pool.waitForDone();
}

void BackgroundBackups::save(BackupStore::Kind kind, const LinkImage &image,
                             const Configuration &config, const QString &modelName,
                             const QString &port)
{
    // The contents are taken now, on the caller's thread; only the disk waits.
    const TransferSafety::BackupSet set = TransferSafety::backupSet(image, config, modelName);
    const QDateTime when = QDateTime::currentDateTime();
    ++m_pending;
    m_pool.start([this, store = m_store, kind, set, when, port] {
        const BackupStore::Saved saved =
            store.write(kind, set.image, set.settings, set.channels, when, port);
        const QString error = saved.error ? saved.error->text() : QString();
        QMetaObject::invokeMethod(
            this,
            [this, kind, when, port, path = saved.datPath, error] {
                // The old sets are listed and removed here, on the owner's
                // thread: a folder listed on the worker thread left the Windows
                // build hanging in its runtime's exit.
                if (error.isEmpty())
                    m_store.rotate(kind, path, when);
                onSaved(port, error);
            },
            Qt::QueuedConnection);
    });
}

void BackgroundBackups::waitForDone()
{
    m_pool.waitForDone();
    // The results queued by the thread are taken here, in order.
    while (m_pending > 0)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void BackgroundBackups::onSaved(const QString &port, const QString &error)
{
    --m_pending;
    if (!error.isEmpty())
        Q_EMIT failed(port, error);
    if (m_pending == 0)
        Q_EMIT idle();
}
