/*
 * Makes a value safe to place in a page or an address: entities for HTML, and percent-encoded
 * UTF-8 for one part of a URL.
 */
#include "web/html.h"

#include <QUrl>

void Html::appendEscaped(QString& out, QStringView text)
{
    qsizetype plain = 0; // start of the stretch not yet copied
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QLatin1StringView entity;
        switch (c) {
        case u'&': entity = QLatin1StringView("&amp;"); break;
        case u'<': entity = QLatin1StringView("&lt;"); break;
        case u'>': entity = QLatin1StringView("&gt;"); break;
        case u'"': entity = QLatin1StringView("&quot;"); break;
        case u'\'': entity = QLatin1StringView("&#39;"); break;
        default: continue;
        }
        // Copies the plain stretch before the special character in one go. For a<b it adds "a",
        // then the entity, and the last append after the loop adds "b".
        out += text.sliced(plain, i - plain);
        out += entity;
        plain = i + 1;
    }
    out += text.sliced(plain);
}

QString Html::escape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 16);
    appendEscaped(out, text);
    return out;
}

QString Html::urlComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
