#pragma once
// Windows-1250 (Central European) code page, the encoding of every data file.
// The table is exact: each of the 256 byte values decodes to one character and
// encodes back to the same byte. The five bytes without a character in the code
// page (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 controls of equal value.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The character of one byte.
char16_t cp1250ToUnicode(unsigned char byte);
// The byte of one character; false when the code page has no such character.
bool unicodeToCp1250(char16_t ch, unsigned char& byte);

QString decodeCp1250(QByteArrayView bytes);
// Decodes into dst, which has room for bytes.size() characters.
void decodeCp1250Into(char16_t* dst, QByteArrayView bytes);
// The position of the first character the code page lacks, -1 when every
// character has its byte.
qsizetype firstUnencodableCp1250(QStringView text);

// The character at position at of text as one code point: a surrogate pair
// is one character, wherever in it at points.
char32_t codePointAt(QStringView text, qsizetype at);
// A character the code page lacks as the refusals of the writers name it,
// with its code point: znak „李“ (U+674E), který kódování Windows-1250 nezná
QString unencodableCharacterText(char32_t character);

// Characters the code page lacks become '?'; callers that write files check
// with firstUnencodableCp1250 first.
QByteArray encodeCp1250(QStringView text);
// Appends the encoded text to out (no reallocation churn when out has room).
void appendCp1250(QByteArray& out, QStringView text);
// Encodes into out, which has room for text.size() bytes. False when a
// character the code page lacks was written as '?'.
bool encodeCp1250Into(char* out, QStringView text);
