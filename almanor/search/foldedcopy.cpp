#include "search/foldedcopy.h"

#include <algorithm>

#include "database/persontable.h"

const QString& FoldedCopy::sourceOf(const PersonTable& table, int pos, Field f)
{
    const PersonRecord& p = table[pos];
    switch (f) {
    case Name: return p.Name;
    case Activity: return p.Activity;
    case Text: return p.Text;
    }
    return p.Name;
}

namespace {

inline char16_t foldChar(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    return QChar::toCaseFolded(c);
}

} // namespace

QString FoldedCopy::fold(const QString& text)
{
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && foldChar(src[i]) == src[i])
        ++i;
    if (i == n)
        return text;
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    std::copy(src, src + i, dst);
    for (; i < n; ++i)
        dst[i] = foldChar(src[i]);
    return out;
}

void FoldedCopy::assign(Slot& s, const QString& source)
{
    s.source = source;
    s.folded = fold(source);
}

void FoldedCopy::reserve(int count)
{
    const size_t n = static_cast<size_t>(std::max(count, 0)) + 1;
    for (auto& column : m_slots)
        if (column.size() < n)
            column.resize(n);
}

void FoldedCopy::rebuild(const PersonTable& table, int count)
{
    count = std::min(count, table.size() - 1);
    for (auto& column : m_slots) {
        column.clear();
        column.shrink_to_fit();
    }
    reserve(count);
    for (int pos = 0; pos <= count; ++pos)
        assign(m_slots[Name][static_cast<size_t>(pos)], sourceOf(table, pos, Name));
}

void FoldedCopy::foldRest(const PersonTable& table, int count)
{
    count = std::min({count, table.size() - 1, size() - 1});
    for (int pos = 0; pos <= count; ++pos) {
        field(table, pos, Activity);
        field(table, pos, Text);
    }
}

void FoldedCopy::refresh(const PersonTable& table, int pos)
{
    if (pos < 0 || pos >= table.size())
        return;
    reserve(pos);
    for (int f = 0; f < 3; ++f)
        assign(m_slots[f][static_cast<size_t>(pos)], sourceOf(table, pos, static_cast<Field>(f)));
}

void FoldedCopy::clear()
{
    for (auto& column : m_slots) {
        column.clear();
        column.shrink_to_fit();
    }
}

void FoldedCopy::remove(int pos)
{
    for (auto& column : m_slots)
        if (pos >= 0 && static_cast<size_t>(pos) < column.size())
            column.erase(column.begin() + pos);
}
