#include "core/safety/transfersafety.h"

#include "core/data/configuration.h"
#include "core/data/datafiles.h"
#include "core/i18n/textpair.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/readcompletion.h"

using namespace Qt::StringLiterals;

namespace TransferSafety {

BackupSet backupSet(const LinkImage &image, const Configuration &config, const QString &modelName)
{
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
    return ConfigurationDiff::compare(ReadCompletion::configurationOf(base, sent),
                                      ReadCompletion::configurationOf(base, returned), language);
}

QStringList mismatchLines(const std::vector<ConfigurationDiff::Difference> &differences,
                          Language language)
{
    // What was sent is the comparison's first side, what the radio returned its second.
    const TextPair sides{u"radio: %1, file: %2"_s, u"对讲机：%1，文件：%2"_s};
    QStringList lines;
    for (const ConfigurationDiff::Difference &d : differences) {
        QString line = ConfigurationDiff::sectionName(d.section, language) + u": "_s;
        if (!d.place.isEmpty())
            line += d.place + u": "_s;
        lines << line + d.field + u": "_s + sides.text(language).arg(d.theirs, d.mine);
    }
    return lines;
}

QString verifyingText(Language language)
{
    return TextPair{u"Verifying..."_s, u"正在校验..."_s}.text(language);
}

QString verifiedText(Language language)
{
    return TextPair{u"The radio was verified: it holds what was written."_s,
                    u"已校验：对讲机中的数据与写入的一致。"_s}
        .text(language);
}

QString mismatchText(Language language)
{
    return TextPair{u"The radio does not hold what was written. Write it again."_s,
                    u"对讲机中的数据与写入的不一致，请重新写入。"_s}
        .text(language);
}

QString verifyReadFailedText(Language language)
{
    return TextPair{u"The write is done, but the radio could not be read back to verify it."_s,
                    u"写入已完成，但无法读回对讲机数据进行校验。"_s}
        .text(language);
}

} // namespace TransferSafety
