#pragma once
// One database file of the data folder as the web server serves it.
//
// The table stands for the file as it was when last read whole: a snapshot,
// shared by the requests that read it. Before each request refresh()
// compares the file's stamp (size, change time, inode) with the one read and
// reads the file anew when it changed: the next request after a save sees
// the new persons, while the requests still running finish on the snapshot
// they began with. The programs replace the file through a temporary file
// renamed over it, so a read gets the old or the new file whole; a stamp
// that moves while the file is read sends that read back and the next
// request tries again. A file that cannot be read or is damaged leaves the
// last good table served and says so; a missing file says so. Nothing is
// ever written.
//
// refresh() and view() belong to the thread that answers the requests; a
// view may be read on any thread (the long answers run on workers).
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "almanor/app/services.h"
#include "common/czechdate.h"
#include "common/safefile.h"

class NameIndex;
class SettingsStore;
class WebDialogs;

// A table read from the file, never changed once served. Its searches only
// read it (their folded copy is made for the whole table before it is
// served, the loose text once, when the first search asks for it); what it
// keeps for later requests is kept under its own lock.
class ServedTable {
public:
    ServedTable(const QString& folder, SettingsStore& store);
    ~ServedTable();
    ServedTable(const ServedTable&) = delete;
    ServedTable& operator=(const ServedTable&) = delete;

    Services& services() { return m_services; }
    const NameIndex& names() const { return *m_names; }

    // The anniversaries and the tip of a day and month ("14.12.") as the
    // calendar finds them, kept with the table.
    struct Day {
        QList<int> births;
        QList<int> deaths;
        int tip = 0;        // 0 when nobody was born then
        QString tipMessage; // the message the tip gave instead
    };
    Day day(const QString& dayMonthQuery);
    // The jubilee lists of a year.
    JubileeIndex::Lists jubilees(int year);
    // An answer made once for the table (the calendar feed): made by make
    // under the table's lock the first time, kept after.
    QByteArray kept(const QString& key, const std::function<QByteArray()>& make);
    // Folds the texts without diacritics for the loose searches, once.
    void prepareLooseSearch();

    // After a load: the names indexed and folded, the table made shareable.
    void prepare();

    FileStamp stamp;
    QDateTime readAt;
    QString problem; // what the pages say about this table (a damaged file read as far as it goes)
    WebDialogs& dialogs() { return *m_dialogs; }

private:
    std::unique_ptr<WebDialogs> m_dialogs;
    Services m_services;
    std::unique_ptr<NameIndex> m_names;
    std::mutex m_lock;
    QHash<QString, Day> m_days;
    QHash<QString, QByteArray> m_kept;
    std::once_flag m_looseFolded;
};

// What one request reads of a database: its snapshot and what the pages
// tell about the file at the moment the request began.
class DatabaseView {
public:
    DatabaseView() = default;
    DatabaseView(PersonDatabase which, std::shared_ptr<ServedTable> table, QString problem, QString fileName)
        : m_which(which)
        , m_table(std::move(table))
        , m_problem(std::move(problem))
        , m_fileName(std::move(fileName))
    {
    }

    PersonDatabase which() const { return m_which; }
    QString fileName() const { return m_fileName; }
    // The table served; nullptr while no file was read.
    Services* services() const { return m_table ? &m_table->services() : nullptr; }
    ServedTable* table() const { return m_table.get(); }
    const NameIndex& names() const { return m_table->names(); }
    const QString& problem() const { return m_problem; }
    ServedTable::Day day(const QString& dayMonthQuery) const
    {
        return m_table ? m_table->day(dayMonthQuery) : ServedTable::Day{};
    }
    // The stamp of the table served (none while no file was read).
    FileStamp stamp() const { return m_table ? m_table->stamp : FileStamp(); }

private:
    PersonDatabase m_which = PersonDatabase::csr;
    std::shared_ptr<ServedTable> m_table;
    QString m_problem;
    QString m_fileName;
};

class ServedDatabase {
public:
    ServedDatabase(PersonDatabase which, QString folder, SettingsStore& store);
    ~ServedDatabase();
    ServedDatabase(const ServedDatabase&) = delete;
    ServedDatabase& operator=(const ServedDatabase&) = delete;

    PersonDatabase which() const { return m_which; }
    QString fileName() const;
    QString filePath() const;

    // Brings the table up to the file: one look at the file's stamp when
    // nothing changed.
    void refresh();
    // The snapshot served now, with what the pages tell about the file.
    DatabaseView view() const;

    // The table served; nullptr while no file was read.
    Services* services() const;
    // The names of the table served.
    const NameIndex& names() const;
    // What the pages tell about the file; empty when the table is the file
    // as it is now.
    const QString& problem() const { return m_problem; }
    // How many times a file was read into a table (tests).
    int loads() const { return m_loads; }

    // The date the ages and the age searches count to (today when not set).
    void setToday(std::optional<CzechDate> day);

private:
    // Reads the file whose stamp was just taken; nothing when the stamp moved
    // during the read (problem then stays as it was).
    std::shared_ptr<ServedTable> read(const FileStamp& before, bool& failed, QString& problem);
    QString inFileTerms(QString message) const;

    PersonDatabase m_which;
    QString m_folder;
    SettingsStore& m_store;
    std::optional<CzechDate> m_today;
    std::shared_ptr<ServedTable> m_table;
    FileStamp m_failedStamp; // a file that could not be served: not read again until it changes
    QString m_problem;
    int m_loads = 0;
};
