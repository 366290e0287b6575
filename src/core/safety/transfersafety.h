#pragma once

#include "core/safety/backupstore.h"
#include "core/safety/configurationdiff.h"

struct Configuration;
class LinkImage;

// What the backups and the verification of a transfer are made of.
namespace TransferSafety {

// What a backup set holds: the image and the data files of its configuration.
struct BackupSet
{
    QByteArray image;
    QByteArray settings;
    QByteArray channels;
};
BackupSet backupSet(const LinkImage &image, const Configuration &config, const QString &modelName);

// Backs up an image with the configuration it stands for; a group write
// names the radio's port.
BackupStore::Saved backUp(const BackupStore &store, BackupStore::Kind kind, const LinkImage &image,
                          const Configuration &config, const QString &modelName,
                          const QDateTime &when, const QString &port = {});

// What the radio returned against what was sent, on what the image carries.
std::vector<ConfigurationDiff::Difference> verify(const Configuration &base, const LinkImage &sent,
                                                  const LinkImage &returned, Language language);

// The differences a read back found, each naming the sides:
// "Channels: CB EU CH 1: CTCSS: radio: 100.0, file: 67.0".
QStringList mismatchLines(const std::vector<ConfigurationDiff::Difference> &differences,
                          Language language);

// The progress window's title while a write is read back.
QString verifyingText(Language language);
// "The radio was verified: it holds what was written."
QString verifiedText(Language language);
// "The radio does not hold what was written:" followed by the differences.
QString mismatchText(Language language);
// "The write is done, but the radio could not be read back to verify it."
QString verifyReadFailedText(Language language);

} // namespace TransferSafety
