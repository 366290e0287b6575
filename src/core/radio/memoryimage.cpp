#include "core/radio/memoryimage.h"

#include "core/data/configuration.h"
#include "core/radio/imagelayout.h"
#include "core/radio/linkimage.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace MemoryImage {

namespace {

using namespace ImageLayout;

// The radio keeps frequencies in 100 Hz steps. The UK group's own plan
// (27.60125 + k x 10 kHz) ends in 250 or 750 Hz: such a frequency is sent 50 Hz
// lower and read back 50 Hz higher. Every other frequency of the group (the
// common 5 kHz plan) goes as it is, so that it reads back unchanged too.
constexpr int kCorrectedGroup = RadioGroups::kCbUk;
constexpr qint64 kCorrectionHz = 50;
constexpr qint64 kCorrectedEnding = 250; // hertz modulo 500
constexpr qint64 kEndingModulus = 500;
constexpr int kFrequencyDigits = 8;

// A one-byte option with the values its list offers.
struct ByteOption
{
    int address;
    qint16 &(*field)(RadioSettings &);
    qint16 lowest;
    qint16 highest;
};

qint16 &word(RadioSettings &s, OptionWord w)
{
    return s.OptionFeatures[w];
}

// Read values outside these ranges are clamped into them, so that no list
// ever has to show a value it does not have.
const std::array<ByteOption, 17> kByteOptions{{
    {9409, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::Mon); }, 0, 32},
    {9410, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::Tot); }, 0, 20},
    {9413, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::PublicRoger); }, 0, 8},
    {9414, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::PublicPower); }, 0, 2},
    {9415, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::BatteryMax); }, 90, 170},
    {9416, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::BatteryMin); }, 90, 170},
    {9417, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::SwrMax); }, 12, 200},
    {9418, [](RadioSettings &s) -> qint16 & { return s.VoxLevel; }, 0, 9},
    {9419, [](RadioSettings &s) -> qint16 & { return s.VoxTime; }, 0, 8},
    {9420, [](RadioSettings &s) -> qint16 & { return s.RxComp; }, 0, 1},
    {9421, [](RadioSettings &s) -> qint16 & { return s.TxGate; }, 0, 1},
    {9422, [](RadioSettings &s) -> qint16 & { return s.MicType; }, 0, 1},
    {9423, [](RadioSettings &s) -> qint16 & { return s.RxNrBypass; }, 0, 5},
    {9424, [](RadioSettings &s) -> qint16 & { return s.TxNrBypass; }, 0, 5},
    {9425, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::FinMode); }, 0, 3},
    {9426, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::FinStep); }, 0, 2},
    {9427, [](RadioSettings &s) -> qint16 & { return word(s, OptionWord::CoarseMode); }, 0, 3},
}};

struct BitOption
{
    int address;
    int bit;
    OptionWord word;
};

const std::array<BitOption, 9> kBitOptions{{
    {kOptionBits, 0, OptionWord::ShowSqlLevel},
    {kOptionBits, 1, OptionWord::ShowVolLevel},
    {kOptionBits, 2, OptionWord::ShowMicLevel},
    {kOptionBits, 3, OptionWord::ExtensionBand},
    {kOptionBits, 4, OptionWord::BeepTone},
    {kOptionBits, 5, OptionWord::Asq},
    {kOptionBits, 6, OptionWord::SwrProtect},
    {kPublicBits, 0, OptionWord::PublicBusy},
    {kPublicBits, 1, OptionWord::PublicHiCut},
}};

// A field packs into a bit field of `width` bits only when it fits; anything
// else is sent as 0, the value every list shows for it.
quint8 bitField(qint16 value, int width, int shift)
{
    const int limit = (1 << width) - 1;
    return value >= 0 && value <= limit ? quint8(value << shift) : quint8(0);
}

qint16 bitsOf(quint8 byte, int width, int shift)
{
    return qint16((byte >> shift) & ((1 << width) - 1));
}

