#pragma once
// Where the tiles of a mosaic page stand, in twips of the window's inner
// area: the first tile at 150 from the left and 50 from the top, each next
// one 980 further right; a row ends before a tile would start past the
// inner width minus 980, and a new row (1240 lower) is begun only when it
// ends above the bottom bar, which stands 700 above the bottom. The first
// row and its first tile are always there, however small the window.
#include <QPoint>
#include <QSize>

class MosaicLayout {
public:
    static constexpr int kLeft = 150;
    static constexpr int kTop = 50;
    static constexpr int kStepX = 980;
    static constexpr int kStepY = 1240;
    static constexpr int kBarHeight = 675; // the bottom bar
    static constexpr int kBarMargin = 700; // its top above the bottom of the inner area

    explicit MosaicLayout(QSize innerTwips);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // Tiles of a full page.
    int capacity() const { return m_columns * m_rows; }
    // The top-left corner of tile i (from 0) of a page, in twips.
    QPoint slot(int i) const;
    int barTop() const { return m_inner.height() - kBarMargin; }

private:
    QSize m_inner;
    int m_columns = 1;
    int m_rows = 1;
};
