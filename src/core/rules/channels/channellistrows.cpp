/*
 * Gives the channel list its cell texts and editability, and writes selected slots as
 * tab-separated clipboard text with a heading line. parsePaste reads such text back for
 * consecutive slots of one group. Each row is checked by the group's frequency plan rules, the
 * settings lists of either language and the radio's channel rules. Faults are gathered per row and
 * column, and any fault rejects the whole paste. Slots are located through
 * ChannelGroups::findPosition, so rows follow channel numbers rather than entry positions.
 */
#include "core/rules/channels/channellistrows.h"

#include "core/data/configuration.h"
#include "core/data/frequencyplan.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/i18n/uitext.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/checks/radiorules.h"
#include "core/support/numbertext.h"
#include "core/support/scriptedprompts.h"

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;
using ChannelDetails::Field;

namespace ChannelListRows {

namespace {

const QChar kTab = u'\t';

// The enum value indexes the text table in reasonText, so both must keep the same order and count.
enum class Reason { NotNumber, OutsidePlan, NotListed, ExtraCell, NoFrequencyColumn, PastLastSlot };

QString reasonText(Reason reason, Language language)
{
    // One text per Reason, in enum order; each %1 and %2 is filled by the caller.
    static const std::array<UiText, 6> texts{{
        QJ_TR("ChannelListRows", "\"%1\" is not a frequency"),
        QJ_TR("ChannelListRows", "%1 MHz is outside the group's frequency plan"),
        QJ_TR("ChannelListRows", "\"%1\" is not in the list"),
        QJ_TR("ChannelListRows", "the list has %1 columns only"),
        QJ_TR("ChannelListRows", "the row has no frequency column"),
        QJ_TR("ChannelListRows", "group %1 ends at channel %2"),
    }};
    return texts[std::size_t(reason)].text(language);
}

QString faultLine(int row, const QString &column, const QString &reason, Language language)
{
    static const UiText text = QJ_TR("ChannelListRows", "Row %1, column %2: %3.");
    // The column and the reason are filled in one arg call, so a '%' inside the column text is not
    // substituted again.
    return text.text(language).arg(row).arg(column, reason);
}

const UiText kNothingPasted = QJ_TR("ChannelListRows", "Nothing was pasted.");
// A message box stays readable: the first faults are listed.
constexpr int kFaultsShown = 20;

// Gives nullptr when the group has no entry with the slot's number, which marks an empty slot.
const ChannelEntry *entryOf(const Configuration &config, const Slot &slot)
{
    const int p = ChannelGroups::findPosition(config, slot.band, slot.group, slot.number);
    return p > 0 ? &config.channels.at(slot.band, p, slot.group) : nullptr;
}

// The display text of a spreadsheet's number: a decimal comma becomes a point.
QString withPoint(QString text)
{
    // The comma is kept when a point is already present, so "27,065" becomes "27.065" but
    // "1.234,5" is left as it is.
    text = text.trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    return text;
}

// The channel a pasted row leaves in its slot: the slot's channel, or a new
// one, with the row's frequency and settings.
ChannelEntry pastedEntry(const Configuration &config, const PastedRow &pasted)
{
    ChannelEntry entry;
    // An existing channel is copied whole, so settings the row leaves out keep their values. A new
    // channel gets only its Number and InUse, with other fields defaulted.
    if (const ChannelEntry *current = entryOf(config, pasted.slot)) {
        entry = *current;
    } else {
        entry.Number = qint16(pasted.slot.number);
        entry.InUse = 1;
    }
    entry.Frequency.setText(FrequencyPlan::FrequencyToStored(pasted.frequency));
    // positions is indexed by Field value, and each list position is mapped to its stored value; a
    // position beyond the list gives 0 through QList::value.
    for (std::size_t f = 0; f < pasted.positions.size(); ++f) {
        if (!pasted.positions[f])
            continue;
        const Field field = ChannelDetails::kFields[f];
        const QList<int> values = ChannelDetails::storedValues(field, config.settings);
        RadioLimits::valueOf(entry, ChannelDetails::radioField(field)) =
            qint16(values.value(*pasted.positions[f]));
    }
    return entry;
}

// The column that shows a field of the radio's limits.
Column columnOf(RadioLimits::Field field)
{
    // Faults on a field that no column shows are reported under the CH column.
    if (field == RadioLimits::Field::Frequency)
        return Column::Frequency;
    for (Column column : kColumns) {
        if (const auto shown = fieldOf(column);
            shown && ChannelDetails::radioField(*shown) == field)
            return column;
    }
    return Column::Channel;
}

} // namespace

QString heading(Column column, Language language)
{
    const auto channelCaption = [language](Entry entry) {
        return ChannelCaptions::text(entry, language);
    };
    switch (column) {
    case Column::Group:
        return QJ_TR("ChannelListRows", "Group").text(language);
    case Column::Channel:
        return QJ_TR("ChannelListRows", "CH").text(language);
    case Column::Frequency:
        return channelCaption(Entry::FrequencyHeading);
    case Column::Roger:
        return QJ_TR("ChannelListRows", "Roger").text(language);
    default:
        break;
    }
    // Only the setting columns reach this point, and fieldOf is non-empty for every one of them.
    return ChannelDetails::label(*fieldOf(column), language);
}

std::optional<Field> fieldOf(Column column)
{
    switch (column) {
    case Column::ToneType:
        return Field::Cdt;
    case Column::Ctcss:
        return Field::CtcIndex;
    case Column::Dcs:
        return Field::DcsIndex;
    case Column::Rep:
        return Field::Rep;
    case Column::Public:
        return Field::Public;
    case Column::Busy:
        return Field::Busy;
    case Column::HiCut:
        return Field::HiCut;
    case Column::Roger:
        return Field::Roger;
    case Column::Power:
        return Field::Power;
    case Column::Group:
    case Column::Channel:
    case Column::Frequency:
        break;
    }
    return std::nullopt;
}

// An invalid band gives no slots, and so does an onlyGroup beyond the band's groups.
std::vector<Slot> slotsOf(int band, int onlyGroup)
{
    std::vector<Slot> all;
    if (!Model::isBand(band))
        return all;
    for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
        if (onlyGroup > 0 && group != onlyGroup)
            continue;
        const int rows = RadioGroups::channelsOf(band, group);
        for (int number = 1; number <= rows; ++number)
            all.push_back({band, group, number});
    }
    return all;
}

