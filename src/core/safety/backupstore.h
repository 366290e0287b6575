#pragma once

#include "core/support/fileerror.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The automatic backups of every transfer: the image as it went over the line
// (<stamp>-<kind>.bin) and the configuration it stands for (<stamp>-<kind>.dat
// and .fre), named by local date and time, e.g. 20261213-141502-read.dat. A
// transfer of a group write names its port too: 20261213-141502-write-COM33.dat.
// Each kind keeps its newest `keep` backups (every one when keep < 1); older
// ones are removed only after a new one is safely written. A set's name is
// claimed across processes, so two transfers in one second get two whole sets.
class BackupStore
{
public:
    enum class Kind { Read, Write, Verify };

    struct Entry
    {
        QString datPath;
        QString imagePath; // empty when the image is gone
        QDateTime when;
        int sequence = 1; // a second set within the same second is 2, and so on
        Kind kind = Kind::Read;
        int band = 0;          // 0 CB, 1 HF
        int channelsInUse = 0; // channels of the groups the radio has
        QString port;          // the port of a group write's set, else empty
    };

    static constexpr int kDefaultKeep = 100;

    explicit BackupStore(QString folder, int keep = kDefaultKeep);

    // The default folder, keeping as many sets as the settings' BackupCount
    // says (kDefaultKeep when it says nothing).
    static BackupStore forSetting(std::optional<int> backupCount);

    // ~/.local/share/QJ6150/backups, shared by the program and the command line.
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }

    // Writes one complete backup set; returns the path of its .dat.
    struct Saved
    {
        QString datPath;
        std::optional<FileError> error;
    };
    // `port` ("COM33", a device path) goes into the name, reduced to letters
    // and digits.
    Saved save(Kind kind, const QByteArray &image, const QByteArray &settings,
               const QByteArray &channels, const QDateTime &when, const QString &port = {}) const;
    // save() in two steps: the set is written, then the sets of its kind
    // beyond the number kept are removed (the set just written is kept).
    Saved write(Kind kind, const QByteArray &image, const QByteArray &settings,
                const QByteArray &channels, const QDateTime &when, const QString &port = {}) const;
    void rotate(Kind kind, const QString &justWritten, const QDateTime &now) const;
    static QString portTag(const QString &port);

    // Newest first.
    std::vector<Entry> list() const;
    // Why the folder cannot be listed, or nothing (a folder not made yet is
    // simply empty).
    std::optional<FileError> readError() const;

    static QString kindName(Kind kind);

private:
    struct Claim
    {
        QString datPath;
        QString claimPath;
        std::optional<FileError> error;
    };
    Claim claimName(const QString &stem) const;

    QString m_folder;
    int m_keep;
};
