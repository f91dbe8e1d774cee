/*
 * Merges one news file into two person databases in turn, saving the first before it touches the
 * second. The file's bytes become one NewsTable, and checkForNews applies that table to whichever
 * database the session has active, so each pass must switch, merge, sort and save in that order.
 * The news file is renamed only after both passes, and only if no record was left out; every
 * earlier return leaves it under its name for another run.
 */
#include "almanor/database/newsimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "almanor/database/collation.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/historystep.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/database/progress.h"
#include "common/textutil.h"

namespace {

// Ends the messages that break off the database loop. It holds true there because the rename comes
// only after the loop.
const QString kKept = QStringLiteral("Soubor novinky230.dat zůstal zachován.");

// Keeps the busy pointer balanced whichever way the import ends.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)>& busy)
        : m_busy(busy)
    {
        if (m_busy)
            m_busy(true);
    }
    ~BusyScope() { end(); }
    void end()
    {
        // end() runs twice on a complete import, once before the last message and again from the
        // destructor; m_on lets only the first call reach the callback.
        if (m_busy && m_on)
            m_busy(false);
        m_on = false;
    }

private:
    // A reference, not a copy: the function passed in must outlive this object. In importNews it
    // is a member of windows, which lasts for the whole call.
    const std::function<void(bool)>& m_busy;
    bool m_on = true;
};

QString databaseWords(PersonDatabase db)
{
    return db == PersonDatabase::csr ? QStringLiteral("Česka a Slovenska") : QStringLiteral("svět");
}

} // namespace

