#include "core/radio/image/memoryimage.h"

#include "core/data/configuration.h"
#include "core/radio/image/imagelayout.h"
#include "core/radio/image/linkimage.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace MemoryImage {

namespace {

using Image = ImageLayout;
using Record = ChannelRecordLayout;
using ToneSet = ToneSetRecordLayout;

// The records and blocks fit where the image has them.
static_assert(Record::kCtcIndex == Record::kFrequency + Record::kFrequencyBytes);
static_assert(Record::kPower < Record::kSize);
static_assert(Image::recordAddress(Model::kCbBand, RadioGroups::kCbIn,
                                   RadioGroups::kGroupChannels) +
                  Record::kSize ==
              Image::kHfRecords);
static_assert(Image::recordAddress(Model::kHfBand, RadioGroups::kHfGroups,
                                   RadioGroups::kGroupChannels) +
                  Record::kSize ==
              Image::kBand);
static_assert(ToneSet::kLengthCodes == ToneSet::kFrequencyCodes + RogerToneSet::kTones);
static_assert(ToneSet::kLengthCodes + RogerToneSet::kTones <= ToneSet::kSize);
static_assert(Image::toneSetAddress(RadioSettings::kToneSetCount + 1) == Image::kOptionBits);

// The radio keeps frequencies in 100 Hz steps. The UK group's own plan
// (27.60125 + k x 10 kHz) ends in 250 or 750 Hz: such a frequency is sent 50 Hz
// lower and read back 50 Hz higher. Every other frequency of the group (the
// common 5 kHz plan) goes as it is, so that it reads back unchanged too.
constexpr int kCorrectedGroup = RadioGroups::kCbUk;
constexpr qint64 kCorrectionHz = 50;
constexpr qint64 kCorrectedEnding = 250; // hertz modulo 500
constexpr qint64 kEndingModulus = 500;
constexpr int kFrequencyDigits = 8;

// A one-byte option; a value read outside the field's limits is clamped
// into them, so that no list ever has to show a value it does not have.
struct ByteOption
{
    int address;
    RadioLimits::Field field;
};

const std::array<ByteOption, 17> kByteOptions{{
    {Image::kMon, RadioLimits::Field::Mon},
    {Image::kTot, RadioLimits::Field::Tot},
    {Image::kPublicRoger, RadioLimits::Field::PublicRoger},
    {Image::kPublicPower, RadioLimits::Field::PublicPower},
    {Image::kBatteryMax, RadioLimits::Field::BatteryMax},
    {Image::kBatteryMin, RadioLimits::Field::BatteryMin},
    {Image::kSwrMax, RadioLimits::Field::SwrMax},
    {Image::kVoxLevel, RadioLimits::Field::VoxLevel},
    {Image::kVoxTime, RadioLimits::Field::VoxTime},
    {Image::kRxComp, RadioLimits::Field::RxComp},
    {Image::kTxGate, RadioLimits::Field::TxGate},
    {Image::kMicType, RadioLimits::Field::MicType},
    {Image::kRxNrBypass, RadioLimits::Field::RxNrBypass},
    {Image::kTxNrBypass, RadioLimits::Field::TxNrBypass},
    {Image::kFinMode, RadioLimits::Field::FinMode},
    {Image::kFinStep, RadioLimits::Field::FinStep},
    {Image::kCoarseMode, RadioLimits::Field::CoarseMode},
}};

struct BitOption
{
    int address;
    int bit;
    OptionWord word;
};

const std::array<BitOption, 9> kBitOptions{{
    {Image::kOptionBits, OptionBitsLayout::kShowSqlLevelBit, OptionWord::ShowSqlLevel},
    {Image::kOptionBits, OptionBitsLayout::kShowVolLevelBit, OptionWord::ShowVolLevel},
    {Image::kOptionBits, OptionBitsLayout::kShowMicLevelBit, OptionWord::ShowMicLevel},
    {Image::kOptionBits, OptionBitsLayout::kExtensionBandBit, OptionWord::ExtensionBand},
    {Image::kOptionBits, OptionBitsLayout::kBeepToneBit, OptionWord::BeepTone},
    {Image::kOptionBits, OptionBitsLayout::kAsqBit, OptionWord::Asq},
    {Image::kOptionBits, OptionBitsLayout::kSwrProtectBit, OptionWord::SwrProtect},
    {Image::kPublicBits, PublicBitsLayout::kBusyBit, OptionWord::PublicBusy},
    {Image::kPublicBits, PublicBitsLayout::kHiCutBit, OptionWord::PublicHiCut},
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
    const int record = Image::recordAddress(band, group, entry.Number);
    if (record < 0)
        return;
    const int frequency = record + Record::kFrequency;
    const auto text = frequencyToSend(entry, band == 0 && group == kCorrectedGroup);
    if (text) {
        // Digits 1-2 (tens and units of MHz) go last: least significant pair first.
        for (int pair = 0; pair < Record::kFrequencyBytes; ++pair) {
            const int high = text->at(2 * pair).digitValue();
            const int low = text->at(2 * pair + 1).digitValue();
            image.set(frequency + Record::kFrequencyBytes - 1 - pair, quint8(high << 4 | low));
        }
    } else {
        image.fill(frequency, frequency + Record::kFrequencyBytes - 1, 0xFF);
    }
    image.set(record + Record::kCtcIndex, lowByte(entry.CtcIndex));
    image.set(record + Record::kDcsIndex, lowByte(entry.DcsIndex));
    image.set(record + Record::kFlags,
              quint8(bitField(entry.Busy, 1, Record::kBusyBit) |
                     bitField(entry.HiCut, 1, Record::kHiCutBit) |
                     bitField(entry.Rep, Record::kRepWidth, Record::kRepBit) |
                     bitField(entry.Cdt, Record::kCdtWidth, Record::kCdtBit) |
                     bitField(entry.Public, 1, Record::kPublicBit)));
    image.set(record + Record::kRoger, lowByte(entry.Roger));
    image.set(record + Record::kPower, lowByte(entry.Power));

    const int mask = Image::presenceByte(band, group, entry.Number);
    image.set(mask, quint8(image.at(mask) | 1 << Image::presenceBit(entry.Number)));
}

quint8 groupMask(const OptionWords &words, int band)
{
    quint8 mask = 0;
    for (int g = 1; g <= RadioGroups::groupsOf(band); ++g)
        mask |= bitField(words.GroupValid(band, g), 1, Image::groupBit(g));
    return mask;
}

void packSettings(const RadioSettings &s, LinkImage &image)
{
    const OptionWords &words = s.OptionFeatures;
    image.set(Image::kBand, lowByte(s.Band));
    image.set(Image::kCbWorkGroup, lowByte(qint16(words.WorkGroup(0) - 1)));
    image.set(Image::kCbGroupMask, groupMask(words, 0));
    image.set(Image::kHfGroupMask, groupMask(words, 1));
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
            image.set(Image::workChannelAddress(b, g),
                      lowByte(qint16(words.WorkChannel(b, g) - 1)));
    }
    image.set(Image::kOptionBits, 0);
    image.set(Image::kPublicBits, 0);
    for (const BitOption &option : kBitOptions)
        image.set(option.address,
                  quint8(image.at(option.address) | bitField(words[option.word], 1, option.bit)));
    image.set(Image::kUnusedOption, 0);
    for (const ByteOption &option : kByteOptions)
        image.set(option.address, lowByte(RadioLimits::valueOf(s, option.field)));
}

void packToneSets(const RadioSettings &settings, LinkImage &image)
{
    for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
        const RogerToneSet &tones = settings.toneSet(set);
        const int at = Image::toneSetAddress(set);
        image.set(at + ToneSet::kRecycleTimes, lowByte(tones.RecycleTimes));
        image.set(at + ToneSet::kInterTime, lowByte(tones.InterTime));
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            image.set(at + ToneSet::kFrequencyCodes + i,
                      lowByte(tones.Tones[size_t(i)].FrequencyCode));
            image.set(at + ToneSet::kLengthCodes + i, lowByte(tones.Tones[size_t(i)].LengthCode));
        }
    }
}

