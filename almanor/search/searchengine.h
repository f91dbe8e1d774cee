#pragma once
// The search engine of the main program. A search takes the active person
// table and a request and gives back an outcome: the positions of the
// persons that match, in table order, with the query as the search left it
// and the message to show. The engine reads no settings and no session: the
// caller puts into the request whether the shortening retry and the loose
// search apply and which stretch a name search scans (the program from its
// settings and session, almanor-db from its arguments, almanor-web from the
// address), and decides what to do with the outcome (the program installs
// it in the navigation, Navigation::install). The engine shows nothing and
// changes no state but its folded copy of the searched fields.
//
// The modes that compare a name's beginning or a date (1, 2, 3) try a
// query that found nothing again shortened when the request says so, unless
// the search is silent; the modes 30, 31 and 32 look for the query anywhere
// in the name, the field of activity or the text. Scan progress goes to
// Progress (every 200th position).
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "almanor/database/persontable.h"
#include "almanor/search/foldedcopy.h"
#include "almanor/search/loosequery.h"
#include "almanor/search/searchmode.h"
#include "common/czechdate.h"
#include "common/dialogs.h"

class Progress;

// The query of a choice window closed without a choice.
inline const QString CancelMarker = QStringLiteral("##$$");
// The placeholder query of the modes that compare no text.
inline const QString PlaceholderQuery = QStringLiteral("najdi");

// How a typed name is compared: its exact beginning, or loosely (LooseQuery:
// no diacritics, word beginnings in any order) where the setting
// VolneHledani lets what the user types in.
enum class NameRule { Beginning, Loose };

// What a name search by the beginning rule scans: the stretch of the sorted
// table that the query's first letter begins (the table as saved), or the
// whole table (after unsaved changes persons added at the end stand out of
// name order).
enum class SearchScope { LetterStretch, WholeTable };

// Messages of the engine and of the navigation.
namespace SearchMessages {
inline const QString NothingEntered = QStringLiteral("Není zadána žádná položka");
inline const QString NotFound = QStringLiteral("Hledaná položka není v databázi");
inline const QString NotInList = QStringLiteral("Zadaná položka není v seznamu !");
inline const QString SimilarName = QStringLiteral("Našel jsem v databázi podobné jméno.");
} // namespace SearchMessages

// One search: what it compares, with what, and how.
struct SearchRequest {
    SearchMode mode = SearchMode::NameBeginning;
    QString query;
    QString parameter; // a number the mode compares with (age, year, length)
    // A query of the modes 1, 2 and 3 that found nothing is tried again
    // shortened, down to 3 characters (the setting Chyba).
    bool retry = true;
    // The loose search (the setting VolneHledani): mode 1 compares the
    // name by the loose rule over the whole table, the modes 30, 31 and 32
    // find every word of the query anywhere, diacritics ignored.
    bool loose = false;
    SearchScope scope = SearchScope::LetterStretch; // of a name search by its beginning
    // A silent run (the calendar): never shortened, nothing to show.
    bool silent = false;
};

// How a search ended and what it found.
struct SearchOutcome {
    enum class End {
        Cancelled,      // a choice window closed without a choice: the query is emptied
        NothingEntered, // empty query: "Není zadána žádná položka"
        Silent,         // a silent run: the persons found, nothing to show
        NotFound,       // nothing found: the message says so
        Found,          // persons found, to be shown
    };
    End end = End::NotFound;
    QList<int> found;     // table positions in table order
    QString query;        // the query as the search left it (shortened, emptied)
    bool similar = false; // the persons were found by a shortened query
    // What to tell the user: the end's message, or, for persons found by a
    // shortened query, "Našel jsem v databázi podobné jméno."; empty for
    // nothing.
    QString message;
    MsgIcon icon = MsgIcon::None;
    int count() const { return static_cast<int>(found.size()); }
};

class SearchEngine : public QObject {
    Q_OBJECT
public:
    SearchEngine(const PersonTable& table, Progress& progress, QObject* parent = nullptr);
    ~SearchEngine() override;

    // The table the engine searches.
    const PersonTable& table() const { return m_table; }

    // Runs a search: the substring searches for the modes 30, 31 and 32,
    // the general engine for the others. A query that is CancelMarker ends
    // it at once (Cancelled). Mode 1 compares the name's beginning, within
    // the request's scope, or loosely with the loose search (then over the
    // whole table). The substring searches find the query exactly as typed
    // anywhere in the field as stored, case ignored; with the loose search,
    // every blank-parted word of it anywhere in the field, diacritics
    // ignored (LooseQuery::occursIn). The outcome depends on the table, the
    // request and the day the age modes count to, nothing else.
    SearchOutcome search(const SearchRequest& request);

    // The loose fields are folded when the event loop is idle (the program
    // asks for it while its loose search is on: after a load, when the
    // setting was turned on).
    void prepareLooseSearch();

    // Whether the person at pos matches text by the loose rule of the name
    // box (beginsWords) or of the find box (occursIn).
    bool looseNameBegins(int pos, const LooseQuery& query);
    bool looseNameHolds(int pos, const LooseQuery& query);

    // The folded copy of the names follows the changes the table announces;
    // a field changed in place is noticed and folded again at its next use.
    void rebuildFoldedCopy();
    FoldedCopy& foldedCopy() { return m_folded; }

    // The date modes 13, 14 and 42 compare with (today unless set).
    void setToday(std::optional<CzechDate> day) { m_today = day; }
    CzechDate today() const;

    // Whether the person at pos matches the mode (query and parameter as
    // given; the query already folded for the text modes).
    bool matches(SearchMode mode, int pos, const QString& query, const QString& foldedQuery, int parameter);

private:
    void tableChanged(PersonTable::Change change, int pos);
    SearchOutcome scan(const SearchRequest& request);
    SearchOutcome substringSearch(const SearchRequest& request);
    void startProgress(int maximum);

    const PersonTable& m_table;
    Progress& m_progress;
    FoldedCopy m_folded;
    std::optional<CzechDate> m_today;
};
