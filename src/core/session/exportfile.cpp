#include "core/session/exportfile.h"

#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

std::optional<QString> ExportFile::choose(Session &session, PromptService &prompts,
                                          const QString &filter, const QString &suffix)
{
    auto path =
        prompts.chooseFile({FileRequest::Kind::Save, filter, session.proposedExportPath(suffix)});
    if (!path)
        return std::nullopt;
    if (!path->endsWith(suffix, Qt::CaseInsensitive))
        path->append(suffix);
    const Language language = session.settings.language;
    const SafeFile::Output target = SafeFile::resolveOutput(*path);
    if (target.error) {
        prompts.ask({MessageTable::text(Message::FileError, language), PromptButtons::Ok,
                     PromptIcon::None, target.error->text()});
        return std::nullopt;
    }
    // The dialog does not ask: an existing file is replaced only when the user says so.
    if (target.exists) {
        const Prompt question{u'"' + *path + u'"' +
                                  MessageTable::text(Message::FileOverwrite, language),
                              PromptButtons::OkCancel,
                              PromptIcon::Question,
                              {}};
        if (prompts.ask(question) != PromptAnswer::Ok)
            return std::nullopt;
    }
    return path;
}
