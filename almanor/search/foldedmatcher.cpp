/*
 * Tells whether a text holds a query once both are folded, for UTF-16 units and for Windows-1250
 * bytes. The constructor folds the query once and works out which characters fold to its first and
 * last one. Where SSE2 is there, the scans use these sets to pick places block by block, and
 * foldsTo compares each picked place in full through a lookup table. A loop going place by place
 * finishes what no longer fills a block, and does the whole scan when blocks cannot be used.
 */
#include "almanor/search/foldedmatcher.h"

#include <bit>

#include "almanor/search/foldedcopy.h"
#include "common/cp1250.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The folded form of every UTF-16 unit, looked up.
struct FoldTable {
    std::array<char16_t, 0x10000> map{};
    FoldTable()
    {
        for (size_t c = 0; c < map.size(); ++c)
            map[c] = FoldedCopy::foldChar(static_cast<char16_t>(c));
    }
};

// Filled on the first call, at the cost of 65536 calls of foldChar, and shared by all matchers
// from then on. The initialisation of a local static is thread-safe, so the first calls may come
// from several threads.
const FoldTable& foldTable()
{
    static const FoldTable table;
    return table;
}

// The folded form of every Windows-1250 byte.
struct ByteFoldTable {
    std::array<char16_t, 256> map{};
    ByteFoldTable()
    {
        for (size_t b = 0; b < map.size(); ++b)
            map[b] = FoldedCopy::foldChar(cp1250ToUnicode(static_cast<unsigned char>(b)));
    }
};

const ByteFoldTable& byteFoldTable()
{
    static const ByteFoldTable table;
    return table;
}

// The bytes that fold to folded (unused places repeat the first one): their
// number, which may be more than fit.
size_t unfoldedBytes(char16_t folded, std::array<unsigned char, 4>& forms)
{
    const auto& map = byteFoldTable().map;
    size_t count = 0;
    for (size_t b = 0; b < map.size(); ++b) {
        if (map[b] != folded)
            continue;
        if (count < forms.size())
            forms[count] = static_cast<unsigned char>(b);
        // Counting goes on past the fourth form, so the caller can tell 0 (no byte folds to it), 1
        // to 4 (all stored) and more (the array is incomplete and cannot be used to rule places
        // out).
        ++count;
    }
    for (size_t k = count; k < forms.size(); ++k)
        forms[k] = forms[0];
    return count;
}

// The units that fold to folded; false when there are more than fit.
bool unfoldedForms(char16_t folded, std::array<char16_t, 4>& forms)
{
    const auto& map = foldTable().map;
    size_t count = 0;
    for (size_t c = 0; c < map.size(); ++c) {
        if (map[c] != folded)
            continue;
        if (count == forms.size())
            return false;
        forms[count++] = static_cast<char16_t>(c);
    }
    if (count == 0) // a folded query character folds to itself
        forms[count++] = folded;
    // With one form c the array becomes c, c, c, c, so the scan can test four values every time
    // without asking how many are real.
    for (size_t k = count; k < forms.size(); ++k)
        forms[k] = forms[0];
    return true;
}

// Whether the units from at on fold (through map) to the folded query.
template <class Map, class Unit> bool foldsTo(const Map& map, const Unit* at, const QString& folded)
{
    const char16_t* needle = reinterpret_cast<const char16_t*>(folded.constData());
    // The caller must make sure that folded.size() units can be read from at on. The map needs no
    // bounds check: an unsigned char stays below 256 and a char16_t below 65536.
    for (qsizetype k = 0; k < folded.size(); ++k)
        if (map[at[k]] != needle[k])
            return false;
    return true;
}

} // namespace

FoldedMatcher::FoldedMatcher(const QString& query)
    : m_folded(FoldedCopy::fold(query))
{
    // front and back need a character. With nothing folded the defaults stay, and both scans
    // answer true before they look at them.
    if (m_folded.isEmpty())
        return;
    const char16_t first = m_folded.front().unicode();
    const char16_t last = m_folded.back().unicode();
    m_vector = unfoldedForms(first, m_first) && unfoldedForms(last, m_last);
    const size_t firstBytes = unfoldedBytes(first, m_firstBytes);
    const size_t lastBytes = unfoldedBytes(last, m_lastBytes);
    // Only the ends of the query are checked here; a character in the middle that no byte folds to
    // just makes every full comparison fail. With more than four forms at either end the default
    // OneByOne stays.
    if (firstBytes == 0 || lastBytes == 0)
        m_byteScan = ByteScan::Never;
    else if (firstBytes <= m_firstBytes.size() && lastBytes <= m_lastBytes.size())
        m_byteScan = ByteScan::Vector;
}

bool FoldedMatcher::matchesAtBytes(const unsigned char* at) const
{
    return foldsTo(byteFoldTable().map, at, m_folded);
}

