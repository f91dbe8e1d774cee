/*
 * Shows one picture in a borderless window of fixed size, with captions laid over it as child
 * labels. The constructor sets only the size; the window is centred when centreOnScreen() is
 * called.
 */
#include "common/picturesplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

PictureSplash::PictureSplash(const QPixmap& picture, QSize size, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_picture(picture)
{
    setFixedSize(size);
}

QLabel* PictureSplash::addCaption(const QString& name, const QString& text, int pixelSize, const QRect& geometry,
                                  Qt::Alignment align)
{
    // The window is the label's parent and deletes it, so the returned pointer must not be deleted
    // or outlive the window.
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setAlignment(align);
    label->setGeometry(geometry);
    return label;
}

void PictureSplash::centreOnScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void PictureSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is stretched to the whole window, whatever its own proportions.
    p.drawPixmap(rect(), m_picture);
}
