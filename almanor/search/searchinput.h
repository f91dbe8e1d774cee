#pragma once
// The input of the searches of the menus "&Vyhledat" and "&Obrázky": each
// asks for what it needs through Dialogs, checks it and gives the request
// (mode, query and parameter) to run. It runs nothing and keeps no state:
// the main program's commands (SearchCommands) and the web pages ask the
// same way.
#include <QString>

#include "almanor/search/searchengine.h"

class Dialogs;
enum class PersonDatabase;

namespace SearchCommandTexts {
inline const QString TooShort = QStringLiteral("Položka je příliš krátká.  min 3 znaky");
inline const QString BadNumber = QStringLiteral("Nastavení věku nemá korektní tvar, nejde zadat!");
inline const QString AboveOne = QStringLiteral("Musí to být číslo větší než jedna!");
// The question asked before a name with "ová " in the world database.
QString ovaQuestion();
} // namespace SearchCommandTexts

// The most characters each input box takes: a pasted page never becomes a
// query that thousands of scans would try.
namespace InputLimits {
inline constexpr int Name = 60;  // a part of a name
inline constexpr int Text = 200; // a field of activity, a part of a text
inline constexpr int Date = 10;  // a date or its beginning
inline constexpr int Number = 8; // an age, a year, a length: digits and a few blanks
} // namespace InputLimits

// What a command made of its input: the request with the mode, query and
// parameter as far as the command set them, and whether it is to run.
struct AskedSearch {
    SearchRequest request;
    bool ready = false;
};

class SearchInput {
public:
    // active: the database searched (the -ová question); thisYear: the
    // latest year the year searches take.
    SearchInput(Dialogs& dialogs, PersonDatabase active, int thisYear);

    // The input of the command of the menu item that sets mode: 30, 31, 32
    // (a part of the name, the field of activity, the text), 2, 3 (date of
    // birth, death), 0, 5 (with, without a photo), 12 to 16 (living, older,
    // younger, born in, died in), 17, 18 (women, men), 40 to 44 (incomplete
    // data). from is the search made before: what the command does not set
    // stays as it was there (the query of the photo search, the parameter).
    // Not ready when the command ends before searching, and for the other
    // modes.
    AskedSearch ask(SearchMode mode, const SearchRequest& from);

private:
    AskedSearch inField(SearchMode mode, SearchRequest request);    // 30, 31, 32
    AskedSearch date(SearchMode mode, SearchRequest request);       // 2, 3
    AskedSearch living(SearchMode mode, SearchRequest request);     // 12 to 16
    AskedSearch incomplete(SearchMode mode, SearchRequest request); // 40 to 44
    // The -ová question about an answer; false when the user said No.
    bool ovaQuestionAllows(const QString& answer);
    void badNumber();

    Dialogs& m_dialogs;
    PersonDatabase m_active;
    int m_thisYear;
};
