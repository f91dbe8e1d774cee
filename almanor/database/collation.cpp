/*
 * Gives names their Czech order and finds where each letter starts in the person table. The two
 * follow different rules: the order comes from the collator, while the index folds a name's first
 * character to a plain a..z. Building the index walks the table once and depends on the order the
 * persons already stand in.
 */
#include "almanor/database/collation.h"

#include "almanor/database/czechcollator.h"
#include "almanor/database/persontable.h"
#include "common/cp1250.h"

#include <QLocale>

const QCollator& czechCollator()
{
    // Built and set up once, at the first call, then shared by every comparison.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int nameOrder(QStringView a, QStringView b)
{
    return czechCollator().compare(a, b);
}

// Accented capitals come out lower-cased, but plain letters pass unchanged: Á gives a, while A
// stays A. Callers that need a..z must lower the case themselves.
char16_t FoldLetterChar(char16_t ch)
{
    switch (ch) {
    case u'ä':
    case u'á':
    case u'Ä':
    case u'Á': return u'a';
    case u'č':
    case u'Č': return u'c';
    case u'ď':
    case u'Ď': return u'd';
    case u'ě':
    case u'é':
    case u'ë':
    case u'Ě':
    case u'É':
    case u'Ë': return u'e';
    case u'í':
    case u'Í': return u'i';
    case u'ň':
    case u'Ň': return u'n';
    case u'ö':
    case u'ó':
    case u'Ö':
    case u'Ó': return u'o';
    case u'ř':
    case u'Ř': return u'r';
    case u'š':
    case u'Š': return u's';
    case u'ť':
    case u'Ť': return u't';
    case u'ů':
    case u'ú':
    case u'ü':
    case u'Ů':
    case u'Ú':
    case u'Ü': return u'u';
    case u'ž':
    case u'Ž': return u'z';
    case u'ý':
    case u'Ý': return u'y';
    default: return ch;
    }
}

QString foldLetter(const QString& text)
{
    // Only a text of exactly one character is folded; empty and longer ones come back as they are.
    if (text.size() != 1)
        return text;
    const char16_t folded = FoldLetterChar(text[0].unicode());
    if (folded == text[0].unicode())
        return text;
    return QString(QChar(folded));
}

char16_t indexLetterOf(QStringView name)
{
    if (name.isEmpty())
        return 0;
    const char16_t first = name[0].unicode();
    if (first < 0x80) { // the common case, without the Unicode tables
        const char16_t lower = (first >= u'A' && first <= u'Z') ? char16_t(first + (u'a' - u'A')) : first;
        return (lower >= u'a' && lower <= u'z') ? lower : 0;
    }
    // Č becomes č, has a code above that of z in cp1250, and folds to c. A character that cp1250
    // lacks gives 0, and so does one it has but the fold does not know, such as ł.
    char16_t c = QChar(first).toLower().unicode();
    unsigned char byte = 0;
    if (!unicodeToCp1250(c, byte))
        return 0;
    if (byte > 122)
        c = FoldLetterChar(c);
    return (c >= u'a' && c <= u'z') ? c : 0;
}

// Positions count from 1, which leaves 0 free to mean that no name has the letter.
LetterIndexTable buildLetterIndex(const PersonTable& table)
{
    LetterIndexTable index{};
    const int last = table.count();
    for (int i = 1; i <= last; ++i) {
#if defined(__GNUC__)
        // The first letters lie all over memory: ask for a few ahead.
        if (i + 8 <= last)
            __builtin_prefetch(table.at(i + 8).Name.constData());
#endif
        const char16_t c = indexLetterOf(table.at(i).Name);
        // The first person found keeps the place: with Adam, Čapek, Cibulka, c gives 2. Only one
        // character is looked at, so a name in Ch counts under c although the collator sorts it
        // after h.
        if (c && index[c - u'a'] == 0)
            index[c - u'a'] = i;
    }
    return index;
}
