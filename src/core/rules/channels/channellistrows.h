#pragma once

#include "core/i18n/language.h"
#include "core/rules/channels/channeldetails.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct ChannelEntry;
struct Configuration;
struct RadioSettings;

// The channel list: one row per channel slot of the radio's groups of a band,
// its cell texts, and the clipboard text of rows (tab-separated with a heading
// line, so a spreadsheet takes them) read back into checked rows.
namespace ChannelListRows {

enum class Column {
    Group,
    Channel,
    Frequency,
    ToneType,
    Ctcss,
    Dcs,
    Rep,
    Public,
    Busy,
    HiCut,
    Roger,
    Power
};
inline constexpr std::array kColumns{Column::Group,    Column::Channel, Column::Frequency,
                                     Column::ToneType, Column::Ctcss,   Column::Dcs,
                                     Column::Rep,      Column::Public,  Column::Busy,
                                     Column::HiCut,    Column::Roger,   Column::Power};
inline constexpr int kColumnCount = int(kColumns.size());

QString heading(Column column, Language language);
// The channel setting a column shows; none for Group, CH and Frequency.
std::optional<ChannelDetails::Field> fieldOf(Column column);

// A channel number of one group; it holds a channel or is empty.
struct Slot
{
    int band = 0;
    int group = 1;
    int number = 1;

    friend bool operator==(const Slot &, const Slot &) = default;
};

// Every slot of the radio's groups of the band (CB EU..IN, 80 in DE and 40
// elsewhere; HF A..F with 40), by group then number; `onlyGroup` 1.. keeps one group.
std::vector<Slot> slotsOf(int band, int onlyGroup = 0);

// The slot's channel; nullptr for an empty slot.
const ChannelEntry *channelAt(const Configuration &config, const Slot &slot);

// The frequency as the channel grid shows it ("27.06500"); a stored text that
// is not a number is shown as it is, so that it can be seen and replaced.
QString frequencyText(const ChannelEntry &entry);

// A cell's text; "" for every cell of an empty slot but Group and CH.
QString cellText(const Configuration &config, const Slot &slot, Column column, Language language);

// Whether the cell takes an edit: the frequency always; the settings of a
// used slot only, the CTCSS tone and DCS code only with their tone type, BUSY
// and HI-CUT only while Public is OFF (as in the channel window's panel).
bool isEditable(const Configuration &config, const Slot &slot, Column column);

// The selected rows as a heading line and one tab-separated line per slot.
QString clipboardText(const Configuration &config, const std::vector<Slot> &rows,
                      Language language);

// The list position of a setting's text, matched in either language without
// regard to case; none when the field's list lacks it.
std::optional<int> choicePosition(ChannelDetails::Field field, QStringView text,
                                  const RadioSettings &settings, Language shown);

// One checked row of a paste: the frequency entry to store ("" empties the
// slot) and, per setting, the list position to store (none keeps the
// channel's value, or the default of a new channel).
struct PastedRow
{
    Slot slot;
    QString frequency;
    std::array<std::optional<int>, ChannelDetails::kFields.size()> positions{};
};

struct Paste
{
    std::vector<PastedRow> rows;
    // Every fault found, each naming its row and column; "" when every row may be stored.
    QString error;
};

// Reads clipboard rows (ours, or the same columns from a spreadsheet, with or
// without the heading line) for the consecutive slots of `first`'s group from
// `first` on. The Group and CH cells are not used: rows go where they are pasted.
Paste parsePaste(const QString &text, const Configuration &config, const Slot &first,
                 Language language);

} // namespace ChannelListRows
