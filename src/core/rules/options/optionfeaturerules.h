#pragma once

#include "core/i18n/language.h"
#include "core/rules/options/optioncontrol.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct RadioSettings;

// What the option features window shows and stores, without the window: the
// entries of its lists, how a stored value is shown, and which field a control
// writes.
namespace OptionFeatureRules {

// The lists, top to bottom: left column, then right column.
const std::vector<OptionControl> &lists();
// The check boxes, top to bottom.
const std::vector<OptionControl> &checkBoxes();

// The roger-beep list offers the tone sets usable in `settings`.
QStringList listEntries(OptionControl list, Language language, const RadioSettings &settings);

// The stored value of the control's field; nothing for an id without a field.
std::optional<qint16> storedValue(const RadioSettings &settings, int id);

// The list entry that shows `stored`: the entry of that number; -1 for a value
// the list has no entry for (the window then shows it in brackets).
int listIndexFor(qint16 stored, int entryCount);
// The same for any list: the roger-beep list shows a set by its number.
int listIndexFor(OptionControl list, qint16 stored, int entryCount, const RadioSettings &settings);
// The value a list's entry stores: its position, or the roger-beep set shown
// there (-1 for a position the list lacks).
int listValueAt(OptionControl list, int position, const RadioSettings &settings);

// A check box shows 0 and 1 as they are; any other value shows unchecked,
// except on SWR Protect, where it shows checked.
bool shownChecked(OptionControl checkBox, qint16 stored);

// A setting as the window shows it: its caption (the public settings and the
// entry boxes named with their frame), the stored value and the value's text.
struct ShownSetting
{
    QString caption;
    qint16 stored = 0;
    QString text;
};
// Every setting of the window: the lists, the check boxes, then the SWR and
// battery boxes. A value a list lacks, or a check box other than 0 and 1, is
// given as it is in brackets ("(7)"), so that no text hides what is stored.
std::vector<ShownSetting> shownSettings(const RadioSettings &settings, Language language);

// Writes `value` into the field of control `id` and nothing else. An id
// without a field changes nothing.
void store(RadioSettings &settings, int id, int value);

} // namespace OptionFeatureRules