const ChannelEntry *channelAt(const Configuration &config, const Slot &slot)
{
    return entryOf(config, slot);
}

QString frequencyText(const ChannelEntry &entry)
{
    const QString text = entry.Frequency.cleaned();
    // A blank text and the all-F text both show as an empty cell.
    if (text.trimmed().isEmpty() || text == u"FFFFFFFF"_s)
        return {};
    // A point is put after the first two digits and the value is printed with five decimals, so
    // "27065000" becomes "27.06500".
    if (NumberText::isNumeric(text)) {
        if (const auto value = NumberText::toDouble(QString(text.left(2) + u'.' + text.mid(2))))
            return NumberText::fixed(*value, 5);
    }
    return text;
}

QString cellText(const Configuration &config, const Slot &slot, Column column, Language language)
{
    // Group and CH are taken from the slot itself, so they show even for an empty slot.
    if (column == Column::Group)
        return Groups::GroupNameOf(slot.band, slot.group);
    if (column == Column::Channel)
        return QString::number(slot.number);
    const ChannelEntry *entry = entryOf(config, slot);
    if (!entry)
        return {};
    if (column == Column::Frequency)
        return frequencyText(*entry);
    // Every column past Frequency has a field, so the dereference holds here.
    const Field field = *fieldOf(column);
    return ChannelDetails::shownText(field, ChannelDetails::value(*entry, field), config.settings,
                                     language);
}

