#pragma once
// One database file of the data folder as the web server serves it.
//
// The table stands for the file as it was when last read whole. Before each
// request refresh() compares the file's stamp (size, change time, inode) with
// the one read and reads the file anew when it changed: the next request
// after a save sees the new persons. The programs replace the file through a
// temporary file renamed over it, so a read gets the old or the new file
// whole; a stamp that moves while the file is read sends that read back and
// the next request tries again. A file that cannot be read or is damaged
// leaves the last good table served and says so; a missing file says so.
// Nothing is ever written.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "almanor/app/services.h"
#include "common/czechdate.h"
#include "common/safefile.h"

class NameIndex;
class SettingsStore;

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

    // The table served; nullptr while no file was read. A request reads
    // it and keeps nothing in it: its searches and its questions are its
    // own.
    Services* services() const;
    // The names of the table served (made on first use).
    const NameIndex& names();
    // What the pages tell about the file; empty when the table is the file
    // as it is now.
    const QString& problem() const { return m_problem; }
    // How many times a file was read into a table (tests).
    int loads() const { return m_loads; }

    // The anniversaries and the tip of a day and month ("14.12.") as the
    // calendar finds them, kept with the table.
    struct Day {
        QList<int> births;
        QList<int> deaths;
        int tip = 0;        // 0 when nobody was born then
        QString tipMessage; // the message the tip gave instead
    };
    const Day& day(const QString& dayMonthQuery);

    // The date the ages and the age searches count to (today when not set).
    void setToday(std::optional<CzechDate> day);

private:
    struct Table;
    // Reads the file whose stamp was just taken; nothing when the stamp moved
    // during the read (problem then stays as it was).
    std::unique_ptr<Table> read(const FileStamp& before, bool& failed, QString& problem);
    QString inFileTerms(QString message) const;

    PersonDatabase m_which;
    QString m_folder;
    SettingsStore& m_store;
    std::optional<CzechDate> m_today;
    std::unique_ptr<Table> m_table;
    FileStamp m_failedStamp; // a file that could not be served: not read again until it changes
    QString m_problem;
    int m_loads = 0;
};
