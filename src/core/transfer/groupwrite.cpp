/*
 * Runs one RadioWriteJob per target. Each job's signals are passed on with its row index or port
 * label. One BackgroundBackups is shared by all the jobs when the setup holds a backup store. The
 * group ends only when no job runs and no backup is pending: a job's finished and the backups'
 * idle both reach onJobFinished, which emits finished once that holds. start and retryFailed both
 * go through startJobs, which holds finished back until every job has been started. The counts
 * read each job's row, and read it differently when the setup repeats.
 */
#include "core/transfer/groupwrite.h"

#include "core/radio/ports/linksession.h"

#include <algorithm>

GroupWrite::GroupWrite(LinkSession &base, GroupWriteSetup setup, QObject *parent)
    : QObject(parent), m_base(base), m_setup(std::move(setup))
{
    if (m_setup.backups) {
        // Without a backup store in the setup, m_backups stays null and each job gets a null
        // backups pointer.
        m_backups = std::make_unique<BackgroundBackups>(*m_setup.backups);
        connect(m_backups.get(), &BackgroundBackups::failed, this, &GroupWrite::backupFailed);
        // A backup that ends after the last radio must still end the group, so idle goes to the
        // same check as a job's finished.
        connect(m_backups.get(), &BackgroundBackups::idle, this, &GroupWrite::onJobFinished);
    }
}

GroupWrite::~GroupWrite() = default;

void GroupWrite::start(const std::vector<RadioWriteTarget> &targets)
{
    // This is also refused while backups are still being written, since isRunning counts them.
    if (isRunning())
        return;
    // The old jobs and their rows are dropped, so the row indexes start again at zero.
    m_jobs.clear();
    std::vector<RadioWriteJob *> jobs;
    for (const RadioWriteTarget &target : targets) {
        auto job = std::make_unique<RadioWriteJob>(m_base, m_setup, target);
        job->setBackups(m_backups.get());
        // The index is the place the job is about to take in m_jobs, read before the push.
        const int index = int(m_jobs.size());
        connect(job.get(), &RadioWriteJob::rowChanged, this,
                [this, index] { Q_EMIT rowChanged(index); });
        connect(job.get(), &RadioWriteJob::finished, this, &GroupWrite::onJobFinished);
        connect(job.get(), &RadioWriteJob::backupFailed, this,
                [this, port = target.label()](const QString &reason) {
                    Q_EMIT backupFailed(port, reason);
                });
        jobs.push_back(job.get());
        m_jobs.push_back(std::move(job));
    }
    startJobs(jobs);
}

void GroupWrite::retryFailed(const Configuration &configuration)
{
    if (isRunning())
        return;
    // The jobs read the setup when they start: an edit made since the first
    // write goes to the radios written now.
    m_setup.configuration = configuration;
    std::vector<RadioWriteJob *> jobs;
    for (const auto &job : m_jobs) {
        // Every job whose row does not report success is started again, whatever its result; the
        // others keep their rows.
        if (!job->row().succeeded())
            jobs.push_back(job.get());
    }
    startJobs(jobs);
}

void GroupWrite::startJobs(const std::vector<RadioWriteJob *> &jobs)
{
    // A radio refused at once does not end the group before the others started.
    m_starting = true;
    for (RadioWriteJob *job : jobs)
        job->start();
    m_starting = false;
    // The check runs once after all the starts, so a group whose jobs all ended at once, or an
    // empty list, still emits finished.
    onJobFinished();
}

void GroupWrite::stop()
{
    // Stopping only asks each job to end; finished comes later through the jobs' own finished
    // signals.
    for (const auto &job : m_jobs)
        job->stop();
}

bool GroupWrite::isRunning() const
{
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [](const auto &job) { return job->isRunning(); }) ||
           (m_backups && !m_backups->isIdle());
}

bool GroupWrite::allSucceeded() const
{
    // An empty group never counts as all succeeded.
    return !m_jobs.empty() && failedCount() == 0 && stoppedCount() == 0;
}

int GroupWrite::failedCount() const
{
    int failed = 0;
    for (const auto &job : m_jobs) {
        const RadioWriteRow &row = job->row();
        // One radio after another counts every radio that failed on a port;
        // otherwise a port's last write is what counts (a retry may mend it).
        if (m_setup.repeat)
            failed += row.failed;
        else if (row.result != RadioWriteResult::None && row.result != RadioWriteResult::Stopped &&
                 !row.succeeded())
            ++failed;
    }
    return failed;
}

int GroupWrite::writtenCount() const
{
    int written = 0;
    // Example: with repeat, rows that wrote 4 and 2 radios give 6. Without repeat, each succeeded
    // row counts 1.
    for (const auto &job : m_jobs)
        written += m_setup.repeat ? job->row().written : int(job->row().succeeded());
    return written;
}

void GroupWrite::onJobFinished()
{
    // This is reached from every job's end and from the backups' idle, and emits only when nothing
    // is left running.
    if (m_starting || isRunning())
        return;
    Q_EMIT finished();
}

int GroupWrite::stoppedCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(), [](const auto &job) {
        return job->row().result == RadioWriteResult::Stopped;
    }));
}

QString GroupWrite::summaryText(Language language) const
{
    // The counts are taken at the moment of the call, so a group still running gives a partial
    // summary.
    return RadioWriteTexts::groupSummary(writtenCount(), failedCount(), stoppedCount(), language);
}
