/*
 * Finds the link targets in stored text, reads them and replaces them without touching the text
 * around them. Links are addressed by their index in the list from storedLinks(), which
 * withTargets() builds again from the same text.
 */
#include "almanor/markup/storedlinks.h"

#include <algorithm>

QList<StoredLink> storedLinks(QStringView stored)
{
    QList<StoredLink> links;
    forEachStoredLink(reinterpret_cast<const char16_t*>(stored.data()), stored.size(),
                      [&links](qsizetype begin, qsizetype end) {
                          links.append({begin, end});
                      });
    return links;
}

QString targetOf(QStringView stored, const StoredLink& link)
{
    QString target;
    target.reserve(link.targetEnd - link.targetBegin);
    for (const QChar c : stored.sliced(link.targetBegin, link.targetEnd - link.targetBegin))
        if (!isTargetMarkup(c))
            target.append(c);
    return target;
}

// A "}" would end the link early, and targetOf() would leave markup characters out when reading
// the name back. An empty target passes.
bool canBeTarget(QStringView target)
{
    return std::none_of(target.begin(), target.end(), [](QChar c) { return isTargetMarkup(c) || c == u'}'; });
}

QString withTargets(QStringView stored, const QList<TargetChange>& changes)
{
    const QList<StoredLink> links = storedLinks(stored);
    QString out;
    out.reserve(stored.size());
    qsizetype copied = 0;
    for (int k = 0; k < links.size(); ++k) {
        // The first change for a link wins; one whose index matches no link has no effect.
        const auto change =
            std::find_if(changes.begin(), changes.end(), [k](const TargetChange& c) { return c.link == k; });
        if (change == changes.end())
            continue;
        const StoredLink& link = links[k];
        out += stored.sliced(copied, link.targetBegin - copied);
        out += change->target;
        // The markup characters of the old target are kept, placed after the new name.
        for (const QChar c : stored.sliced(link.targetBegin, link.targetEnd - link.targetBegin))
            if (isTargetMarkup(c))
                out += c;
        copied = link.targetEnd;
    }
    out += stored.sliced(copied);
    return out;
}
