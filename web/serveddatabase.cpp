/*
 * Keeps one database file in memory as a ServedTable and swaps in a new one when the file changes.
 * refresh() compares stamps, read() loads into a fresh table and prepares it, and only then does
 * the table become m_table, from which view() hands out shared snapshots. A failed read leaves
 * m_table alone and changes only the problem text and the failed stamp. Within a table, the day,
 * jubilee and kept answers are made under one lock, and the loose texts are folded under a once
 * flag. refresh() has to run before view() for a request to see a newly saved file.
 */
#include "web/serveddatabase.h"

#include <QDir>
#include <QLocale>

#include "almanor/links/linkindex.h"
#include "almanor/search/calendar.h"
#include "almanor/search/searchengine.h"
#include "common/textutil.h"
#include "web/nameindex.h"
#include "web/webdialogs.h"

namespace {

// Reads of a file that keeps changing under them before the request gives up.
constexpr int kReadAttempts = 3;
// Days kept with a table.
constexpr int kDaysKept = 16;

} // namespace

// The services hold on to the dialogs given here, so m_dialogs is declared before m_services: it
// is built first and destroyed last.
ServedTable::ServedTable(const QString& folder, SettingsStore& store)
    : m_dialogs(std::make_unique<WebDialogs>())
    , m_services(folder, *m_dialogs, store, Services::HistoryUse::None)
{
}

ServedTable::~ServedTable() = default;

// Does the lazy work of the table in advance, on the one thread that knows the table at this
// point. It must finish before the table is shared, because later readers take no lock for these
// data.
void ServedTable::prepare()
{
    m_names = std::make_unique<NameIndex>(m_services.table());
    // The folded names and fields the searches compare, made now, so that the
    // searches sharing the table only read them.
    const PersonTable& table = m_services.table();
    FoldedCopy& folded = m_services.engine().foldedCopy();
    folded.reserveLoose(table.count());
    // One column after the other: the names a name search runs through lie
    // side by side in memory.
    for (const FoldedCopy::Field f : {FoldedCopy::Name, FoldedCopy::LooseName, FoldedCopy::LooseActivity})
        for (int pos = 0; pos <= table.count(); ++pos)
            folded.field(table, pos, f);
    // The index of the links read now too ("Odkazují sem:"), on this thread:
    // the pages sharing the table only ask it.
    m_services.links().find({LinksRequest::Kind::ToPerson, 1, SearchScope::LetterStretch});
}

void ServedTable::prepareLooseSearch()
{
    // Requests that arrive together wait here until the first has folded everything, so each
    // returns to a complete copy. Later calls cost next to nothing.
    std::call_once(m_looseFolded, [this] {
        const PersonTable& table = m_services.table();
        FoldedCopy& folded = m_services.engine().foldedCopy();
        for (int pos = 0; pos <= table.count(); ++pos)
            folded.field(table, pos, FoldedCopy::LooseText);
    });
}

ServedTable::Day ServedTable::day(const QString& dayMonthQuery)
{
    // Held during the calculation too, so two requests for the same day do not both compute it.
    // The day is returned by value, since a later clear() may drop the stored one.
    const std::lock_guard lock(m_lock);
    auto found = m_days.constFind(dayMonthQuery);
    if (found != m_days.constEnd())
        return *found;
    // A plain limit without any order of use: with 16 days held, a 17th empties the store and is
    // then kept alone.
    if (m_days.size() >= kDaysKept)
        m_days.clear();
    Day d;
    const DayAnniversaries a = findDayAnniversaries(m_services.engine(), dayMonthQuery);
    d.births = a.births;
    d.deaths = a.deaths;
    // The tip of the day is chosen among the same births.
    d.tip = tipAmong(m_services.table(), d.births);
    if (!d.tip)
        d.tipMessage = CalendarTexts::NoBirthday;
    return *m_days.insert(dayMonthQuery, d);
}

JubileeIndex::Lists ServedTable::jubilees(int year)
{
    // The lists are looked up in an object shared by the requests, so this takes the same lock as
    // day() and kept().
    const std::lock_guard lock(m_lock);
    return m_services.jubilees().lists(year);
}

// The lock is not recursive: make must not call day(), jubilees() or kept() of the same table, or
// it would wait for itself. If make throws, nothing is stored and the next request tries again.
QByteArray ServedTable::kept(const QString& key, const std::function<QByteArray()>& make)
{
    const std::lock_guard lock(m_lock);
    auto found = m_kept.constFind(key);
    if (found != m_kept.constEnd())
        return *found;
    return *m_kept.insert(key, make());
}

ServedDatabase::ServedDatabase(PersonDatabase which, QString folder, SettingsStore& store)
    : m_which(which)
    , m_folder(std::move(folder))
    , m_store(store)
{
}

ServedDatabase::~ServedDatabase() = default;

