// Hra: the quiz on the persons of the almanor databases.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "common/datafolder.h"
#include "common/qtdialogs.h"
#include "common/screenfit.h"
#include "common/settingsstore.h"
#include "common/toolkittranslation.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "hra/artwork.h"
#include "hra/quizgame.h"
#include "hra/quizsettings.h"
#include "hra/quizsplash.h"
#include "hra/quizstate.h"
#include "hra/quizwindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kHadolinApplication);
    QApplication::setWindowIcon(hraIcon());
    // The toolkit's own dialogs (the colour chooser) speak Czech too.
    installToolkitTranslation(app);
    installWindowAccessibility();
    // Every window opens no larger than the screen it opens on.
    installWindowFitting();

    QuizSplash splash;
    splash.show();
    QApplication::processEvents();

    QtDialogs dialogs(QStringLiteral("Hadolin"));
    SettingsStore store(kHadolinApplication);
    ClockRandom random; // seeded once, from the clock
    // The same data folder as almanor's.
    const DataFolderChoice folder = chooseDataFolder(QCoreApplication::applicationDirPath());
    if (!folder.problem.isEmpty())
        static_cast<Dialogs&>(dialogs).message(folder.problem, MsgButtons::Ok, MsgIcon::Exclamation);
    QuizState state(folder.folder, dialogs, store, random);
    state.readSettings();
    state.tellDataFolderChange(folder);
    WindowColours::setScheme(state.settings.colourScheme());
    state.loadQuizTable();

    QuizWindow window(state);
    QObject::connect(&window, &QuizWindow::activated, &splash, &QWidget::close);
    QTimer::singleShot(2000, &window, [&window, &splash] {
        // Centred on the screen at the size that fits it, its frame counted.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            fitWindowIntoArea(&window, available);
            const QSize framed = window.size().grownBy(kAssumedWindowFrame);
            window.move(available.x() + std::max(0, (available.width() - framed.width()) / 2),
                        available.y() + std::max(0, (available.height() - framed.height()) / 2));
        }
        window.show();
        window.activateWindow();
        // The first activation closes the splash; where the desktop never
        // activates the window, it goes a moment later anyway.
        QTimer::singleShot(1000, &splash, &QWidget::close);
    });
    return app.exec();
}
