// writer-probe: runs one writer of the program once, for the tests that
// interrupt writers (SIGKILL at a random moment, a file size limit, a
// read-only folder). Usage: writer-probe KIND FOLDER
//   save     loads csr230.dat, changes every person, saves it
//   history-first  loads csr230.dat, changes its first person as one step of
//            its history, saves it (the history then holds that step)
//   history  loads csr230.dat, changes every person's text as one step of
//            its history, saves it: the history's entry goes in before the
//            new file takes the old one's name
//   backup   loads csr230.dat, writes csr230.bak
//   list     appends a record to data/panovnici.dat
//   memory   puts a name on top of the recent persons (memory.dat)
//   convert  converts csr204.dat into csr230.dat
//   photo    copies a photo of 3 MB over Pictures/foto.jpg
//   hold     holds the lock of csr230.dat, as a writer in the middle of its
//            write does, until its standard input closes (or it is killed)
// It prints "ready" just before the write starts, then "ok" or the messages
// the user would have been shown, and exits 0 when the write succeeded.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

#include "almanor/app/services.h"
#include "almanor/database/historystep.h"
#include "almanor/database/oldversion.h"
#include "almanor/lists/listrecords.h"
#include "almanor/lists/recordtable.h"
#include "common/filewritelock.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"

namespace {

void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QString kind = args[1];
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, QDir(args[2]).filePath(QStringLiteral("settings.ini")));
    Services services(args[2], dialogs, store);
    const ProgramFolder& folder = services.folder();
    DatabaseSession& session = services.session();
    PersonTable& table = services.table();
    session.setActiveDatabase(PersonDatabase::csr);
    bool ok = false;
    if (kind == u"save" || kind == u"backup") {
        if (!session.load(session.activeFilePath()))
            return 3;
        if (kind == u"save") {
            QList<int> positions;
            QStringList texts;
            for (int i = 1; i <= table.count(); ++i) {
                positions << i;
                texts << table.at(i).Text + QStringLiteral(" (upraveno)");
            }
            table.replaceField(&PersonRecord::Text, positions, texts);
            session.markChanged();
            ready();
            ok = session.save();
        } else {
            ready();
            ok = session.writeFile(folder.backupPath(session.active()));
        }
    } else if (kind == u"history-first" || kind == u"history") {
        if (!session.load(session.activeFilePath()))
            return 3;
        const bool first = kind == u"history-first";
        HistoryStep step(session.journal(), first ? StepKind::Edit : StepKind::Replace,
                         first ? QStringLiteral("první") : QStringLiteral("každý text"));
        QList<int> positions;
        QStringList texts;
        for (int i = 1; i <= (first ? 1 : table.count()); ++i) {
            positions << i;
            texts << table.at(i).Text + QStringLiteral(" (v historii)");
        }
        table.replaceField(&PersonRecord::Text, positions, texts);
        step.end();
        session.markChanged();
        ready();
        ok = session.save();
    } else if (kind == u"list") {
        RecordTable<OfficeRecord> list(folder.dataFolder(), QStringLiteral("panovnici.dat"));
        if (!list.load())
            return 3;
        OfficeRecord r;
        r.From = QStringLiteral("2026");
        r.HolderName = QStringLiteral("Nový záznam");
        r.Kind = 1;
        ready();
        const ListFileResult written = list.store(list.count() + 1, r);
        ok = written.ok;
        if (!ok) // the list windows show it in a message box
            dialogs.message(written.message, MsgButtons::Ok, MsgIcon::Exclamation, {}, std::nullopt);
    } else if (kind == u"memory") {
        services.recent().read();
        ready();
        ok = services.recent().push(QStringLiteral("Nový Člověk"));
    } else if (kind == u"convert") {
        ready();
        ok = convertOldData(session, dialogs, folder.oldVersionPath(PersonDatabase::csr), session.activeFilePath());
    } else if (kind == u"hold") {
        FileWriteLock lock(folder.databasePath(PersonDatabase::csr));
        if (!lock.acquire())
            return 3;
        ready();
        char line[16];
        while (std::fgets(line, sizeof line, stdin)) { }
        return 0;
    } else if (kind == u"photo") {
        QByteArray photo(3 << 20, '\0');
        for (qsizetype i = 0; i < photo.size(); ++i)
            photo[i] = static_cast<char>(i * 7 % 251);
        ready();
        ok = services.photos().put(QStringLiteral("foto.jpg"), photo, true);
    } else {
        return 2;
    }
    QTextStream out(stdout);
    for (const QString& m : dialogs.messages())
        out << "message: " << m.simplified() << "\n";
    out << (ok ? "ok\n" : "failed\n");
    return ok ? 0 : 1;
}
