#pragma once
// The transfer box of the person table: one person held while the program
// runs. It is never written to a file and survives the switch to the other
// database, so it carries a person from one database into the other; the
// record editor takes it over with VybratSchranku.
#include <QString>

class Dialogs;
class Navigation;
class PersonTable;

// UlozDoTrezoru: the current person into the box, all seven fields as they
// stand, after the question when the box already holds a person. False when
// nothing was stored (no current person, or No).
bool storeInTransferBox(PersonTable& table, const Navigation& navigation, Dialogs& dialogs); // UlozDoTrezoru

// What the main window says when the empty box took a person: storing there
// asks nothing, so without it nothing would show that it worked.
QString transferBoxStoredText(const QString& name);
