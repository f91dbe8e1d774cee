#pragma once
// What the record editor works with: the six input fields and the sex
// choice, the four answers of the duplicate question, and how an OK ended.
#include <QString>

enum class EditorSex { None, Male, Female };

struct EditorFields {
    QString name;      // Text1(1), surname first
    QString activity;  // Text1(2)
    QString birth;     // Text1(3)
    QString death;     // Text1(4)
    QString text;      // Text1(5), lines separated by "\n"
    QString photoName; // Text1(6)
    EditorSex sex = EditorSex::None;
    friend bool operator==(const EditorFields&, const EditorFields&) = default;
};

// The answers of the duplicate dialog (Form5).
enum class DuplicateAnswer { Add, Overwrite, Back, Cancel };

// How an OK of the editor ended.
enum class OkEnd {
    Refused,        // a check stopped it; nothing stored, the editor stays open
    Back,           // the duplicate question answered Back: the focus goes to the name
    Cancelled,      // answered Cancel: nothing stored, the editor closes
    StoredStayOpen, // stored, and the user wants to correct the dates (age question)
    Stored,         // stored; the editor closes
};
