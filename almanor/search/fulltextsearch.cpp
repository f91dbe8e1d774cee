/*
 * Finds the persons that hold every term of a query, ranks them and makes marked excerpts. run
 * splits the query with termsOf, folds the terms into keys and works in two passes: a quick one
 * keeps the persons that have the longest word of each key in some field, and a second one counts
 * the whole terms in the fields as shown. After sorting, the persons in the asked stretch get an
 * excerpt, for which marksIn folds the shown text again, this time with places, so that hits can
 * be carried back to the unfolded text.
 */
#include "almanor/search/fulltextsearch.h"

#include <QStringMatcher>
#include <algorithm>
#include <optional>
#include <vector>

#include "almanor/database/persontable.h"
#include "almanor/markup/markup.h"
#include "almanor/search/foldedcopy.h"
#include "almanor/search/foldedmatcher.h"
#include "almanor/search/searchengine.h"
#include "common/cp1250.h"
#include "common/packedtext.h"
#include "common/textutil.h"

namespace {

using Field = FullTextHit::Field;

// The no-break space counts too, so a phrase typed with a plain blank also matches a text that has
// a no-break one.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0;
}

// A text as the search compares it: folded (case, and with the loose option
// diacritics), every run of white space one blank, none at the ends; with
// the place in the original text of each of its characters when asked.
struct Folded {
    QString text;
    // from[k] is the index in the original of text[k]; for a run of white space it is that of the
    // first blank. Stays empty unless places are asked for.
    std::vector<int> from;
};

Folded foldForSearch(QStringView original, bool loose, bool withPlaces)
{
    Folded f;
    f.text.resize(original.size());
    if (withPlaces)
        f.from.reserve(static_cast<size_t>(original.size()));
    char16_t* out = reinterpret_cast<char16_t*>(f.text.data());
    qsizetype n = 0;
    bool afterBlank = true;
    for (qsizetype i = 0; i < original.size(); ++i) {
        const char16_t c = original[i].unicode();
        char16_t folded;
        if (isBlank(c)) {
            if (afterBlank)
                continue;
            folded = u' ';
            afterBlank = true;
        } else {
            folded = loose ? FoldedCopy::looseFoldChar(c) : FoldedCopy::foldChar(c);
            // A left-out character does not touch afterBlank, so the blanks on both sides of it
            // still become one.
            if (folded == FoldedCopy::kLeftOut)
                continue;
            afterBlank = false;
        }
        out[n++] = folded;
        if (withPlaces)
            f.from.push_back(static_cast<int>(i));
    }
    // Runs are already one blank, so at most one is left here. Two blanks, Jan, a blank, a tab, a
    // blank, Hus and a blank give seven characters with the places 2, 3, 4, 5, 8, 9, 10.
    if (n > 0 && out[n - 1] == u' ') {
        --n;
        if (withPlaces)
            f.from.pop_back();
    }
    f.text.truncate(n);
    return f;
}

void appendEscaped(QString& out, QChar c)
{
    switch (c.unicode()) {
    case u'&': out += QLatin1StringView("&amp;"); break;
    case u'<': out += QLatin1StringView("&lt;"); break;
    case u'>': out += QLatin1StringView("&gt;"); break;
    case u'"': out += QLatin1StringView("&quot;"); break;
    case u'\'': out += QLatin1StringView("&#39;"); break;
    default: out += c;
    }
}

// What the scan looks for first: the longest word of each term, the longest
// term first (the rarest, so most persons fail at once).
struct Key {
    QString folded; // the whole term, folded
    QString piece;  // its longest word
};

// A term that folds to nothing gets no key, so there may be fewer keys than terms. The order of
// the keys affects only speed, as every one must be found and the hits are summed.
std::vector<Key> keysOf(const QStringList& terms, bool loose)
{
    std::vector<Key> keys;
    for (const QString& term : terms) {
        Key k{foldForSearch(term, loose, false).text, {}};
        if (k.folded.isEmpty())
            continue;
        for (const QString& piece : k.folded.split(u' '))
            if (piece.size() > k.piece.size())
                k.piece = piece;
        keys.push_back(k);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.piece.size() > b.piece.size(); });
    return keys;
}

// A stored text as the search reads it: as shown (the markup of links and
// bold passages left out, as parseMarkup leaves it), folded as
// foldForSearch folds, into a buffer used again for the next person. A
// text kept in Windows-1250 is read by its bytes.
class ShownTextFolder {
public:
    explicit ShownTextFolder(bool loose)
        : m_loose(loose)
    {
        for (int b = 0; b < 256; ++b) {
            m_decoded[static_cast<size_t>(b)] = cp1250ToUnicode(static_cast<unsigned char>(b));
            m_folded[static_cast<size_t>(b)] = foldOne(m_decoded[static_cast<size_t>(b)]);
        }
    }

