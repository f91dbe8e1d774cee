#pragma once
// Opens a program's help: the help window over the window the user works
// in, at the page of that window (HelpBook::pageFor). Installed for the
// whole application, F1 in any of its windows does the same.
#include <QObject>
#include <QPointer>

#include "help/helpbook.h"
#include "help/helpwindow.h"

class Dialogs;
class QWidget;
class UrlOpener;

class HelpLauncher : public QObject {
    Q_OBJECT
public:
    HelpLauncher(HelpBook book, Dialogs& dialogs, UrlOpener& opener, QObject* parent = nullptr);
    ~HelpLauncher() override;

    const HelpBook& book() const { return m_book; }
    void setUrlOpener(UrlOpener& opener);

    // F1 in every window of the application opens the help of that window.
    void installF1();

    // The help of the window a widget belongs to.
    void showHelpFor(QWidget* widget);
    // A page of the help ("editor.html#fotka"), over the given window. A
    // page that is not in the help gets a message.
    void showPage(const QString& page, QWidget* over);

    // The help window, once it has been opened (and while its owner lives).
    HelpWindow* window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpBook m_book;
    Dialogs& m_dialogs;
    UrlOpener* m_opener;
    QPointer<HelpWindow> m_window;
};
