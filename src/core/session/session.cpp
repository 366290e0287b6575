/*
 * Keeps the session's title, band text and file-derived names in step with the document. The
 * constructor wires the document's signals to the title and the band, and the methods build texts
 * from the document's path and the profile's band text. followDocumentBand and showBand both
 * change the band, but in opposite directions: one copies the data's band into the profile, the
 * other writes a chosen band into the data and the profile together.
 */
#include "core/session/session.h"

#include "core/i18n/vocabulary.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Session::Session(QObject *parent) : QObject(parent)
{
    // A setting that changes what happens to the user's data is told where
    // the user looks.
    settings.ini.setNoticeSink(
        [this](const UiText &notice) { Q_EMIT statusNotice(notice.text(settings.language)); });
    connect(&document, &ConfigurationDocument::fileChanged, this, &Session::titleChanged);
    // Only a change of the whole document can bring a different band, so narrower changes do not
    // reread it.
    connect(&document, &ConfigurationDocument::changed, this, [this](const DocumentChange &change) {
        if (change.scope == DocumentChange::Scope::Everything)
            followDocumentBand();
    });
}

Session::~Session() = default;

void Session::followDocumentBand()
{
    const QString bandText = FrequencyPlan::BandTextOf(document.data().settings.Band);
    // An unchanged band returns early, so a whole-document change with the same band does not
    // rebuild the title.
    if (bandText == profile.bandText)
        return;
    profile.setBandText(bandText);
    Q_EMIT titleChanged();
}

void Session::showBand(int band)
{
    // The band is written through unrecorded() and the profile is set from the number directly, so
    // this path does not go through followDocumentBand; the title signal is always emitted.
    document.unrecorded().settings.Band = qint16(band);
    profile.setBandFromNumber(band);
    document.notify(DocumentChange::bandShown());
    Q_EMIT titleChanged();
}

ReportContent::Heading Session::reportHeading() const
{
    return {document.isUntitled() ? QString() : QFileInfo(document.path()).fileName(), modelName(),
            profile.bandText, QDate::currentDate()};
}

QString Session::currentFileName() const
{
    const QString path = QDir::fromNativeSeparators(document.path());
    // With no slash lastIndexOf gives -1, so mid(0) returns the whole path; "C:\data\plan.dat"
    // becomes "C:/data/plan.dat" and gives "plan.dat".
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString Session::proposedExportPath(const QString &suffix) const
{
    const QFileInfo data(document.path());
    // "/home/u/plan.dat" with suffix ".csv" gives "/home/u/plan.csv"; completeBaseName keeps inner
    // dots ("a.b.dat" gives "a.b"), and an empty name falls back to "new".
    const QString name = data.completeBaseName().isEmpty() ? u"new"_s : data.completeBaseName();
    const QString folder = document.isUntitled() ? QDir::homePath() : data.absolutePath();
    return QDir(folder).filePath(name + suffix);
}

QString Session::mainTitle() const
{
    // Data that belongs to no file yet says so, rather than naming a file
    // that does not exist; "[*]" shows unsaved changes (windowModified).
    const QString name =
        document.isUntitled() ? settings.text(Vocabulary::notSaved()) : currentFileName();
    // With band text "HF" and a saved file "plan.dat" this gives
    // "QJ6150[HF][<label>:plan.dat[*]]", the label coming from the language in settings.
    return u"QJ6150["_s + profile.bandText + u"]["_s + settings.text(Vocabulary::fileNameLabel()) +
           u':' + name + u"[*]]"_s;
}
