#include "hra/quizsplash.h"

#include "hra/artwork.h"

QuizSplash::QuizSplash(QWidget* parent)
    : PictureSplash(hraPicture(QStringLiteral("splash"), QSize(480, 300)), QSize(480, 300), parent)
{
    setObjectName(QStringLiteral("QuizSplash"));
    setWindowTitle(QStringLiteral("Hadolin")); // no caption bar: the name assistive technologies read
    // Arial 18 pt bold: 24 pixels at 96 dpi.
    addCaption(QStringLiteral("Label1"), QStringLiteral("verze: 1.0.0."), 24, QRect(18, 250, 220, 36));
    addCaption(QStringLiteral("Label2"), QStringLiteral("KORVEX"), 24, QRect(262, 250, 200, 36),
               Qt::AlignRight | Qt::AlignVCenter);
    centreOnScreen();
}