bool isEditable(const Configuration &config, const Slot &slot, Column column)
{
    // The frequency stays editable on an empty slot, because typing one there adds the channel.
    if (column == Column::Frequency)
        return true;
    const ChannelEntry *entry = entryOf(config, slot);
    if (!entry || !fieldOf(column))
        return false;
    // The tone type and Public values are turned into their list positions, which the panel's
    // enablement checks take.
    const int tone = ChannelDetails::shownPosition(Field::Cdt, entry->Cdt, config.settings);
    const int open = ChannelDetails::shownPosition(Field::Public, entry->Public, config.settings);
    switch (column) {
    case Column::Ctcss:
    case Column::Dcs:
        return ChannelDetails::toneRowEnabled(*fieldOf(column), tone);
    case Column::Busy:
    case Column::HiCut:
        return ChannelDetails::ownBusyHiCut(open);
    default:
        return true;
    }
}

// The heading line comes first, then one line per slot in the given order, and the text ends with
// a newline.
QString clipboardText(const Configuration &config, const std::vector<Slot> &rows, Language language)
{
    QStringList lines;
    QStringList cells;
    for (Column column : kColumns)
        cells << heading(column, language);
    lines << cells.join(kTab);
    for (const Slot &slot : rows) {
        cells.clear();
        for (Column column : kColumns)
            cells << cellText(config, slot, column, language);
        lines << cells.join(kTab);
    }
    return lines.join(u'\n') + u'\n';
}

std::optional<int> choicePosition(Field field, QStringView text, const RadioSettings &settings,
                                  Language shown)
{
    const QStringView wanted = text.trimmed();
    // English is tried first, then Chinese, then the shown language, and the first
    // case-insensitive match gives the position.
    for (Language language : {Language::English, Language::Chinese, shown}) {
        const QStringList entries = ChannelDetails::entries(field, settings, language);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (wanted.compare(entries[i], Qt::CaseInsensitive) == 0)
                return int(i);
        }
    }
    // A spreadsheet shows the tone 67.0 as 67: the CTCSS tones also match by value.
    if (field == Field::CtcIndex) {
        // "67" and "67,0" both parse to 67.0 and so match the English entry "67.0"; the values are
        // compared exactly as doubles.
        if (const auto hz = NumberText::toDouble(withPoint(wanted.toString()))) {
            const QStringList &tones = ChannelDetails::entries(field, settings, Language::English);
            for (qsizetype i = 0; i < tones.size(); ++i) {
                if (NumberText::toDouble(tones[i]) == hz)
                    return int(i);
            }
        }
    }
    return std::nullopt;
}

