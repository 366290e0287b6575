#include "core/support/inifile.h"

#include "core/support/logging.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {
constexpr qsizetype kValueLimit = 511;

// QSettings parses and writes the ini format, but reads any file it is given
// whole and writes without checking the disk; it therefore only ever sees a
// private copy of the file's bytes.
class PrivateCopy
{
public:
    explicit PrivateCopy(const QByteArray &bytes)
    {
        if (!m_dir.isValid())
            return;
        m_path = m_dir.filePath(QStringLiteral("copy.ini"));
        // A copy cut short (a full temporary folder) would be taken for the
        // whole file: every step is checked. It need not survive a power loss,
        // so it is not synced to the disk.
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            qCWarning(lcSupport) << "no private copy of the ini:" << file.errorString();
            m_path.clear();
        }
    }
    bool isValid() const { return !m_path.isEmpty(); }
    const QString &path() const { return m_path; }
    // The copy as QSettings left it; nothing when it cannot be read whole.
    std::optional<QByteArray> bytes() const
    {
        const SafeFile::ReadResult copy = SafeFile::read(m_path, IniFile::kSizeLimit);
        if (!copy.ok() || copy.size != copy.bytes.size())
            return std::nullopt;
        return copy.bytes;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The file's bytes; empty when it is missing, not a regular file or too large.
std::optional<QByteArray> fileBytes(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const SafeFile::ReadResult result = SafeFile::read(path, IniFile::kSizeLimit + 1);
    if (!result.ok()) {
        if (result.error->errnoValue != ENOENT)
            qCWarning(lcSupport) << "ini file not read:" << result.error->text();
        return std::nullopt;
    }
    if (result.size > IniFile::kSizeLimit) {
        qCWarning(lcSupport) << "ini file too large, not read:" << path;
        return std::nullopt;
    }
    return result.bytes;
}

// The stored spelling of section/key, matched in any letter case.
QString storedKey(const QSettings &ini, const QString &section, const QString &key)
{
    const QString wanted = section + u'/' + key;
    const QStringList keys = ini.allKeys();
    for (const QString &stored : keys) {
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return wanted;
}
} // namespace

IniFile::IniFile(QString path, Access access) : m_path(std::move(path)), m_access(access) {}

QString IniFile::read(const QString &section, const QString &key) const
{
    return readKeys(section, {key}).value(0);
}

QStringList IniFile::readKeys(const QString &section, const QStringList &keys) const
{
    const auto bytes = fileBytes(m_path);
    if (!bytes)
        return QStringList(keys.size());
    const PrivateCopy copy(*bytes);
    if (!copy.isValid())
        return QStringList(keys.size());
    const QSettings ini(copy.path(), QSettings::IniFormat);
    QStringList values;
    for (const QString &key : keys)
        values.append(cleanValue(ini.value(storedKey(ini, section, key))));
    return values;
}

QList<QPair<QString, QString>> IniFile::readSection(const QString &section) const
{
    QList<QPair<QString, QString>> entries;
    const auto bytes = fileBytes(m_path);
    if (!bytes)
        return entries;
    const PrivateCopy copy(*bytes);
    if (!copy.isValid())
        return entries;
    QSettings ini(copy.path(), QSettings::IniFormat);
    const QStringList groups = ini.childGroups();
    for (const QString &group : groups) {
        if (group.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        ini.beginGroup(group);
        const QStringList keys = ini.childKeys();
        for (const QString &key : keys)
            entries.append({key, cleanValue(ini.value(key))});
        ini.endGroup();
    }
    return entries;
}

QString IniFile::cleanValue(const QVariant &value)
{
    // An unquoted value with commas comes back as a list; the file meant one text.
    QString text = value.typeId() == QMetaType::QStringList
                       ? value.toStringList().join(QStringLiteral(", "))
                       : value.toString();
    text.truncate(kValueLimit);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text.trimmed();
}

bool IniFile::write(const QString &section, const QString &key, const QString &value) const
{
    if (m_path.isEmpty() || m_access == Access::ReadOnly)
        return false;
    const SafeFile::Output out = SafeFile::resolveOutput(m_path);
    if (out.error) {
        qCWarning(lcSupport) << "cannot write" << key << "to" << out.error->text();
        return false;
    }
    QByteArray bytes;
    if (out.exists) {
        const auto current = fileBytes(m_path);
        if (!current) {
            // An unreadable or oversized file is left as it is, not replaced.
            qCWarning(lcSupport) << "cannot write" << key << "to" << m_path;
            return false;
        }
        bytes = *current;
    }
    const PrivateCopy copy(bytes);
    if (!copy.isValid())
        return false;
    {
        QSettings ini(copy.path(), QSettings::IniFormat);
        const QString stored = storedKey(ini, section, key);
        // A value already in the file is not written again: no needless disk sync.
        const QVariant current = ini.value(stored);
        if (out.exists && current.typeId() == QMetaType::QString && current.toString() == value)
            return true;
        ini.setValue(stored, value);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    QDir().mkpath(QFileInfo(out.path).absolutePath());
    const auto updated = copy.bytes();
    if (!updated) {
        qCWarning(lcSupport) << "cannot write" << key << "to" << m_path << "(copy unreadable)";
        return false;
    }
    if (const auto failure = SafeFile::write(out.path, *updated)) {
        qCWarning(lcSupport) << "cannot write" << key << "to" << failure->text();
        return false;
    }
    return true;
}
