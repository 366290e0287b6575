#include "core/data/channelentry.h"

#include "core/data/bytefields.h"

namespace {
// Offsets of the file form.
enum Offset : qsizetype {
    kNumber = 0,
    kInUse = 2,
    kFrequency = 4,
    kCtcIndex = 12,
    kDcsIndex = 14,
    kBusy = 16,
    kHiCut = 18,
    kRep = 20,
    kCdt = 22,
    kPublic = 24,
    kRoger = 26,
    kPower = 28,
};
} // namespace

void ChannelEntry::store(QByteArray &out, qsizetype at) const
{
    Q_ASSERT(out.size() >= at + kFileSize);
    using namespace LittleEndian;
    putI16(out, at + kNumber, Number);
    putI16(out, at + kInUse, InUse);
    putBytes(out, at + kFrequency, Frequency.raw());
    putI16(out, at + kCtcIndex, CtcIndex);
    putI16(out, at + kDcsIndex, DcsIndex);
    putI16(out, at + kBusy, Busy);
    putI16(out, at + kHiCut, HiCut);
    putI16(out, at + kRep, Rep);
    putI16(out, at + kCdt, Cdt);
    putI16(out, at + kPublic, Public);
    putI16(out, at + kRoger, Roger);
    putI16(out, at + kPower, Power);
}

ChannelEntry ChannelEntry::load(QByteArrayView in, qsizetype at)
{
    Q_ASSERT(in.size() >= at + kFileSize);
    using namespace LittleEndian;
    ChannelEntry e;
    e.Number = getI16(in, at + kNumber);
    e.InUse = getI16(in, at + kInUse);
    e.Frequency.setRaw(in.sliced(at + kFrequency, 8));
    e.CtcIndex = getI16(in, at + kCtcIndex);
    e.DcsIndex = getI16(in, at + kDcsIndex);
    e.Busy = getI16(in, at + kBusy);
    e.HiCut = getI16(in, at + kHiCut);
    e.Rep = getI16(in, at + kRep);
    e.Cdt = getI16(in, at + kCdt);
    e.Public = getI16(in, at + kPublic);
    e.Roger = getI16(in, at + kRoger);
    e.Power = getI16(in, at + kPower);
    return e;
}
