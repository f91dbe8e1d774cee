/*
 * Turns the settings into a list of database files and reads these into one table of persons. A
 * file that cannot be opened or ends early does not stop the reading; it is noted in QuizLoad, and
 * message() speaks up only when the table stays empty.
 */
#include "hra/quiztable.h"

#include <QDir>
#include <QFile>

#include "common/personfile.h"
#include "common/personfilereader.h"
#include "hra/quizsettings.h"

QStringList chosenDatabaseFiles(const QuizSettings& settings)
{
    // With both databases wanted the two tests hold and give two files. Otherwise startWithCzech
    // satisfies exactly one of them, so the list is never empty.
    QStringList files;
    if (settings.readBothDatabases || settings.startWithCzech)
        files << kCzechDatabaseFile;
    if (settings.readBothDatabases || !settings.startWithCzech)
        files << kWorldDatabaseFile;
    return files;
}

QuizLoad loadQuizTable(const QString& programFolder, const QuizSettings& settings)
{
    QuizLoad load;
    const QDir folder(programFolder);
    for (const QString& name : chosenDatabaseFiles(settings)) {
        // Noted before the opening, so message() can also name a file that failed to open.
        load.filesRead << name;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            load.missingFiles << name;
            continue;
        }
        // Read in pieces: the file is never held whole beside the persons.
        PersonFileReader reader;
        const bool whole = reader.readDevice(file);
        const PersonFileContent content = reader.finish();
        // Either sign of an early end marks the file as short; the persons read from it are still
        // appended below.
        if (content.truncated() || !whole)
            load.shortFiles << name;
        load.table.persons.append(content.persons);
    }
    return load;
}

QString QuizLoad::message() const
{
    if (table.quizCount() > 0)
        return {};
    QString text;
    if (filesRead.size() == 1)
        text = QStringLiteral("Ze souboru %1 se nepodařilo načíst žádnou osobu.").arg(filesRead.first());
    else
        text = QStringLiteral("Ze souborů %1 se nepodařilo načíst žádnou osobu.")
                   .arg(filesRead.join(QStringLiteral(" a ")));
    if (!missingFiles.isEmpty()) {
        // Czech needs another sentence for one file than for two; two names are joined by " a ".
        text += missingFiles.size() == 1
            ? QStringLiteral("\nSoubor %1 chybí ve složce programu.").arg(missingFiles.first())
            : QStringLiteral("\nSoubory %1 chybí ve složce programu.").arg(missingFiles.join(QStringLiteral(" a ")));
    }
    text += QStringLiteral("\nHrát bude možné, až bude v databázi aspoň několik osob.");
    return text;
}
