/*
 * Keeps folded copies of the persons' fields by table position and folds a field when it is first
 * asked for or when its source has changed. Room must be reserved before field() is called:
 * reserve() for the names, reserveLoose() for the loose columns too. A change is noticed by
 * comparing shared data, not characters, so an unchanged field costs no folding. The loose text
 * takes its own path, because its source is a PackedText and not a QString.
 */
#include "almanor/search/foldedcopy.h"

#include <QChar>
#include <algorithm>
#include <array>

#include "almanor/database/persontable.h"

const QString& FoldedCopy::sourceOf(const PersonTable& table, int pos, Field f)
{
    const PersonRecord& p = table.at(pos);
    switch (f) {
    case Name:
    case LooseName: return p.Name;
    case Activity:
    case LooseActivity: return p.Activity;
    case Text:
    case LooseText: break; // looseTextField
    }
    return p.Name;
}

const QString& FoldedCopy::looseTextField(const PersonTable& table, int pos)
{
    // Sharing data with the table's text proves the folded copy current without comparing
    // characters. The sources may be shorter than the slots until the first text is folded, hence
    // the size test.
    const auto at = static_cast<size_t>(pos);
    if (m_looseTextSources.size() <= at || !m_looseTextSources[at].sharesDataWith(table.at(pos).Text))
        foldLooseText(table, pos);
    return m_slots[LooseText][at].folded;
}

void FoldedCopy::foldLooseText(const PersonTable& table, int pos)
{
    const auto at = static_cast<size_t>(pos);
    if (m_looseTextSources.size() < m_slots[LooseText].size())
        m_looseTextSources.resize(m_slots[LooseText].size());
    const PackedText& text = table.at(pos).Text;
    m_looseTextSources[at] = text;
    m_slots[LooseText][at].folded = looseFold(text.toString());
}

namespace {

// A character the loose folding leaves out.
constexpr char16_t kDrop = 0xFFFF;

bool isApostrophe(char16_t c)
{
    return c == u'\'' || c == 0x2018 || c == 0x2019 || c == 0x02BC;
}

// The base letter of one character: case folded, then its canonical
// decomposition followed to the first character (ǖ, ü, u), with the
// letters that carry their stroke in the letter itself.
char16_t baseLetter(char16_t c)
{
    char16_t f = QChar::toCaseFolded(c);
    // Following the decomposition step by step strips stacked marks. Compatibility decompositions
    // end the loop, which is why ŀ needs its own case below.
    for (int depth = 0; depth < 4; ++depth) {
        if (QChar::decompositionTag(f) != QChar::Canonical)
            break;
        const QString d = QChar::decomposition(f);
        if (d.isEmpty() || d[0].unicode() == f)
            break;
        f = QChar::toCaseFolded(d[0].unicode());
    }
    // These letters have no canonical decomposition to follow. Capitals arrive here folded
    // already, so Ł is caught as ł.
    switch (f) {
    case u'ł': return u'l';
    case u'ŀ': return u'l';
    case u'đ': return u'd';
    case u'ø': return u'o';
    case u'ħ': return u'h';
    case u'ı': return u'i';
    case u'ŧ': return u't';
    default: return f;
    }
}

// Latin letters with their diacritics (up to Latin Extended-B), looked up.
struct LooseLatin {
    std::array<char16_t, 0x250> map{};
    LooseLatin()
    {
        for (size_t c = 0; c < map.size(); ++c)
            map[c] = baseLetter(static_cast<char16_t>(c));
        map[u'\''] = kDrop; // the other apostrophes lie beyond the table (isApostrophe)
    }
};

inline char16_t looseChar(char16_t c)
{
    if (c < 0x80) {
        if (c >= u'A' && c <= u'Z')
            return static_cast<char16_t>(c + 32);
        return c == u'\'' ? kDrop : c;
    }
    // Built on the first character beyond ASCII and only read afterwards.
    static const LooseLatin latin;
    if (c < latin.map.size())
        return latin.map[c];
    if (isApostrophe(c))
        return kDrop;
    if (c >= 0x0300 && c <= 0x036F) // combining marks of a decomposed text
        return kDrop;
    if (c >= 0x1E00 && c <= 0x1EFF) // Latin Extended Additional (ạ, ệ, ṛ)
        return baseLetter(c);
    // Other scripts are case folded but keep their marks: Й becomes й, not и.
    return QChar::toCaseFolded(c);
}

} // namespace