    // The view returned points into m_buffer and holds only until the next call. Markup is
    // recognised by the stored character while the folded one is written, hence the pairs.
    QStringView fold(const PackedText& text)
    {
        if (text.isPacked()) {
            const QByteArrayView bytes = text.bytes();
            const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
            return run(bytes.size(), [this, at](qsizetype i) {
                const size_t b = at[i];
                return std::pair<char16_t, char16_t>(m_decoded[b], m_folded[b]);
            });
        }
        const QStringView wide = text.wide();
        return run(wide.size(), [this, wide](qsizetype i) {
            const char16_t c = wide[i].unicode();
            return std::pair<char16_t, char16_t>(c, foldOne(c));
        });
    }

private:
    char16_t foldOne(char16_t c) const { return m_loose ? FoldedCopy::looseFoldChar(c) : FoldedCopy::foldChar(c); }

    // charAt(i): the character i as stored and folded.
    template <typename CharAt> QStringView run(qsizetype n, const CharAt& charAt)
    {
        if (m_buffer.size() < n)
            m_buffer.resize(n);
        char16_t* out = reinterpret_cast<char16_t*>(m_buffer.data());
        qsizetype k = 0;
        // {Hus|12} leaves Hus: the opening brace is dropped, the bar starts the target, and
        // everything up to the closing brace is skipped. A bar with no open brace before it is
        // kept as text. The result has to agree with parseMarkup, since hits are counted here but
        // excerpts are made from its output.
        bool linkOpen = false, inTarget = false, afterBlank = true;
        for (qsizetype i = 0; i < n; ++i) {
            const auto [c, folded] = charAt(i);
            if (c == u'{') {
                linkOpen = true;
                continue;
            }
            if (c == u'|' && linkOpen) {
                inTarget = true;
                continue;
            }
            if (c == u'}') {
                if (inTarget)
                    linkOpen = inTarget = false;
                continue;
            }
            if (c == kBoldMark.unicode() || inTarget)
                continue;
            if (isBlank(c)) {
                if (!afterBlank)
                    out[k++] = u' ';
                afterBlank = true;
                continue;
            }
            if (folded == FoldedCopy::kLeftOut)
                continue;
            out[k++] = folded;
            afterBlank = false;
        }
        if (k > 0 && out[k - 1] == u' ')
            --k;
        return QStringView(out, k);
    }

    bool m_loose;
    std::array<char16_t, 256> m_decoded{};
    std::array<char16_t, 256> m_folded{};
    QString m_buffer;
};

// Occurrences do not overlap: aa is counted twice in aaaaa, at 0 and 2. The length must not be 0,
// or the search would never move on; keysOf sees to that by dropping empty terms.
int occurrences(QStringView text, const QStringMatcher& term, qsizetype length)
{
    int count = 0;
    for (qsizetype at = term.indexIn(text); at >= 0; at = term.indexIn(text, at + length))
        ++count;
    return count;
}

} // namespace

FullTextSearch::FullTextSearch(SearchEngine& engine)
    : m_engine(engine)
{
}

QStringList FullTextSearch::termsOf(const QString& query)
{
    QStringList terms;
    QString current;
    bool quoted = false;
    const auto finish = [&] {
        const QString term = current.simplified();
        if (!term.isEmpty())
            terms << term;
        current.clear();
    };
    for (const QChar c : query) {
        // Each of the four quote signs opens or closes a phrase, whichever kind began it, and also
        // ends the word before it: ab"c d" gives ab and c d.
        if (c == u'"' || c == u'„' || c == u'“' || c == u'”') {
            finish();
            quoted = !quoted;
        } else if (!quoted && isBlank(c.unicode())) {
            finish();
        } else {
            current += c;
        }
    }
    finish();
    return terms;
}

