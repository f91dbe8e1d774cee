#pragma once
// The links of a stored text where they stand in it, for the work that reads
// or rewrites link targets without showing the text (the index of what links
// where, a rename that carries its links). The rules are those of
// parseMarkup, seen from the targets' side:
//  - a link's target begins after the first "|" that follows a "{" (a "}"
//    or another "{" before that "|" keeps the link open),
//  - it ends at the next "}"; a target never closed holds no link,
//  - inside it "{", "|" and "¶" are markup, not characters of the target.
// The links come in the order of parseMarkup's links.
#include <QList>
#include <QString>
#include <QStringView>
#include <cstring>

#include "almanor/markup/markup.h"

// One link: its target stands between targetBegin (after its "|") and
// targetEnd (its "}"), positions of the stored text.
struct StoredLink {
    qsizetype targetBegin = 0;
    qsizetype targetEnd = 0;
    friend bool operator==(const StoredLink&, const StoredLink&) = default;
};

namespace storedlinks {

inline const char* find(const char* from, const char* end, char c)
{
    return static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(end - from)));
}
inline const char16_t* find(const char16_t* from, const char16_t* end, char16_t c)
{
    const qsizetype at = QStringView(from, end - from).indexOf(QChar(c));
    return at < 0 ? nullptr : from + at;
}

} // namespace storedlinks

// Calls found(targetBegin, targetEnd) for every link of a text given as
// Windows-1250 bytes (char) or as UTF-16 (char16_t), in order.
template <class Char, class Found> void forEachStoredLink(const Char* text, qsizetype size, Found&& found)
{
    using storedlinks::find;
    const Char* const begin = text;
    const Char* const end = text + size;
    const Char* at = begin;
    while (at < end) {
        const Char* open = find(at, end, Char('{'));
        if (!open)
            return;
        const Char* bar = find(open + 1, end, Char('|'));
        if (!bar)
            return;
        const Char* close = find(bar + 1, end, Char('}'));
        if (!close)
            return; // the rest of the text is a target never closed
        found(bar + 1 - begin, close - begin);
        at = close + 1;
    }
}

// Whether a character inside a target is markup rather than a character of it.
inline bool isTargetMarkup(QChar c)
{
    return c == u'{' || c == u'|' || c == kBoldMark;
}

// The links of a stored text.
QList<StoredLink> storedLinks(QStringView stored);
// The target of a link, as parseMarkup gives it.
QString targetOf(QStringView stored, const StoredLink& link);

// A new target for one link of a text, by the link's place among them.
struct TargetChange {
    int link = 0;
    QString target;
};
// The stored text with the targets of some of its links replaced: each new
// target stands where the old one began, followed by the markup characters
// the old one held ("{", "|" and "¶", in their order, so the links and bold
// passages stay as they were); every other character is kept. A target must
// not hold "{", "|", "}" or "¶" itself.
QString withTargets(QStringView stored, const QList<TargetChange>& changes);
// Whether a text can stand as a target: it holds no markup character.
bool canBeTarget(QStringView target);
