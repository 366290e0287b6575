#pragma once

#include "core/i18n/language.h"
#include "core/transfer/backgroundbackups.h"
#include "core/transfer/radiowritejob.h"

#include <QObject>
#include <vector>

struct LinkSession;

// Writes one configuration to a group of radios at once, each over its own
// link (see RadioWriteJob): a radio that fails is reported on its row and
// never stops the others. Everything runs on the event loop but the backups,
// which are written on a thread of their own; each radio is bound by its
// cable, so a group takes the time of its slowest radio. A single write is a
// group of one.
class GroupWrite : public QObject
{
    Q_OBJECT

public:
    GroupWrite(LinkSession &base, GroupWriteSetup setup, QObject *parent = nullptr);
    ~GroupWrite() override;

    // "3 radios written, 1 failed" in the interface language.
    QString summaryText(Language language) const;

    // One row per target, all started at once; a group still running is left alone.
    void start(const std::vector<RadioWriteTarget> &targets);
    // Writes `configuration` (what the program holds now) to the radios whose
    // last write did not succeed.
    void retryFailed(const Configuration &configuration);
    // Ends every link; finished() follows once all have ended.
    void stop();

    // A radio is being written, or its backups are.
    bool isRunning() const;
    // Every radio written (and verified when asked): none failed or stopped.
    bool allSucceeded() const;
    // Radios that failed, and radios written whole (and verified when asked);
    // a radio still being written is neither, one stopped part way is counted
    // apart (stoppedCount).
    int failedCount() const;
    int writtenCount() const;
    // Radios whose write was stopped part way (they must be written again).
    int stoppedCount() const;

    int size() const { return int(m_jobs.size()); }
    const RadioWriteRow &row(int index) const { return m_jobs.at(size_t(index))->row(); }
    RadioWriteJob &job(int index) { return *m_jobs.at(size_t(index)); }
    const GroupWriteSetup &setup() const { return m_setup; }

Q_SIGNALS:
    void rowChanged(int index);
    // No link runs any more (after a start, a retry or a stop).
    void finished();
    void backupFailed(const QString &port, const QString &reason);

private:
    void startJobs(const std::vector<RadioWriteJob *> &jobs);
    void onJobFinished();

    LinkSession &m_base;
    GroupWriteSetup m_setup;
    std::unique_ptr<BackgroundBackups> m_backups;
    std::vector<std::unique_ptr<RadioWriteJob>> m_jobs;
    bool m_starting = false;
};
