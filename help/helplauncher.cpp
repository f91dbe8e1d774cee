#include "help/helplauncher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "help/helpwindow.h"

HelpLauncher::HelpLauncher(HelpBook book, Dialogs& dialogs, UrlOpener& opener, QObject* parent)
    : QObject(parent)
    , m_book(std::move(book))
    , m_dialogs(dialogs)
    , m_opener(&opener)
{
    setObjectName(QStringLiteral("HelpLauncher"));
}

HelpLauncher::~HelpLauncher()
{
    delete m_window.data();
}

void HelpLauncher::setUrlOpener(UrlOpener& opener)
{
    m_opener = &opener;
    if (m_window)
        m_window->setUrlOpener(opener);
}

void HelpLauncher::installF1()
{
    qApp->installEventFilter(this);
}

void HelpLauncher::showHelpFor(QWidget* widget)
{
    showPage(m_book.pageFor(widget), widget);
}

void HelpLauncher::showPage(const QString& page, QWidget* over)
{
    // While a modal window runs, only its own children take input: the help
    // window becomes one of them. Otherwise it belongs to the window over
    // which it was asked for.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && over)
        owner = over->window();
    if (owner == m_window || (owner && m_window && m_window->isAncestorOf(owner)))
        owner = m_window->parentWidget();
    if (!m_window) {
        m_window = new HelpWindow(m_book, m_dialogs, *m_opener, owner);
    } else if (m_window->parentWidget() != owner) {
        const QRect place = m_window->geometry();
        m_window->setParent(owner, m_window->windowFlags());
        m_window->setGeometry(place);
    }
    if (!m_window->showPage(page) && m_window->currentPage().isEmpty())
        m_window->showPage(m_book.contentsPage);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool HelpLauncher::eventFilter(QObject* watched, QEvent* event)
{
    // F1 goes first to the window system's window, then to the focus widget
    // and its parents: the first widget that sees it opens the help.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            showHelpFor(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
