#pragma once
// The picture of the lifespan timeline, computed without widgets: one bar
// for each found person that has a span (LifeSpan), one row each, ordered by
// birth; the year axis around all bars; and the geometry that turns years
// and rows into pixels at a zoom, so the window paints only the rows in view.
#include <QList>
#include <QString>
#include <utility>

#include "almanor/overview/lifespan.h"
#include "common/czechdate.h"

class PersonTable;

struct TimelineBar {
    int entry = 0;    // the entry of the result list, 1-based
    int position = 0; // the person's position in the table
    QString name;     // trimmed
    QString birth;    // the dates as stored, trimmed
    QString death;
    LifeSpan span;
    double start = 0; // year positions: the earliest birth, the latest end
    double end = 0;
};

struct TimelineLayout {
    QList<TimelineBar> bars; // row i is bars[i]: by the earliest birth, then by entry
    int firstYear = 0;       // the axis: whole decades around every bar
    int lastYear = 0;
    QList<int> missing; // entries whose person has no span to draw, in entry order

    bool isEmpty() const { return bars.isEmpty(); }
    // The row of the bar of an entry of the result list, -1 when it has none.
    int rowOfEntry(int entry) const;
};

// The bars of entries 1..count of a result list (positions into the table;
// a position outside the table is left out, as if it had no dates).
TimelineLayout layoutTimeline(const PersonTable& table, const QList<int>& resultList, int count,
                              const CzechDate& today);

// The axis's labelled years at a zoom: every step-th year, step the first of
// 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000 that leaves at least
// minSpacing pixels between two labels.
int axisStep(double pixelsPerYear, int minSpacing = 56);

// Years and rows in pixels of the scrolled content: x of a year, the row
// under a y, the rows a window of the content shows.
struct TimelineGeometry {
    int firstYear = 0;
    int lastYear = 0;
    double pixelsPerYear = 10;
    int rowHeight = 20;
    int margin = 12; // pixels left of the first year and right of the last

    double xOf(double year) const { return margin + (year - firstYear) * pixelsPerYear; }
    double yearAt(double x) const { return firstYear + (x - margin) / pixelsPerYear; }
    int contentWidth() const;
    int contentHeight(int rows) const { return rows * rowHeight; }
    // The row at a y of the content, -1 outside rows 0..rows - 1.
    int rowAt(int y, int rows) const;
    // The first and last row (inclusive) that a content window from top, of
    // height pixels, shows even in part; first > last when none.
    std::pair<int, int> visibleRows(int top, int height, int rows) const;
    // The zoom that shows the whole axis in width pixels.
    static double fitting(int firstYear, int lastYear, int width, int margin = 12);
};

// Where the name of a bar stands in its row of a plot plotWidth pixels wide
// (bar ends in pixels of the plot): inside the bar when it fits there,
// otherwise beside it where it fits (after its end, else before its start),
// otherwise on the larger of the rooms; always inside the plot, the name
// shortened to the width it gets.
struct LabelPlace {
    int x = 0;
    int width = 0;
    friend bool operator==(const LabelPlace&, const LabelPlace&) = default;
};
LabelPlace barLabelPlace(double barLeft, double barRight, int textWidth, int plotWidth, int pad = 4);

// The bar under a point of the content, -1 for none: the row under y, when
// x lies within its bar or at most slack pixels beside it.
int barAt(const TimelineLayout& layout, const TimelineGeometry& g, int x, int y, int slack = 3);

// What hovering over a bar shows: the name and the dates as stored, the
// living marked so ("Havel Václav, 5.10.1936 – 18.12.2011").
QString barTip(const TimelineBar& bar);

// The bars picked for comparison after a click on row: the last two picked,
// the one clicked last at the end (a click on a picked bar only moves it there).
QList<int> pickBar(const QList<int>& picked, int row);
