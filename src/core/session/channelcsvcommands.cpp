#include "core/session/channelcsvcommands.h"

#include "core/data/documentview.h"
#include "core/exchange/channelcsv.h"
#include "core/exchange/channelcsvcells.h"
#include "core/exchange/csvtable.h"
#include "core/i18n/messagetable.h"
#include "core/session/exportfile.h"
#include "core/session/importfile.h"
#include "core/session/session.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const TextPair kCsvFile{u"Channel list"_s, u"信道列表"_s};
const TextPair kRefused{u"The channel list was not imported: the file has errors. Nothing was "
                        "changed."_s,
                        u"信道列表未导入：文件有错误。没有任何更改。"_s};
const TextPair kImported{u"The channel list was imported."_s, u"信道列表已导入。"_s};
const TextPair kUnchanged{u"The channel list holds the channels already stored: nothing "
                          "changed."_s,
                          u"信道列表与已存信道相同：没有更改。"_s};
const TextPair kExported{u"The channel list was exported."_s, u"信道列表已导出。"_s};

const TextPair kRemoveQuestion{
    u"The channel list does not name %1 channels now stored (%2). Remove them?"_s,
    u"信道列表没有包含 %1 个现存信道（%2）。要删除它们吗？"_s};
const TextPair kRemoveChoices{
    u"Remove them: the groups hold the list's channels only. Keep them: they stay beside the "
    u"list's channels."_s,
    u"删除：组内只保留列表中的信道。保留：它们与列表中的信道并存。"_s};

// "CB EU: 3, CB DE: 2": the channels an import would remove, by group.
QString removedText(const std::vector<ChannelCsv::GroupTally> &tallies, int &total)
{
    QStringList parts;
    total = 0;
    for (const ChannelCsv::GroupTally &tally : tallies) {
        if (tally.removed == 0)
            continue;
        total += tally.removed;
        parts << ChannelCsv::kBands.value(tally.band) + u' ' +
                     ChannelCsv::groupName(tally.band, tally.group) + u": "_s +
                     QString::number(tally.removed);
    }
    return parts.join(u", "_s);
}

} // namespace

ChannelCsvCommands::ChannelCsvCommands(Session &workspace, PromptService &prompts,
                                       DocumentView &view)
    : m_session(workspace), m_prompts(prompts), m_view(view)
{
}

QString ChannelCsvCommands::filter() const
{
    return m_session.settings.text(kCsvFile) + u" (*.csv)"_s;
}

void ChannelCsvCommands::importChannels()
{
    m_view.commitPendingEdits();
    if (const auto file =
            ImportFile::choose(m_session, m_prompts, filter(), CsvTable::kMaxBytes + 1))
        importBytes(file->path, file->bytes);
}

bool ChannelCsvCommands::importBytes(const QString &path, const QByteArray &bytes)
{
    const Configuration &data = m_session.document.data();
    const ChannelCsv::Format format = ChannelCsv::layoutOf(bytes);
    ChannelCsv::Selection selection;
    if (format == ChannelCsv::Format::Chirp) {
        const int band = Model::isBand(data.settings.Band) ? data.settings.Band : 0;
        selection.band = band;
        selection.group = data.settings.CurrentGroup[std::size_t(band)];
    }
    const Language language = m_session.settings.language;
    ChannelCsv::ImportResult result =
        ChannelCsv::importChannels(data, bytes, format, selection, language);
    const QString name = QFileInfo(path).fileName();
    // Channels the list leaves out go only when the user says so.
    int removed = 0;
    const QString groups = removedText(result.tallies, removed);
    if (result.ok && removed > 0) {
        const PromptAnswer answer =
            m_prompts.ask({m_session.settings.text(kRemoveQuestion).arg(removed).arg(groups),
                           PromptButtons::RemoveKeepCancel, PromptIcon::Question,
                           m_session.settings.text(kRemoveChoices)});
        if (answer == PromptAnswer::Cancel)
            return false;
        if (answer == PromptAnswer::No)
            result = ChannelCsv::importChannels(data, bytes, format, selection, language,
                                                ChannelCsv::Mode::Merge);
    }
    if (!result.ok) {
        qCInfo(lcApp) << "import refused:" << path << result.errors.size() << "errors";
        m_prompts.ask({m_session.settings.text(kRefused), PromptButtons::Ok,
                       PromptIcon::Exclamation, name + u":\n"_s + result.errors.join(u'\n')});
        return false;
    }
    QStringList details;
    for (const ChannelCsv::GroupTally &tally : result.tallies)
        details << ChannelCsv::tallyText(tally, language);
    details << result.notices << result.warnings;
    const bool changed = !(result.config == data);
    m_session.document.replace(result.config, ChannelCsv::importActionName());
    m_prompts.ask({m_session.settings.text(changed ? kImported : kUnchanged), PromptButtons::Ok,
                   PromptIcon::None, details.join(u'\n')});
    return changed;
}

void ChannelCsvCommands::exportChannels()
{
    m_view.commitPendingEdits();
    const auto path = ExportFile::choose(m_session, m_prompts, filter(), u".csv"_s);
    if (!path)
        return;
    const QByteArray bytes =
        ChannelCsv::exportChannels(m_session.document.data(), ChannelCsv::Format::Qj, {});
    if (const auto failure = SafeFile::write(*path, bytes)) {
        m_prompts.ask({MessageTable::text(Message::FileError, m_session.settings.language),
                       PromptButtons::Ok, PromptIcon::None, failure->text()});
        return;
    }
    m_prompts.ask({m_session.settings.text(kExported), PromptButtons::Ok, PromptIcon::None, *path});
}
