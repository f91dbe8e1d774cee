#pragma once
// A text kept in Windows-1250, one byte a character: the long texts of a
// database take half the memory of UTF-16 and are decoded only when shown or
// edited. A text holding a character the code page lacks (typed or pasted in
// the editor) is kept as it is, in UTF-16, so nothing changes quietly; the
// writers refuse it with the name of the character (findUnwritableValue).
#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QString>
#include <QStringView>

class PackedText {
public:
    PackedText() = default;
    PackedText(const QString& text) { assign(text); } // NOLINT: converts like a string
    PackedText& operator=(const QString& text)
    {
        assign(text);
        return *this;
    }
    // A text given by its Windows-1250 bytes (every byte is a character).
    static PackedText fromCp1250(QByteArray bytes);

    QString toString() const;
    operator QString() const { return toString(); } // NOLINT: reads like a string

    bool isEmpty() const { return m_bytes.isEmpty() && m_wide.isEmpty(); }
    // The length in UTF-16 units, as QString::size() of the text.
    qsizetype size() const { return isPacked() ? m_bytes.size() : m_wide.size(); }
    // True when the text is held as Windows-1250 bytes (every text the code
    // page can hold, the empty one included).
    bool isPacked() const { return m_wide.isEmpty(); }
    // The bytes of a packed text (followed by a zero, as a string's are).
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.constData(), m_bytes.size()); }
    // The text of one that is not packed.
    QStringView wide() const { return m_wide; }
    // The length without the blanks that lead and trail (as trimBlanks).
    qsizetype trimmedSize() const;
    // Whether both hold the same data, shared: a copy kept of a text tells
    // whether the text has been replaced since.
    bool sharesDataWith(const PackedText& other) const
    {
        return m_bytes.constData() == other.m_bytes.constData() && m_bytes.size() == other.m_bytes.size()
            && m_wide.constData() == other.m_wide.constData() && m_wide.size() == other.m_wide.size();
    }
    // The text without the white space that leads and trails it.
    QString trimmed() const { return toString().trimmed(); }
    // Whether the text holds needle (case sensitive).
    bool contains(QStringView needle) const;
    // How many times the text holds c.
    qsizetype count(QChar c) const;

    // The bytes to fill in place (the reader reuses their room): the text is
    // packed from then on.
    QByteArray& packedBuffer()
    {
        m_wide = QString();
        return m_bytes;
    }

    friend bool operator==(const PackedText& a, const PackedText& b)
    {
        return a.m_bytes == b.m_bytes && a.m_wide == b.m_wide;
    }
    friend bool operator==(const PackedText& a, const QString& b) { return a.equals(b); }
    // Whether the text is text.
    bool equals(QStringView text) const;

private:
    void assign(QStringView text);

    QByteArray m_bytes; // the text, while the code page holds every character
    QString m_wide;     // the text, when it holds a character the code page lacks
};

QDebug operator<<(QDebug debug, const PackedText& text);
