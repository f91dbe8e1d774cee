#include "photos/photofolder.h"

#include <QCollatorSortKey>
#include <QDirIterator>
#include <algorithm>
#include <numeric>
#include <vector>

#include "database/czechcollator.h"

namespace {

const QString kExtension = QStringLiteral(".jpg");

} // namespace

QStringList photoFolderListing(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        QString name = it.fileName();
        if (name.endsWith(kExtension, Qt::CaseInsensitive))
            names.append(std::move(name));
    }
    sortPhotoNames(names);
    return names;
}

void sortPhotoNames(QStringList& names)
{
    // One collation key per name: comparing keys is far cheaper than
    // collating the texts at every comparison.
    const QCollator& collator = czechCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(names.size()));
    for (const QString& n : std::as_const(names))
        keys.push_back(collator.sortKey(n));
    std::vector<int> order(static_cast<size_t>(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
        if (c != 0)
            return c < 0;
        return names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (int i : order)
        sorted.append(std::move(names[i]));
    names = std::move(sorted);
}

QString photoTitle(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}
