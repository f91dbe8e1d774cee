#pragma once
// A splash window of either program: borderless, a picture filling it,
// white captions on it, centred on the screen.
#include <QPixmap>
#include <QWidget>

class QLabel;

class PictureSplash : public QWidget {
    Q_OBJECT
public:
    PictureSplash(const QPixmap& picture, QSize size, QWidget* parent = nullptr);
    void centreOnScreen();

protected:
    // A white caption in Arial bold (pixel size), placed at geometry.
    QLabel* addCaption(const QString& name, const QString& text, int pixelSize, const QRect& geometry,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
