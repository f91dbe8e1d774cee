/*
 * Keeps one text in either of two stores: bytes while Windows-1250 has every character, UTF-16
 * otherwise. Assigning fills one store and clears the other, and an empty wide store is what marks
 * the text as packed. The queries work on whichever store is in use, so searching or comparing a
 * packed text does not decode it into a string first.
 */
#include "common/packedtext.h"

#include <QByteArrayMatcher>

#include "common/cp1250.h"
#include "common/textutil.h"

PackedText PackedText::fromCp1250(QByteArray bytes)
{
    PackedText text;
    text.m_bytes = std::move(bytes);
    return text;
}

void PackedText::assign(QStringView text)
{
    if (text.isEmpty()) {
        m_bytes = QByteArray();
        m_wide = QString();
        return;
    }
    // Encoded in one pass; a character the code page lacks keeps the text
    // as it is.
    if (!m_bytes.isDetached() || m_bytes.capacity() < text.size())
        m_bytes = QByteArray(text.size(), Qt::Uninitialized);
    else
        m_bytes.resize(text.size());
    if (encodeCp1250Into(m_bytes.data(), text)) {
        m_wide = QString();
        return;
    }
    m_wide = text.toString();
    m_bytes = QByteArray();
}

QString PackedText::toString() const
{
    if (!isPacked())
        return m_wide;
    return m_bytes.isEmpty() ? QString() : decodeCp1250(m_bytes);
}

qsizetype PackedText::trimmedSize() const
{
    if (!isPacked())
        return trimBlanks(QStringView(m_wide)).size();
    return trimBlanks(QByteArrayView(m_bytes)).size();
}

qsizetype PackedText::count(QChar c) const
{
    if (!isPacked())
        return m_wide.count(c);
    unsigned char byte = 0;
    return unicodeToCp1250(c.unicode(), byte) ? m_bytes.count(static_cast<char>(byte)) : 0;
}

bool PackedText::contains(QStringView needle) const
{
    if (!isPacked())
        return m_wide.contains(needle);
    if (needle.isEmpty())
        return true;
    // A packed text holds only characters of the code page, so a needle with any other character
    // cannot occur in it.
    if (firstUnencodableCp1250(needle) >= 0)
        return false;
    return m_bytes.contains(encodeCp1250(needle));
}

bool PackedText::equals(QStringView text) const
{
    if (!isPacked())
        return QStringView(m_wide) == text;
    // One byte stands for one UTF-16 unit, so differing sizes settle the answer before any byte is
    // decoded.
    if (m_bytes.size() != text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (cp1250ToUnicode(static_cast<unsigned char>(m_bytes[i])) != text[i].unicode())
            return false;
    return true;
}

QDebug operator<<(QDebug debug, const PackedText& text)
{
    return debug << text.toString();
}
