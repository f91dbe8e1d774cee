#pragma once
// One tile of the mosaic (Picture2(n)): a person's photo drawn from its
// top-left corner, a dark red placeholder while the photo is read, an empty
// frame when it cannot be read. A click (or Space with the focus on it)
// chooses the tile's person; the pointer is a hand.
#include <QAbstractButton>
#include <QPixmap>

class MosaicTile : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Reading, Photo, Unreadable };

    explicit MosaicTile(QWidget* parent = nullptr);

    void showReading(QSize size);
    void showPhoto(const QImage& photo, QSize size);
    void showUnreadable(QSize size);
    Look look() const { return m_look; }

    // The table position of the tile's person.
    int position = 0;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look = Look::Reading;
    QPixmap m_photo;
};
