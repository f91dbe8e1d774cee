// The photo commands of the main window: "&Seznam všech fotek..." and the
// toolbar "foto" open the photo list, "Mozaika obrázků" and the toolbar
// "sachy" the mosaic, with the busy pointer only while a window is built. A
// tile clicked shows its person by position (the second of two namesakes
// stays the second), closes the result panel and enables the menus again;
// the mosaic closed otherwise shows nobody.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/photos/mosaictile.h"
#include "almanor/photos/mosaicwindow.h"
#include "almanor/photos/photolistmodel.h"
#include "almanor/photos/photolistwindow.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "tests/photos/photofixture.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/tableedit.h"

namespace {

QList<PersonRecord> persons()
{
    return {
        person(QStringLiteral("Adámek Petr"), {.birth = QStringLiteral("14.1.1950"), .photo = QStringLiteral("a.jpg")}),
        person(QStringLiteral("Bílá Eva"), {.birth = QStringLiteral("14.12.1930")}),
        person(QStringLiteral("Novák Jan"),
               {.birth = QStringLiteral("14.12.1901"),
                .activity = QStringLiteral("kovář"),
                .photo = QStringLiteral("n1.jpg")}),
        person(QStringLiteral("Novák Jan"),
               {.birth = QStringLiteral("2.2.1950"),
                .activity = QStringLiteral("pekař"),
                .photo = QStringLiteral("n2.jpg")}),
    };
}

struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, persons());
        for (const char* name : {"a.jpg", "n1.jpg", "n2.jpg"})
            writeJpeg(env.path(QStringLiteral("Pictures/") + QString::fromUtf8(name)), QSize(220, 290));
        open();
    }
    QString field(int i) const { return window->findChild<QLineEdit*>(QStringLiteral("Text4(%1)").arg(i))->text(); }
};

} // namespace

class TestPhotoCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingTheWindows()
    {
        Fixture f;
        bool busyWhileShown = false;
        int lines = 0;
        f.onModal = [&](QDialog& d) {
            busyWhileShown |= QApplication::overrideCursor() != nullptr;
            if (auto* list = qobject_cast<PhotoListWindow*>(&d))
                lines = list->list().count();
        };
        f.act("mi_fotky")->trigger();
        f.window->pressToolbarButton(QStringLiteral("foto"));
        f.act("mi_mozaika")->trigger();
        f.window->pressToolbarButton(QStringLiteral("sachy"));
        QCOMPARE(f.modals, (QStringList{"Form13", "Form13", "Form24", "Form24"}));
        QCOMPARE(lines, 3);
        QVERIFY(!busyWhileShown);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(f.navigation.current(), 0);
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // The second "Novák Jan" clicked is the one shown; the result panel of a
    // letter closes and the menus are usable again.
    void tileShowsItsPerson()
    {
        Fixture f;
        f.window->findChild<QAbstractButton*>(QStringLiteral("znak(110)"))->click();
        QVERIFY(!f.window->menu(QStringLiteral("menu_obrazky"))->menuAction()->isEnabled());
        f.onModal = [&](QDialog& d) {
            auto& mosaic = static_cast<MosaicWindow&>(d);
            mosaic.onActivated();
            QCOMPARE(mosaic.shownPositions(), (QList<int>{1, 3, 4}));
            mosaic.tile(3)->click();
        };
        f.window->pressToolbarButton(QStringLiteral("sachy"));
        QCOMPARE(f.navigation.current(), 4);
        QCOMPARE(f.field(0), QStringLiteral("Novák Jan"));
        QCOMPARE(f.field(2), QStringLiteral("2.2.1950"));
        QCOMPARE(f.navigation.mode(), SearchMode::NameBeginning);
        QCOMPARE(f.navigation.query(), QStringLiteral("Novák Jan"));
        QCOMPARE(f.navigation.resultCount(), 1);
        QVERIFY(!f.window->findChild<QWidget*>(QStringLiteral("Picture13"))->isVisible());
        QVERIFY(f.window->menu(QStringLiteral("menu_obrazky"))->menuAction()->isEnabled());
        QVERIFY(f.env.dialogs.requests.isEmpty());

        // "&Zpět": nobody is shown, the person stays.
        f.onModal = [](QDialog& d) {
            static_cast<MosaicWindow&>(d).onActivated();
            d.findChild<QAbstractButton*>(QStringLiteral("ComZpet"))->click();
        };
        f.act("mi_mozaika")->trigger();
        QCOMPARE(f.navigation.current(), 4);
        QCOMPARE(f.navigation.query(), QString());
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // A tile of a person without a name: nothing to show, the message of an
    // empty query.
    void namelessPerson()
    {
        Fixture f;
        setPersonField(f.table, 1, &PersonRecord::Name, QStringLiteral("   "));
        f.onModal = [&](QDialog& d) {
            auto& mosaic = static_cast<MosaicWindow&>(d);
            mosaic.onActivated();
            mosaic.tile(1)->click();
        };
        f.window->pressToolbarButton(QStringLiteral("sachy"));
        QCOMPARE(f.navigation.current(), 0);
        QCOMPARE(f.env.dialogs.requests.size(), 1);
        QCOMPARE(f.env.dialogs.requests[0].text, QStringLiteral("Není zadána žádná položka"));
        QCOMPARE(f.env.dialogs.requests[0].icon, MsgIcon::Information);
    }

    // The mosaic opens maximised over a maximised main window.
    void maximisedWithTheMainWindow()
    {
        Fixture f;
        bool maximised = true;
        f.onModal = [&](QDialog& d) { maximised = d.isMaximized(); };
        f.act("mi_mozaika")->trigger();
        QVERIFY(!maximised);
        f.window->setWindowState(Qt::WindowMaximized);
        f.act("mi_mozaika")->trigger();
        QVERIFY(maximised);
    }
};

QTEST_MAIN(TestPhotoCommands)
#include "test_photocommands.moc"
