#include "search/loosequery.h"

#include <QStringList>
#include <algorithm>

#include "search/foldedcopy.h"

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
    // Where the name's words begin (names have few; more than 64 are not looked at).
    constexpr int kMaxWords = 64;
    qsizetype starts[kMaxWords];
    int count = 0;
    bool before = false;
    const char16_t* s = name.utf16();
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n && count < kMaxWords; ++i) {
        const bool in = isWordChar(s[i]);
        if (in && !before)
            starts[count++] = i;
        before = in;
    }
    quint64 used = 0;
    for (const QString& word : m_prefixes) {
        const qsizetype len = word.size();
        const char16_t* w = reinterpret_cast<const char16_t*>(word.constData());
        const bool justC = len == 1 && w[0] == u'c';
        bool placed = false;
        for (int k = 0; k < count && !placed; ++k) {
            const qsizetype at = starts[k];
            if ((used >> k) & 1 || n - at < len || s[at] != w[0])
                continue;
            if (!std::equal(w, w + len, s + at))
                continue;
            if (justC && at + 1 < n && s[at + 1] == u'h')
                continue; // c is not the letter ch
            used |= quint64(1) << k;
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
