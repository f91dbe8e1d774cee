#pragma once
// Finds a query in texts as the searches compare them: case folded character
// by character (FoldedCopy::fold), without making a folded copy of the text.
// The texts are scanned where they are; eight characters at a time are
// tested for the first and the last character of the folded query (in any
// of the cases that fold to them), and only the places where both fit are
// compared whole.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

#include "common/packedtext.h"

class FoldedMatcher {
public:
    explicit FoldedMatcher(const QString& query);

    // Whether the folded text holds the folded query (an empty query is in
    // every text).
    bool occursIn(QStringView text) const;
    bool occursIn(const QString& text) const { return occursIn(QStringView(text)); }
    // The same for a text kept in Windows-1250: its bytes are scanned as
    // they are, sixteen at a time.
    bool occursIn(const PackedText& text) const
    {
        return text.isPacked() ? occursInBytes(text.bytes()) : occursIn(text.wide());
    }

private:
    bool matchesAt(const char16_t* at) const;
    bool matchesAtBytes(const unsigned char* at) const;
    bool occursInBytes(QByteArrayView bytes) const;

    QString m_folded;
    // The characters that fold to the first and to the last character of the
    // folded query (unused places repeat the first one); when more than fit,
    // every place is compared one by one.
    std::array<char16_t, 4> m_first{};
    std::array<char16_t, 4> m_last{};
    bool m_vector = false;
    // The same for Windows-1250 bytes. A query with a character no byte
    // folds to is in no such text.
    enum class ByteScan { Never, Vector, OneByOne };
    std::array<unsigned char, 4> m_firstBytes{};
    std::array<unsigned char, 4> m_lastBytes{};
    ByteScan m_byteScan = ByteScan::OneByOne;
};
