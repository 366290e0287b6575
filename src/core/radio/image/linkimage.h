#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The radio's memory as the program sees it: 9477 bytes. A transfer moves
// addresses 0..9471 in 16-byte blocks; the last five bytes never leave the
// program. Every access is range-checked, because addresses come from the
// radio's replies and from image files.
class LinkImage
{
public:
    static constexpr int kSize = 9477;
    static constexpr int kTransferredSize = 9472; // first address a transfer never touches

    LinkImage() : m_bytes(kSize, '\0') {}

    // An image file holds exactly kSize bytes.
    static std::optional<LinkImage> fromBytes(QByteArrayView bytes);

    const QByteArray &bytes() const { return m_bytes; }

    static constexpr bool contains(int address, int length = 1)
    {
        return address >= 0 && length >= 0 && address <= kSize - length;
    }

    // Outside the image a read gives 0xFF, as an erased cell does, and a write
    // does nothing.
    quint8 at(int address) const
    {
        return contains(address) ? quint8(m_bytes[address]) : quint8(0xFF);
    }
    void set(int address, quint8 value)
    {
        if (contains(address))
            m_bytes[address] = char(value);
    }
    void fill(int from, int to, quint8 value);

    QByteArray block(int address, int length) const;
    // False, changing nothing, when the block does not lie inside the image.
    bool setBlock(int address, QByteArrayView data);

    friend bool operator==(const LinkImage &, const LinkImage &) = default;

private:
    QByteArray m_bytes;
};
