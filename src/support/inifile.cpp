/*
 * Reads and writes section/key values of an ini file through QSettings in IniFormat, with a new
 * QSettings for each call. readKeys returns one cleaned value per key, or that many empty strings
 * when there is no path or the file is missing; read is the one-key case. write makes the folder
 * if needed, leaves a value that is already stored as the same text, and returns false with a
 * warning when the sync fails.
 */
#include "support/inifile.h"

#include "support/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {
// The longest value kept; read cuts anything beyond it.
constexpr qsizetype kValueLimit = 511;

// QSettings addresses an ini entry as "section/key".
QString settingsKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::read(const QString &section, const QString &key) const
{
    // readKeys always gives one entry per key, so entry 0 exists even when the file is missing.
    return readKeys(section, {key}).value(0);
}

QStringList IniFile::readKeys(const QString &section, const QStringList &keys) const
{
    QStringList values;
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return QStringList(keys.size());
    const QSettings ini(m_path, QSettings::IniFormat);
    for (const QString &key : keys)
        values.append(cleanValue(ini.value(settingsKey(section, key))));
    return values;
}

QString IniFile::cleanValue(const QVariant &value)
{
    // An unquoted value with commas comes back as a list; the file meant one text.
    QString text = value.typeId() == QMetaType::QStringList
                       ? value.toStringList().join(QStringLiteral(", "))
                       : value.toString();
    // The steps run in order: cut to 511 characters, cut at the first NUL, then trim. For example,
    // "  abc\0def" becomes "  abc" and then "abc".
    text.truncate(kValueLimit);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text.trimmed();
}

bool IniFile::write(const QString &section, const QString &key, const QString &value) const
{
    if (m_path.isEmpty())
        return false;
    // The folder is made first so that the sync below can create the file inside it.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings ini(m_path, QSettings::IniFormat);
    // A value already in the file is not written again: no needless disk sync.
    const QVariant stored = ini.value(settingsKey(section, key));
    // Only a stored string compares equal. A value that QSettings returned as a list, because of
    // its commas, is always written again.
    if (stored.typeId() == QMetaType::QString && stored.toString() == value)
        return true;
    ini.setValue(settingsKey(section, key), value);
    ini.sync();
    // The status is read only after sync, since that is when the file is written.
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcSupport) << "cannot write" << key << "to" << m_path;
        return false;
    }
    return true;
}
