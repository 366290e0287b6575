/*
 * Runs the import and export of channel lists as CSV files. An import reads the chosen file
 * through ImportFile, tells its layout from the bytes and asks ChannelCsv for a result against the
 * document's data. When that result would drop stored channels, the user picks Remove, Keep (a
 * second import in merge mode) or Cancel, and only an accepted result reaches the document,
 * through one replace call. An export asks for a name and file type through ExportFile, builds
 * every file's bytes in memory first, asks once about existing files, then writes them in turn and
 * stops at the first failure.
 */
#include "core/session/channelcsvcommands.h"

#include "core/data/documentview.h"
#include "core/data/radiogroups.h"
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

const UiText kCsvFile = QJ_TR("ChannelCsvCommands", "Channel list");
// The file types Export Channels offers, in the dialog's order.
enum class ExportType { Ours, Generic };
// The common open-source programmer's name: its users look for it.
const UiText kChirpFile = QJ_TR("ChannelCsvCommands", "CHIRP CSV");
const UiText kRefused = QJ_TR("ChannelCsvCommands",
                              "The channel list was not imported: the file has errors. Nothing was "
                              "changed.");
const UiText kImported = QJ_TR("ChannelCsvCommands", "The channel list was imported.");
const UiText kUnchanged =
    QJ_TR("ChannelCsvCommands", "The channel list holds the channels already stored: nothing "
                                "changed.");
const UiText kExported = QJ_TR("ChannelCsvCommands", "The channel list was exported.");
const UiText kExportedGroups =
    QJ_TR("ChannelCsvCommands", "The channel lists were exported, one file per group.");
const UiText kNoChannels =
    QJ_TR("ChannelCsvCommands", "No group holds a channel: nothing was exported.");
const UiText kWrittenBefore =
    QJ_TR("ChannelCsvCommands", "Written before the error (complete): %1");

const UiText kRemoveQuestion =
    QJ_TR("ChannelCsvCommands",
          "The channel list does not name %1 channels now stored (%2). Remove them?");
const UiText kRemoveChoices =
    QJ_TR("ChannelCsvCommands",
          "Remove them: the groups hold the list's channels only. Keep them: they stay beside the "
          "list's channels.");

// "CB EU: 3, CB DE: 2": the channels an import would remove, by group.
QString removedText(const std::vector<ChannelCsv::GroupTally> &tallies, int &total)
{
    QStringList parts;
    // total is reset here, so the caller's value does not matter; a group with nothing removed
    // adds neither to the count nor to the text, so removed counts of 3, 0 and 2 give a total of 5
    // and two parts.
    total = 0;
    for (const ChannelCsv::GroupTally &tally : tallies) {
        if (tally.removed == 0)
            continue;
        total += tally.removed;
        parts << ChannelCsv::kBands.value(tally.band) + u' ' +
                     ChannelCsv::groupName(tally.band, tally.group) + u": "_s +
                     QString::number(tally.removed);
    }
    // With nothing removed the list is empty, so the text is empty and total stays 0.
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
    // Read in the interface language at each call, so a language change shows in the next dialog.
    return m_session.settings.text(kCsvFile) + u" (*.csv)"_s;
}

