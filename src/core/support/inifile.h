#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Section/key access to a small ini file. Each call opens, reads or writes and
// closes the file, so an edit made outside the program is seen at the next call.
// Sections and keys match in any letter case. The file is read with a size
// limit and only when it is a regular file; a write replaces it whole.
class IniFile
{
public:
    // ReadOnly: writes are refused quietly (the settings cannot be kept anywhere).
    enum class Access { ReadWrite, ReadOnly };

    explicit IniFile(QString path = {}, Access access = Access::ReadWrite);

    const QString &path() const { return m_path; }

    // The text up to the first NUL, blanks removed at both ends; empty when the
    // file, the section or the key is missing. At most 511 characters are kept.
    QString read(const QString &section, const QString &key) const;

    // Several keys of one section read in one pass over the file.
    QStringList readKeys(const QString &section, const QStringList &keys) const;

    // Every key of a section with its cleaned value, in the file's order.
    QList<QPair<QString, QString>> readSection(const QString &section) const;

    // Creates the file and its folder when missing. False when it cannot be
    // written or is read-only (nothing of the old file is lost then).
    bool write(const QString &section, const QString &key, const QString &value) const;

    // Larger files are not settings files.
    static constexpr qint64 kSizeLimit = 256 * 1024;

private:
    static QString cleanValue(const QVariant &value);

    QString m_path;
    Access m_access = Access::ReadWrite;
};
