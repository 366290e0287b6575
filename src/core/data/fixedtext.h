#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>

// A text field of exactly N single-byte characters, as the data files hold it.
// Shorter values are padded on the right with spaces, longer ones are cut. A
// fresh field is all NUL bytes, as a zero-filled record is.
template <int N> class FixedText
{
public:
    static constexpr int kSize = N;

    FixedText() { m_bytes.fill('\0'); }
    explicit FixedText(QByteArrayView value) { set(value); }

    void set(QByteArrayView value)
    {
        m_bytes.fill(' ');
        const qsizetype n = std::min<qsizetype>(value.size(), N);
        std::copy_n(value.data(), n, m_bytes.begin());
    }
    void setText(QStringView value) { set(value.toLatin1()); }
    void setRaw(QByteArrayView bytes)
    {
        m_bytes.fill('\0');
        std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), N), m_bytes.begin());
    }

    QByteArray raw() const { return QByteArray(m_bytes.data(), N); }
    // The whole field, padding and NULs included.
    QString text() const { return QString::fromLatin1(m_bytes.data(), N); }
    // Trailing blanks removed, then cut before the first NUL.
    QString cleaned() const { return cleanText(text()); }

    static QString cleanText(QString text)
    {
        while (!text.isEmpty() && text.back() == u' ')
            text.chop(1);
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        return text;
    }

    friend bool operator==(const FixedText &, const FixedText &) = default;

private:
    std::array<char, N> m_bytes{};
};