bool retireNewsFile(const QString& newsPath, QString* error)
{
    // The path must end in a three-letter extension: "novinky230.dat" loses "dat" and becomes
    // "novinky230.da$".
    const QString retired = newsPath.chopped(3) + QStringLiteral("da$");
    // rename() replaces an older "novinky230.da$" in one step.
    if (std::rename(QFile::encodeName(newsPath).constData(), QFile::encodeName(retired).constData()) == 0)
        return true;
    // errno still holds the reason from rename(); a library call placed before this could
    // overwrite it.
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

NewsImportResult importNews(const NewsImportServices& s, const NewsImportWindows& windows)
{
    BusyScope busy(windows.busyPointer);
    DatabaseSession& session = s.session;
    const auto tell = [&s](const QString& text) { s.dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation); };

    if (session.unsaved()) {
        const MsgAnswer a = s.dialogs.message(QStringLiteral("Před nahráním novinek je nutné uložit všechny změny v "
                                                             "databázi ")
                                                  + u'\n' + QStringLiteral("Mám je uložit?"),
                                              MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (a == MsgAnswer::Cancel)
            return NewsImportResult::Cancelled;
        // No: the changes stay; the switch below asks about them again.
        if (a == MsgAnswer::Yes && !session.save())
            return NewsImportResult::Stopped;
    }

    // The news file, read whole.
    const QString newsPath = s.folder.newsFilePath();
    QFile file(newsPath);
    if (!file.exists()) {
        tell(QStringLiteral("Soubor novinky230.dat není v adresáři programu. Novinky nejde nahrát."));
        return NewsImportResult::Stopped;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // isOpen() catches a failed open, error() a read that broke off midway, whose partial bytes
    // would otherwise be merged as the whole file. The test must precede close(), after which
    // isOpen() is false for a good file too.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        tell(QStringLiteral("Soubor novinky230.dat nejde přečíst (") + file.errorString()
             + QStringLiteral("). Novinky nebyly nahrány."));
        return NewsImportResult::Stopped;
    }
    file.close();
    s.progress.start(newsCountBound(bytes) + 1);
    const NewsTable news = readNewsFile(bytes, [&s](int pos) { s.progress.move(pos); });
    bytes = QByteArray();
    s.progress.finish();

    // Set here for incomplete records and below for a full database; once true it stays true and
    // prevents the rename.
    bool keepNewsFile = news.incomplete();
    if (const QStringList problems = news.problems(); !problems.isEmpty()) {
        QString text = QStringLiteral("Soubor s novinkami novinky230.dat:");
        for (const QString& line : problems)
            text += QStringLiteral("\n– ") + line;
        if (news.incomplete())
            text += QStringLiteral("\nNahrají se jen úplné záznamy a soubor novinky230.dat po aktualizaci zůstane "
                                   "zachován.");
        tell(text);
    }

    // Without a summary function the import goes on unasked.
    if (windows.summary && !windows.summary(summaryOf(news)))
        return NewsImportResult::Cancelled; // nothing merged, the news file stays

    // The databases that already hold the news when the import stops: a
    // second run finds their persons as the records have them and neither
    // adds them again nor asks about them.
    QStringList merged;
    const auto alreadyMerged = [&merged] {
        if (merged.isEmpty())
            return QString();
        return QStringLiteral("Databáze ") + merged.join(QStringLiteral(" a "))
            + QStringLiteral(" novinky už obsahuje a při jejich dalším nahrání se do ní nic nepřidá podruhé. ");
    };
    for (const PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        // The database's file is held from its read to its save: no other
        // writer comes between the merge and the save.
        const auto letGo = qScopeGuard([&session] { session.releaseActiveFile(); });
        // The switch asks about unsaved changes; Cancel stops here, before
        // anything of this database is merged.
        if (!session.switchToHolding(db)) {
            // Cancelling at the first database needs no message, as nothing was merged. At the
            // second, the first is already saved and the user has to learn that.
            if (!merged.isEmpty())
                tell(QStringLiteral("Aktualizace byla přerušena. ") + alreadyMerged() + kKept);
            return NewsImportResult::Cancelled;
        }
        if (!session.activeLoaded()) {
            tell(QStringLiteral("Databázi ") + databaseWords(db) + QStringLiteral(" (")
                 + ProgramFolder::databaseFileName(db)
                 + QStringLiteral(") se nepodařilo načíst, a proto se do ní novinky nenahrály. Aktualizace byla "
                                  "přerušena. ")
                 + alreadyMerged() + kKept);
            return NewsImportResult::Stopped;
        }
        // The merge and its sort are one step of this database's history.
        HistoryStep step(session.journal(), StepKind::News, QStringLiteral("Nahrání novinek"));
        // New persons go to the end of the table, hence the sort. Positions in report.outcomes
        // date from before it, so only the counts are used afterwards.
        const NewsMergeReport report = checkForNews(s.table, session, news, windows.merge);
        s.table.sort();
        step.end(QStringLiteral("Novinky: ")
                 + czechCount(report.added, QStringLiteral("nová osoba"), QStringLiteral("nové osoby"),
                              QStringLiteral("nových osob"))
                 + QStringLiteral(", ")
                 + czechCount(report.corrected, QStringLiteral("oprava"), QStringLiteral("opravy"),
                              QStringLiteral("oprav")));
        // A full table does not stop the import. With 32 760 persons and five new ones, two are
        // added, three are counted in notAdded, and the save and the next database follow as
        // usual.
        if (report.notAdded > 0) {
            keepNewsFile = true;
            tell(QStringLiteral("Databáze ") + databaseWords(db)
                 + QStringLiteral(" pojme nejvýše 32 762 osob, a proto ")
                 + czechPlural(report.notAdded, QStringLiteral("se do ní nepřidala "),
                               QStringLiteral("se do ní nepřidaly "), QStringLiteral("se do ní nepřidalo "))
                 + czechCount(report.notAdded, QStringLiteral("nová osoba"), QStringLiteral("nové osoby"),
                              QStringLiteral("nových osob"))
                 + QStringLiteral(". Soubor novinky230.dat zůstane zachován."));
        }
        if (session.unsaved() && !session.save()) {
            tell(QStringLiteral("Novinky v databázi ") + databaseWords(db)
                 + QStringLiteral(" se nepodařilo uložit, zůstávají jen v paměti. Aktualizace byla přerušena. ")
                 + alreadyMerged() + kKept);
            return NewsImportResult::Stopped;
        }
        // Only after the save, so that alreadyMerged() names no database whose news exist just in
        // memory.
        merged << databaseWords(db);
    }

    busy.end();
    QString renameError;
    // When the file is to be kept, the || skips the rename and counts as success, so no rename
    // failure is reported.
    const bool retired = keepNewsFile || retireNewsFile(newsPath, &renameError);
    s.dialogs.message(QStringLiteral("Aktualizace databází byla provedena"), MsgButtons::Ok, MsgIcon::Information);
    if (!retired)
        tell(QStringLiteral("Soubor novinky230.dat se nepodařilo přejmenovat na novinky230.da$ (") + renameError
             + QStringLiteral("). Příkaz „Nahrát novinky“ ho proto nabídne znovu."));
    // A failed rename still gives Imported, since both databases are saved by then.
    return NewsImportResult::Imported;
}
