// almanor-web: the databases of almanor read in a browser, on this computer
// or in the home or school network. It only reads the data folder.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "common/datafolder.h"
#include "common/textutil.h"
#include "web/listenaddress.h"
#include "web/servedfolder.h"
#include "web/webserver.h"
#include "web/website.h"

namespace {

// A connected pair of sockets: the signal handler writes to the first, the event loop watches the
// second.
int signalPipe[2] = {-1, -1};

// A signal can interrupt the program anywhere, so only async-signal-safe calls are allowed here.
// write() is one, QCoreApplication::quit() is not; the byte passes the wish to stop on to the
// event loop.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

const char* const kUsage =
    "Použití: almanor-web [--folder SLOŽKA] [--listen ADRESA:PORT] [--max-age SEKUNDY]\n"
    "  --folder SLOŽKA       složka s databázemi a fotkami (výchozí je složka programu almanor)\n"
    "  --listen ADRESA:PORT  kde server naslouchá (výchozí 127.0.0.1:8230; 0.0.0.0:8230 pro síť)\n"
    "  --max-age SEKUNDY     jak dlouho si prohlížeč nebo proxy smí stránku nechat, než se zeptá znovu\n"
    "                        (výchozí 60; 0: ptát se pokaždé)\n";

} // namespace

// Returns 2 for wrong arguments, 1 when the folder does not exist or the server or the signals
// cannot be set up, and otherwise the code of the event loop; --help returns 0. Messages about
// failures go to stderr, the rest to stdout.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("almanor-web"));
    QTextStream out(stdout), err(stderr);

    QString folder;
    ListenAddress listen;
    int maxAge = WebServer::kDefaultMaxAge;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--help" || arg == u"-h") {
            out << kUsage;
            return 0;
        }
        // An option at the very end has no value, fails this test and is reported below as an
        // unknown argument. When an option is repeated, the last value counts.
        if ((arg == u"--folder" || arg == u"--listen" || arg == u"--max-age") && i + 1 < args.size()) {
            const QString value = args[++i];
            if (arg == u"--folder") {
                folder = value;
                continue;
            }
            if (arg == u"--max-age") {
                bool ok = false;
                maxAge = value.toInt(&ok);
                // toInt() also clears ok for a number too large for an int, so such a value is
                // refused rather than wrapped round.
                if (!ok || maxAge < 0 || maxAge > 31536000) {
                    err << "Hodnota " << value << " není počet sekund od 0 do 31536000.\n";
                    return 2;
                }
                continue;
            }
            const std::optional<ListenAddress> parsed = ListenAddress::parse(value);
            if (!parsed) {
                err << "Adresa " << value << " nemá tvar ADRESA:PORT (např. 127.0.0.1:8230).\n";
                return 2;
            }
            listen = *parsed;
            continue;
        }
        err << "Neznámý argument: " << arg << "\n" << kUsage;
        return 2;
    }
    // The default folder is looked up only when none was given, so --folder always wins.
    if (folder.isEmpty())
        folder = dataFolderToRead(QCoreApplication::applicationDirPath());
    folder = QFileInfo(folder).absoluteFilePath();
    if (!QFileInfo(folder).isDir()) {
        err << "Složka " << QDir::toNativeSeparators(folder) << " neexistuje.\n";
        return 1;
    }

    // The site refers to the served folder and the server to the site, so they are made in this
    // order and destroyed in the reverse one.
    ServedFolder served(folder);
    out << "Data: " << QDir::toNativeSeparators(folder) << "\n";
    for (PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        ServedDatabase& database = served.database(db);
        // Loaded before the server starts, so that the counts and problems appear in the terminal
        // at once. A problem is only printed; the server starts even so.
        database.refresh();
        if (const Services* s = database.services())
            out << "  " << database.fileName() << ": "
                << czechCount(s->table().count(), QStringLiteral("osoba"), QStringLiteral("osoby"),
                              QStringLiteral("osob"))
                << "\n";
        if (!database.problem().isEmpty())
            err << database.problem() << "\n";
    }

    WebSite site(served);
    WebServer server(site);
    server.setMaxAge(maxAge);
    QString problem;
    const quint16 port = server.start(listen.address, listen.port, WebServer::Limits{}, problem);
    if (!port) {
        err << "Server nejde spustit na " << listen.address.toString() << ":" << listen.port << ": " << problem << "\n";
        return 1;
    }
    for (const QString& url : listen.openAt(port))
        out << "Almanor na webu: " << url << "\n";
    if (!listen.loopbackOnly())
        out << "Pozor: server naslouchá i pro ostatní počítače v síti (" << listen.address.toString()
            << "). Stránky uvidí každý, kdo se k tomuto počítači dostane.\n";
    out << "Server ukončíte klávesami Ctrl+C.\n";
    // The event loop blocks until the end; without the flush the addresses could stay in the
    // stream's buffer all that time.
    out.flush();

    // Ctrl+C and the service manager's stop end the event loop cleanly.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        err << "Nejde nastavit zachycení signálů.\n";
        return 1;
    }
    // Needs the descriptor from socketpair(), and the handlers are installed only after it, so a
    // signal they catch always finds both ends open.
    QSocketNotifier stop(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, [&] {
        char byte;
        // The byte has to be taken out, or the socket would stay readable and the notifier would
        // fire again.
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action { };
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    const int code = app.exec();
    out << "Server skončil.\n";
    return code;
}
