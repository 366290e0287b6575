/*
 * Chooses and clears the output files of an export. chooseName asks for a name and a file type and
 * adds the suffix; mayWrite checks each path and then asks one overwrite question for all existing
 * ones; choose joins the two for a single file.
 */
#include "core/session/exportfile.h"

#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/safefile.h"

std::optional<QString> ExportFile::choose(Session &session, PromptService &prompts,
                                          const QString &filter, const QString &suffix)
{
    const auto choice = chooseName(session, prompts, filter, suffix);
    if (!choice || !mayWrite(session, prompts, {choice->path}))
        return std::nullopt;
    return choice->path;
}

std::optional<FileChoice> ExportFile::chooseName(Session &session, PromptService &prompts,
                                                 const QString &filters, const QString &suffix)
{
    auto choice = prompts.chooseFileAndFilter(
        {FileRequest::Kind::Save, filters, session.proposedExportPath(suffix)});
    // The suffix is matched in any case: "list.CSV" is kept, "list" becomes "list.csv", and
    // "list.txt" becomes "list.txt.csv".
    if (choice && !choice->path.endsWith(suffix, Qt::CaseInsensitive))
        choice->path.append(suffix);
    return choice;
}

bool ExportFile::mayWrite(Session &session, PromptService &prompts, const QStringList &paths)
{
    const Language language = session.settings.language;
    QStringList existing;
    for (const QString &path : paths) {
        const SafeFile::Output target = SafeFile::resolveOutput(path);
        // The first path that cannot be written is told and ends the check: later paths are not
        // looked at and no overwrite question is asked.
        if (target.error) {
            prompts.ask({MessageTable::text(Message::FileError, language), PromptButtons::Ok,
                         PromptIcon::None, target.error->text()});
            return false;
        }
        if (target.exists)
            existing << u'"' + path + u'"';
    }
    // The dialog does not ask: an existing file is replaced only when the user says so.
    if (existing.isEmpty())
        return true;
    // The names on lines of their own, the question below them.
    const Prompt question{existing.join(u'\n') + u'\n' +
                              MessageTable::text(Message::FileOverwrite, language),
                          PromptButtons::OkCancel,
                          PromptIcon::Question,
                          {}};
    // Anything but OK refuses all the paths together.
    return prompts.ask(question) == PromptAnswer::Ok;
}
