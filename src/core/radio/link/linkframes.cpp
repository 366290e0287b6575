/*
 * Builds the exact bytes of each request the link sends, and of the data frames and identification
 * replies exchanged with the radio. The checksum here is the one ReplyClassifier checks received
 * frames against.
 */
#include "core/radio/link/linkframes.h"

namespace LinkFrames {

namespace {

// High byte first: address 9456 (0x24F0) becomes 0x24, 0xF0.
void appendAddress(QByteArray &frame, int address)
{
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
}

// A text field of exactly `size` bytes, NUL-padded.
QByteArray field(QByteArrayView text, int size)
{
    // Longer text is cut to size and shorter text padded with NULs, so "AB" at size 4 gives A, B,
    // 0, 0.
    QByteArray bytes = text.first(std::min<qsizetype>(text.size(), size)).toByteArray();
    bytes.append(size - bytes.size(), '\0');
    return bytes;
}

} // namespace

QByteArray programmingRequest()
{
    return QByteArrayLiteral("PROGRAM");
}

QByteArray programmingAck()
{
    return QByteArrayLiteral("PW\x06");
}

QByteArray identificationRequest()
{
    return QByteArray(1, kStx);
}

QByteArray readRequest(int address, int length)
{
    QByteArray frame(1, kRead);
    appendAddress(frame, address);
    frame.append(char(length));
    return frame;
}

QByteArray endRequest()
{
    return QByteArrayLiteral("END");
}

quint8 checksum(int address, QByteArrayView data)
{
    // Example: address 0x0010 with data 01 02 gives 0x00 + 0x10 + 2 + 1 + 2 = 0x15.
    unsigned sum =
        unsigned((address >> 8) & 0xFF) + unsigned(address & 0xFF) + unsigned(data.size() & 0xFF);
    for (const char byte : data)
        sum += quint8(byte);
    return quint8(sum & 0xFF);
}

QByteArray dataFrame(int address, QByteArrayView data)
{
    QByteArray frame(1, kData);
    appendAddress(frame, address);
    frame.append(char(data.size()));
    frame.append(data);
    frame.append(char(checksum(address, data)));
    frame.append(kAck);
    return frame;
}

QByteArray identificationReply(QByteArrayView model, QByteArrayView firmware, quint8 flags)
{
    QByteArray reply(1, kIdentification);
    reply += field(model, kModelLength);
    reply.append('\0');
    reply += field(firmware, kFirmwareLength);
    // 1 + 7 + 1 + 4 + 1 + 2 bytes make the 16 of kIdentificationLength.
    reply.append(char(flags));
    reply.append(2, '\0');
    return reply;
}

} // namespace LinkFrames