// Returns kDrop for a character left out, so kDrop and the public kLeftOut must stay the same
// value.
char16_t FoldedCopy::looseFoldChar(char16_t c)
{
    return looseChar(c);
}

QString FoldedCopy::looseFold(const QString& text)
{
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Finds the unchanged start, which is copied as it is; a dropped character differs from its
    // source and ends it too. For "malíř" i stops at 3.
    while (i < n && looseChar(src[i]) == src[i])
        ++i;
    if (i == n)
        return text;
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    std::copy(src, src + i, dst);
    qsizetype k = i;
    for (; i < n; ++i) {
        const char16_t c = looseChar(src[i]);
        if (c != kDrop)
            dst[k++] = c;
    }
    // The buffer was sized for no losses: "O'Neill" reserves 7 units, writes 6 and is cut to
    // "oneill".
    out.truncate(k);
    return out;
}

QString FoldedCopy::fold(const QString& text)
{
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && FoldedCopy::foldChar(src[i]) == src[i])
        ++i;
    if (i == n)
        return text;
    // One unit folds to one unit, so the length stays n and no cut is needed.
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    std::copy(src, src + i, dst);
    for (; i < n; ++i)
        dst[i] = FoldedCopy::foldChar(src[i]);
    return out;
}

void FoldedCopy::assign(Slot& s, const QString& source, Field f)
{
    // Holding the source keeps its buffer alive, so an edited string cannot come back at the same
    // address and pass for the old one in field().
    s.source = source;
    // Relies on the loose fields standing last in the enum.
    s.folded = f >= LooseName ? looseFold(source) : fold(source);
}

void FoldedCopy::reserve(int count)
{
    // Position 0 has a slot as well, so 5 persons need 6 slots. Columns only grow here, and
    // growing moves the slots: a reference from field() must not be kept across it.
    const size_t n = static_cast<size_t>(std::max(count, 0)) + 1;
    for (int f = 0; f < kFields; ++f)
        if (inUse(f) && m_slots[f].size() < n)
            m_slots[f].resize(n);
}

void FoldedCopy::reserveLoose(int count)
{
    if (!m_looseReserved) // written once: searches sharing a prepared copy only read it
        m_looseReserved = true;
    // The loose columns follow the room the others have.
    reserve(std::max(count, size() - 1));
}

// The loose setting outlives the rebuild, so reserve() makes the loose columns again if they were
// in use.
void FoldedCopy::rebuild(const PersonTable& table)
{
    const int count = table.count();
    for (auto& column : m_slots) {
        column.clear();
        column.shrink_to_fit();
    }
    m_looseTextSources.clear();
    m_looseTextSources.shrink_to_fit();
    reserve(count);
}

void FoldedCopy::foldLooseRest(const PersonTable& table)
{
    reserveLoose(table.count());
    const int count = std::min(table.count(), size() - 1);
    // The calls are made for their effect: field() folds what is missing or outdated and leaves
    // the rest.
    for (int pos = 0; pos <= count; ++pos) {
        field(table, pos, LooseName);
        field(table, pos, LooseActivity);
        field(table, pos, LooseText);
    }
}

void FoldedCopy::refresh(const PersonTable& table, int pos)
{
    if (pos < 0 || pos > table.count())
        return;
    reserve(pos);
    for (int f = 0; f < kFields; ++f) {
        // The loose text must branch off here, since sourceOf() has no QString to give for it.
        if (f == LooseText && inUse(f))
            foldLooseText(table, pos);
        else if (inUse(f))
            assign(m_slots[f][static_cast<size_t>(pos)], sourceOf(table, pos, static_cast<Field>(f)),
                   static_cast<Field>(f));
    }
}

// The columns have no slots afterwards, so reserve() must come before the next field().
void FoldedCopy::clear()
{
    for (auto& column : m_slots) {
        column.clear();
        column.shrink_to_fit();
    }
    m_looseTextSources.clear();
    m_looseTextSources.shrink_to_fit();
}

void FoldedCopy::remove(int pos)
{
    // Each column checks its own length, because columns not in use are empty. Slots and text
    // sources shift together, so the persons after pos keep their folded copies.
    for (auto& column : m_slots)
        if (pos >= 0 && static_cast<size_t>(pos) < column.size())
            column.erase(column.begin() + pos);
    if (pos >= 0 && static_cast<size_t>(pos) < m_looseTextSources.size())
        m_looseTextSources.erase(m_looseTextSources.begin() + pos);
}
