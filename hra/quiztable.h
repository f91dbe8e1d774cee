#pragma once
// The persons the quiz plays with: the chosen database files read one after
// the other, the Czech and Slovak persons first. The quiz only reads them.
#include <QList>
#include <QString>
#include <QStringList>

#include "common/personrecord.h"

struct QuizSettings;

inline const QString kCzechDatabaseFile = QStringLiteral("csr230.dat");
inline const QString kWorldDatabaseFile = QStringLiteral("svet230.dat");

struct QuizTable {
    QList<PersonRecord> persons; // position p (1-based) is persons[p - 1]

    int quizCount() const { return static_cast<int>(persons.size()); }
    const PersonRecord& at(int position) const { return persons.at(position - 1); }
    bool holds(int position) const { return position >= 1 && position <= quizCount(); }
};

struct QuizLoad {
    QuizTable table;
    QStringList filesRead;    // the chosen files, in reading order
    QStringList missingFiles; // chosen files that could not be opened
    QStringList shortFiles;   // files that ended before their announced persons were complete

    // The message for the player when no person could be read; empty otherwise.
    QString message() const;
};

// Which files the settings choose, in reading order.
QStringList chosenDatabaseFiles(const QuizSettings& settings);

// Reads the chosen files of the program folder. Only complete persons count:
// a file that ends early gives the persons it holds, a missing file none.
QuizLoad loadQuizTable(const QString& programFolder, const QuizSettings& settings);
