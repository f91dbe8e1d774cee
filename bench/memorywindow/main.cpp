// almanor-memory-window FOLDER [QUERY]: the main program started over a data
// folder as a user starts it (splash, settings, main window, the start
// database, the idle work after the load), then a search in the text of all
// persons. Prints the peak resident memory (VmHWM) after the start and after
// the search; bench/memory.sh runs it.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "almanor/app/almanorapp.h"
#include "almanor/app/startup.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/searchengine.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"

namespace {

QString peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("?");
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "Použití: almanor-memory-window SLOŽKA [DOTAZ]\n";
        return 2;
    }
    const QString query = args.size() > 1 ? args[1] : QStringLiteral("praze");
    QTemporaryDir settingsFolder;
    SettingsStore store(QStringLiteral("almanor-memory"), settingsFolder.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    const QString folder = QDir(args[0]).absolutePath();
    AlmanorApp program(folder, dialogs, store);
    // Windows that open modally at the start (the anniversaries of the day)
    // are closed as a user closes them.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(300);
    Startup startup(program);
    startup.setSplashInterval(100);
    startup.run();
    settle(3000);
    out << "start persons=" << program.table().count() << " VmHWM=" << peakMemory() << Qt::endl;

    SearchRequest request;
    request.mode = SearchMode::InText;
    request.query = query;
    const SearchOutcome found = program.engine().search(request);
    settle(500);
    out << "search found=" << found.found.size() << " VmHWM=" << peakMemory() << Qt::endl;
    return 0;
}
