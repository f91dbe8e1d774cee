#pragma once
// The person table of the active database: the persons at positions
// 1..count() in name order, the transfer box beside them, how many persons
// have a photo, the letter index and a version. The records are read through
// at() and changed only through the operations below; each keeps the counts,
// the letter index and the version right and announces the change once
// (changed). Caches built on the table (jubilees, mosaic pages) compare the
// version to know they are stale.
#include <QCollatorSortKey>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "almanor/database/collation.h"
#include "common/personrecord.h"

struct PersonFileContent;

class PersonTable : public QObject {
    Q_OBJECT
public:
    // What an announced change did, with the position it names.
    enum class Change {
        Loaded,        // the whole table replaced (a load, an emptied table); position 0
        Added,         // a person added after the last one; its position
        Replaced,      // the person at position replaced
        FieldReplaced, // one field of many persons replaced (replaceField); position 0
        Removed,       // the person at position left; those after it moved up one
        Inserted,      // a person put in at position; those from it on moved down one
        Sorted,        // the persons put into name order; movedTo() tells where each went; position 0
        TransferBox,   // the transfer box took a person; position 0
    };
    Q_ENUM(Change)

    explicit PersonTable(QObject* parent = nullptr);
    ~PersonTable() override;

    int count() const { return static_cast<int>(m_records.size()); }
    int photoCount() const { return m_photoCount; }
    bool contains(int pos) const { return pos >= 1 && pos <= count(); }
    // The person at pos (1..count); an empty record for any other position.
    const PersonRecord& at(int pos) const;
    // Persons 1..count as one list (its index 0 is position 1), for the
    // writers that take them whole.
    const QList<PersonRecord>& records() const { return m_records; }

    // For a..z the position of the first person whose name the letter index
    // files under that letter, 0 when none (buildLetterIndex).
    const LetterIndexTable& letterIndex() const;
    quint64 version() const { return m_version; }

    // --- the transfer box: one person held while the program runs, never
    // written to a file, kept by every load (so it carries a person from one
    // database into the other)
    bool transferBoxFilled() const { return m_boxFilled; }
    const PersonRecord& transferBox() const { return m_box; }
    void putInTransferBox(const PersonRecord& person);

    // --- changes
    // Adds a person after the last one (the table is no longer in name
    // order until sort()). Returns its position; 0, adding nothing, when the
    // table holds kMaxPersons already.
    int add(const PersonRecord& person);
    // The person at pos becomes person.
    void replace(int pos, const PersonRecord& person);
    // One field of many persons: values[k] into that field of the person at
    // positions[k]. Announced once.
    void replaceField(QString PersonRecord::*field, const QList<int>& positions, const QStringList& values);
    void replaceField(PackedText PersonRecord::*field, const QList<int>& positions, const QStringList& values);
    void replaceField(PackedText PersonRecord::*field, const QList<int>& positions, const QList<PackedText>& values);
    // Removes the person at pos and gives it back; the persons after it move
    // up one. An empty record, changing nothing, for a position outside 1..count.
    PersonRecord remove(int pos);
    // Puts a person in at pos (limited to 1..count + 1), the undoing of
    // remove(): the persons from pos on move down one.
    void insert(int pos, const PersonRecord& person);
    // Sorts the persons by name (nameOrder): a quicksort with the middle
    // person as pivot, which keeps equal names in a fixed order. Returns
    // movedTo().
    QList<int> sort();
    // Where the last sort moved each person: movedTo()[old] is the new
    // position of the person that stood at old (index 0 unused).
    const QList<int>& movedTo() const { return m_movedTo; }

    // --- the whole table
    // Hands the records over to a load that reuses their strings (reading a
    // database into the records of the one it replaces allocates and frees
    // next to nothing), leaving the table empty until load(); announces
    // aboutToLoad first.
    QList<PersonRecord> takeRecords();
    // The table becomes these persons, in their order: the persons a file
    // reader read, with the photo count it counted.
    void load(PersonFileContent&& content);
    // The same for persons given in another way; the photos are counted.
    void load(QList<PersonRecord> persons);
    // No persons (the transfer box stays).
    void clear();

    // Collation key of the name at pos, computed on first use and kept with
    // the person while it moves; recomputed when the name has changed.
    const QCollatorSortKey& sortKey(int pos) const;

Q_SIGNALS:
    // The whole table is about to be replaced: let go of copies of its
    // strings (a load writes the new values into them where it can).
    void aboutToLoad();
    // The persons at positions are about to get new values or to leave the
    // table (replace, replaceField, remove): a step of the history keeps
    // what they hold now.
    void aboutToChange(const QList<int>& positions);
    void changed(PersonTable::Change change, int position);

private:
    struct KeyCache {
        QString name;
        std::optional<QCollatorSortKey> key;
    };
    void announce(Change change, int position);
    template <class Values>
    void replaceTexts(PackedText PersonRecord::*field, const QList<int>& positions, const Values& values);
    void sortRange(int lo, int hi, std::vector<int>& origin);
    void exchange(int i, int j, std::vector<int>& origin);
    const QCollatorSortKey& cachedSortKey(int pos) const { return *m_keys[static_cast<size_t>(pos - 1)].key; }
    static int photosOf(const PersonRecord& person) { return person.hasPhoto() ? 1 : 0; }

    QList<PersonRecord> m_records; // position p at index p - 1
    mutable std::vector<KeyCache> m_keys;
    int m_photoCount = 0;
    quint64 m_version = 0;
    mutable LetterIndexTable m_letterIndex{};
    mutable quint64 m_letterIndexVersion = ~quint64(0);
    QList<int> m_movedTo;
    PersonRecord m_box;
    bool m_boxFilled = false;
};
