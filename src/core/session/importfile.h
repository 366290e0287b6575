#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class PromptService;
class Session;

// A file chosen for an import and read within a limit.
struct ImportFile
{
    QString path;
    QByteArray bytes;

    // Asks for the file (starting in the configuration's folder) and reads at
    // most `limit` bytes of it; a file that cannot be read is told ("file
    // error." with the reason) and gives nothing, as does Cancel.
    static std::optional<ImportFile> choose(Session &session, PromptService &prompts,
                                            const QString &filter, qint64 limit);
};
