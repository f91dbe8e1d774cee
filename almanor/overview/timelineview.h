#pragma once
// The drawing of the lifespan timeline: the year axis along the top, one
// bar a row below it, zoomed and scrolled. Only the rows in view are
// painted, so thousands of persons scroll smoothly. Bars are coloured by sex;
// a year alone in a date hatches the bar, the living run open to today's
// line. The two picked bars are outlined and the span they may have shared
// is shaded across the rows.
#include <QAbstractScrollArea>
#include <QList>

#include "almanor/overview/timelinelayout.h"

class TimelineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TimelineView(QWidget* parent = nullptr);

    // The bars to draw (the layout must outlive the view or be replaced).
    void setTimeline(const TimelineLayout* layout, const QList<QString>& sexes, double todayYear);
    const TimelineGeometry& geometry() const { return m_geometry; }

    // Zoom in pixels per year, kept between the fitting zoom and 400; anchor
    // is the x of the viewport that stays on the same year.
    void setZoom(double pixelsPerYear, int anchor = -1);
    double zoom() const { return m_geometry.pixelsPerYear; }
    void zoomIn();
    void zoomOut();
    void fitWidth(); // the whole axis in the window's width

    void setPicked(const QList<int>& rows);
    const QList<int>& picked() const { return m_picked; }
    // Scrolls so the row shows.
    void showRow(int row);

    // The bar under a point of the viewport, -1 for none.
    int barAtViewport(const QPoint& point) const;
    // The rows painted last (first, last); first > last when none.
    std::pair<int, int> lastPaintedRows() const { return m_painted; }

    static constexpr int kHeaderHeight = 30;
    static constexpr int kRowHeight = 20;

Q_SIGNALS:
    void barClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    double minimumZoom() const;
    QPoint contentPoint(const QPoint& viewportPoint) const;

    const TimelineLayout* m_layout = nullptr;
    QList<QString> m_sexes; // of each row
    TimelineGeometry m_geometry;
    double m_todayYear = 0;
    QList<int> m_picked;
    std::pair<int, int> m_painted{0, -1};
    bool m_fitted = true; // the zoom follows the width until the user zooms
};
