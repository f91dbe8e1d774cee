#include "splash.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "artwork.h"

namespace {
constexpr int kWidth = 600;  // 9000 twips
constexpr int kHeight = 400; // 6000 twips
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(kWidth, kHeight);
    m_background = Artwork::picture(QStringLiteral("splash"), QSize(kWidth, kHeight));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24); // 18 pt
    font.setBold(true);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    const struct {
        const char* name;
        const char* text;
        int x, y;
    } labels[] = {{"Label1", "KORVEX", 100, 360}, {"Label2", "verze: 2.3.0.c", 388, 360}};
    for (const auto& l : labels) {
        auto* label = new QLabel(QString::fromUtf8(l.text), this);
        label->setObjectName(QString::fromUtf8(l.name));
        label->setFont(font);
        label->setPalette(white);
        label->move(l.x, l.y);
        label->adjustSize();
    }
    centreOnScreen();
}

void SplashWindow::centreOnScreen()
{
    if (const QScreen* s = screen()) {
        const QRect r = s->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}
