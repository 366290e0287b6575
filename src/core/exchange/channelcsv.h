#pragma once

#include "core/data/configuration.h"
#include "core/i18n/language.h"
#include "core/i18n/uitext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>
#include <vector>

// Channel lists as CSV, for spreadsheets and other programmers. Two layouts:
//   Qj    - ours: Band, Group, Channel, Frequency, ToneType, CTCSS, DCS, Rep,
//           Public, Busy, HiCut, Roger, Power; any number of groups.
//   Chirp - the generic CSV of the common open-source programmer; one group
//           at a time, so the band and group come from the selection.
// Import validates the whole file before anything is applied: a file with any
// error changes nothing.
namespace ChannelCsv {

enum class Format { Qj, Chirp };

// What an export writes, or which group a chirp file goes to. Empty fields
// mean every band or every group; a chirp file needs both.
struct Selection
{
    std::optional<int> band;  // 0 CB, 1 HF
    std::optional<int> group; // 1..7 (CB), 1..6 (HF)
};

// UTF-8 without a byte-order mark, comma-separated, CRLF line ends. Every
// channel of the radio's groups in the selection, ordered by band, group and
// channel number. A chirp export without both band and group is the heading only.
QByteArray exportChannels(const Configuration &config, Format format, Selection selection,
                          Language language = Language::English);

// What an import did to a group's channels. Every channel the group held
// before or holds afterwards is counted once.
struct GroupTally
{
    int band = 0;
    int group = 0;
    int added = 0;
    int changed = 0;
    int unchanged = 0; // named by the file, and stored as the file has them
    int kept = 0;      // channels the file does not name, kept by a merge
    int removed = 0;

    bool changedChannels() const { return added + changed + removed > 0; }

    friend bool operator==(const GroupTally &, const GroupTally &) = default;
};

struct ImportResult
{
    bool ok = false;
    Configuration config;            // the whole configuration after the import; the base when !ok
    QStringList errors;              // "line N, column C (Heading): reason"
    QStringList notices;             // frequencies snapped, groups switched off, columns ignored
    QStringList warnings;            // unknown columns
    std::vector<GroupTally> tallies; // one per imported group, by band and group
};

// What happens to the channels of an imported group that the file does not name.
enum class Mode {
    Replace, // they are removed: the group holds the file's rows only
    Merge,   // they stay
};

// Our layout names its groups and ignores the selection; the generic one
// goes to the selected group, which it needs.
// Each (band, group) the file names gets the file's rows, in channel number
// order; other groups stay as they are. Columns a file leaves out keep the
// channel's values (a new channel's defaults: everything off, low power).
ImportResult importChannels(const Configuration &base, QByteArrayView bytes, Format format,
                            Selection selection, Language language, Mode mode = Mode::Replace);

// The layout of a file: the generic one when its first heading is Location.
Format layoutOf(QByteArrayView bytes);

// "CB EU: 3 added, 1 changed, 36 left as they were, 0 removed": the channels
// unchanged and those a merge kept are left as they were alike.
QString tallyText(const GroupTally &tally, Language language);

// "Import Channels", the name of an import's undo step.
UiText importActionName();

} // namespace ChannelCsv