bool FoldedMatcher::occursInBytes(QByteArrayView bytes) const
{
    const qsizetype m = m_folded.size();
    if (m == 0)
        return true;
    const qsizetype n = bytes.size();
    if (n < m || m_byteScan == ByteScan::Never)
        return false;
    const auto* t = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype lastStart = n - m;
    qsizetype i = 0;
#if defined(__SSE2__)
    if (m_byteScan == ByteScan::Vector) {
        const auto splat = [](unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); };
        const __m128i f0 = splat(m_firstBytes[0]), f1 = splat(m_firstBytes[1]);
        const __m128i f2 = splat(m_firstBytes[2]), f3 = splat(m_firstBytes[3]);
        const __m128i l0 = splat(m_lastBytes[0]), l1 = splat(m_lastBytes[1]);
        const __m128i l2 = splat(m_lastBytes[2]), l3 = splat(m_lastBytes[3]);
        // All 16 starting places of a block must be valid, which also keeps the second load inside
        // the text: it ends at i + m + 14, at most n - 1. With n = 40 and m = 5 lastStart is 35,
        // so blocks run at 0 and 16 and the loop below takes 32 to 35.
        for (; i + 16 <= lastStart + 1; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1));
            const __m128i firstFits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, f0), _mm_cmpeq_epi8(a, f1)),
                                                   _mm_or_si128(_mm_cmpeq_epi8(a, f2), _mm_cmpeq_epi8(a, f3)));
            const __m128i lastFits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, l0), _mm_cmpeq_epi8(b, l1)),
                                                  _mm_or_si128(_mm_cmpeq_epi8(b, l2), _mm_cmpeq_epi8(b, l3)));
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(firstFits, lastFits)));
            // Bit k stands for the place i + k; the lowest bit goes first and is cleared after a
            // failed comparison.
            while (mask != 0) {
                if (matchesAtBytes(t + i + std::countr_zero(mask)))
                    return true;
                mask &= mask - 1;
            }
        }
    }
#endif
    const auto& map = byteFoldTable().map;
    const char16_t first = m_folded.front().unicode();
    for (; i <= lastStart; ++i)
        if (map[t[i]] == first && matchesAtBytes(t + i))
            return true;
    return false;
}

bool FoldedMatcher::matchesAt(const char16_t* at) const
{
    return foldsTo(foldTable().map, at, m_folded);
}

bool FoldedMatcher::occursIn(QStringView text) const
{
    const qsizetype m = m_folded.size();
    if (m == 0)
        return true;
    const qsizetype n = text.size();
    if (n < m)
        return false;
    const char16_t* t = text.utf16();
    const qsizetype lastStart = n - m;
    qsizetype i = 0;
#if defined(__SSE2__)
    if (m_vector) {
        const __m128i f0 = _mm_set1_epi16(static_cast<short>(m_first[0]));
        const __m128i f1 = _mm_set1_epi16(static_cast<short>(m_first[1]));
        const __m128i f2 = _mm_set1_epi16(static_cast<short>(m_first[2]));
        const __m128i f3 = _mm_set1_epi16(static_cast<short>(m_first[3]));
        const __m128i l0 = _mm_set1_epi16(static_cast<short>(m_last[0]));
        const __m128i l1 = _mm_set1_epi16(static_cast<short>(m_last[1]));
        const __m128i l2 = _mm_set1_epi16(static_cast<short>(m_last[2]));
        const __m128i l3 = _mm_set1_epi16(static_cast<short>(m_last[3]));
        for (; i + 8 <= lastStart + 1; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1));
            const __m128i firstFits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(a, f0), _mm_cmpeq_epi16(a, f1)),
                                                   _mm_or_si128(_mm_cmpeq_epi16(a, f2), _mm_cmpeq_epi16(a, f3)));
            const __m128i lastFits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(b, l0), _mm_cmpeq_epi16(b, l1)),
                                                  _mm_or_si128(_mm_cmpeq_epi16(b, l2), _mm_cmpeq_epi16(b, l3)));
            // The byte mask has two equal bits for each 16-bit unit. A fit at unit 3 sets bits 6
            // and 7: countr_zero gives 6, 6 / 2 is unit 3, and both bits are cleared together, or
            // the same place would be compared again.
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(firstFits, lastFits)));
            while (mask != 0) {
                const int bit = std::countr_zero(mask);
                if (matchesAt(t + i + bit / 2))
                    return true;
                mask &= ~(3u << bit);
            }
        }
    }
#endif
    const auto& map = foldTable().map;
    const char16_t first = m_folded.front().unicode();
    for (; i <= lastStart; ++i)
        if (map[t[i]] == first && matchesAt(t + i))
            return true;
    return false;
}
