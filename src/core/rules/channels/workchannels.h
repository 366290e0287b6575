#pragma once

#include <QStringList>

struct Configuration;

// Keeps each group's work channel among the group's channels while channels come
// and go. Channel numbers up to 40 form a group's low half, the rest its high
// half. A band or group outside the model counts as an empty group.
namespace WorkChannels {

constexpr int kLowHalfTop = 40;

// The group's channel numbers as decimal texts, lowest number first.
QStringList channelNumberTexts(const Configuration &config, int band, int group);

// Channels of the group numbered 40 or less.
int lowChannelCount(const Configuration &config, int band, int group);

// Channels of the group in the same half as `number`.
int sameHalfCount(const Configuration &config, int band, int group, int number);

// Channels numbered below 40 (not 40 itself) in every valid group the radio has,
// leaving out the one channel `number` of `group`.
int otherLowChannelCount(const Configuration &config, int band, int group, int number);

// The work channel the group should have: `workChannel` while it is one of the
// group's channels, else the first channel (in position order) of the same
// half, else 0.
int workChannelFor(const Configuration &config, int band, int group, int workChannel);

// Corrects the group's work channel.
void correctWorkChannel(Configuration &config, int band, int group);

} // namespace WorkChannels
