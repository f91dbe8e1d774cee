#include "almanor/search/loosequery.h"

#include <QStringList>
#include <algorithm>

#include "almanor/search/foldedcopy.h"

namespace {

inline bool isWordChar(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
    return QChar::isLetterOrNumber(c);
}

// The words of a loose-folded text: runs of letters and digits.
std::vector<QString> wordsOf(const QString& folded)
{
    std::vector<QString> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && isWordChar(folded[i].unicode());
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words.push_back(folded.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

bool longerFirst(const QString& a, const QString& b)
{
    return a.size() > b.size();
}

} // namespace

LooseQuery::LooseQuery(const QString& query)
{
    const QString folded = FoldedCopy::looseFold(query);
    m_prefixes = wordsOf(folded);
    // The words that begin a name's words make a family of nested or
    // disjoint sets (a word's matches lie within those of its own
    // beginnings), so giving each word, longest first, the first free name
    // word it begins finds a different word for each whenever there is a way.
    std::stable_sort(m_prefixes.begin(), m_prefixes.end(), longerFirst);

    std::vector<QString> pieces;
    for (const QString& piece : folded.split(u' ', Qt::SkipEmptyParts)) {
        const QString p = piece.trimmed();
        if (!p.isEmpty())
            pieces.push_back(p);
    }
    std::stable_sort(pieces.begin(), pieces.end(), longerFirst);
    for (const QString& p : pieces)
        m_pieces.emplace_back(p, Qt::CaseSensitive);
}

bool LooseQuery::beginsWords(QStringView name) const
{
    if (m_prefixes.empty())
        return false;
    const char16_t* s = name.utf16();
    const qsizetype n = name.size();
    // The word starts already given to a longer query word (names have few words).
    constexpr int kMaxUsed = 16;
    qsizetype used[kMaxUsed];
    int usedCount = 0;
    for (const QString& word : m_prefixes) {
        const qsizetype len = word.size();
        if (len > n)
            return false;
        const char16_t* w = reinterpret_cast<const char16_t*>(word.constData());
        const char16_t first = w[0];
        const bool justC = len == 1 && first == u'c';
        bool placed = false;
        // Only where the first letter stands is a word start looked for.
        for (qsizetype at = 0; at + len <= n && !placed; ++at) {
            if (s[at] != first || (at > 0 && isWordChar(s[at - 1])))
                continue;
            if (!std::equal(w + 1, w + len, s + at + 1))
                continue;
            if (justC && at + 1 < n && s[at + 1] == u'h')
                continue; // c is not the letter ch
            if (std::find(used, used + usedCount, at) != used + usedCount)
                continue;
            if (usedCount < kMaxUsed)
                used[usedCount++] = at;
            placed = true;
        }
        if (!placed)
            return false;
    }
    return true;
}

bool LooseQuery::occursIn(QStringView field) const
{
    if (m_pieces.empty())
        return false;
    for (const QStringMatcher& m : m_pieces)
        if (m.indexIn(field) < 0)
            return false;
    return true;
}
