/*
 * Renders SVG pictures from the program's resources into pixmaps of a requested size.
 */
#include "almanor/lists/listimages.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QPixmap listImage(ListImage image, QSize size)
{
    // Indexed by the ListImage value, so the order must follow the enum: CzechFlag is 4 and picks
    // vlajka_cz.svg.
    static const char* const files[] = {"koruna.svg", "medaile.svg",   "zemekoule.svg",
                                        "tiara.svg",  "vlajka_cz.svg", "vlajka_sk.svg"};
    QSvgRenderer renderer(QStringLiteral(":/lists/images/") + QLatin1String(files[static_cast<int>(image)]));
    QPixmap pm(size);
    // A new pixmap has undefined content until filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p);
    return pm;
}

QLabel* listFlagLabel(QWidget* parent, const QString& objectName, ListImage flag)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setPixmap(listImage(flag, QSize(30, 20)));
    l->setFixedSize(30, 20);
    return l;
}
