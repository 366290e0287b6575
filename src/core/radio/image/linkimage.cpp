/*
 * Range-checks every copy into and out of the image's fixed 9477-byte buffer. fromBytes() takes
 * only a whole image; the other calls clip or refuse whatever lies outside.
 */
#include "core/radio/image/linkimage.h"

#include <algorithm>
#include <cstring>

std::optional<LinkImage> LinkImage::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() != kSize)
        return std::nullopt;
    LinkImage image;
    std::memcpy(image.m_bytes.data(), bytes.data(), size_t(kSize));
    return image;
}

void LinkImage::fill(int from, int to, quint8 value)
{
    from = std::max(from, 0);
    // The range is clamped into the image. A range wholly outside, or one with from above to,
    // writes nothing.
    to = std::min(to, kSize - 1);
    for (int a = from; a <= to; ++a)
        m_bytes[a] = char(value);
}

QByteArray LinkImage::block(int address, int length) const
{
    if (!contains(address, length))
        return {};
    return m_bytes.mid(address, length);
}

bool LinkImage::setBlock(int address, QByteArrayView data)
{
    // The size is checked against kSize before it is narrowed to int for contains().
    if (data.size() > kSize || !contains(address, int(data.size())))
        return false;
    std::memcpy(m_bytes.data() + address, data.data(), size_t(data.size()));
    return true;
}
