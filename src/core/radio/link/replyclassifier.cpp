/*
 * Turns one delivered block of bytes into a Reply by testing in a fixed order: a lone ACK, the
 * programming acknowledgement, a 16-byte identification, and then a data frame for the expected
 * block. Anything else stays Unrecognised with empty fields.
 */
#include "core/radio/link/replyclassifier.h"

#include "core/data/fixedtext.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/link/linkframes.h"

bool RadioIdentification::ctcssDcs() const
{
    return (flags & LinkFrames::kCtcssDcsFlag) != 0;
}

namespace ReplyClassifier {

namespace {

using namespace LinkFrames;

quint8 byteAt(QByteArrayView bytes, qsizetype i)
{
    // The quint8 cast keeps bytes of 0x80 and up from going negative when shifted or compared.
    return quint8(bytes[i]);
}

bool isDataFrame(QByteArrayView bytes, int currentAddress, int blockLength)
{
    // A frame for a block outside the image or past its transferred size is rejected.
    if (!LinkImage::contains(currentAddress, blockLength) ||
        currentAddress + blockLength > LinkImage::kTransferredSize)
        return false;
    if (bytes.size() < kDataOffset || bytes[0] != kData)
        return false;
    const int address = byteAt(bytes, 1) << 8 | byteAt(bytes, 2);
    const int length = byteAt(bytes, kLengthOffset);
    // A 16-byte block must arrive as exactly 22 bytes ending in ACK.
    if (address != currentAddress || length != blockLength ||
        bytes.size() != length + kFrameOverhead || bytes.back() != kAck)
        return false;
    const QByteArrayView data = bytes.sliced(kDataOffset, length);
    return byteAt(bytes, kDataOffset + length) == checksum(address, data);
}

} // namespace

Reply classify(QByteArrayView bytes, int currentAddress, int blockLength)
{
    Reply reply;
    if (bytes.size() == kAckLength && bytes[0] == kAck) {
        reply.kind = Kind::Ack;
    } else if (bytes == programmingAck()) {
        reply.kind = Kind::ProgrammingAck;
    } else if (bytes.size() == kIdentificationLength && bytes[0] == kIdentification) {
        reply.kind = Kind::Identification;
        const auto text = [&](int offset, int length) {
            return QString::fromLatin1(bytes.sliced(offset, length));
        };
        reply.identification.model =
            FixedText<kModelLength>::cleanText(text(kModelOffset, kModelLength));
        // The firmware keeps its four bytes as received; only the model goes through cleanText.
        reply.identification.firmware = text(kFirmwareOffset, kFirmwareLength);
        reply.identification.flags = byteAt(bytes, kFlagsOffset);
    } else if (isDataFrame(bytes, currentAddress, blockLength)) {
        reply.kind = Kind::DataFrame;
        reply.data = bytes.sliced(kDataOffset, blockLength).toByteArray();
    }
    return reply;
}

} // namespace ReplyClassifier
