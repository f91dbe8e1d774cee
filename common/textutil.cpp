/*
 * Trims blanks by moving in from both ends, and chooses the Czech noun form for a count.
 */
#include "common/textutil.h"

// The result points into the caller's text, which must outlive it. In a text of blanks only, b
// reaches e and the view is empty.
QStringView trimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b);
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.sliced(b, e - b);
}

QString trimBlanks(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    if (b == 0 && e == text.size())
        return text; // shares the data, no copy
    return text.mid(b, e - b);
}

// Returns one of its arguments by reference, so a temporary passed in must still live when the
// result is used. 0, 22 and negative numbers take many.
const QString& czechPlural(qint64 n, const QString& one, const QString& twoToFour, const QString& many)
{
    if (n == 1)
        return one;
    if (n >= 2 && n <= 4)
        return twoToFour;
    return many;
}

QString czechCount(qint64 n, const QString& one, const QString& twoToFour, const QString& many)
{
    return QString::number(n) + u' ' + czechPlural(n, one, twoToFour, many);
}