// The low byte of a 16-bit field, as the radio stores one byte per option.
quint8 lowByte(qint16 value)
{
    return quint8(value & 0xFF);
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString hertzText(qint64 hertz)
{
    return QString::number(hertz).rightJustified(kFrequencyDigits, u'0');
}

// The eight-digit text a channel is sent with, or nothing for an erased record.
std::optional<QString> frequencyToSend(const ChannelEntry &entry, bool corrected)
{
    QString text = FixedText<8>::cleanText(entry.Frequency.text());
    if (text.isEmpty() || text == u"FFFFFFFF"_s)
        return std::nullopt;
    text = text.leftJustified(kFrequencyDigits, u'0');
    if (!isDigits(text))
        return std::nullopt;
    if (corrected) {
        // On the eight-digit hertz value, whatever length the text was typed in.
        const qint64 hertz = text.toLongLong();
        if (hertz % kEndingModulus == kCorrectedEnding)
            text = hertzText(hertz - kCorrectionHz);
    }
    return text;
}

void packChannel(const ChannelEntry &entry, int band, int group, LinkImage &image)
{
    const int record = recordAddress(band, group, entry.Number);
    if (record < 0)
        return;
    const auto text = frequencyToSend(entry, band == 0 && group == kCorrectedGroup);
    if (text) {
        // Digits 1-2 (tens and units of MHz) go last: least significant pair first.
        for (int pair = 0; pair < 3; ++pair) {
            const int high = text->at(2 * pair).digitValue();
            const int low = text->at(2 * pair + 1).digitValue();
            image.set(record + 2 - pair, quint8(high << 4 | low));
        }
    } else {
        image.fill(record, record + 2, 0xFF);
    }
    image.set(record + Record::kCtcIndex, lowByte(entry.CtcIndex));
    image.set(record + Record::kDcsIndex, lowByte(entry.DcsIndex));
    image.set(record + Record::kFlags,
              quint8(bitField(entry.Busy, 1, 0) | bitField(entry.HiCut, 1, 1) |
                     bitField(entry.Rep, 2, 2) | bitField(entry.Cdt, 2, 4) |
                     bitField(entry.Public, 1, 7)));
    image.set(record + Record::kRoger, lowByte(entry.Roger));
    image.set(record + Record::kPower, lowByte(entry.Power));

    const int c = entry.Number - 1;
    const int mask = presenceAddress(band, group) + c / 8;
    image.set(mask, quint8(image.at(mask) | (1 << (c % 8))));
}

quint8 groupMask(const OptionWords &words, int band)
{
    quint8 mask = 0;
    for (int g = 1; g <= RadioGroups::groupsOf(band); ++g)
        mask |= bitField(words.GroupValid(band, g), 1, g - 1);
    return mask;
}

void packSettings(const RadioSettings &settings, LinkImage &image)
{
    RadioSettings s = settings; // the option table hands out references
    const OptionWords &words = s.OptionFeatures;
    image.set(kBand, lowByte(s.Band));
    image.set(kCbWorkGroup, lowByte(qint16(words.WorkGroup(0) - 1)));
    image.set(kCbGroupMask, groupMask(words, 0));
    image.set(kHfGroupMask, groupMask(words, 1));
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
            image.set(workChannelAddress(b, g), lowByte(qint16(words.WorkChannel(b, g) - 1)));
    }
    image.set(kOptionBits, 0);
    image.set(kPublicBits, 0);
    for (const BitOption &option : kBitOptions)
        image.set(option.address,
                  quint8(image.at(option.address) | bitField(words[option.word], 1, option.bit)));
    image.set(kUnusedOption, 0);
    for (const ByteOption &option : kByteOptions)
        image.set(option.address, lowByte(option.field(s)));
}

void packToneSets(const RadioSettings &settings, LinkImage &image)
{
    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        const RogerToneSet &tones = settings.toneSet(set);
        const int at = kToneSets + kToneSetSize * (set - 1);
        image.set(at, lowByte(tones.RecycleTimes));
        image.set(at + 1, lowByte(tones.InterTime));
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            image.set(at + 2 + i, lowByte(tones.Tones[size_t(i)].FrequencyCode));
            image.set(at + 16 + i, lowByte(tones.Tones[size_t(i)].LengthCode));
        }
    }
}

// Work group: byte + 1 when that is a carried CB group, otherwise group 1 (as a
// file with no work group gets).
qint16 readWorkGroup(quint8 byte)
{
    const int group = byte + 1;
    return qint16(group <= RadioGroups::kCbGroups ? group : 1);
}

// Work channel: byte + 1 within 1..80; anything beyond, 0xFF above all (what a
// work channel of 0 packs to), is 0: no work channel.
qint16 readWorkChannel(quint8 byte)
{
    const int channel = byte + 1;
    return qint16(channel <= Model::kPositions ? channel : 0);
}

