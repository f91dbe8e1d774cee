// What assistive technologies (screen readers) learn of the windows of both
// programs: every top-level window is a window or a dialog, named by its
// title. The walk opens each window the main window's commands open (with
// the entry and help windows of the lists), the windows made elsewhere (the
// splash windows, the help, the editor's duplicate question, the news
// windows) and the quiz's windows, and looks at every top-level window
// then alive.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "almanor/editing/duplicatedialog.h"
#include "almanor/lists/listwindow.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/splash.h"
#include "almanor/news/newsmergedialog.h"
#include "almanor/news/newssummarywindow.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/almanorhelp.h"
#include "common/personfile.h"
#include "common/windowhelpers.h"
#include "help/helpwindow.h"
#include "hra/quizaboutbox.h"
#include "hra/quizhelp.h"
#include "hra/quizsettingsdialog.h"
#include "hra/quizsplash.h"
#include "hra/quizstate.h"
#include "hra/quizwindow.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"
#include "tests/support/recordingurlopener.h"

namespace {

// Looks at every top-level window alive now; menus, tool tips and other
// pop-ups are no windows. Notes each window's object name in seen and
// every fault in problems.
void walkWindows(QStringList& seen, QStringList& problems)
{
    const auto fault = [&problems](const QString& text) {
        if (!problems.contains(text))
            problems << text;
    };
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::SplashScreen)
            continue;
        const QString who =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!seen.contains(who))
            seen << who;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face) {
            fault(who + QStringLiteral(": no accessible interface"));
            continue;
        }
        if (face->role() != QAccessible::Window && face->role() != QAccessible::Dialog)
            fault(QStringLiteral("%1: role %2").arg(who).arg(face->role()));
        if (w->windowTitle().isEmpty() || face->text(QAccessible::Name) != w->windowTitle())
            fault(QStringLiteral("%1: name \"%2\", title \"%3\"")
                      .arg(who, face->text(QAccessible::Name), w->windowTitle()));
    }
}

// Closes what a test left open, so the next walk sees only its own windows.
void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow())
            w->close();
}

} // namespace

class TestWindowRoles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        installWindowAccessibility(); // as both programs do at their start
    }

    void almanorWindows()
    {
        MainWindowFixture f;
        TestEnv& env = f.env;
        RecordingUrlOpener opener;
        PersonFields man;
        man.birth = QStringLiteral("1.1.1900");
        man.death = QStringLiteral("1.1.1950");
        man.sex = QStringLiteral("muz");
        env.writeFile(
            QStringLiteral("csr230.dat"),
            writePersonFile({person(QStringLiteral("Čapek Karel"), man), person(QStringLiteral("Havel Václav"), man)}));
        QStringList seen, problems;
        const SplashWindow splash;
        MainWindow& window = f.open();
        f.navigation.showPerson(1);
        // Each modal window as it opens; the lists' entry and help windows
        // from within theirs.
        std::function<void(QDialog&)> walk = [&](QDialog& d) {
            walkWindows(seen, problems);
            if (auto* list = qobject_cast<ReferenceListWindowBase*>(&d)) {
                list->setModalRunner(walk);
                list->newButton->click();
                list->helpButton->click();
            }
        };
        f.onModal = walk;
        for (const char* item : {"mi_novy", "mi_nastaveni", "mi_info", "mi_oprogramu", "miPanovnici", "miNobel",
                                 "miTajemník", "miPapež", "mi_fotky", "mi_mozaika", "mi_vyroci", "miJubilanti",
                                 "miShoda", "mi_nahradit", "miSex(18)" /* the men, for the timeline */, "miCasovaOsa",
                                 "miStatistika", "miHledejVsude", "mi_napoveda"}) {
            QAction* action = window.action(QString::fromUtf8(item));
            QVERIFY2(action, item);
            // Its menu opens first, as the user opens it: some items are
            // enabled then.
            for (QObject* menu : action->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(menu))
                    Q_EMIT m->aboutToShow();
            action->trigger();
        }
        window.toolbarAction(QStringLiteral("lupa"))->trigger(); // the magnifier

        HelpWindow help(almanorHelpBook(), env.dialogs, opener);
        const DuplicateDialog duplicate(f.table.at(1));
        const NewsSummaryWindow summary(NewsSummary{});
        MergeState merge;
        merge.comparePerson = 1;
        NewsRecord news;
        news.person = f.table.at(1);
        const NewsMergeDialog mergeDialog(f.table, merge, news);
        walkWindows(seen, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // Each window of the main program was reached.
        seen.sort();
        QCOMPARE(seen.join(u' '),
                 QStringLiteral("Form1 Form10 Form11 Form12 Form13 Form14 Form15 Form16 Form17 Form18 "
                                "Form19 Form2 Form22 Form23 Form24 Form25 Form3 Form4 Form5 Form6 "
                                "Form7 Form8 Form9 FormCasovaOsa FormHledatVsude FormStatistika HelpWindow"));
        closeAll();
    }

    void quizWindows()
    {
        TestEnv env{kHadolinApplication};
        ClockRandom random(1);
        QuizState state{env.folder(), env.dialogs, *env.store, random};
        RecordingUrlOpener opener;
        state.readSettings();
        state.loadQuizTable();

        QStringList seen, problems;
        const QuizSplash splash;
        QuizWindow window(state);
        HelpWindow help(quizHelpBook(), env.dialogs, opener);
        const QuizAboutBox about(state.settings);
        const QuizSettingsDialog settings(state.settings, *env.store, env.dialogs);
        walkWindows(seen, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        seen.sort();
        QCOMPARE(seen.join(u' '), QStringLiteral("HelpWindow QuizAboutBox QuizSettingsDialog QuizSplash QuizWindow"));
        closeAll();
    }
};

QTEST_MAIN(TestWindowRoles)
#include "test_windowroles.moc"
