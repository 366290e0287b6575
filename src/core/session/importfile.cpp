/*
 * Asks for a file to import, starting in the folder of the configuration held, and reads it
 * through SafeFile up to the given limit; a failed read is shown as a file error with its reason
 * and gives nothing, as does Cancel.
 */
#include "core/session/importfile.h"

#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

#include <QFileInfo>

std::optional<ImportFile> ImportFile::choose(Session &session, PromptService &prompts,
                                             const QString &filter, qint64 limit)
{
    const auto path = prompts.chooseFile(
        {FileRequest::Kind::Open, filter, QFileInfo(session.document.path()).absolutePath()});
    if (!path)
        return std::nullopt;
    // SafeFile reads at most limit bytes, so callers pass one more than their own maximum to see
    // an over-long file.
    const SafeFile::ReadResult file = SafeFile::read(*path, limit);
    if (!file.ok()) {
        prompts.ask({MessageTable::text(Message::FileError, session.settings.language),
                     PromptButtons::Ok, PromptIcon::None, file.error->text()});
        return std::nullopt;
    }
    return ImportFile{*path, file.bytes};
}
