/*
 * Holds the message-box texts as UiTexts and renders them per language. entry() indexes a fixed
 * table by Message, and completion() picks a transfer's closing message by kind.
 */
#include "core/i18n/messagetable.h"

#include <array>

using namespace Qt::StringLiterals;

namespace MessageTable {

const UiText &entry(Message message)
{
    // Positions follow the Message enum's order, 18 entries for 18 values, since entry() casts the
    // value straight to an index; a new value must go at the same place in both. Each English
    // source, odd spelling and "\r\n" included, is what is passed to Catalogues::translate, so
    // editing one changes what is looked up.
    static const std::array<UiText, 18> table{{
        QJ_TR("MessageTable", "All data will be cleared."),
        QJ_TR("MessageTable", "Data File"),
        QJ_TR("MessageTable", "file error."),
        QJ_TR("MessageTable", "Cannot Open Communication Port."),
        QJ_TR("MessageTable", "Read data from radio.\r\nDo you wish continue?"),
        QJ_TR("MessageTable", "Write data to radio.\r\nDo you wish continue?"),
        QJ_TR("MessageTable", "File has been modify,save it now?"),
        QJ_TR("MessageTable", "file will be Overwrite,Continue?"),
        QJ_TR("MessageTable", "Check Connection. Retry or Cancel?"),
        QJ_TR("MessageTable", "Model type is wrong."),
        QJ_TR("MessageTable", "&OK"),
        QJ_TR("MessageTable", "&Cancel"),
        QJ_TR("MessageTable", "Frequency is out of range."),
        QJ_TR("MessageTable",
              "A stored channel frequency is not a number. The lowest frequency allowed is "
              "shown in its place."),
        QJ_TR("MessageTable",
              "A channel of this group is numbered beyond the group's rows and cannot be shown."),
        QJ_TR("MessageTable",
              "A channel of this group is numbered beyond the group's rows. It and the channels "
              "stored after it are not shown."),
        QJ_TR("MessageTable", "The current channel number of this group is out of range."),
        QJ_TR("MessageTable", "The band stored in the data is not valid."),
    }};
    return table[static_cast<std::size_t>(message)];
}

QString completion(int transferKind, Language language)
{
    // Indexed (kind, language) as the transfer code looks it up.
    static const UiText read = QJ_TR("MessageTable", "Read Data Completed.");
    static const UiText write = QJ_TR("MessageTable", "Write Data Completed.");
    // Any kind but 1 and 2, 0 included, gives the empty string rather than a default message.
    switch (transferKind) {
    case 1:
        return read.text(language);
    case 2:
        return write.text(language);
    default:
        return {};
    }
}

} // namespace MessageTable
