/*
 * Collects bytes until the armed length is reached, then hands over everything collected.
 */
#include "core/radio/link/receivethreshold.h"

#include <algorithm>
#include <utility>

void ReceiveThreshold::arm(int length)
{
    // Zero or negative lengths become 1, so any byte completes.
    m_length = std::max(length, 1);
    m_bytes.clear();
}

std::optional<QByteArray> ReceiveThreshold::feed(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    if (m_bytes.size() < m_length)
        return std::nullopt;
    return std::exchange(m_bytes, QByteArray());
}
