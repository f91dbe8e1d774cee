// Hra: the quiz on the persons of the almanor databases.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "artwork.h"
#include "dialogs.h"
#include "quizgame.h"
#include "quizsettings.h"
#include "quizsplash.h"
#include "quizstate.h"
#include "quizwindow.h"
#include "settingsstore.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kHadolinApplication);
    QApplication::setWindowIcon(hraIcon());

    QuizSplash splash;
    splash.show();
    QApplication::processEvents();

    QtDialogs dialogs(QStringLiteral("Hadolin"));
    SettingsStore store(kHadolinApplication);
    ClockRandom random; // seeded once, from the clock
    QuizState state(QCoreApplication::applicationDirPath(), dialogs, store, random);
    state.readSettings();
    state.LoadQuizTable();

    QuizWindow window(state);
    QObject::connect(&window, &QuizWindow::activated, &splash, &QWidget::close);
    QTimer::singleShot(2000, &window, [&window] {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.move(screen->availableGeometry().center() - window.frameGeometry().center() + window.pos());
        window.show();
        window.activateWindow();
    });
    return app.exec();
}
