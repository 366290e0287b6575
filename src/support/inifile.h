#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Section/key access to a small ini file. Each call opens, reads or writes and
// closes the file, so an edit made outside the program is seen at the next call.
class IniFile
{
public:
    explicit IniFile(QString path = {});

    const QString &path() const { return m_path; }

    // The text up to the first NUL, blanks removed at both ends; empty when the
    // file, the section or the key is missing. At most 511 characters are kept.
    QString read(const QString &section, const QString &key) const;

    // Several keys of one section read in one pass over the file.
    QStringList readKeys(const QString &section, const QStringList &keys) const;

    // Creates the file and its folder when missing. False when it cannot be written.
    bool write(const QString &section, const QString &key, const QString &value) const;

private:
    static QString cleanValue(const QVariant &value);

    QString m_path;
};
