/*
 * Implements the workspace's band text, window title and settings access; every setting is read
 * and written under one fixed section of the settings ini.
 */
#include "app/workspace.h"

#include "i18n/vocabulary.h"

#include <QDir>

using namespace Qt::StringLiterals;

Workspace::Workspace(QObject *parent)
    : QObject(parent), ModelName(u"QJ615"_s), ActiveModelName(u"QJ615"_s),
      ActiveVersionText(u"Z100"_s), CurrentFilePath(u"new.dat"_s)
{
    // Starts on the HF band text, so the limits are parsed before any frequency is checked.
    setBandText(FrequencyPlan::hfBandText());
}

Workspace::~Workspace() = default;

void Workspace::setBandText(const QString &bandText)
{
    // The text and its parsed limits are set together, so the limits match the text shown.
    BandText = bandText;
    Limits = FrequencyPlan::ParseBandLimits(bandText);
}

QString Workspace::currentFileName() const
{
    const QString path = QDir::fromNativeSeparators(CurrentFilePath);
    // With "/home/x/new.dat" this yields "new.dat"; a bare "new.dat" has no slash, lastIndexOf
    // gives -1 and mid(0) keeps it whole.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString Workspace::mainTitle() const
{
    return u"QJ6150["_s + BandText + u"]["_s + text(Vocabulary::fileNameLabel()) + u':' +
           currentFileName() + u']';
}

bool Workspace::writeSetting(const QString &key, const QString &value) const
{
    return settingsIni.write(QString::fromLatin1(kSettingsSection), key, value);
}

QString Workspace::readSetting(const QString &key) const
{
    return settingsIni.read(QString::fromLatin1(kSettingsSection), key);
}
