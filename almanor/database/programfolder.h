#pragma once
// The program folder and the files the program keeps in it: the two
// databases, their backups, the photo folder
// Pictures, the folder data of the reference lists, the news file, the
// older version's files and the list of recent persons.
#include <QString>

enum class PersonDatabase { csr, svet };

class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    const QString& path() const { return m_path; }
    // A file of the program folder.
    QString file(const QString& name) const;

    static QString databaseFileName(PersonDatabase db); // csr230.dat, svet230.dat
    QString databasePath(PersonDatabase db) const;
    QString backupPath(PersonDatabase db) const;     // csr230.bak, svet230.bak
    QString picturesFolder() const;                  // Pictures
    QString dataFolder() const;                      // data
    QString newsFilePath() const;                    // novinky230.dat
    QString oldVersionPath(PersonDatabase db) const; // csr204.dat, svet204.dat
    QString memoryFilePath() const;                  // memory.dat

private:
    QString m_path;
};
