#include "core/data/fileidentity.h"

#include "core/data/bytefields.h"

namespace {
enum Offset : qsizetype {
    kModelText = 0,
    kModelCodeAt = 7,
    kBandFlag = 9,
    kCreationDate = 11,
    kSoftwareVersion = 19,
    kModelText2 = 24,
    kBandFlag2 = 30,
    kLetterCodeAt = 32,
};
} // namespace

void FileIdentityRecord::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putBytes(out, at + kModelText, ModelText.raw());
    putI16(out, at + kModelCodeAt, ModelCode);
    putI16(out, at + kBandFlag, BandFlag);
    putBytes(out, at + kCreationDate, CreationDate.raw());
    putBytes(out, at + kSoftwareVersion, SoftwareVersion.raw());
    putBytes(out, at + kModelText2, ModelText2.raw());
    putI16(out, at + kBandFlag2, BandFlag2);
    putI16(out, at + kLetterCodeAt, LetterCode);
}

FileIdentityRecord FileIdentityRecord::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    FileIdentityRecord r;
    r.ModelText.setRaw(in.sliced(at + kModelText, 7));
    r.ModelCode = getI16(in, at + kModelCodeAt);
    r.BandFlag = getI16(in, at + kBandFlag);
    r.CreationDate.setRaw(in.sliced(at + kCreationDate, 8));
    r.SoftwareVersion.setRaw(in.sliced(at + kSoftwareVersion, 5));
    r.ModelText2.setRaw(in.sliced(at + kModelText2, 6));
    r.BandFlag2 = getI16(in, at + kBandFlag2);
    r.LetterCode = getI16(in, at + kLetterCodeAt);
    return r;
}
