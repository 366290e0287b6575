#include "core/session/channelcsvcommands.h"

#include "core/data/documentview.h"
#include "core/exchange/channelcsv.h"
#include "core/exchange/csvtable.h"
#include "core/i18n/messagetable.h"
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

bool isChirpLayout(QByteArray bytes)
{
    // The generic layout's first heading is Location (perhaps quoted, after a BOM).
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.startsWith('"'))
        bytes.remove(0, 1);
    return bytes.startsWith("Location");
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
    const auto path = m_prompts.chooseFile(
        {FileRequest::Kind::Open, filter(), QFileInfo(m_session.document.path()).absolutePath()});
    if (!path)
        return;
    const SafeFile::ReadResult file = SafeFile::read(*path, CsvTable::kMaxBytes + 1);
    if (!file.ok()) {
        m_prompts.ask({MessageTable::text(Message::FileError, m_session.settings.language),
                       PromptButtons::Ok, PromptIcon::None, file.error->text()});
        return;
    }
    importBytes(*path, file.bytes);
}

bool ChannelCsvCommands::importBytes(const QString &path, const QByteArray &bytes)
{
    const Configuration &data = m_session.document.data();
    ChannelCsv::Format format = ChannelCsv::Format::Qj;
    ChannelCsv::Selection selection;
    if (isChirpLayout(bytes)) {
        format = ChannelCsv::Format::Chirp;
        const int band = Model::isBand(data.settings.Band) ? data.settings.Band : 0;
        selection.band = band;
        selection.group = data.settings.CurrentGroup[std::size_t(band)];
    }
    const Language language = m_session.settings.language;
    const ChannelCsv::ImportResult result =
        ChannelCsv::importChannels(data, bytes, format, selection, language);
    const QString name = QFileInfo(path).fileName();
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
    const QString proposed = m_session.proposedExportPath(u".csv"_s);
    auto path = m_prompts.chooseFile({FileRequest::Kind::Save, filter(), proposed});
    if (!path)
        return;
    if (!path->endsWith(u".csv"_s, Qt::CaseInsensitive))
        path->append(u".csv"_s);
    const Language language = m_session.settings.language;
    const SafeFile::Output target = SafeFile::resolveOutput(*path);
    if (target.error) {
        m_prompts.ask({MessageTable::text(Message::FileError, language), PromptButtons::Ok,
                       PromptIcon::None, target.error->text()});
        return;
    }
    // The dialog does not ask: an existing file is replaced only when the user says so.
    if (target.exists) {
        const Prompt question{u'"' + *path + u'"' +
                                  MessageTable::text(Message::FileOverwrite, language),
                              PromptButtons::OkCancel,
                              PromptIcon::Question,
                              {}};
        if (m_prompts.ask(question) != PromptAnswer::Ok)
            return;
    }
    const QByteArray bytes =
        ChannelCsv::exportChannels(m_session.document.data(), ChannelCsv::Format::Qj, {});
    if (const auto failure = SafeFile::write(*path, bytes)) {
        m_prompts.ask({MessageTable::text(Message::FileError, m_session.settings.language),
                       PromptButtons::Ok, PromptIcon::None, failure->text()});
        return;
    }
    m_prompts.ask({m_session.settings.text(kExported), PromptButtons::Ok, PromptIcon::None, *path});
}