// Work group: byte + 1 when that is a carried CB group, otherwise group 1 (as a
// file with no work group gets).
qint16 readWorkGroup(quint8 byte)
{
    const int group = byte + 1;
    return qint16(RadioLimits::valuesOf(RadioLimits::Field::WorkGroup, Model::kCbBand).holds(group)
                      ? group
                      : 1);
}

// Work channel: byte + 1 within 1..80; anything beyond, 0xFF above all (what a
// work channel of 0 packs to), is 0: no work channel.
qint16 readWorkChannel(quint8 byte)
{
    const int channel = byte + 1;
    return qint16(RadioLimits::of(RadioLimits::Field::WorkChannel).values.holds(channel) ? channel
                                                                                         : 0);
}

void unpackSettings(const LinkImage &image, RadioSettings &s)
{
    // Band 0 is CB; any other byte is HF, as the band text rule reads it.
    s.Band = image.at(Image::kBand) == 0 ? 0 : 1;
    OptionWords &words = s.OptionFeatures;
    words.WorkGroup(0) = readWorkGroup(image.at(Image::kCbWorkGroup));
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= RadioGroups::groupsOf(b); ++g)
            words.WorkChannel(b, g) = readWorkChannel(image.at(Image::workChannelAddress(b, g)));
    }
    // The raw masks stay in words 25 and 26; the carried groups' valid flags
    // follow them, the inverse of what a write sends.
    const quint8 cbMask = image.at(Image::kCbGroupMask);
    const quint8 hfMask = image.at(Image::kHfGroupMask);
    words.word(OptionWords::kRadioMaskWord) = cbMask;
    words.word(OptionWords::kRadioMaskWord + 1) = hfMask;
    for (int g = 1; g <= RadioGroups::kCbGroups; ++g)
        words.GroupValid(0, g) = bitsOf(cbMask, 1, Image::groupBit(g));
    for (int g = 1; g <= RadioGroups::kHfGroups; ++g)
        words.GroupValid(1, g) = bitsOf(hfMask, 1, Image::groupBit(g));

    for (const BitOption &option : kBitOptions)
        words[option.word] = bitsOf(image.at(option.address), 1, option.bit);
    for (const ByteOption &option : kByteOptions) {
        const RadioLimits::Values values = RadioLimits::of(option.field).values;
        RadioLimits::valueOf(s, option.field) =
            qint16(std::clamp<int>(image.at(option.address), values.lowest, values.highest));
    }
}