Paste parsePaste(const QString &text, const Configuration &config, const Slot &first,
                 Language language)
{
    Paste paste;
    // Windows line ends are normalised and trailing blank lines dropped. A blank line between rows
    // stays, and it fails as a row without a frequency column.
    QStringList lines = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    const auto frequencyCell = static_cast<qsizetype>(Column::Frequency);
    // Only the first line can be a heading, recognised by its frequency cell matching the
    // Frequency heading in any language.
    if (!lines.isEmpty()) {
        const QStringList cells = lines.front().split(kTab);
        for (Language l : {Language::English, Language::Chinese, language}) {
            if (cells.size() > frequencyCell &&
                cells[frequencyCell].trimmed().compare(heading(Column::Frequency, l),
                                                       Qt::CaseInsensitive) == 0) {
                lines.removeFirst();
                break;
            }
        }
    }

    // Typed frequencies are checked by the rules the channel window uses; the
    // warning they would show becomes the paste's message instead.
    ScriptedPrompts silent;
    // With silent prompts, FormatFrequencyEntry's warning is not shown; a rejected entry only
    // comes back empty.
    const FrequencyPlan::Rules rules(FrequencyPlan::PlanOf(first.band, first.group), silent,
                                     language);
    const int lastSlot = RadioGroups::channelsOf(first.band, first.group);
    // Every fault of every row is told, each naming its row and column.
    QStringList faults;
    // Faults past kFaultsShown are dropped from the list, but since the list is then non-empty the
    // paste is still refused.
    const auto refuse = [&](int row, const QString &column, const QString &reason) {
        if (faults.size() < kFaultsShown)
            faults << faultLine(row, column, reason, language);
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int row = int(i) + 1;
        const QStringList cells = lines[i].split(kTab);
        // Example: pasting 5 rows from slot 38 of a 40-channel group fills 38..40, and row 4 gives
        // the PastLastSlot fault and ends the loop.
        const int number = first.number + int(i);
        if (number > lastSlot) {
            refuse(row, heading(Column::Channel, language),
                   reasonText(Reason::PastLastSlot, language)
                       .arg(Groups::GroupNameOf(first.band, first.group))
                       .arg(lastSlot));
            break; // the rows after it are past the group too
        }
        // The frequency is the third cell, so a row of fewer than three cells cannot be read.
        if (cells.size() <= frequencyCell) {
            refuse(row, heading(Column::Frequency, language),
                   reasonText(Reason::NoFrequencyColumn, language));
            continue;
        }
        // More than twelve cells is refused rather than cut, and the fault names column 13.
        if (cells.size() > kColumnCount) {
            refuse(row, QString::number(kColumnCount + 1),
                   reasonText(Reason::ExtraCell, language).arg(kColumnCount));
            continue;
        }

        PastedRow pasted;
        pasted.slot = {first.band, first.group, number};
        const QString frequency = withPoint(cells[frequencyCell]);
        // A frequency that the rules reject still has its settings checked, so each faulty setting
        // cell is reported too.
        bool settingsRead = !frequency.isEmpty();
        if (!frequency.isEmpty()) {
            pasted.frequency = rules.FormatFrequencyEntry(frequency);
            // Text that parses as a number is reported as outside the plan, and any other text as
            // not a frequency.
            if (pasted.frequency.isEmpty())
                refuse(row, heading(Column::Frequency, language),
                       reasonText(NumberText::toDouble(frequency) ? Reason::OutsidePlan
                                                                  : Reason::NotNumber,
                                  language)
                           .arg(cells[frequencyCell].trimmed()));
        }
        // The Group and CH cells before the frequency are never read.
        for (qsizetype c = frequencyCell + 1; c < cells.size(); ++c) {
            const Column column = kColumns[std::size_t(c)];
            const QString cell = cells[c].trimmed();
            // An empty slot's settings are not read: the row only empties it.
            if (cell.isEmpty() || !settingsRead)
                continue;
            const Field field = *fieldOf(column);
            const auto position = choicePosition(field, cell, config.settings, language);
            if (!position) {
                refuse(row, heading(column, language),
                       reasonText(Reason::NotListed, language).arg(cell));
                continue;
            }
            // A cell left blank keeps positions[field] empty, so pastedEntry keeps the channel's
            // value there.
            pasted.positions[std::size_t(field)] = *position;
        }
        // The radio's rules are checked only for a frequency the rules accepted, on the channel as
        // the paste would leave it.
        if (!pasted.frequency.isEmpty()) {
            // The channel as the paste leaves it keeps the radio's rules.
            for (const RadioRules::Fault &fault :
                 RadioRules::channelFaults(pastedEntry(config, pasted), first.band, first.group, 0))
                refuse(row, heading(columnOf(fault.field), language),
                       RadioRules::reason(fault, config.settings, language));
        }
        // The row is kept even with faults, because the whole list is cleared below whenever any
        // fault was found.
        paste.rows.push_back(std::move(pasted));
    }
    // A paste is all or nothing: a single fault empties rows and returns only the message.
    if (!faults.isEmpty()) {
        paste.rows.clear();
        paste.error = kNothingPasted.text(language) + u'\n' + faults.join(u'\n');
    }
    return paste;
}

} // namespace ChannelListRows
