#include "web/serveddatabase.h"

#include <QDir>
#include <QLocale>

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

struct ServedDatabase::Table {
    // A reader: the database file alone, never its history or its trash.
    Table(const QString& folder, SettingsStore& store)
        : services(folder, dialogs, store, Services::HistoryUse::None)
    {
    }
    WebDialogs dialogs;
    Services services;
    FileStamp stamp;
    QDateTime readAt;
    QString problem; // what the pages say about this table (a damaged file read as far as it goes)
    std::unique_ptr<NameIndex> names;
    QHash<QString, Day> days;
};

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

Services* ServedDatabase::services() const
{
    return m_table ? &m_table->services : nullptr;
}

const NameIndex& ServedDatabase::names()
{
    if (!m_table->names)
        m_table->names = std::make_unique<NameIndex>(m_table->services.table());
    return *m_table->names;
}

void ServedDatabase::setToday(std::optional<CzechDate> day)
{
    m_today = day;
    if (m_table)
        m_table->services.engine().setToday(day);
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
        if (m_table && now == m_table->stamp) {
            m_problem = m_table->problem;
            return;
        }
        if (now == m_failedStamp)
            return;
        bool failed = false;
        QString problem;
        std::unique_ptr<Table> table = read(now, failed, problem);
        if (failed) {
            m_failedStamp = now;
            m_problem = problem;
            return;
        }
        if (table) {
            m_table = std::move(table);
            m_problem = problem;
            return;
        }
    }
    m_problem = QStringLiteral("Soubor %1 se právě mění. Stránky ukazují osoby, které v něm byly, když jsme ho "
                               "naposledy četli celý.")
                    .arg(fileName());
}

std::unique_ptr<ServedDatabase::Table> ServedDatabase::read(const FileStamp& before, bool& failed, QString& problem)
{
    auto table = std::make_unique<Table>(m_folder, m_store);
    Services& s = table->services;
    s.session().setActiveDatabase(m_which);
    s.engine().setToday(m_today);
    const bool loaded = s.session().load(filePath());
    if (fileStampOf(filePath()) != before || (loaded && s.session().activeFileStamp() != before))
        return nullptr; // replaced while it was read: read again
    ++m_loads;
    const QStringList messages = table->dialogs.messages();
    table->dialogs.requests.clear();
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
        report = report.section(u'\n', 0, -2);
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
        table->problem = problem;
    }
    return table;
}

const ServedDatabase::Day& ServedDatabase::day(const QString& dayMonthQuery)
{
    static const Day none;
    if (!m_table)
        return none;
    auto found = m_table->days.constFind(dayMonthQuery);
    if (found != m_table->days.constEnd())
        return *found;
    if (m_table->days.size() >= kDaysKept)
        m_table->days.clear();
    Services& s = m_table->services;
    Day d;
    const DayAnniversaries a = findDayAnniversaries(s.engine(), dayMonthQuery);
    d.births = a.births;
    d.deaths = a.deaths;
    // The tip of the day is chosen among the same births.
    d.tip = tipAmong(s.table(), d.births);
    if (!d.tip)
        d.tipMessage = CalendarTexts::NoBirthday;
    return *m_table->days.insert(dayMonthQuery, d);
}