bool isPresent(const LinkImage &image, int band, int group, int channel)
{
    return bitsOf(image.at(Image::presenceByte(band, group, channel)), 1,
                  Image::presenceBit(channel)) == 1;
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
            for (int c = 1; c <= RadioGroups::channelsOf(b, g); ++c) {
                if (!isPresent(image, b, g, c))
                    continue;
                const int record = Image::recordAddress(b, g, c);
                ++count;
                ChannelEntry &entry = config.channels.at(b, count, g);
                entry.InUse = 1;
                entry.Number = qint16(c);
                QString text;
                for (int i = Record::kFrequencyBytes - 1; i >= 0; --i)
                    text += twoHexDigits(image.at(record + Record::kFrequency + i));
                text += u"00"_s;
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
                entry.Busy = bitsOf(flags, 1, Record::kBusyBit);
                entry.HiCut = bitsOf(flags, 1, Record::kHiCutBit);
                entry.Rep = bitsOf(flags, Record::kRepWidth, Record::kRepBit);
                entry.Cdt = bitsOf(flags, Record::kCdtWidth, Record::kCdtBit);
                entry.Public = bitsOf(flags, 1, Record::kPublicBit);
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
        const int at = Image::toneSetAddress(set);
        tones.RecycleTimes = image.at(at + ToneSet::kRecycleTimes);
        tones.InterTime = image.at(at + ToneSet::kInterTime);
        for (int i = 0; i < RogerToneSet::kTones; ++i) {
            tones.Tones[size_t(i)].FrequencyCode = image.at(at + ToneSet::kFrequencyCodes + i);
            tones.Tones[size_t(i)].LengthCode = image.at(at + ToneSet::kLengthCodes + i);
        }
    }
}

} // namespace

void PrepareImage(LinkImage &image)
{
    image.fill(0, LinkImage::kSize - 1, 0xFF);
    // Only a channel that is packed may show as present, in either band.
    image.fill(Image::kCbPresence, Image::kHfPresence, 0x00);
    image.fill(Image::kHfPresence, Image::kHfPresenceEnd, 0x00);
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
            for (int c = 1; c <= RadioGroups::channelsOf(b, g); ++c) {
                if (!isPresent(image, b, g, c))
                    continue;
                const quint8 flags = image.at(Image::recordAddress(b, g, c) + Record::kFlags);
                const int type = bitsOf(flags, Record::kCdtWidth, Record::kCdtBit);
                count += type == 1 || type == 2 ? 1 : 0;
            }
        }
    }
    return count;
}

} // namespace MemoryImage
