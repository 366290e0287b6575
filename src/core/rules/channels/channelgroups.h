#pragma once

#include <QStringList>

struct Configuration;

// Bands, groups and grid rows as the channel window offers them. A group is
// shown with one grid row per channel number; an entry's row is its Number,
// not its position in the group.
namespace ChannelGroups {

// The band selector's entries, the same in both languages; position = band.
QStringList bandList();

// The group selector's entries of a band: the names of the radio's groups, in
// group number order (HF "G" is never offered).
QStringList groupList(int band);

// Grid rows of the group at `groupListPosition` (group number - 1): its channels.
// While no group is selected (position -1), the band's longest group's.
int rowsOf(int band, int groupListPosition);

// The row after `row`, wrapping from the last row to row 1.
int nextRow(int row, int rows);

// Position 1..ChannelCount of the entry numbered `number`; 0 when there is none.
int findPosition(const Configuration &config, int band, int group, int number);

// A channel number from a list text (cut at a NUL, trailing blanks removed);
// 0 when the text is not a number.
int channelNumberOf(const QString &text);
QString channelText(int number);

} // namespace ChannelGroups