void ChannelCsvCommands::importChannels()
{
    // Commits an edit still open in a window, so the data compared and replaced below is what the
    // windows show.
    m_view.commitPendingEdits();
    // The read limit is one byte over ChannelCsv's maximum, so an over-long file reaches the
    // importer with more than kMaxBytes bytes rather than cut to exactly that size.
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
        // Only the generic layout needs a target: the band in the settings when it is valid, else
        // band 0, and that band's current group; our layout leaves the selection at its defaults.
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
    // The question is asked only for a result that passed; a refused import goes straight to the
    // error message below.
    if (result.ok && removed > 0) {
        const PromptAnswer answer =
            m_prompts.ask({m_session.settings.text(kRemoveQuestion).arg(removed).arg(groups),
                           PromptButtons::RemoveKeepCancel, PromptIcon::Question,
                           m_session.settings.text(kRemoveChoices)});
        // Cancel returns before any change, so the document keeps its data.
        if (answer == PromptAnswer::Cancel)
            return false;
        // No (Keep) reruns the import in merge mode and replaces the whole first result, its ok
        // flag and errors included, so the check below applies to the merged one; Yes keeps the
        // first result.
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
    // Groups whose channels all stayed as they were are not worth a line.
    QStringList details;
    for (const ChannelCsv::GroupTally &tally : result.tallies) {
        if (tally.changedChannels())
            details << ChannelCsv::tallyText(tally, language);
    }
    details << result.notices << result.warnings;
    // Computed before the replace, while data still holds the configuration that was there.
    const bool changed = !(result.config == data);
    // The replace is made even when nothing differs; the message and the return value tell the two
    // cases apart.
    m_session.document.replace(result.config, ChannelCsv::importActionName());
    m_prompts.ask({m_session.settings.text(changed ? kImported : kUnchanged), PromptButtons::Ok,
                   PromptIcon::None, details.join(u'\n')});
    return changed;
}

void ChannelCsvCommands::exportChannels()
{
    m_view.commitPendingEdits();
    // The order sets the index chooseName returns: 0 for our layout, 1 for the generic one, as
    // ExportType lists them.
    const QString filters =
        filter() + u";;"_s + m_session.settings.text(kChirpFile) + u" (*.csv)"_s;
    const auto choice = ExportFile::chooseName(m_session, m_prompts, filters, u".csv"_s);
    if (!choice)
        return;
    const Configuration &data = m_session.document.data();
    // Ours holds every group in one file; the generic layout holds one group,
    // so each group with channels gets a file of its own.
    std::vector<std::pair<QString, QByteArray>> files;
    if (choice->filter == int(ExportType::Generic)) {
        // chooseName has already added ".csv" when it was missing (matching in any case), so
        // dropping four characters is safe: "radio.CSV" gives "radio", and each file becomes
        // "radio-<band>-<group>.csv".
        const QString base = choice->path.chopped(QStringView(u".csv").size());
        for (int band = 0; band < Model::kBands; ++band) {
            // Groups are numbered from 1 to the band's count; empty groups get no file.
            for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
                if (data.channelCount(band, group) <= 0)
                    continue;
                files.emplace_back(
                    base + u'-' + ChannelCsv::kBands.value(band) + u'-' +
                        ChannelCsv::groupName(band, group) + u".csv"_s,
                    ChannelCsv::exportChannels(data, ChannelCsv::Format::Chirp, {band, group}));
            }
        }
        // With no group holding a channel, nothing is asked or written.
        if (files.empty()) {
            m_prompts.tell(m_session.settings.text(kNoChannels));
            return;
        }
    } else {
        // Our layout puts every group in one file at the chosen path, written in the interface
        // language.
        files.emplace_back(choice->path,
                           ChannelCsv::exportChannels(data, ChannelCsv::Format::Qj, {},
                                                      m_session.settings.language));
    }
    QStringList paths;
    for (const auto &file : files)
        paths << file.first;
    // One question covers every path before anything is written; refusing it writes nothing.
    if (!ExportFile::mayWrite(m_session, m_prompts, paths))
        return;
    QStringList written;
    for (const auto &[path, bytes] : files) {
        // Files are written in order; on a failure the ones already written stay on disk and are
        // named as complete, and the rest are not tried.
        if (const auto failure = SafeFile::write(path, bytes)) {
            QString reason = failure->text();
            if (!written.isEmpty())
                reason +=
                    u"\n"_s + m_session.settings.text(kWrittenBefore).arg(written.join(u", "_s));
            m_prompts.ask({MessageTable::text(Message::FileError, m_session.settings.language),
                           PromptButtons::Ok, PromptIcon::None, reason});
            return;
        }
        written << path;
    }
    // The title follows the chosen type; the details list each path written.
    m_prompts.ask({m_session.settings.text(
                       choice->filter == int(ExportType::Generic) ? kExportedGroups : kExported),
                   PromptButtons::Ok, PromptIcon::None, written.join(u'\n')});
}
