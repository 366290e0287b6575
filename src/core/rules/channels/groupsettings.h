#pragma once

#include <QStringList>

struct Configuration;

// The settings of a group besides its channels: whether it is valid, and the
// band's work group, which must be one of the band's valid groups.
namespace GroupSettings {

// Whether a group the radio has (CB 1..7, HF 1..6), other than `group`, is valid.
bool otherGroupValid(const Configuration &config, int band, int group);

// The names of the valid groups of the band's group list, in list order.
QStringList workGroupNames(const Configuration &config, int band);

// Keeps the band's work group when it is valid and makes the first valid group
// of the list the work group otherwise. Returns the name to show, "" (and the
// work group unchanged) when no listed group is valid.
QString rebuildWorkGroup(Configuration &config, int band);

enum class GroupValidChange {
    Refused,             // the band's last valid group stays on
    Stored,              // GroupValid stored and the work group rebuilt
    NeedsDefaultChannel, // as Stored; the group was switched on without a low channel
};

// Switches group 1..12 on (1) or off (0).
GroupValidChange setGroupValid(Configuration &config, int band, int group, int value);

// Gives a group switched on without a low channel its channel 1 at the group's
// default frequency, then corrects its work channel.
void addDefaultChannel(Configuration &config, int band, int group);

} // namespace GroupSettings
