// The rows of the menus and the toolbar stand in the named groups the
// program lays out, whatever order the folders add them in.
#include <QTest>

#include "almanor/commands/commandregistry.h"

class TestCommandRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsStandInTheirGroups();
};

void TestCommandRegistry::rowsStandInTheirGroups()
{
    CommandRegistry r;
    r.setGroups(QString(), {QStringLiteral("file"), QStringLiteral("help")});
    r.setGroups(QStringLiteral("file"), {QStringLiteral("record"), QStringLiteral("news"), QStringLiteral("end")});
    r.setToolbarGroups({QStringLiteral("record"), QStringLiteral("lists")});
    const auto item = [&r](const char* menu, const char* group, const char* name) {
        r.addItem({.menu = QString::fromLatin1(menu),
                   .group = QString::fromLatin1(group),
                   .name = QString::fromLatin1(name)});
    };
    // Added out of order, as the folders of windows add them.
    r.addMenu(QString(), QStringLiteral("help"), QStringLiteral("help"), QStringLiteral("&Nápověda"));
    item("file", "end", "quit");
    item("file", "", "ungrouped");
    r.addMenu(QStringLiteral("file"), QStringLiteral("news"), QStringLiteral("news"), QStringLiteral("Novinky"));
    item("news", "", "import");
    r.addMenu(QString(), QStringLiteral("file"), QStringLiteral("file"), QStringLiteral("Sou&bor"));
    item("file", "record", "new");
    r.addSeparator(QStringLiteral("file"), QStringLiteral("record"), QStringLiteral("sep"));
    item("help", "", "about");
    r.addToolbarButton({.group = QStringLiteral("lists"), .key = QStringLiteral("kral")});
    r.addToolbarButton({.group = QStringLiteral("record"), .key = QStringLiteral("novy")});
    r.addToolbarButton({.group = QStringLiteral("record"), .key = QStringLiteral("edit")});

    QStringList rows;
    for (const MenuRow& row : r.menuRows())
        rows << row.name;
    // A menu before its rows; in a group the order of adding; a row of no
    // named group after the groups.
    QCOMPARE(rows, (QStringList{"file", "new", "sep", "news", "import", "quit", "ungrouped", "help", "about"}));
    QStringList keys;
    for (const ToolbarRow& row : r.toolbarRows())
        keys << row.key;
    QCOMPARE(keys, (QStringList{"novy", "edit", "kral"}));
}

QTEST_GUILESS_MAIN(TestCommandRegistry)
#include "test_commandregistry.moc"
