/*
 * Builds the window about the program: a picture on the left, a framed panel of text lines, and a
 * link as the last line. The constructor lays everything out at fixed pixel positions and makes
 * the window the event filter of the link label. A plain QLabel has no click signal, so
 * eventFilter turns a left mouse release into openWebSite. The dialogs and the opener are kept by
 * reference and must outlive the window.
 */
#include "almanor/settings/aboutwindow.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "almanor/settings/programversion.h"
#include "almanor/settings/settings.h"
#include "common/urlopener.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

const QColor kDarkRed(0x80, 0x00, 0x00);
const QColor kLightBlue(0x9c, 0xd0, 0xff);

QPixmap aboutPicture(QSize size)
{
    // The pixmap is made in device pixels but painted in logical ones: at a ratio of 1.5 a size of
    // 120 x 160 gives 180 x 240 pixels, and the drawing still fills a 120 x 160 rectangle. This
    // keeps the picture sharp on scaled screens.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it is cleared before the drawing, whose uncovered
    // parts must stay transparent.
    pm.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/settings/about.svg"));
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

} // namespace

QStringList aboutLines()
{
    return {
        QStringLiteral("Almanor je svobodný software: smíte jej šířit a upravovat podle licence"),
        QStringLiteral("GNU GPL verze 3 nebo novější. Program se poskytuje bez jakékoli záruky."),
        QStringLiteral("Obsahuje databáze osobností Česka a Slovenska a světa, historické seznamy a kvíz Hra."),
        QStringLiteral("Ukázková data jsou ilustrační: texty jsou stručná shrnutí, portréty nakreslil počítač."),
    };
}

AboutWindow::AboutWindow(const Settings& settings, Dialogs& dialogs, UrlOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
    , m_opener(opener)
    , m_url(QUrl::fromUserInput(settings.webAddress))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("O programu Almanor "));
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    auto* picture = named(new QLabel(this), QStringLiteral("Picture1"));
    picture->setGeometry(14, 14, 120, 160);
    picture->setPixmap(aboutPicture(QSize(120, 160)));
    picture->setAccessibleName(QStringLiteral("Almanor"));

    // The panel of text lines, framed in dark red.
    auto* panel = named(new QFrame(this), QStringLiteral("Picture2"));
    panel->setGeometry(148, 14, 560, 160);
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(2);
    WindowColours::setRole(panel, ColourRole::Background);
    QPalette framePalette = panel->palette();
    framePalette.setColor(QPalette::WindowText, kDarkRed);
    panel->setPalette(framePalette);

    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(12, 8, 12, 8);
    lines->setSpacing(3);
    // Lines appear in the order of the calls; n only goes into the object name.
    auto addLine = [&](int n, const QString& caption) {
        auto* l = named(new QLabel(caption, panel), indexedName("Label1", n));
        l->setWordWrap(true);
        WindowColours::setRole(l, ColourRole::Caption);
        lines->addWidget(l);
        return l;
    };
    QLabel* version = addLine(1, almanorVersionLine());
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    const QStringList about = aboutLines();
    for (int n = 0; n < about.size(); ++n)
        addLine(n + 2, about[n]);
    // The stretch takes up the spare height, which pushes the link to the bottom of the panel.
    lines->addStretch();
    // A path of just "/" is dropped, so a bare host shows without a trailing slash. A query or the
    // scheme appears only in the tooltip.
    const QString path = m_url.path() == u"/" ? QString() : m_url.path();
    m_link = addLine(6, m_url.host() + path);
    QFont linkFont = bold;
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    // The link keeps its light blue whatever the scheme.
    WindowColours::setRole(m_link, ColourRole::None);
    applyTextColor(m_link, kLightBlue);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setToolTip(m_url.toDisplayString());
    m_link->setAccessibleName(QStringLiteral("Webové stránky programu: %1").arg(m_url.toDisplayString()));
    m_link->installEventFilter(this);

    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    back->setGeometry(593, 186, 115, 32);
    back->setDefault(true);
    connect(back, &QPushButton::clicked, this, &QDialog::reject); // Esc ends the window the same way

    setFixedSize(722, 232);
}

void AboutWindow::openWebSite()
{
    openWebAddress(m_opener, m_dialogs, m_url);
}

// Returning true ends the handling of the release at the link; everything else goes on to QDialog.
bool AboutWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_link && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        openWebSite();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
