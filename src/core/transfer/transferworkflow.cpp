#include "core/transfer/transferworkflow.h"

#include "core/data/configurationdocument.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/radio/link/linkengine.h"
#include "core/safety/transfersafety.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

TransferWorkflow::TransferWorkflow(LinkEngine &engine, ConfigurationDocument &document,
                                   DataProfile &profile, Runner runner, QObject *parent)
    : QObject(parent), m_engine(engine), m_doc(document), m_profile(profile),
      m_runner(std::move(runner))
{
    connect(&m_engine, &LinkEngine::transferEnded, this,
            [this](TransferKind, bool success) { m_succeeded = success; });
    // A read back applies nothing: the engine does not report it as a read.
    connect(&m_engine, &LinkEngine::readCompleted, this, &TransferWorkflow::onReadCompleted);
}

bool TransferWorkflow::run(TransferKind kind, bool readBack)
{
    m_succeeded = false;
    m_runner(kind, readBack);
    return m_succeeded;
}

bool TransferWorkflow::read()
{
    // The configuration keeps its channels until the read has completed.
    MemoryImage::PrepareImage(m_engine.image());
    return run(TransferKind::Read, false);
}

void TransferWorkflow::onReadCompleted()
{
    const LinkImage &image = m_engine.image();
    backUp(BackupStore::Kind::Read, image, ReadCompletion::configurationOf(m_doc.data(), image));
    Q_EMIT aboutToApplyRead();
    ReadCompletion::ApplyReadImage(m_doc, m_profile, image);
    // The data read belongs to no file: it is saved under a name the user gives.
    m_doc.setFile(u"new.dat"_s, true);
    Q_EMIT readApplied();
}

void TransferWorkflow::backUp(BackupStore::Kind kind, const LinkImage &image,
                              const Configuration &config)
{
    if (!m_backups)
        return;
    const auto saved = TransferSafety::backUp(m_backups->store, kind, image, config,
                                              m_backups->modelName, QDateTime::currentDateTime());
    if (saved.error)
        Q_EMIT backupFailed(saved.error->text());
}
