#pragma once
// Code-page conversion on iconv. GBK always means code page 936 (iconv's CP936, which keeps 0x80 = euro).
#include <QByteArray>
#include <QString>

namespace platform::cp {

constexpr int Gbk = 936;

// Text to bytes in a Windows code page (936, 950, 1251, 1252, ...). A character that cannot be
// mapped becomes "?" on its own; unmappable, when given, counts such characters.
QByteArray fromUnicode(const QString& text, int codePage, int* unmappable = nullptr);
QByteArray fromUnicode(QStringView text, int codePage, int* unmappable = nullptr);
// Bytes to text; bytes that cannot be decoded give U+FFFD without failing.
QString toUnicode(const QByteArray& bytes, int codePage);
// Number of bytes the text takes in the code page.
int byteLength(const QString& text, int codePage);

} // namespace platform::cp
