#pragma once
// A rename that carries its links: the links of other persons' texts that
// led to a renamed person and would lead to nobody under the new names get
// the new name as their target, in small letters as the editor writes
// targets. A link that still finds somebody (a namesake, another person
// whose name its target begins) keeps its target, so a rename never takes a
// link away from a person it leads to. The plan is worked out before anything changes; the caller asks
// the user (question) and stores the texts with the rename.
#include <QList>
#include <QString>

#include "almanor/search/searchengine.h"
#include "common/packedtext.h"

class LinkIndex;
class PersonTable;

// A person to be renamed: its position now and the name it gets.
struct Rename {
    int pos = 0;
    QString newName;
};

struct LinkCarry {
    QList<int> holders;      // the persons whose texts change, in table order
    QList<PackedText> texts; // their texts with the links carried
    int links = 0;           // how many links are carried
    QList<int> renamed;      // the renamed persons they led to, in the order of the renames
    bool isEmpty() const { return holders.isEmpty(); }

    // Works out the carry of renames over the table of index.
    static LinkCarry plan(const LinkIndex& index, const QList<Rename>& renames, SearchScope scope);
    // "Na osobu … odkazuje N osob. Mám odkazy upravit na nové jméno?" (for
    // several renamed persons their number instead of the name), asked
    // before the rename while the table holds the old names.
    QString question(const PersonTable& table) const;
};

// "odkazuje 1 osoba", "odkazují 3 osoby", "odkazuje 5 osob".
QString linkingPersonsText(int persons);