QString ServedDatabase::fileName() const
{
    return m_which == PersonDatabase::csr ? QStringLiteral("csr230.dat") : QStringLiteral("svet230.dat");
}

QString ServedDatabase::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

// Copies the shared pointer and the problem text, so a later refresh() changes nothing for a
// request that already has its view.
DatabaseView ServedDatabase::view() const
{
    return DatabaseView(m_which, m_table, m_problem, fileName());
}

Services* ServedDatabase::services() const
{
    return m_table ? &m_table->services() : nullptr;
}

// Needs a table: ask services() for nullptr first.
const NameIndex& ServedDatabase::names() const
{
    return m_table->names();
}

// The day goes to the table served now and is remembered, so that read() can give it to every
// table loaded later.
void ServedDatabase::setToday(std::optional<CzechDate> day)
{
    m_today = day;
    if (m_table)
        m_table->services().engine().setToday(day);
}

QString ServedDatabase::inFileTerms(QString message) const
{
    // The pages name the file, not where the server keeps it.
    return message.replace(QDir::toNativeSeparators(filePath()), fileName());
}

void ServedDatabase::refresh()
{
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        const FileStamp now = fileStampOf(filePath());
        if (!now.exists) {
            m_problem = m_table ? QStringLiteral("Soubor %1 ve složce dat chybí. Stránky ukazují osoby, "
                                                 "které v něm byly, když jsme ho naposledy četli.")
                                      .arg(fileName())
                                : QStringLiteral("Databáze %1 ve složce dat není.").arg(fileName());
            return;
        }
        // The text is set again because an earlier refresh may have replaced it, for example while
        // the file was missing for a moment.
        if (m_table && now == m_table->stamp) {
            m_problem = m_table->problem;
            return;
        }
        if (now == m_failedStamp)
            return;
        bool failed = false;
        QString problem;
        // Three results: a table, a failure with its text, or neither when the stamp moved. Only
        // the last goes round the loop again, up to kReadAttempts times.
        std::shared_ptr<ServedTable> table = read(now, failed, problem);
        if (failed) {
            m_failedStamp = now;
            m_problem = problem;
            return;
        }
        if (table) {
            // The requests running on the old table keep it until they end.
            m_table = std::move(table);
            m_problem = problem;
            return;
        }
    }
    m_problem = QStringLiteral("Soubor %1 se právě mění. Stránky ukazují osoby, které v něm byly, když jsme ho "
                               "naposledy četli celý.")
                    .arg(fileName());
}

std::shared_ptr<ServedTable> ServedDatabase::read(const FileStamp& before, bool& failed, QString& problem)
{
    auto table = std::make_shared<ServedTable>(m_folder, m_store);
    Services& s = table->services();
    s.session().setActiveDatabase(m_which);
    s.engine().setToday(m_today);
    const bool loaded = s.session().load(filePath());
    // Both the file on disk and the one the session loaded must carry the stamp taken before.
    // Otherwise the table could be filed under the stamp of a different content, and refresh()
    // would take it for current.
    if (fileStampOf(filePath()) != before || (loaded && s.session().activeFileStamp() != before))
        return nullptr; // replaced while it was read: read again
    ++m_loads;
    // The messages are copied before the requests are cleared, so the served table does not carry
    // the dialogs of its own loading.
    const QStringList messages = table->dialogs().messages();
    table->dialogs().requests.clear();
    if (!loaded) {
        failed = true;
        problem = inFileTerms(messages.join(u'\n'));
        if (m_table)
            problem += QStringLiteral("\nStránky ukazují osoby, které v souboru byly, když jsme ho naposledy četli.");
        return nullptr;
    }
    table->stamp = before;
    table->readAt = QDateTime::currentDateTime();
    if (s.session().damageFound()) {
        // The report without its last line, which speaks of saving.
        QString report = inFileTerms(messages.join(u'\n'));
        // The lines "a", "b", "c" become "a", "b".
        report = report.section(u'\n', 0, -2);
        // A damaged file does not replace a table already served. Marking it as failed makes
        // refresh() keep the present table and remember the stamp. Without a table, the persons
        // that could be read are better than none.
        if (m_table) {
            failed = true;
            problem = report
                + QStringLiteral("\nStránky ukazují osoby, které v souboru byly, když jsme ho naposledy "
                                 "četli nepoškozený (")
                + QLocale(QLocale::Czech).toString(m_table->readAt, QStringLiteral("d. M. yyyy H:mm"))
                + QStringLiteral(").");
            return nullptr;
        }
        problem = report + QStringLiteral("\nStránky ukazují ")
            + czechCount(s.table().count(), QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"))
            + QStringLiteral(", které se z něj daly přečíst.");
        // Kept with the table as well, so that refresh() can show it again while the stamp stays
        // the same.
        table->problem = problem;
    }
    table->prepare();
    return table;
}
