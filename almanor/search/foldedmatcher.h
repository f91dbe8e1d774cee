#pragma once
// Finds a query in texts as the searches compare them: case folded character
// by character (FoldedCopy::fold), without making a folded copy of the text.
// The texts are scanned where they are; eight characters at a time are
// tested for the first and the last character of the folded query (in any
// of the cases that fold to them), and only the places where both fit are
// compared whole.
#include <QString>
#include <QStringView>
#include <array>

class FoldedMatcher {
public:
    explicit FoldedMatcher(const QString& query);

    // Whether the folded text holds the folded query (an empty query is in
    // every text).
    bool occursIn(QStringView text) const;

private:
    bool matchesAt(const char16_t* at) const;

    QString m_folded;
    // The characters that fold to the first and to the last character of the
    // folded query (unused places repeat the first one); when more than fit,
    // every place is compared one by one.
    std::array<char16_t, 4> m_first{};
    std::array<char16_t, 4> m_last{};
    bool m_vector = false;
};
