#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>
#include <cstring>

// Little-endian fields at fixed offsets of a file record. Callers check the
// record's size before reading; these helpers only do the byte work.
namespace LittleEndian {

constexpr qsizetype kWordSize = sizeof(qint16);    // a 16-bit field
constexpr qsizetype kDoubleSize = sizeof(quint64); // an IEEE double

inline void putI16(QByteArray &out, qsizetype at, qint16 value)
{
    qToLittleEndian<qint16>(value, out.data() + at);
}

inline qint16 getI16(QByteArrayView in, qsizetype at)
{
    return qFromLittleEndian<qint16>(in.data() + at);
}

inline void putF64(QByteArray &out, qsizetype at, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, out.data() + at);
}

inline double getF64(QByteArrayView in, qsizetype at)
{
    const quint64 bits = qFromLittleEndian<quint64>(in.data() + at);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void putBytes(QByteArray &out, qsizetype at, QByteArrayView bytes)
{
    std::memcpy(out.data() + at, bytes.data(), size_t(bytes.size()));
}

} // namespace LittleEndian
