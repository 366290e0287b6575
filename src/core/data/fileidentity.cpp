/*
 * Converts the file identification between its record and its 34-byte form inside a larger buffer,
 * starting at the offset `at`. Texts are copied as raw bytes and numbers as little-endian 16-bit
 * words. The compile-time checks tie FileIdentityLayout's offsets to the field sizes, so a changed
 * size or offset fails the build instead of silently shifting the fields that follow.
 */
#include "core/data/fileidentity.h"

#include "core/data/bytefields.h"

namespace {

// The fields follow one another without a gap.
static_assert(FileIdentityLayout::kModelCode ==
              FileIdentityLayout::kModelText + decltype(FileIdentityRecord::ModelText)::kSize);
// The 7-byte model text at 0 ends at 7, where the model code starts; its 2-byte word ends at 9,
// where the band flag starts.
static_assert(FileIdentityLayout::kBandFlag ==
              FileIdentityLayout::kModelCode + LittleEndian::kWordSize);
static_assert(FileIdentityLayout::kCreationDate ==
              FileIdentityLayout::kBandFlag + LittleEndian::kWordSize);
static_assert(FileIdentityLayout::kSoftwareVersion ==
              FileIdentityLayout::kCreationDate +
                  decltype(FileIdentityRecord::CreationDate)::kSize);
static_assert(FileIdentityLayout::kModelText2 ==
              FileIdentityLayout::kSoftwareVersion +
                  decltype(FileIdentityRecord::SoftwareVersion)::kSize);
static_assert(FileIdentityLayout::kBandFlag2 ==
              FileIdentityLayout::kModelText2 + decltype(FileIdentityRecord::ModelText2)::kSize);
static_assert(FileIdentityLayout::kLetterCode ==
              FileIdentityLayout::kBandFlag2 + LittleEndian::kWordSize);
// The letter code at 32 plus its two bytes gives the record size, 34.
static_assert(FileIdentityLayout::kLetterCode + LittleEndian::kWordSize ==
              FileIdentityLayout::kSize);
} // namespace

void FileIdentityRecord::store(QByteArray &out, qsizetype at) const
{
    using namespace LittleEndian;
    putBytes(out, at + FileIdentityLayout::kModelText, ModelText.raw());
    putI16(out, at + FileIdentityLayout::kModelCode, ModelCode);
    putI16(out, at + FileIdentityLayout::kBandFlag, BandFlag);
    putBytes(out, at + FileIdentityLayout::kCreationDate, CreationDate.raw());
    putBytes(out, at + FileIdentityLayout::kSoftwareVersion, SoftwareVersion.raw());
    putBytes(out, at + FileIdentityLayout::kModelText2, ModelText2.raw());
    putI16(out, at + FileIdentityLayout::kBandFlag2, BandFlag2);
    putI16(out, at + FileIdentityLayout::kLetterCode, LetterCode);
}

FileIdentityRecord FileIdentityRecord::load(QByteArrayView in, qsizetype at)
{
    using namespace LittleEndian;
    FileIdentityRecord r;
    // setRaw keeps the bytes exactly, NULs and padding included, where set would pad with spaces;
    // `in` must hold at least at + 34 bytes for every slice to lie inside it.
    r.ModelText.setRaw(in.sliced(at + FileIdentityLayout::kModelText, r.ModelText.kSize));
    r.ModelCode = getI16(in, at + FileIdentityLayout::kModelCode);
    r.BandFlag = getI16(in, at + FileIdentityLayout::kBandFlag);
    r.CreationDate.setRaw(in.sliced(at + FileIdentityLayout::kCreationDate, r.CreationDate.kSize));
    r.SoftwareVersion.setRaw(
        in.sliced(at + FileIdentityLayout::kSoftwareVersion, r.SoftwareVersion.kSize));
    r.ModelText2.setRaw(in.sliced(at + FileIdentityLayout::kModelText2, r.ModelText2.kSize));
    r.BandFlag2 = getI16(in, at + FileIdentityLayout::kBandFlag2);
    r.LetterCode = getI16(in, at + FileIdentityLayout::kLetterCode);
    return r;
}
