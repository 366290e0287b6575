/*
 * Keeps the window title and band text of a Workspace in step with its document. Band state comes
 * from the inherited LinkSession members (BandText, setBandText, setBandFromNumber), and the
 * constructor connects the document's signals in the same way the methods expect.
 */
#include "core/session/workspace.h"

#include "core/i18n/vocabulary.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Workspace::Workspace(QObject *parent) : QObject(parent)
{
    connect(&Document, &ConfigurationDocument::fileChanged, this, &Workspace::titleChanged);
    connect(&Document, &ConfigurationDocument::changed, this, [this](const DocumentChange &change) {
        // Only a whole-document change can carry a different band, so only that scope rereads it.
        if (change.scope == DocumentChange::Scope::Everything)
            followDocumentBand();
    });
}

Workspace::~Workspace() = default;

void Workspace::followDocumentBand()
{
    const QString bandText = FrequencyPlan::BandTextOf(Document.data().settings.Band);
    // An unchanged band returns early, so no title rebuild is signalled.
    if (bandText == BandText)
        return;
    setBandText(bandText);
    Q_EMIT titleChanged();
}

void Workspace::showBand(int band)
{
    Document.unrecorded().settings.Band = qint16(band);
    setBandFromNumber(band);
    Document.notify(DocumentChange::bandShown());
    Q_EMIT titleChanged();
}

ReportContent::Heading Workspace::reportHeading() const
{
    return {Document.isUntitled() ? QString() : QFileInfo(Document.path()).fileName(), ModelName,
            BandText, QDate::currentDate()};
}

QString Workspace::currentFileName() const
{
    const QString path = QDir::fromNativeSeparators(Document.path());
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString Workspace::mainTitle() const
{
    // The file part is always currentFileName(), so an untitled document shows whatever its path
    // holds.
    return u"QJ6150["_s + BandText + u"]["_s + text(Vocabulary::fileNameLabel()) + u':' +
           currentFileName() + u']';
}
