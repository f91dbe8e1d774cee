/*
 * Turns a result list into sorted timeline bars and does the pixel arithmetic for showing them.
 * Each entry's record is read into a life span, which becomes a bar in year positions or, when
 * there is none, an entry in the missing list. The geometry then maps years and rows to pixels and
 * back, and the remaining functions build on both for hit testing, labels and picking.
 */
#include "almanor/overview/timelinelayout.h"

#include <algorithm>
#include <cmath>

#include "almanor/database/persontable.h"
#include "common/textutil.h"

// Searches all bars, because sorting by birth and leaving out entries break any fixed relation
// between entry and row.
int TimelineLayout::rowOfEntry(int entry) const
{
    for (int row = 0; row < bars.size(); ++row)
        if (bars[row].entry == entry)
            return row;
    return -1;
}

TimelineLayout layoutTimeline(const PersonTable& table, const QList<int>& resultList, int count, const CzechDate& today)
{
    TimelineLayout layout;
    // Index 0 of the list is not an entry, so a list of size 4 holds at most entries 1 to 3. An
    // empty list gives -1 and the loop does not run.
    count = std::min<int>(count, static_cast<int>(resultList.size()) - 1);
    for (int entry = 1; entry <= count; ++entry) {
        const int pos = resultList[entry];
        if (!table.contains(pos)) {
            layout.missing.append(entry);
            continue;
        }
        const PersonRecord& p = table.at(pos);
        const SpanReading reading = lifeSpanOf(p, today);
        if (!reading.span) {
            layout.missing.append(entry);
            continue;
        }
        TimelineBar bar;
        bar.entry = entry;
        bar.position = pos;
        bar.name = trimBlanks(p.Name);
        bar.birth = trimBlanks(p.BirthDate);
        bar.death = trimBlanks(p.DeathDate);
        bar.span = *reading.span;
        bar.start = yearPosition(bar.span.bornFirst);
        // The last day drawn to its end.
        bar.end = yearPosition(bar.span.endLast + 1);
        layout.bars.append(bar);
    }
    // The sort must be stable: persons with the same earliest birth keep the order of their
    // entries.
    std::stable_sort(layout.bars.begin(), layout.bars.end(),
                     [](const TimelineBar& a, const TimelineBar& b) { return a.span.bornFirst < b.span.bornFirst; });
    if (layout.bars.isEmpty())
        return layout;
    double lo = layout.bars.front().start;
    double hi = lo;
    for (const TimelineBar& bar : std::as_const(layout.bars)) {
        lo = std::min(lo, bar.start);
        hi = std::max(hi, bar.end);
    }
    // Rounds outward to decades: bars from 1936.8 to 2011.9 give an axis from 1930 to 2020.
    layout.firstYear = static_cast<int>(std::floor(lo / 10.0)) * 10;
    layout.lastYear = static_cast<int>(std::ceil(hi / 10.0)) * 10;
    // Keeps the axis from having no width when both ends round to the same year.
    if (layout.lastYear <= layout.firstYear)
        layout.lastYear = layout.firstYear + 10;
    return layout;
}

// At 10 pixels a year and a spacing of 56, step 5 gives 50 pixels and is too narrow, so 10 is
// chosen. When even the largest step is too narrow, it is used all the same.
int axisStep(double pixelsPerYear, int minSpacing)
{
    static constexpr int kSteps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000};
    for (int step : kSteps)
        if (step * pixelsPerYear >= minSpacing)
            return step;
    return 1000;
}

int TimelineGeometry::contentWidth() const
{
    return static_cast<int>(std::ceil(2 * margin + (lastYear - firstYear) * pixelsPerYear));
}

int TimelineGeometry::rowAt(int y, int rows) const
{
    // A negative y needs its own test, as integer division would turn -5 / 20 into row 0.
    if (y < 0 || rowHeight <= 0)
        return -1;
    const int row = y / rowHeight;
    return row < rows ? row : -1;
}

std::pair<int, int> TimelineGeometry::visibleRows(int top, int height, int rows) const
{
    if (rows <= 0 || height <= 0 || rowHeight <= 0)
        return {0, -1};
    const int first = std::max(0, top / rowHeight);
    // The bottom pixel is top + height - 1, so a row starting just below the window is not
    // counted: top 50, height 100 and rows of 20 give rows 2 to 7.
    const int last = std::min(rows - 1, (top + height - 1) / rowHeight);
    return {first, last};
}

// The inverse of contentWidth: 924 pixels for 1930 to 2020 with margins of 12 give (924 - 24) / 90
// = 10. The lower bound keeps the zoom positive even when the width is smaller than the margins;
// the axis may then be wider than the window.
double TimelineGeometry::fitting(int firstYear, int lastYear, int width, int margin)
{
    const int years = std::max(1, lastYear - firstYear);
    return std::max(0.05, static_cast<double>(width - 2 * margin) / years);
}

int barAt(const TimelineLayout& layout, const TimelineGeometry& g, int x, int y, int slack)
{
    const int row = g.rowAt(y, static_cast<int>(layout.bars.size()));
    if (row < 0)
        return -1;
    const TimelineBar& bar = layout.bars[row];
    // The slack also gives very short lives a target wide enough to hit.
    const double left = g.xOf(bar.start) - slack;
    const double right = g.xOf(bar.end) + slack;
    return (x >= left && x <= right) ? row : -1;
}

QString barTip(const TimelineBar& bar)
{
    if (bar.span.living)
        return QStringLiteral("%1, nar. %2, žije").arg(bar.name, bar.birth);
    return QStringLiteral("%1, %2 – %3").arg(bar.name, bar.birth, bar.death);
}

// With 2 and 5 picked, a click on 2 gives 5, 2 and a click on 7 gives 5, 7.
QList<int> pickBar(const QList<int>& picked, int row)
{
    QList<int> out = picked;
    out.removeAll(row);
    out.append(row);
    while (out.size() > 2)
        out.removeFirst();
    return out;
}

// The bar is first clipped to the plot, so a partly scrolled bar keeps its name in view. A bar
// from 100 to 150 in a plot of 400 with a text of 80 and pad 4 has 42 pixels inside and 242 after
// it, so the name starts at 154. When nothing fits, equal rooms are decided in the order inside,
// after, before.
LabelPlace barLabelPlace(double barLeft, double barRight, int textWidth, int plotWidth, int pad)
{
    const int left = static_cast<int>(std::max(barLeft, 0.0));
    const int right = static_cast<int>(std::min(barRight, static_cast<double>(plotWidth)));
    const int inside = right - left - 2 * pad;
    if (inside >= textWidth)
        return {left + pad, inside};
    const int after = plotWidth - right - 2 * pad;
    if (after >= textWidth)
        return {right + pad, after};
    const int before = left - 2 * pad;
    if (before >= textWidth)
        return {left - pad - textWidth, textWidth};
    // Too long for any room: the largest, shortened.
    if (inside >= after && inside >= before)
        return {left + pad, std::max(inside, 0)};
    if (after >= before)
        return {right + pad, after};
    return {pad, before};
}