void unpackSettings(const LinkImage &image, RadioSettings &s)
{
    // Band 0 is CB; any other byte is HF, as the band text rule reads it.
    s.Band = image.at(kBand) == 0 ? 0 : 1;
    OptionWords &words = s.OptionFeatures;
    words.WorkGroup(0) = readWorkGroup(image.at(kCbWorkGroup));
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
            words.WorkChannel(b, g) = readWorkChannel(image.at(workChannelAddress(b, g)));
    }
    // The raw masks stay in words 25 and 26; the carried groups' valid flags
    // follow them, the inverse of what a write sends.
    const quint8 cbMask = image.at(kCbGroupMask);
    const quint8 hfMask = image.at(kHfGroupMask);
    words.word(OptionWords::kRadioMaskWord) = cbMask;
    words.word(OptionWords::kRadioMaskWord + 1) = hfMask;
    for (int g = 1; g <= RadioGroups::kCbGroups; ++g)
        words.GroupValid(0, g) = bitsOf(cbMask, 1, g - 1);
    for (int g = 1; g <= RadioGroups::kHfGroups; ++g)
        words.GroupValid(1, g) = bitsOf(hfMask, 1, g - 1);

    for (const BitOption &option : kBitOptions)
        words[option.word] = bitsOf(image.at(option.address), 1, option.bit);
    for (const ByteOption &option : kByteOptions)
        option.field(s) =
            std::clamp<qint16>(image.at(option.address), option.lowest, option.highest);
}

QString twoHexDigits(quint8 byte)
{
    return QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

void unpackChannels(const LinkImage &image, Configuration &config)
{
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g) {
            qint16 &count = config.settings.ChannelCount(b, g);
            count = 0;
            const int mask = presenceAddress(b, g);
            for (int c = 1; c <= RadioGroups::channelsOf(b, g); ++c) {
                if ((image.at(mask + (c - 1) / 8) & (1 << ((c - 1) % 8))) == 0)
                    continue;
                const int record = recordAddress(b, g, c);
                ++count;
                ChannelEntry &entry = config.channels.at(b, count, g);
                entry.InUse = 1;
                entry.Number = qint16(c);
                QString text = twoHexDigits(image.at(record + 2)) +
                               twoHexDigits(image.at(record + 1)) + twoHexDigits(image.at(record)) +
                               u"00"_s;
                if (!isDigits(text)) {
                    // An erased record (FFFFFF00) or one holding hex digits: dropped,
                    // and the next present channel takes the position.
                    --count;
                    continue;
                }
                if (b == 0 && g == kCorrectedGroup &&
                    text.toLongLong() % kEndingModulus == kCorrectedEnding - kCorrectionHz)
                    text = hertzText(text.toLongLong() + kCorrectionHz);
                entry.Frequency.setText(text);
                entry.CtcIndex = image.at(record + Record::kCtcIndex);
                entry.DcsIndex = image.at(record + Record::kDcsIndex);
                const quint8 flags = image.at(record + Record::kFlags);
                entry.Busy = bitsOf(flags, 1, 0);
                entry.HiCut = bitsOf(flags, 1, 1);
                entry.Rep = bitsOf(flags, 2, 2);
                entry.Cdt = bitsOf(flags, 2, 4);
                entry.Public = bitsOf(flags, 1, 7);
                entry.Roger = image.at(record + Record::kRoger);
                entry.Power = image.at(record + Record::kPower);
            }
        }
    }
}

void unpackToneSets(const LinkImage &image, RadioSettings &settings)
{
    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        RogerToneSet &tones = settings.toneSet(set);
        const int at = kToneSets + kToneSetSize * (set - 1);
        tones.RecycleTimes = image.at(at);
        tones.InterTime = image.at(at + 1);
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            tones.Tones[size_t(i)].FrequencyCode = image.at(at + 2 + i);
            tones.Tones[size_t(i)].LengthCode = image.at(at + 16 + i);
        }
    }
}

} // namespace

void PrepareImage(LinkImage &image)
{
    image.fill(0, LinkImage::kSize - 1, 0xFF);
    // Only a channel that is packed may show as present, in either band.
    image.fill(kCbPresence, kHfPresence, 0x00);
    image.fill(kHfPresence, kHfPresenceEnd, 0x00);
}

void Pack(const Configuration &config, LinkImage &image)
{
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g) {
            const int count = config.channelCount(b, g);
            for (int p = 1; p <= count; ++p)
                packChannel(config.channels.at(b, p, g), b, g, image);
        }
    }
    packSettings(config.settings, image);
    packToneSets(config.settings, image);
}

void Unpack(const LinkImage &image, Configuration &config)
{
    unpackSettings(image, config.settings);
    unpackChannels(image, config);
    unpackToneSets(image, config.settings);
}

int CountTonedChannels(const LinkImage &image)
{
    int count = 0;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g) {
            const int mask = presenceAddress(b, g);
            for (int c = 1; c <= RadioGroups::channelsOf(b, g); ++c) {
                if ((image.at(mask + (c - 1) / 8) & (1 << ((c - 1) % 8))) == 0)
                    continue;
                const int type = bitsOf(image.at(recordAddress(b, g, c) + Record::kFlags), 2, 4);
                count += type == 1 || type == 2 ? 1 : 0;
            }
        }
    }
    return count;
}

} // namespace MemoryImage
