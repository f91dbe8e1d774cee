/*
 * Builds bold and link markup for a selected passage and tests whether a selection, a link target
 * or a whole text can carry it. The builders check nothing themselves, so a caller asks the
 * matching refusal function first and goes on only when it returns an empty string. The refusals
 * for a selection share two helpers: one finds markup characters inside it, the other tells where
 * in a link it starts.
 */
#include "almanor/editing/markupedit.h"

#include "common/textutil.h"

namespace {

constexpr QChar kBold = QChar(0x00B6); // ¶

bool isMarkupChar(QChar c)
{
    return c == u'{' || c == u'|' || c == u'}' || c == kBold;
}

// The first markup character of a text, or a null character.
QChar firstMarkupChar(QStringView text)
{
    for (const QChar c : text)
        if (isMarkupChar(c))
            return c;
    return QChar();
}

enum class LinkPlace { Outside, Visible, Target };

// Where a position of the stored text stands, read as the record view reads
// the text: "{" opens a link (again, where one is open), "|" inside it starts
// the target, "}" after the target closes it.
LinkPlace linkPlaceAt(QStringView text, int pos)
{
    // Only characters before pos count: in "{a|b}" position 2, the "|" itself, is still Visible,
    // position 3 is Target and position 5, past the end, is Outside again.
    LinkPlace place = LinkPlace::Outside;
    for (int i = 0; i < pos && i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{')
            place = LinkPlace::Visible;
        else if (c == u'|' && place == LinkPlace::Visible)
            place = LinkPlace::Target;
        else if (c == u'}' && place == LinkPlace::Target)
            place = LinkPlace::Outside;
    }
    return place;
}

QString markupCharText(QChar c)
{
    return QStringLiteral("Vybraný text obsahuje znak „") + c
        + QStringLiteral("“, který v textu označuje odkaz nebo tučné písmo.\nOznačte prosím text bez znaků { | } ¶.");
}

} // namespace

QString boldMarkup(const QString& passage)
{
    return kBold + passage + kBold;
}

QString linkMarkup(const QString& passage, const QString& target)
{
    return u'{' + passage + u'|' + trimBlanks(target).toLower() + u'}';
}

QString boldRefusal(const QString& text, int start, int length)
{
    const QStringView passage = QStringView(text).mid(start, length);
    if (const QChar c = firstMarkupChar(passage); !c.isNull())
        return markupCharText(c);
    // The passage holds no markup character by now, so it lies wholly where its start lies and one
    // lookup is enough. The visible part of a link may be made bold.
    if (linkPlaceAt(text, start) == LinkPlace::Target)
        return QStringLiteral("Vybraný text je jménem, na které vede odkaz (za znakem |). Tučně jej označit nelze.");
    return {};
}

QString linkRefusal(const QString& text, int start, int length)
{
    const QStringView passage = QStringView(text).mid(start, length);
    if (const QChar c = firstMarkupChar(passage); !c.isNull())
        return markupCharText(c);
    if (linkPlaceAt(text, start) != LinkPlace::Outside)
        return QStringLiteral("Vybraný text je už součástí odkazu. Odkaz do odkazu vložit nelze.");
    return {};
}

bool markupIsSound(QStringView text)
{
    // Link place and bold are tracked separately, so bold marks may stand in the visible part of a
    // link. "{a|b}" ends Outside and passes; "{a}" fails at its "}" because no target was begun.
    LinkPlace place = LinkPlace::Outside;
    bool bold = false;
    for (const QChar c : text) {
        if (!isMarkupChar(c))
            continue;
        if (place == LinkPlace::Target) {
            if (c != u'}')
                return false;
            place = LinkPlace::Outside;
        } else if (c == kBold) {
            bold = !bold;
        } else if (c == u'{') {
            if (place != LinkPlace::Outside)
                return false;
            place = LinkPlace::Visible;
        } else if (c == u'|') {
            if (place == LinkPlace::Visible)
                place = LinkPlace::Target;
        } else { // "}" outside a target closes nothing
            return false;
        }
    }
    // A link left open or an odd number of bold marks shows only once the text has ended.
    return place == LinkPlace::Outside && !bold;
}

QString linkTargetRefusal(const QString& target)
{
    if (const QChar c = firstMarkupChar(target); !c.isNull())
        return QStringLiteral("Jméno „") + trimBlanks(target) + QStringLiteral("“ obsahuje znak „") + c
            + QStringLiteral("“, který v textu označuje odkaz nebo tučné písmo. Odkaz na ně vytvořit nelze.");
    return {};
}
