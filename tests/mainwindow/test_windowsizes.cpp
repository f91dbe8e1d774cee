// Every window of both programs fits the screen it opens on: its frame lies
// inside the screen's available area and each of its buttons is shown
// whole, none cut off by the screen's edge or a scroll area. The walk opens
// each window the main window's commands open (with the entry and help
// windows of the lists), the windows made elsewhere and the quiz's windows.
// CTest runs it on an offscreen screen of 1024 x 768 and on one of
// 1920 x 1080 at the scale factor 2 (960 x 540 to a window).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "almanor/editing/duplicatedialog.h"
#include "almanor/lists/listwindow.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/splash.h"
#include "almanor/news/newsmergedialog.h"
#include "almanor/news/newssummarywindow.h"
#include "almanor/search/calendar.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/almanorhelp.h"
#include "common/personfile.h"
#include "common/qtdialogs.h"
#include "common/screenfit.h"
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

// Shows a window as it opens and notes each way it does not fit the screen.
void checkWindow(QWidget* w, QStringList& seen, QStringList& problems)
{
    const QString who = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!w->isVisible())
        w->show();
    QApplication::processEvents();
    seen << who;
    const QRect available = availableScreenArea(w);
    const QRect frame = w->frameGeometry();
    if (!available.contains(frame))
        problems << QStringLiteral("%1: frame %2,%3 %4x%5 outside %6x%7")
                        .arg(who)
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(available.width())
                        .arg(available.height());
    // Room also for the frame a window manager adds.
    const QSize framed = w->size().grownBy(kAssumedWindowFrame);
    if (framed.width() > available.width() || framed.height() > available.height())
        problems << QStringLiteral("%1: %2x%3 with its frame larger than %4x%5")
                        .arg(who)
                        .arg(framed.width())
                        .arg(framed.height())
                        .arg(available.width())
                        .arg(available.height());
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        // CommESC stands outside the visible area on purpose.
        if (!b->isVisible() || b->objectName() == QStringLiteral("CommESC") || b->window() != w)
            continue;
        const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
        if (!w->rect().contains(inWindow) || b->visibleRegion().boundingRect() != b->rect())
            problems << QStringLiteral("%1: button %2 „%3“ not shown whole").arg(who, b->objectName(), b->text());
    }
}

void checkWindowsAlive(QStringList& seen, QStringList& problems)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && !seen.contains(w->objectName()))
            checkWindow(w, seen, problems);
    }
}

void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow())
            w->close();
}

} // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        installWindowFitting(); // as both programs do at their start
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("available %dx%d", screen->availableGeometry().width(), screen->availableGeometry().height());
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
        MainWindow& window = f.open();
        checkWindow(&window, seen, problems);
        f.navigation.showPerson(1);
        std::function<void(QDialog&)> walk = [&](QDialog& d) {
            checkWindow(&d, seen, problems);
            if (auto* list = qobject_cast<ReferenceListWindowBase*>(&d)) {
                list->setModalRunner(walk);
                list->newButton->click();
                list->helpButton->click();
            }
            d.close();
        };
        f.onModal = walk;
        for (const char* item :
             {"mi_novy",      "mi_edit",         "mi_nastaveni",    "mi_info",
              "mi_oprogramu", "miPanovnici",     "miNobel",         "miTajemník",
              "miPapež",      "mi_fotky",        "mi_mozaika",      "mi_vyroci",
              "miJubilanti",  "miShoda",         "mi_nahradit",     "miSex(18)" /* the men, for the timeline */,
              "miCasovaOsa",  "miStatistika",    "miHledejVsude",   "mi_napoveda",
              "mi_kos",       "mi_historieZmen", "mi_historieOsoby"}) {
            QAction* action = window.action(QString::fromUtf8(item));
            QVERIFY2(action, item);
            for (QObject* menu : action->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(menu))
                    Q_EMIT m->aboutToShow();
            action->trigger();
        }
        window.toolbarAction(QStringLiteral("lupa"))->trigger(); // the magnifier

        const SplashWindow splash;
        HelpWindow help(almanorHelpBook(), env.dialogs, opener);
        const DuplicateDialog duplicate(f.table.at(1));
        const NewsSummaryWindow summary(NewsSummary{});
        MergeState merge;
        merge.comparePerson = 1;
        NewsRecord news;
        news.person = f.table.at(1);
        const NewsMergeDialog mergeDialog(f.table, merge, news);
        checkWindowsAlive(seen, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        for (const char* form :
             {"Form1", "Form4", "Form8", "Form15", "Form22", "FormStatistika", "FormCasovaOsa", "FormHledatVsude",
              "HelpWindow", "Form18", "Form12", "Form16", "FormKos", "FormHistorieZmen", "FormHistorieOsoby"})
            QVERIFY2(seen.contains(QString::fromLatin1(form)), form);
        closeAll();
    }

    void inputBoxWrapsItsPrompt()
    {
        // The longest prompt of the program, the other date of the
        // anniversaries, wraps instead of widening the box past the screen.
        QInputDialog box;
        box.setLabelText(CalendarTexts::OtherDatePrompt);
        QtDialogs::prepareInputBox(box, QString(), 6);
        QStringList seen, problems;
        checkWindow(&box, seen, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY2(box.width() <= 640, qPrintable(QString::number(box.width())));
        QVERIFY(box.findChild<QLabel*>()->wordWrap());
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
        QuizWindow window(state);
        HelpWindow help(quizHelpBook(), env.dialogs, opener);
        QuizAboutBox about(state.settings);
        QuizSettingsDialog settings(state.settings, *env.store, env.dialogs);
        for (QWidget* w : std::initializer_list<QWidget*>{&window, &help, &about, &settings})
            checkWindow(w, seen, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        closeAll();
    }
};

QTEST_MAIN(TestWindowSizes)
#include "test_windowsizes.moc"
