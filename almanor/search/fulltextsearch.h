#pragma once
// "Hledat všude": the ranked search over everything a person holds. Every
// word of the query (a part in quotes counts as one phrase) must occur
// somewhere in the person: in the name, the field of activity or the text
// as shown (without its markup), case ignored and, with the loose option,
// diacritics too. The persons found stand in rank order: a hit in the name
// above one in the field of activity above one in the text only, more hits
// above fewer, then name order (the table's). Each found person of the
// asked stretch gets a one-line excerpt around its first hit with the words
// marked, as HTML: everything escaped, the words in <mark>.
//
// A request in, an outcome out: it reads the table and the engine's folded
// copy of the loose fields, nothing else, and keeps nothing. With a folded
// copy already made for the whole table (FoldedCopy::foldLooseRest) it only
// reads, so several searches may run over one table at once.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/dialogs.h"

class PersonTable;
class SearchEngine;

struct FullTextRequest {
    QString query;
    bool loose = false; // diacritics ignored ("Hledat i bez diakritiky")
    // The found persons, in rank order, that get their excerpt: from the
    // first, at most count of them (-1: all).
    qsizetype excerptFrom = 0;
    qsizetype excerptCount = -1;
};

struct FullTextHit {
    enum class Field { Name, Activity, Text };
    int position = 0;
    Field best = Field::Text; // the first field of the three any word occurs in
    int hits = 0;             // occurrences of the words in the three fields
    QString excerpt;          // HTML; empty outside the asked stretch
};

struct FullTextOutcome {
    QStringList terms;       // the words and phrases searched for, as typed
    QList<FullTextHit> hits; // in rank order
    // "Není zadána žádná položka" for a query without a word, "Hledaná
    // položka není v databázi" when nobody holds every word; else empty.
    QString message;
    MsgIcon icon = MsgIcon::None;
};

// A word of the query matched in a shown text: its place in that text.
struct TextMark {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextMark&, const TextMark&) = default;
};

class FullTextSearch {
public:
    explicit FullTextSearch(SearchEngine& engine);

    FullTextOutcome run(const FullTextRequest& request) const;

    // The words and phrases of a query: parted by blanks, a part in double
    // quotes one phrase (an unclosed quote runs to the end).
    static QStringList termsOf(const QString& query);
    // Where the terms occur in a text as shown, in order, overlaps joined.
    static QList<TextMark> marksIn(const QString& shown, const QStringList& terms, bool loose);
    // The excerpt of a text as shown around its first mark: one line of
    // about kExcerptLength characters, cut at blanks with "…" where it is
    // cut, everything escaped, the terms in <mark>.
    static QString excerptOf(const QString& shown, const QStringList& terms, bool loose);
    // The excerpt of a person found: around the first hit in the text as
    // shown, else in the field of activity, else in the name.
    static QString excerptOfHit(const PersonTable& table, const FullTextHit& hit, const QStringList& terms, bool loose);
    // The fields of a person as the search reads them: the trimmed name and
    // field of activity and the text as shown.
    static std::array<QString, 3> shownFields(const PersonTable& table, int pos);

    static constexpr int kExcerptLength = 160;

private:
    SearchEngine& m_engine;
};
