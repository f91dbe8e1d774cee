#include "quizsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "artwork.h"

namespace {

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(18);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(geometry);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

} // namespace

QuizSplash::QuizSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QuizSplash"));
    const QSize size(480, 300);
    m_picture = hraPicture(QStringLiteral("splash"), size);
    setFixedSize(size);
    whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("verze: 1.0.0."), QRect(18, 250, 220, 36),
               Qt::AlignLeft | Qt::AlignVCenter);
    whiteLabel(this, QStringLiteral("Label2"), QStringLiteral("KORVEX"), QRect(262, 250, 200, 36),
               Qt::AlignRight | Qt::AlignVCenter);
    centreOnScreen();
}

void QuizSplash::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void QuizSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