QList<TextMark> FullTextSearch::marksIn(const QString& shown, const QStringList& terms, bool loose)
{
    const Folded f = foldForSearch(shown, loose, true);
    QList<TextMark> marks;
    for (const QString& term : terms) {
        const QString folded = foldForSearch(term, loose, false).text;
        if (folded.isEmpty())
            continue;
        for (qsizetype at = f.text.indexOf(folded); at >= 0; at = f.text.indexOf(folded, at + folded.size())) {
            const int start = f.from[static_cast<size_t>(at)];
            // The end comes from the place of the last matched character, not from the folded
            // length, so blanks and left-out characters inside the hit are covered. Jan, three
            // blanks and Hus fold to seven characters, but the mark runs from 0 to 9.
            const int end = f.from[static_cast<size_t>(at + folded.size() - 1)] + 1;
            marks << TextMark{start, end - start};
        }
    }
    std::sort(marks.begin(), marks.end(), [](const TextMark& a, const TextMark& b) { return a.start < b.start; });
    QList<TextMark> joined;
    for (const TextMark& m : std::as_const(marks)) {
        // Marks that only touch are joined too: 0 to 3 and 3 to 5 become 0 to 5. The max keeps a
        // long mark from shrinking when a shorter one lies within it.
        if (!joined.isEmpty() && m.start <= joined.last().start + joined.last().length) {
            TextMark& last = joined.last();
            last.length = std::max(last.start + last.length, m.start + m.length) - last.start;
        } else {
            joined << m;
        }
    }
    return joined;
}

QString FullTextSearch::excerptOf(const QString& shown, const QStringList& terms, bool loose)
{
    const QList<TextMark> marks = marksIn(shown, terms, loose);
    const int length = static_cast<int>(shown.size());
    const int first = marks.isEmpty() ? 0 : marks.first().start;
    const int firstEnd = marks.isEmpty() ? 0 : first + marks.first().length;
    // Some words before the first hit, the rest after it.
    int start = std::max(0, first - kExcerptLength / 4);
    int end = std::min(length, start + kExcerptLength);
    // Near the end of the text the window is moved back to stay full. With 500 characters and the
    // first hit at 480, start is 440 and end 500, so start becomes 340; a text shorter than the
    // window starts at 0.
    start = std::max(0, std::min(start, end - kExcerptLength));
    if (start > 0) {
        // From the beginning of a word.
        int at = start;
        while (at < first && !isBlank(shown[at].unicode()))
            ++at;
        if (at < first)
            start = at + 1;
    }
    if (end < length) {
        int at = end;
        // Goes back to a blank, but not into the first hit. A hit that reaches beyond the window
        // leaves end as it is.
        while (at > firstEnd && !isBlank(shown[at].unicode()))
            --at;
        if (at > firstEnd)
            end = at;
    }
    // A text without blanks is cut where it must, but never between the two
    // halves of a character beyond the basic plane.
    if (start > 0 && shown[start].isLowSurrogate())
        --start;
    if (end < length && shown[end].isLowSurrogate())
        ++end;
    QString html;
    html.reserve((end - start) + 40);
    if (start > 0)
        html += QStringLiteral("…");
    qsizetype next = 0; // the first mark not yet passed
    bool inMark = false, afterBlank = true;
    for (int i = start; i < end; ++i) {
        while (next < marks.size() && marks[next].start + marks[next].length <= i)
            ++next;
        const bool marked = next < marks.size() && marks[next].start <= i;
        if (marked != inMark) {
            html += marked ? QLatin1StringView("<mark>") : QLatin1StringView("</mark>");
            inMark = marked;
        }
        const QChar c = shown[i];
        if (isBlank(c.unicode())) {
            if (!afterBlank)
                html += u' ';
            afterBlank = true;
            continue;
        }
        afterBlank = false;
        appendEscaped(html, c);
    }
    // The cut can fall inside a mark, which must still be closed.
    if (inMark)
        html += QLatin1StringView("</mark>");
    while (html.endsWith(u' '))
        html.chop(1);
    if (end < length)
        html += QStringLiteral(" …");
    return html;
}

std::array<QString, 3> FullTextSearch::shownFields(const PersonTable& table, int pos)
{
    const PersonRecord& p = table.at(pos);
    return {trimBlanks(p.Name), trimBlanks(p.Activity), parseMarkup(trimBlanks(p.Text.toString())).displayed};
}

QString FullTextSearch::excerptOfHit(const PersonTable& table, const FullTextHit& hit, const QStringList& terms,
                                     bool loose)
{
    const std::array<QString, 3> shown = shownFields(table, hit.position);
    int field = 2;
    // hit.best is no help here: it names the first field with a hit, while the excerpt wants the
    // last. The name is taken untested when the other two have no mark.
    while (field > 0 && marksIn(shown[static_cast<size_t>(field)], terms, loose).isEmpty())
        --field;
    return excerptOf(shown[static_cast<size_t>(field)], terms, loose);
}

