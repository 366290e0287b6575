/*
 * Helps a transfer keep its safety steps: it builds a backup set's image, settings and channel
 * bytes and saves them through a BackupStore, verifies a write by decoding the sent and the
 * returned image over one base configuration and comparing them, and supplies the texts shown for
 * verification.
 */
#include "core/safety/transfersafety.h"

#include "core/data/configuration.h"
#include "core/data/datafiles.h"
#include "core/i18n/uitext.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/readcompletion.h"

using namespace Qt::StringLiterals;

namespace TransferSafety {

BackupSet backupSet(const LinkImage &image, const Configuration &config, const QString &modelName)
{
    // The channel file always covers every group of the model, not only those the radio has.
    return {image.bytes(), DataFiles::settingsFileBytes(config, modelName),
            DataFiles::channelFileBytes(config, Model::kGroups)};
}

BackupStore::Saved backUp(const BackupStore &store, BackupStore::Kind kind, const LinkImage &image,
                          const Configuration &config, const QString &modelName,
                          const QDateTime &when, const QString &port)
{
    const BackupSet set = backupSet(image, config, modelName);
    return store.save(kind, set.image, set.settings, set.channels, when, port);
}

std::vector<ConfigurationDiff::Difference> verify(const Configuration &base, const LinkImage &sent,
                                                  const LinkImage &returned, Language language)
{
    // Both images are decoded over the same base, so fields the image does not carry come out
    // equal on both sides; the default Scope::Radio applies.
    return ConfigurationDiff::compare(ReadCompletion::configurationOf(base, sent),
                                      ReadCompletion::configurationOf(base, returned), language);
}

QStringList mismatchLines(const std::vector<ConfigurationDiff::Difference> &differences,
                          Language language)
{
    // What was sent is the comparison's first side, what the radio returned its second.
    const UiText sides = QJ_TR("TransferSafety", "radio: %1, file: %2");
    QStringList lines;
    for (const ConfigurationDiff::Difference &d : differences) {
        QString line = ConfigurationDiff::sectionName(d.section, language) + u": "_s;
        if (!d.place.isEmpty())
            line += d.place + u": "_s;
        // Builds the same prefix as ConfigurationDiff::line(), with only the value part worded
        // differently.
        lines << line + d.field + u": "_s + sides.text(language).arg(d.theirs, d.mine);
    }
    return lines;
}

QString verifyingText(Language language)
{
    return QJ_TR("TransferSafety", "Verifying...").text(language);
}

QString verifiedText(Language language)
{
    return QJ_TR("TransferSafety", "The radio was verified: it holds what was written.")
        .text(language);
}

QString mismatchText(Language language)
{
    return QJ_TR("TransferSafety", "The radio does not hold what was written. Write it again.")
        .text(language);
}

QString verifyReadFailedText(Language language)
{
    return QJ_TR("TransferSafety",
                 "The write is done, but the radio could not be read back to verify it.")
        .text(language);
}

} // namespace TransferSafety
