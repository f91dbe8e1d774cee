#include "almanor/mainwindow/splash.h"

#include <QLabel>

#include "almanor/mainwindow/artwork.h"

namespace {
constexpr int kWidth = 600;  // 9000 twips
constexpr int kHeight = 400; // 6000 twips
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : PictureSplash(Artwork::picture(QStringLiteral("splash"), QSize(kWidth, kHeight)), QSize(kWidth, kHeight), parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Almanor")); // no caption bar: the name assistive technologies read
    // Arial 18 pt bold: 24 pixels at 96 dpi.
    addCaption(QStringLiteral("Label1"), QStringLiteral("KORVEX"), 24, QRect(100, 360, 200, 30))->adjustSize();
    addCaption(QStringLiteral("Label2"), QStringLiteral("verze: 2.3.0.c"), 24, QRect(388, 360, 200, 30))->adjustSize();
    centreOnScreen();
}
