#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What the radio said about itself in its last identification reply.
struct RadioIdentification
{
    QString model;    // trailing blanks removed, cut before a NUL
    QString firmware; // four characters, as sent
    quint8 flags = 0;

    bool ctcssDcs() const;

    friend bool operator==(const RadioIdentification &, const RadioIdentification &) = default;
};

// Sorts a block of received bytes into the replies the link understands. The
// block is always taken whole: a reply is recognised only at its exact length.
namespace ReplyClassifier {

enum class Kind { Ack, ProgrammingAck, Identification, DataFrame, Unrecognised };

struct Reply
{
    Kind kind = Kind::Unrecognised;
    RadioIdentification identification; // for Identification
    QByteArray data;                    // for DataFrame: the block's bytes
};

// First match wins, in the order of Kind. A data frame counts only for the
// block at `currentAddress` with `blockLength` bytes, only when that block lies
// inside the transferred part of the image, and only with its checksum and
// trailing ACK right.
Reply classify(QByteArrayView bytes, int currentAddress, int blockLength);

} // namespace ReplyClassifier
