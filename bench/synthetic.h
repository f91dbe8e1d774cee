#pragma once
// A synthetic person database for benchmarks: the largest table the program
// holds (32 762 persons), the same on every machine and every run.
//
// Each person has a realistic Czech name with diacritics (surname first, then
// one or two first names; women's surnames in their -ová / -á forms), a field
// of activity matching the sex, dates d.m.yyyy (about 5 % years alone, about
// 15 % living persons without a death date, a few without any date), "muz" or
// "zena" (a few unknown), a photo file name for about 20 %, and a text of
// about 600 characters on average with the markup of the record view:
// ¶bold¶ passages, {visible|target} links whose targets are names of other
// persons of the same database, and for about a third a second paragraph
// (CR LF, so the file has continuation lines). The persons stand in name
// order (nameOrder); equal names keep the order in which they were made.
//
// Typical use in a benchmark:
//
//     const QList<PersonRecord>& all = synthetic::persons();   // built once
//     synthetic::LoadedState s;  // folder + program, loaded (bench/loadedstate.h)
//     for (auto _ : st) s.app.userSearch().runAgain();
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "common/personfile.h"
#include "common/personrecord.h"

namespace synthetic {

inline constexpr int kPersons = kMaxPersons; // 32 762

// count persons in name order. The same count and seed give the same
// persons on every machine (own random generator, no std:: distributions).
QList<PersonRecord> makePersons(int count = kPersons, quint32 seed = 1);

// The default database (kPersons persons, seed 1), made on first use and kept
// for the whole process.
const QList<PersonRecord>& persons();

// The default database as file bytes, written by writePersonFile.
const QByteArray& fileBytes();

// A temporary program folder with Pictures/ and data/ and the database as
// csr230.dat (svet230.dat too when svetBytes is given); removed with the
// object. Photos are not created: PhotoFile names are names only.
class ProgramFolder {
public:
    explicit ProgramFolder(const QByteArray& csrBytes = fileBytes(), const QByteArray& svetBytes = {});
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString csrPath() const { return filePath(QStringLiteral("csr230.dat")); }

private:
    QTemporaryDir m_dir;
};

} // namespace synthetic
