/*
 * Turns a FileError into English text. The program's own refusals have fixed wording, and the
 * System kind defers to SystemError with the stored errno and Windows code.
 */
#include "core/support/fileerror.h"

#include "core/support/systemerror.h"
#include "core/support/windowsnames.h"

#include <QFileInfo>

QString FileError::reason() const
{
    switch (kind) {
    case Kind::NotRegular:
        return QStringLiteral("not a regular file");
    case Kind::LinkNowhere:
        return QStringLiteral("a link to a file that does not exist");
    case Kind::Busy:
        return QStringLiteral("the file is being saved by another program; try again");
    case Kind::ReservedName:
        return WindowsNames::refusal(QFileInfo(path).fileName());
    case Kind::InterruptedSave:
        return QStringLiteral("an interrupted save was found; open it from an account that can "
                              "write the folder");
    case Kind::System:
        // The break falls through to the system's text; a Kind added later without a case also
        // lands there.
        break;
    }
    return SystemError::text(errnoValue, windowsCode);
}

QString FileError::text() const
{
    // This kind puts the path inside the sentence, not in the "path: reason" form.
    if (kind == Kind::InterruptedSave)
        return QStringLiteral("an interrupted save of %1 was found; open it from an account that "
                              "can write the folder")
            .arg(path);
    return path + QStringLiteral(": ") + reason();
}
