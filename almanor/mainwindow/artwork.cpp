/*
 * Renders the pictures of the main program from SVG resources and paints the letter tiles by hand.
 * Everything drawn from a resource goes through picture(): icon() calls it at two pixel ratios,
 * and programIcon() and navigationButtons() call icon(). The navigation buttons leave here
 * disabled and unconnected, handed back through the caller's pointers.
 */
#include "almanor/mainwindow/artwork.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "common/svgpixmap.h"

// Q_INIT_RESOURCE declares a function of the global namespace, so this wrapper has to stay outside
// Artwork.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(artwork);
}

namespace Artwork {

namespace {

// Zero or less asks for the application's own ratio; without an application object the ratio is 1.
qreal ratio(qreal requested)
{
    if (requested > 0)
        return requested;
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio)
{
    // The comma expression registers the resources once, on the first call, before a path is
    // looked up.
    static const bool loaded = (initArtworkResources(), true);
    Q_UNUSED(loaded);
    return svgPixmap(QStringLiteral(":/almanor/%1.svg").arg(name), size, ratio(devicePixelRatio));
}

QIcon icon(const QString& name, QSize size)
{
    QIcon result;
    result.addPixmap(picture(name, size, 1.0));
    result.addPixmap(picture(name, size, 2.0));
    return result;
}

QPixmap letterTile(const QString& letters, QSize size, qreal devicePixelRatio)
{
    const qreal dpr = ratio(devicePixelRatio);
    // The pixmap is sized in device pixels but painted in logical ones: 30 x 30 at ratio 1.5 holds
    // 45 x 45 pixels.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and is
    // not cut off at the edge.
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
    g.setColorAt(1, QColor(0xE8, 0xD9, 0xB0));
    p.setPen(QPen(QColor(0x7A, 0x5C, 0x1E), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // A group of several letters gets a smaller font to fit: at height 40 one letter is 26 pixels
    // high, "ch" 18.
    f.setPixelSize(letters.size() > 1 ? size.height() * 9 / 20 : size.height() * 13 / 20);
    p.setFont(f);
    p.setPen(QColor(0x5A, 0x2A, 0x00));
    p.drawText(r, Qt::AlignCenter, letters);
    return pixmap;
}

QIcon programIcon()
{
    return icon(QStringLiteral("emblem_svet"), QSize(64, 64));
}

void navigationButtons(QWidget* parent, const std::array<QToolButton**, 6>& targets, QPoint origin, QSize button,
                       int step, QSize iconSize)
{
    struct Nav {
        const char* name;
        const char* tip;
        const char* art;
    };
    static const Nav navs[6] = {
        {"ComPrvni", "První položka", "nav_first"}, {"Com_vzad10", "Vzad o 10", "nav_back10"},
        {"Com_vzad", "Vzad", "nav_back"},           {"Com_vpred", "Vpřed", "nav_fwd"},
        {"Com_vpred10", "Vpřed o 10", "nav_fwd10"}, {"ComPosledni", "Poslední položka", "nav_last"},
    };
    // The targets must come in the order of navs, as both are read by the same index.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromUtf8(navs[i].name));
        b->setIcon(icon(QString::fromUtf8(navs[i].art), iconSize));
        b->setIconSize(iconSize);
        b->setToolTip(QString::fromUtf8(navs[i].tip));
        b->setAccessibleName(b->toolTip());
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(QRect(origin + QPoint(i * step, 0), button));
        b->setEnabled(false);
        *targets[static_cast<size_t>(i)] = b;
    }
}

} // namespace Artwork
