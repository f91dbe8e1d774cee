#pragma once
// Reading the files almanor-db is given: whole (a CSV) or a database file
// piece by piece; each tells on err why a file cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "common/personfilereader.h"

// The columns of a person in the CSV of export and import.
const QStringList& personColumns();

// Opens a file for reading, or says why not.
bool openForReading(QFile& file, QTextStream& err);
// The whole file into bytes, or false after saying why not.
bool readWhole(const QString& path, QByteArray& bytes, QTextStream& err);
// A database file read piece by piece (never held whole in memory), the
// values asked for.
std::optional<PersonFileContent> readDatabaseFile(const QString& path, QTextStream& err,
                                                  PersonFileReader::Values values = PersonFileReader::Values::all);
