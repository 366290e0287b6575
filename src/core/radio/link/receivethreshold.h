#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The receive threshold of the serial line: bytes are collected until at least
// the armed number has arrived, then everything collected is handed over at
// once and collecting starts again.
class ReceiveThreshold
{
public:
    // Also empties what was collected, as each request clears the input buffer.
    void arm(int length);

    std::optional<QByteArray> feed(QByteArrayView bytes);
    void clear() { m_bytes.clear(); }
    qsizetype pending() const { return m_bytes.size(); }

private:
    int m_length = 1;
    QByteArray m_bytes;
};
