/*
 * Turns page names such as "editor.html#fotka" into qrc: addresses and back, and picks the page
 * for a widget. Both directions build their root with resourcePath(), so they agree on its form.
 */
#include "help/helpbook.h"

#include <QFile>
#include <QVariant>
#include <QWidget>

namespace {

// ":/help/almanor" -> "/help/almanor/"
QString resourcePath(const QString& folder)
{
    QString path = folder.startsWith(u':') ? folder.mid(1) : folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

QUrl HelpBook::url(const QString& page) const
{
    const qsizetype hash = page.indexOf(u'#');
    QUrl u;
    u.setScheme(QStringLiteral("qrc"));
    u.setPath(resourcePath(folder) + (hash < 0 ? page : page.left(hash)));
    if (hash >= 0)
        u.setFragment(page.mid(hash + 1));
    return u;
}

QString HelpBook::pageOf(const QUrl& url) const
{
    // The root's closing slash keeps a folder that merely begins alike, such as /help/almanor2/,
    // outside the book.
    const QString root = resourcePath(folder);
    if (url.scheme() != u"qrc" || !url.path().startsWith(root))
        return {};
    QString page = url.path().mid(root.size());
    if (url.hasFragment() && !url.fragment().isEmpty())
        page += u'#' + url.fragment();
    return page;
}

bool HelpBook::hasPage(const QString& page) const
{
    // An empty file part, as in "#fotka", would name the folder itself, and ".." could lead out of
    // it.
    const QString file = page.section(u'#', 0, 0);
    if (file.isEmpty() || file.contains(QStringLiteral("..")))
        return false;
    return QFile::exists(u':' + resourcePath(folder) + file);
}

QString HelpBook::pageFor(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString own = w->property(kHelpPageProperty).toString();
        if (!own.isEmpty())
            return own;
        // Only a window is looked up by name; an unlisted one passes the search on to its parent.
        if (w->isWindow()) {
            const auto it = windowPages.constFind(w->objectName());
            if (it != windowPages.constEnd())
                return *it;
        }
    }
    return contentsPage;
}
