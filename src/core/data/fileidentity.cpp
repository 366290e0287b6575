#include "core/data/fileidentity.h"

#include "core/data/bytefields.h"

namespace {
using L = FileIdentityLayout;
using R = FileIdentityRecord;
constexpr qsizetype kWord = LittleEndian::kWordSize;

// The fields follow one another without a gap.
static_assert(L::kModelCode == L::kModelText + decltype(R::ModelText)::kSize);
static_assert(L::kBandFlag == L::kModelCode + kWord);
static_assert(L::kCreationDate == L::kBandFlag + kWord);
static_assert(L::kSoftwareVersion == L::kCreationDate + decltype(R::CreationDate)::kSize);
static_assert(L::kModelText2 == L::kSoftwareVersion + decltype(R::SoftwareVersion)::kSize);
static_assert(L::kBandFlag2 == L::kModelText2 + decltype(R::ModelText2)::kSize);
static_assert(L::kLetterCode == L::kBandFlag2 + kWord);
static_assert(L::kLetterCode + kWord == L::kSize);
} // namespace

void FileIdentityRecord::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putBytes(out, at + L::kModelText, ModelText.raw());
    putI16(out, at + L::kModelCode, ModelCode);
    putI16(out, at + L::kBandFlag, BandFlag);
    putBytes(out, at + L::kCreationDate, CreationDate.raw());
    putBytes(out, at + L::kSoftwareVersion, SoftwareVersion.raw());
    putBytes(out, at + L::kModelText2, ModelText2.raw());
    putI16(out, at + L::kBandFlag2, BandFlag2);
    putI16(out, at + L::kLetterCode, LetterCode);
}

FileIdentityRecord FileIdentityRecord::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    FileIdentityRecord r;
    r.ModelText.setRaw(in.sliced(at + L::kModelText, r.ModelText.kSize));
    r.ModelCode = getI16(in, at + L::kModelCode);
    r.BandFlag = getI16(in, at + L::kBandFlag);
    r.CreationDate.setRaw(in.sliced(at + L::kCreationDate, r.CreationDate.kSize));
    r.SoftwareVersion.setRaw(in.sliced(at + L::kSoftwareVersion, r.SoftwareVersion.kSize));
    r.ModelText2.setRaw(in.sliced(at + L::kModelText2, r.ModelText2.kSize));
    r.BandFlag2 = getI16(in, at + L::kBandFlag2);
    r.LetterCode = getI16(in, at + L::kLetterCode);
    return r;
}
