#pragma once
// The help window: the pages of a HelpBook in a browser, with the contents
// as a tree on the left (the chapters the contents page lists, each with its
// sections), links between the pages, back and forward, and a find box that
// searches the current page and then the rest of the help. Web addresses in
// the pages open in the desktop's browser.
#include <QHash>
#include <QStringList>
#include <QWidget>

#include "help/helpbook.h"

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class UrlOpener;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(HelpBook book, Dialogs& dialogs, UrlOpener& opener, QWidget* parent = nullptr);

    const HelpBook& book() const { return m_book; }
    void setUrlOpener(UrlOpener& opener) { m_opener = &opener; }

    // Shows a page of the book ("nastaveni.html#info"). A page the book does
    // not hold gets a message, and the window stays where it was.
    bool showPage(const QString& page);
    // The page shown, with the section scrolled to when there is one.
    QString currentPage() const;
    // The pages of the contents, in its order, the contents page first.
    const QStringList& chapters() const { return m_chapters; }
    // The title of a chapter (its main heading).
    QString chapterTitle(const QString& page) const { return m_titles.value(page); }

    // Find box: the next place of the text (case ignored) on this page, then
    // on the following pages of the help; the previous place on this page.
    bool findNext(const QString& text);
    bool findPrevious(const QString& text);

    // A link of a page: a page of the book, a section, or a web address.
    void followLink(const QUrl& link);

    QTextBrowser* browser() const { return m_browser; }
    QTreeWidget* contents() const { return m_contents; }

private:
    void buildContents();
    void showContentsItem(QTreeWidgetItem* item);
    void sourceChanged(const QUrl& source);
    void setFindStatus(const QString& text);

    HelpBook m_book;
    Dialogs& m_dialogs;
    UrlOpener* m_opener;
    QStringList m_chapters;
    QHash<QString, QString> m_titles;    // chapter -> its main heading
    QHash<QString, QString> m_pageTexts; // chapter -> its plain text, for the find box

    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_home = nullptr;
    QLineEdit* m_findBox = nullptr;
    QPushButton* m_findNext = nullptr;
    QPushButton* m_findPrevious = nullptr;
    QLabel* m_findStatus = nullptr;
    QTreeWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
};
