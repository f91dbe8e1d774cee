#pragma once
// Walks a program's help from its contents page and reports, in words, what
// a reader would stumble on: a page the contents do not reach, a link to a
// page or a section that is not there, a picture that does not load, a
// window whose F1 page is missing.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "help/helpbook.h"

struct HelpPageFacts {
    QSet<QString> anchors; // section names ("zaznam")
    QStringList links;     // hrefs as written
    QStringList images;    // srcs as written
    bool loaded = false;
};

inline HelpPageFacts helpPageFacts(const HelpBook& book, const QString& file)
{
    HelpPageFacts facts;
    QFile f(u':' + book.url(file).path());
    if (!f.open(QIODevice::ReadOnly))
        return facts;
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    facts.loaded = true;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                facts.anchors.insert(name);
            if (!format.anchorHref().isEmpty())
                facts.links << format.anchorHref();
            if (format.isImageFormat())
                facts.images << format.toImageFormat().name();
        }
    return facts;
}

// Problems of a book; empty when a reader meets none. reachable receives
// the pages reached from the contents page.
inline QStringList helpBookProblems(const HelpBook& book, QStringList* reachable = nullptr)
{
    QStringList problems;
    QHash<QString, HelpPageFacts> pages;
    QStringList queue{book.contentsPage};
    QStringList seen{book.contentsPage};
    // Each target page#section with the page that links to it.
    QList<std::pair<QString, QString>> targets;
    while (!queue.isEmpty()) {
        const QString file = queue.takeFirst();
        const HelpPageFacts facts = helpPageFacts(book, file);
        pages.insert(file, facts);
        if (!facts.loaded) {
            problems << QStringLiteral("%1: the page cannot be read").arg(file);
            continue;
        }
        const QUrl base = book.url(file);
        for (const QString& href : facts.links) {
            const QUrl link(href);
            if (!link.isRelative()) {
                const QString scheme = link.scheme();
                if ((scheme != u"http" && scheme != u"https") || link.host().isEmpty())
                    problems << QStringLiteral("%1: link %2 is neither a page nor a web address").arg(file, href);
                continue;
            }
            const QString target = book.pageOf(base.resolved(link));
            if (target.isEmpty() || !book.hasPage(target)) {
                problems << QStringLiteral("%1: link %2 leads to no page").arg(file, href);
                continue;
            }
            targets.append({file, target});
            const QString targetFile = target.section(u'#', 0, 0);
            if (!seen.contains(targetFile)) {
                seen << targetFile;
                queue << targetFile;
            }
        }
        for (const QString& src : facts.images) {
            const QUrl image = base.resolved(QUrl(src));
            if (image.scheme() != u"qrc" || QImage(u':' + image.path()).isNull())
                problems << QStringLiteral("%1: picture %2 does not load").arg(file, src);
        }
    }
    for (auto it = book.windowPages.cbegin(); it != book.windowPages.cend(); ++it) {
        if (!book.hasPage(*it)) {
            problems << QStringLiteral("window %1: F1 page %2 is not there").arg(it.key(), *it);
            continue;
        }
        targets.append({QStringLiteral("window ") + it.key(), *it});
        const QString targetFile = it->section(u'#', 0, 0);
        if (!pages.contains(targetFile))
            pages.insert(targetFile, helpPageFacts(book, targetFile));
    }
    for (const auto& [from, target] : std::as_const(targets)) {
        const QString section = target.section(u'#', 1);
        if (!section.isEmpty() && !pages.value(target.section(u'#', 0, 0)).anchors.contains(section))
            problems << QStringLiteral("%1: section %2 is not there").arg(from, target);
    }
    const QStringList files = QDir(book.folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& file : files)
        if (!seen.contains(file))
            problems << QStringLiteral("%1: no link from the contents reaches it").arg(file);
    if (reachable)
        *reachable = seen;
    return problems;
}
