/*
 * Lays out the about box at fixed positions and opens the web address when its label is clicked.
 * The constructor turns the address from the settings into m_url, shows it shortened in m_link and
 * sets the box itself as that label's event filter. A left click then goes through eventFilter to
 * openWebSite, which checks the scheme and hands the address to the replaceable openUrl.
 */
#include "hra/quizaboutbox.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "common/windowcolours.h"
#include "hra/artwork.h"
#include "hra/quizsettings.h"
#include "hra/quizstate.h"

QString aboutVersionLine()
{
    return QStringLiteral("verze  ") + hraVersionText() + QStringLiteral("   pro ") + hraPlatformText()
        + QStringLiteral(" ");
}

QuizAboutBox::QuizAboutBox(const QuizSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , m_url(QUrl::fromUserInput(settings.webAddress))
{
    setObjectName(QStringLiteral("QuizAboutBox"));
    setWindowTitle(QStringLiteral("O programu Hadolin..."));
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(9);
    setFont(base);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(14, 14, 120, 160);
    picture->setPixmap(hraPicture(QStringLiteral("about"), QSize(120, 160)));

    auto* title = new QLabel(QStringLiteral("Hadolin"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = base;
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setGeometry(150, 14, 290, 34);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(150, 54, 290, 80);
    auto* version = new QLabel(aboutVersionLine(), frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(12, 12, 270, 24);
    // Removing the scheme leaves the two slashes in front of the host, and mid(2) cuts them off.
    // Only the text is shortened; m_url keeps the full address for opening.
    m_link = new QLabel(m_url.toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash).mid(2), frame);
    m_link->setObjectName(QStringLiteral("lblURL"));
    m_link->setGeometry(12, 44, 270, 24);
    QFont linkFont = base;
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    m_link->setCursor(Qt::PointingHandCursor);
    // A plain QLabel has no clicked signal, so its mouse events are caught in eventFilter.
    m_link->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("&Zpět"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(340, 146, 100, 30);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject); // Esc ends the box the same way

    WindowColours::setRole(this, ColourRole::Background);
    for (QWidget* w : QList<QWidget*>{title, frame, version, m_link})
        WindowColours::setRole(w, ColourRole::Panel);
    // The size follows from the fixed geometry: the button ends at 340 + 100 = 440 and 146 + 30 =
    // 176, and a margin of 14 gives 454 by 190.
    setFixedSize(454, 190);
}

void QuizAboutBox::openWebSite()
{
    const QString scheme = m_url.scheme().toLower();
    // An address with another scheme, or an empty openUrl, makes the click do nothing.
    if (m_url.isValid() && (scheme == u"http" || scheme == u"https") && openUrl)
        openUrl(m_url);
}

bool QuizAboutBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_link && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        openWebSite();
        // True ends the handling of this release here; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
