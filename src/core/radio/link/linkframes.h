#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The bytes on the wire between the program and the radio. Addresses go high
// byte first; a data frame is 'W', address, length N, N bytes, checksum, ACK,
// the same in both directions.
namespace LinkFrames {

constexpr char kStx = 0x02;
constexpr char kAck = 0x06;
constexpr char kData = 'W';
constexpr char kRead = 'R';
constexpr char kIdentification = 'I';

constexpr int kProgrammingReplyLength = 3; // "PW" ACK
constexpr int kIdentificationLength = 16;
constexpr int kAckLength = 1;
constexpr int kFrameOverhead = 6; // 'W', two address bytes, length, checksum, ACK
constexpr int kLengthOffset = 3;
constexpr int kDataOffset = 4;

// The identification reply: 'I', model text (7), one byte, firmware (4), flags, two bytes.
constexpr int kModelOffset = 1;
constexpr int kModelLength = 7;
constexpr int kFirmwareOffset = 9;
constexpr int kFirmwareLength = 4;
constexpr int kFlagsOffset = 13;
constexpr quint8 kCtcssDcsFlag = 0x02;

QByteArray programmingRequest(); // "PROGRAM"
QByteArray programmingAck();     // "PW" ACK
QByteArray identificationRequest();
QByteArray readRequest(int address, int length);
QByteArray endRequest(); // "END"

// The sum of the address bytes, the length and the data, modulo 256.
quint8 checksum(int address, QByteArrayView data);
QByteArray dataFrame(int address, QByteArrayView data);

QByteArray identificationReply(QByteArrayView model, QByteArrayView firmware, quint8 flags);

} // namespace LinkFrames
