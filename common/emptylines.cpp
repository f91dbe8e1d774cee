#include "common/emptylines.h"

#include "common/textutil.h"

namespace {

QString trimmedBlanks(const QString& value)
{
    return trimBlanks(value);
}

QByteArray trimmedBlanks(const QByteArray& value)
{
    const QByteArrayView trimmed = trimBlanks(QByteArrayView(value));
    return trimmed.size() == value.size() ? value : trimmed.toByteArray();
}

// One pass: the value's empty lines after the first dropped. A line ends at
// a line feed, a CR before it belonging to the line break; the last line
// has no break, so a CR at its end is a character of it.
template <typename Text> int dropOnce(Text& value)
{
    const qsizetype size = value.size();
    // Most values of several lines have no empty line: nothing is copied.
    const auto emptyLineAfter = [&value, size](qsizetype feed) {
        const qsizetype next = feed + 1;
        return next == size || value[next] == '\n'
            || (value[next] == '\r' && next + 1 < size && value[next + 1] == '\n');
    };
    qsizetype feed = value.indexOf('\n');
    while (feed >= 0 && !emptyLineAfter(feed))
        feed = value.indexOf('\n', feed + 1);
    if (feed < 0)
        return 0;
    Text kept;
    kept.reserve(size);
    int dropped = 0;
    qsizetype start = 0;    // of the current line
    qsizetype breakAt = -1; // where the break before it begins; -1 for the first line
    while (true) {
        feed = value.indexOf('\n', start);
        const qsizetype end = feed < 0 ? size : (feed > start && value[feed - 1] == '\r' ? feed - 1 : feed);
        if (breakAt >= 0 && end == start) {
            ++dropped;
        } else {
            // The line with the break before it, as it stood.
            const qsizetype from = breakAt < 0 ? start : breakAt;
            kept += value.mid(from, end - from);
        }
        if (feed < 0)
            break;
        breakAt = end;
        start = feed + 1;
    }
    if (dropped > 0)
        value = kept;
    return dropped;
}

template <typename Text> int dropAll(Text& value)
{
    Text v = trimmedBlanks(value);
    int dropped = 0;
    while (const int once = dropOnce(v)) {
        dropped += once;
        v = trimmedBlanks(v);
    }
    if (dropped > 0)
        value = v;
    return dropped;
}

} // namespace

int dropEmptyLines(QString& value)
{
    return dropAll(value);
}

int dropEmptyLines(QByteArray& value)
{
    return dropAll(value);
}

QString emptyLinesText(int count)
{
    return czechCount(count, QStringLiteral("prázdný řádek"), QStringLiteral("prázdné řádky"),
                      QStringLiteral("prázdných řádků"));
}
