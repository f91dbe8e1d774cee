#pragma once
// Files from outside that the tests make themselves: records of the older
// version (400 bytes, fields padded) and news files.
//   oldRecord(person("Čapek Karel", {.birth = "9.1.1890"}))
//   newsFile("1.5.2024", {news("Nový Jan", "csr", {.birth = "1.1.1950"})})
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "common/cp1250.h"
#include "common/personrecord.h"
#include "tests/support/person.h"

// One record of the older version: each field encoded and padded to its
// width with pad (blanks as the older version wrote them, or zero bytes).
inline QByteArray oldRecord(const PersonRecord& p, char pad = ' ')
{
    const auto field = [pad](const QString& value, int width) {
        QByteArray bytes = encodeCp1250(value).left(width);
        return bytes + QByteArray(width - bytes.size(), pad);
    };
    return field(p.Name, 60) + field(p.BirthDate, 10) + field(p.DeathDate, 10) + field(p.Activity, 60)
        + field(p.Text, 200) + field(p.PhotoFile, 50) + field(p.Sex, 10);
}

inline QByteArray oldFile(const QList<PersonRecord>& persons, char pad = ' ')
{
    QByteArray out;
    for (const PersonRecord& p : persons)
        out += oldRecord(p, pad);
    return out;
}

struct NewsEntry {
    PersonRecord person;
    QString key;
};

inline NewsEntry news(const QString& name, const QString& key, const PersonFields& f = {})
{
    return {person(name, f), key};
}

struct NewsHeader {
    QString date = QStringLiteral("1. května 2024");
    std::optional<int> announced{}; // newsCount; the number of entries when not given
    std::optional<int> world{};     // S; the entries with the key "svet" when not given
    int newCsr = 0;
    int newSvet = 0;
};

// A news file: five header lines, then seven field lines for each entry
// (Name, Activity, BirthDate, DeathDate, Text, Sex, key), CR LF.
inline QByteArray newsFile(const QList<NewsEntry>& entries, const NewsHeader& h = {})
{
    int world = 0;
    for (const NewsEntry& e : entries)
        world += e.key == QStringLiteral("svet");
    QByteArray out = encodeCp1250(h.date) + "\r\n";
    out += ' ' + QByteArray::number(h.announced.value_or(static_cast<int>(entries.size()))) + "\r\n";
    out += ' ' + QByteArray::number(h.world.value_or(world)) + "\r\n";
    out += ' ' + QByteArray::number(h.newCsr) + "\r\n";
    out += ' ' + QByteArray::number(h.newSvet) + "\r\n";
    for (const NewsEntry& e : entries) {
        const PersonRecord& p = e.person;
        const QString text = p.Text;
        for (const QString* v : {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &text, &p.Sex, &e.key})
            out += '\x87' + encodeCp1250(*v) + "\r\n";
    }
    return out;
}
