/*
 * Pure string functions without shared state: two build photo names, and the third judges a
 * finished name, its empty result being what lets PhotoStore::pathOf give a path.
 */
#include "almanor/editing/photonaming.h"

#include "almanor/database/collation.h"
#include "common/cp1250.h"
#include "common/textutil.h"

QString photoNameOf(const QString& name)
{
    QString out = trimBlanks(name).toLower();
    for (QChar& c : out) {
        const char16_t ch = c.unicode();
        if (ch == u' ' || ch == u'/' || ch == u'\\' || ch == u':') {
            c = u'_';
            continue;
        }
        unsigned char byte = 0;
        // Characters up to "z" (122) skip folding, and one with no CP1250 byte stays as it is.
        if (ch > 122 && unicodeToCp1250(ch, byte) && byte > 122)
            c = QChar(FoldLetterChar(ch));
    }
    return out;
}

QString photoTargetName(const QString& field)
{
    QString name = trimBlanks(field);
    // A blank field comes out as ".jpg", so test the field for emptiness, not the result.
    if (!name.endsWith(QStringLiteral(".jpg")))
        name += QStringLiteral(".jpg");
    return name;
}

QString photoNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("je prázdné");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("obsahuje lomítko");
    if (name.contains(u':'))
        return QStringLiteral("obsahuje dvojtečku");
    // Refused anywhere in the name: the field "foto." becomes "foto..jpg" and fails here.
    if (name.contains(QStringLiteral("..")))
        return QStringLiteral("obsahuje dvě tečky za sebou");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("obsahuje řídicí znak");
    // Counts UTF-8 bytes, not characters: 128 letters "á" make 256 and are refused.
    if (name.toUtf8().size() > 255)
        return QStringLiteral("je příliš dlouhé");
    return {};
}
