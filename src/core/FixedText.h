#pragma once
// Fixed-length text of N characters, as the codeplug records hold names and texts: assigning a
// longer text cuts it, a shorter one is padded with blanks. The zero state is N NULs.
#include <QString>
#include <array>
#include <cstddef>

template <std::size_t N>
struct FixedText
{
    static constexpr std::size_t Size = N;
    std::array<char16_t, N> ch{};

    FixedText() = default;
    FixedText(const QString& s) { assign(s); }
    FixedText& operator=(const QString& s)
    {
        assign(s);
        return *this;
    }

    // Cut to N characters, pad with blanks.
    void assign(const QString& s)
    {
        const std::size_t n = std::min<std::size_t>(N, static_cast<std::size_t>(s.size()));
        for (std::size_t i = 0; i < n; ++i)
            ch[i] = s.at(static_cast<qsizetype>(i)).unicode();
        for (std::size_t i = n; i < N; ++i)
            ch[i] = u' ';
    }
    // All N characters, NULs and padding included.
    QString str() const { return QString(reinterpret_cast<const QChar*>(ch.data()), static_cast<qsizetype>(N)); }
    // All N characters without a copy (for the cleaners and comparisons).
    QStringView view() const { return QStringView(ch.data(), static_cast<qsizetype>(N)); }
    void clear() { ch.fill(0); }
    bool operator==(const FixedText&) const = default;
};