FullTextOutcome FullTextSearch::run(const FullTextRequest& request) const
{
    FullTextOutcome out;
    out.terms = termsOf(request.query);
    const std::vector<Key> keys = keysOf(out.terms, request.loose);
    if (keys.empty()) {
        out.terms.clear();
        out.message = SearchMessages::NothingEntered;
        out.icon = MsgIcon::Information;
        return out;
    }
    const PersonTable& table = m_engine.table();
    FoldedCopy& folded = m_engine.foldedCopy();
    const int count = table.count();

    // The persons that hold the longest word of every term somewhere, as
    // stored (the fields scanned where they are; the loose ones in the
    // engine's folded copy).
    std::vector<FoldedMatcher> matchers;
    // Only one of the two lists is filled. QStringMatcher compares case sensitively by default,
    // which is enough as both sides are folded already.
    std::vector<QStringMatcher> looseMatchers;
    for (const Key& k : keys) {
        if (request.loose)
            looseMatchers.emplace_back(k.piece);
        else
            matchers.emplace_back(k.piece);
    }
    if (request.loose)
        folded.reserveLoose(count);
    QList<int> candidates;
    for (int pos = 1; pos <= count; ++pos) {
        bool all = true;
        if (request.loose) {
            const QString& name = folded.field(table, pos, FoldedCopy::LooseName);
            const QString& activity = folded.field(table, pos, FoldedCopy::LooseActivity);
            const QString& text = folded.field(table, pos, FoldedCopy::LooseText);
            for (const QStringMatcher& m : looseMatchers)
                if (m.indexIn(name) < 0 && m.indexIn(activity) < 0 && m.indexIn(text) < 0) {
                    all = false;
                    break;
                }
        } else {
            const PersonRecord& p = table.at(pos);
            for (const FoldedMatcher& m : matchers)
                if (!m.occursIn(p.Name) && !m.occursIn(p.Activity) && !m.occursIn(p.Text)) {
                    all = false;
                    break;
                }
        }
        if (all)
            candidates << pos;
    }

    // Each term whole in the fields as shown; the hits counted.
    std::vector<QStringMatcher> wholeTerms;
    // Kept in the order of keys, as the loop below uses one index for both. A person with the
    // longest word may still lack the phrase around it.
    for (const Key& k : keys)
        wholeTerms.emplace_back(k.folded);
    ShownTextFolder textFolder(request.loose);
    std::vector<FullTextHit> found;
    for (const int pos : std::as_const(candidates)) {
        const PersonRecord& p = table.at(pos);
        const QString name = foldForSearch(p.Name, request.loose, false).text;
        const QString activity = foldForSearch(p.Activity, request.loose, false).text;
        // name and activity have to be variables, as the views do not own their characters; the
        // view of the text lasts until the fold for the next candidate.
        const QStringView fields[3]{name, activity, textFolder.fold(p.Text)};
        std::optional<int> best;
        int hits = 0;
        bool all = true;
        for (size_t t = 0; t < keys.size(); ++t) {
            int termHits = 0;
            for (int field = 0; field < 3; ++field) {
                const int n = occurrences(fields[field], wholeTerms[t], keys[t].folded.size());
                // The lowest field over all terms wins: with one term only in the text (2) and
                // another in the name (0), best is 0.
                if (n && (!best || field < *best))
                    best = field;
                termHits += n;
            }
            if (!termHits) {
                all = false;
                break;
            }
            hits += termHits;
        }
        // best has a value here: there is at least one key, and each had a hit.
        if (all)
            found.push_back({pos, static_cast<Field>(*best), hits, {}});
    }
    // Positions were added in rising order and the sort is stable, so persons equal in field and
    // hits stay in table order.
    std::stable_sort(found.begin(), found.end(), [](const FullTextHit& a, const FullTextHit& b) {
        if (a.best != b.best)
            return a.best < b.best;
        return a.hits > b.hits;
    });

    const qsizetype from = std::max<qsizetype>(0, request.excerptFrom);
    // With 25 found, excerptFrom 20 and excerptCount 10 the stretch is 20 to 24; a start beyond
    // the last hit gives no excerpt at all. The persons outside are still listed.
    const qsizetype to = request.excerptCount < 0 ? qsizetype(found.size())
                                                  : std::min<qsizetype>(found.size(), from + request.excerptCount);
    out.hits.reserve(static_cast<qsizetype>(found.size()));
    for (qsizetype k = 0; k < qsizetype(found.size()); ++k) {
        FullTextHit& hit = found[static_cast<size_t>(k)];
        if (k >= from && k < to)
            hit.excerpt = excerptOfHit(table, hit, out.terms, request.loose);
        out.hits << std::move(hit);
    }
    if (out.hits.isEmpty()) {
        out.message = SearchMessages::NotFound;
        out.icon = MsgIcon::Information;
    }
    return out;
}
