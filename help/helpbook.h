#pragma once
// A program's help: Czech HTML pages kept as resources in one folder, the
// contents page they start from, and the page F1 opens over each window.
#include <QHash>
#include <QString>
#include <QUrl>

class QWidget;

// A window, or a part of one, may name its own help page in this dynamic
// property, for example "editor.html#fotka". Windows without it are looked
// up by their object name ("Form4") in HelpBook::windowPages, so no window
// needs to know the help.
inline constexpr char kHelpPageProperty[] = "helpPage";

struct HelpBook {
    QString title;  // the help window's caption
    QString folder; // the pages' resource folder, for example ":/help/almanor"
    QString contentsPage = QStringLiteral("index.html");
    QHash<QString, QString> windowPages; // window object name -> page

    // "qrc:/help/almanor/editor.html#fotka" for "editor.html#fotka".
    QUrl url(const QString& page) const;
    // The page of an address of this book ("editor.html#fotka"); empty for
    // an address outside it.
    QString pageOf(const QUrl& url) const;
    // Whether the page's file is in the book (what follows # is not checked).
    bool hasPage(const QString& page) const;
    // The page F1 opens over a widget: the nearest helpPage property from the
    // widget up through its parents (a dialog's parent is the window that
    // opened it), or the page of the nearest window named in windowPages, or
    // else the contents page.
    QString pageFor(const QWidget* widget) const;
};
