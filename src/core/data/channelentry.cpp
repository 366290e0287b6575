#include "core/data/channelentry.h"

#include "core/data/bytefields.h"

namespace {
using L = ChannelEntryLayout;
constexpr qsizetype kWord = LittleEndian::kWordSize;

// The fields follow one another without a gap.
static_assert(L::kInUse == L::kNumber + kWord);
static_assert(L::kFrequency == L::kInUse + kWord);
static_assert(L::kCtcIndex == L::kFrequency + decltype(ChannelEntry::Frequency)::kSize);
static_assert(L::kDcsIndex == L::kCtcIndex + kWord && L::kBusy == L::kDcsIndex + kWord &&
              L::kHiCut == L::kBusy + kWord && L::kRep == L::kHiCut + kWord &&
              L::kCdt == L::kRep + kWord && L::kPublic == L::kCdt + kWord &&
              L::kRoger == L::kPublic + kWord && L::kPower == L::kRoger + kWord);
static_assert(L::kPower + kWord == L::kSize);
} // namespace

void ChannelEntry::store(QByteArray &out, qsizetype at) const
{
    Q_ASSERT(out.size() >= at + kFileSize);
    using namespace LittleEndian;
    putI16(out, at + L::kNumber, Number);
    putI16(out, at + L::kInUse, InUse);
    putBytes(out, at + L::kFrequency, Frequency.raw());
    putI16(out, at + L::kCtcIndex, CtcIndex);
    putI16(out, at + L::kDcsIndex, DcsIndex);
    putI16(out, at + L::kBusy, Busy);
    putI16(out, at + L::kHiCut, HiCut);
    putI16(out, at + L::kRep, Rep);
    putI16(out, at + L::kCdt, Cdt);
    putI16(out, at + L::kPublic, Public);
    putI16(out, at + L::kRoger, Roger);
    putI16(out, at + L::kPower, Power);
}

ChannelEntry ChannelEntry::load(QByteArrayView in, qsizetype at)
{
    Q_ASSERT(in.size() >= at + kFileSize);
    using namespace LittleEndian;
    ChannelEntry e;
    e.Number = getI16(in, at + L::kNumber);
    e.InUse = getI16(in, at + L::kInUse);
    e.Frequency.setRaw(in.sliced(at + L::kFrequency, e.Frequency.kSize));
    e.CtcIndex = getI16(in, at + L::kCtcIndex);
    e.DcsIndex = getI16(in, at + L::kDcsIndex);
    e.Busy = getI16(in, at + L::kBusy);
    e.HiCut = getI16(in, at + L::kHiCut);
    e.Rep = getI16(in, at + L::kRep);
    e.Cdt = getI16(in, at + L::kCdt);
    e.Public = getI16(in, at + L::kPublic);
    e.Roger = getI16(in, at + L::kRoger);
    e.Power = getI16(in, at + L::kPower);
    return e;
}
