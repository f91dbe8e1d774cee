#pragma once
// "O programu Almanor " (Form11): the program's picture and a panel of six
// lines: the version with the system it was built for, four lines about the
// program, and the link line that opens the program's web site.
#include <QDialog>
#include <QUrl>

class Dialogs;
class QLabel;
class QPushButton;
class UrlOpener;
struct Settings;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const Settings& settings, Dialogs& dialogs, UrlOpener& opener, QWidget* parent = nullptr);

    // The address of the link line (the setting "Web").
    QUrl webSite() const { return m_url; }
    // A click on the link line: the site in the default browser; an address
    // that is not a web address, or that cannot be opened, gets a message.
    void openWebSite();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Dialogs& m_dialogs;
    UrlOpener& m_opener;
    QUrl m_url;
    QLabel* m_link = nullptr;
};

// The four lines about the program, lines 2 to 5 of the panel.
QStringList aboutLines();
