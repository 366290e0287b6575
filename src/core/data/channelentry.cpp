/*
 * Converts a ChannelEntry to and from its 30-byte little-endian form in the channel file. store
 * writes each 16-bit field and the frequency's eight characters at their layout offsets. load
 * reads the same offsets back into a fresh entry. The static asserts tie each offset to the size
 * of the field before it, so the layout and the field sizes cannot drift apart.
 */
#include "core/data/channelentry.h"

#include "core/data/bytefields.h"

namespace {

// The fields follow one another without a gap.
static_assert(ChannelEntryLayout::kInUse == ChannelEntryLayout::kNumber + LittleEndian::kWordSize);
static_assert(ChannelEntryLayout::kFrequency ==
              ChannelEntryLayout::kInUse + LittleEndian::kWordSize);
// The frequency is a text field, so the next offset adds its byte size rather than a word. With
// kFrequency 4 and kCtcIndex 12, this holds only if that size is 8.
static_assert(ChannelEntryLayout::kCtcIndex ==
              ChannelEntryLayout::kFrequency + decltype(ChannelEntry::Frequency)::kSize);
static_assert(ChannelEntryLayout::kDcsIndex ==
                  ChannelEntryLayout::kCtcIndex + LittleEndian::kWordSize &&
              ChannelEntryLayout::kBusy ==
                  ChannelEntryLayout::kDcsIndex + LittleEndian::kWordSize &&
              ChannelEntryLayout::kHiCut == ChannelEntryLayout::kBusy + LittleEndian::kWordSize &&
              ChannelEntryLayout::kRep == ChannelEntryLayout::kHiCut + LittleEndian::kWordSize &&
              ChannelEntryLayout::kCdt == ChannelEntryLayout::kRep + LittleEndian::kWordSize &&
              ChannelEntryLayout::kPublic == ChannelEntryLayout::kCdt + LittleEndian::kWordSize &&
              ChannelEntryLayout::kRoger == ChannelEntryLayout::kPublic + LittleEndian::kWordSize &&
              ChannelEntryLayout::kPower == ChannelEntryLayout::kRoger + LittleEndian::kWordSize);
// The last word ends exactly at the record size (28 + 2 = 30), so no byte of the record is left
// unwritten.
static_assert(ChannelEntryLayout::kPower + LittleEndian::kWordSize == ChannelEntryLayout::kSize);
} // namespace

void ChannelEntry::store(QByteArray &out, qsizetype at) const
{
    // Checked only in debug builds. In a release build the caller alone guarantees the buffer
    // size.
    Q_ASSERT(out.size() >= at + kFileSize);
    using namespace LittleEndian;
    putI16(out, at + ChannelEntryLayout::kNumber, Number);
    putI16(out, at + ChannelEntryLayout::kInUse, InUse);
    // The frequency's raw bytes are copied as they are, padding included, so "270650  " keeps its
    // two spaces.
    putBytes(out, at + ChannelEntryLayout::kFrequency, Frequency.raw());
    putI16(out, at + ChannelEntryLayout::kCtcIndex, CtcIndex);
    putI16(out, at + ChannelEntryLayout::kDcsIndex, DcsIndex);
    putI16(out, at + ChannelEntryLayout::kBusy, Busy);
    putI16(out, at + ChannelEntryLayout::kHiCut, HiCut);
    putI16(out, at + ChannelEntryLayout::kRep, Rep);
    putI16(out, at + ChannelEntryLayout::kCdt, Cdt);
    putI16(out, at + ChannelEntryLayout::kPublic, Public);
    putI16(out, at + ChannelEntryLayout::kRoger, Roger);
    putI16(out, at + ChannelEntryLayout::kPower, Power);
}

ChannelEntry ChannelEntry::load(QByteArrayView in, qsizetype at)
{
    Q_ASSERT(in.size() >= at + kFileSize);
    using namespace LittleEndian;
    ChannelEntry e;
    e.Number = getI16(in, at + ChannelEntryLayout::kNumber);
    e.InUse = getI16(in, at + ChannelEntryLayout::kInUse);
    // sliced takes exactly the frequency's byte size from offset 4 of the record, the same span
    // that store writes.
    e.Frequency.setRaw(in.sliced(at + ChannelEntryLayout::kFrequency, e.Frequency.kSize));
    e.CtcIndex = getI16(in, at + ChannelEntryLayout::kCtcIndex);
    e.DcsIndex = getI16(in, at + ChannelEntryLayout::kDcsIndex);
    e.Busy = getI16(in, at + ChannelEntryLayout::kBusy);
    e.HiCut = getI16(in, at + ChannelEntryLayout::kHiCut);
    e.Rep = getI16(in, at + ChannelEntryLayout::kRep);
    e.Cdt = getI16(in, at + ChannelEntryLayout::kCdt);
    e.Public = getI16(in, at + ChannelEntryLayout::kPublic);
    e.Roger = getI16(in, at + ChannelEntryLayout::kRoger);
    e.Power = getI16(in, at + ChannelEntryLayout::kPower);
    // No field is range-checked here: any 16-bit value comes back exactly as stored.
    return e;
}
