#pragma once
// Find-and-replace across the active database, the logic of the window
// "Nahradit v databázi" (Form25) and of almanor-db replace. Every occurrence
// of a text in one field of every person is replaced, from left to right and
// without overlapping, case and accents as typed. The whole replacement is
// worked out first (a plan) and refused before anything changes when it
// would empty a name, make a readable date unreadable, break the link or
// bold markup of a text, or put into the table what the database file
// cannot hold. Empty lines a replacement leaves inside a value are dropped
// and counted, as the file would drop them.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "almanor/editing/editorservices.h"
#include "common/dialogs.h"
#include "common/packedtext.h"
#include "common/personrecord.h"

class PersonTable;

// The five fields of the window's options Option1(0) to Option1(4).
enum class ReplaceField { Name = 0, Activity = 1, BirthDate = 2, DeathDate = 3, Text = 4 };

struct ReplaceRequest {
    ReplaceField field = ReplaceField::Name;
    QString find;        // the search text (Text1), exactly as typed
    QString with;        // the replacement (Text2)
    bool remove = false; // "Zrušit": the search text is deleted, the replacement unused
};

// What a replacement would do, worked out without changing anything.
struct ReplacePlan {
    enum class Outcome {
        Ready,         // positions and values hold the changes
        NoSearchText,  // the search text is empty
        NoReplacement, // replacing with an empty replacement
        NothingFound,  // no person's field would change
        Refused,       // a change would damage a person (the message says which)
    };
    Outcome outcome = Outcome::NothingFound;
    QString message; // the Czech message of every outcome but Ready
    MsgIcon icon = MsgIcon::None;
    QList<int> positions;    // the persons whose field changes, in table order
    QStringList values;      // their new values, untrimmed (every field but the text)
    QList<PackedText> texts; // the new texts, when the text is replaced
    // Empty lines the replacement left inside the new values: the database
    // file cannot keep them, so the values hold them no more.
    int emptyLines = 0;
    // A replacement in names: the texts whose links follow the renamed
    // persons to their new names, when the user wants them carried; written
    // together with the names.
    QList<int> linkHolders;
    QList<PackedText> linkTexts;
    // The replacement as a step of the history names it:
    // "Nahradit „Praze“ → „Brně“ (1 285 osob)".
    QString summary;
};

class FindReplace {
public:
    explicit FindReplace(const EditorServices& services);

    // Works out the replacement of request over the persons of the table:
    // steps 1, 2, 4 and 5 of "&OK" and the refusals. Changes nothing.
    static ReplacePlan plan(const PersonTable& table, const ReplaceRequest& request);
    // Writes a ready plan into the table and marks it changed, with the
    // texts whose links follow renamed persons. After names were replaced
    // the table is sorted, the letter index rebuilt, the shown
    // person found again as the current person and the navigation reset to that
    // person alone. Returns the number of changed persons.
    static int apply(const EditorServices& services, ReplaceField field, const ReplacePlan& plan);

    // The field a request works on, of a person.
    static QString fieldOf(const PersonRecord& person, ReplaceField field);
    static void setField(PersonRecord& person, ReplaceField field, const QString& value);

    // "&OK" of the window: the checks with their messages, the question,
    // in names the question whether the links that led to the old names
    // follow the new ones (once for the whole run), the replacement and the
    // save question.
    enum class End {
        Refused,      // a message stopped it; nothing changed
        Declined,     // No to the question
        NothingFound, // the not-found message; nothing changed
        Replaced,     // the table changed (saved or not, as the user answered)
    };
    End run(const ReplaceRequest& request);
    // The number of persons the last run changed.
    int replacedCount() const { return m_replaced; }

    // The busy pointer around the replacement and the save.
    std::function<void(bool on)> busyPointer;

private:
    void busy(bool on) const;
    // Renamed persons that other texts led to and would lead to no more:
    // Yes puts the texts carrying the links into the plan, No leaves them
    // out, Cancel ends the run (false).
    bool askCarryLinks(ReplacePlan& plan) const;

    EditorServices m_services;
    int m_replaced = 0;
};
