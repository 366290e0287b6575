#pragma once

class LinkImage;
struct Configuration;

// The conversions between a configuration and the radio's memory image. Only
// what the radio has is carried: CB groups 1..7, HF groups 1..6, the work
// group and channels, the group masks, the options and the eight tone sets.
namespace MemoryImage {

// The state a transfer starts from: every byte erased (0xFF) and every
// channel-presence mask of both bands cleared.
void PrepareImage(LinkImage &image);

// Writes the configuration into a prepared image. A channel whose Number lies
// outside its group is skipped; nothing outside the image is ever written.
void Pack(const Configuration &config, LinkImage &image);

// Fills the configuration from the image: settings, the channels of the
// carried groups and the tone sets. Values that select something are kept in
// the model's ranges (see memoryimage.cpp); everything else is taken as read.
void Unpack(const LinkImage &image, Configuration &config);

// The channels present in the image whose tone type is CTCSS or DCS.
int CountTonedChannels(const LinkImage &image);

} // namespace MemoryImage
