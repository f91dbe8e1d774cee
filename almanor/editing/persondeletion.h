#pragma once
// Deleting the current person ("&Vymazat   ", Del): the question, then
// deleteCurrentPerson (vymazat). The table without the person is saved
// first; only a save that went well makes the deletion final, and only then
// does the person's photo leave Pictures (through PhotoStore, so only when
// no other person of either database names it and the transfer box does
// not hold it). A failed save puts the person back where it stood and says
// so. The result list then loses exactly that person, the later positions
// move up, and the view follows the last search: the search runs again, the
// letter list moves on to the next person, or the record view is emptied
// when nothing is left to show.
#include <QString>
#include <functional>

#include "almanor/editing/editorservices.h"

struct PersonRecord;

class PersonDeletion {
public:
    // What the deletion needs of the main window.
    struct Hooks {
        std::function<void()> hidePhoto;       // the photo box of the record view
        std::function<void()> emptyRecordView; // Cisty: the record view emptied, Edit and Delete disabled
        std::function<void(bool on)> busyPointer;
    };

    PersonDeletion(const EditorServices& services, Hooks hooks);

    // "Opravdu chcete vymazat položku:  ..." for a person.
    static QString question(const PersonRecord& person);
    // The same with a last paragraph when persons hold links that lead to
    // this person alone: "Na osobu odkazuje N osob; jejich odkazy přestanou
    // fungovat."
    static QString question(const PersonRecord& person, int linkingOnlyHere);

    enum class End {
        NoPerson,   // no current person
        Declined,   // No to the question
        SaveFailed, // the save did not go through: the person is back, nothing deleted
        Deleted,
    };
    // The menu handler: the question (No preselected), then deleteCurrentPerson.
    End ask();
    // vymazat: deletes the current person, saves, removes its photo when
    // nobody else names it, and brings the view up to date.
    End deleteCurrentPerson();

private:
    void busy(bool on) const;
    void followLastSearch();

    EditorServices m_services;
    Hooks m_hooks;
};
