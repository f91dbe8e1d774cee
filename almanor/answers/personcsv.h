#pragma once
// Persons as CSV, the way almanor-db export writes them: UTF-8, one header
// line, then one record a person with the columns name, activity, birth,
// death, photo, text, sex and age, each value as stored. A spreadsheet opens
// it; almanor-db import reads it back. No widgets.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/czechdate.h"

struct PersonRecord;
class PersonTable;

// The columns import reads (name, activity, birth, death, photo, text, sex).
const QStringList& personCsvImportColumns();
// Every column export writes: those and age.
const QStringList& personCsvColumns();

// The header line, with its CR LF.
QString personCsvHeader();
// One person's record, with its CR LF; the age as personAge gives it on today.
QString personCsvRecord(const PersonRecord& person, const CzechDate& today = CzechDate::today());

// The whole CSV of the persons at positions of the table, in their order.
QByteArray personsCsv(const PersonTable& table, const QList<int>& positions,
                      const CzechDate& today = CzechDate::today());
