#pragma once
// The loose search of the setting VolneHledani ("Hledat i bez diakritiky a
// podle začátků slov"): the name box, its suggestions, the result panel's
// find box and the searches in the middle of the name, in the field of
// activity and in the text. Letters compare without case and without
// diacritics (š as s, ř as r, ů as u: FoldedCopy::looseFold), and the query
// is taken word by word, in any order.
//
// Two ways of matching, each over a loose-folded field:
// - beginsWords (the name box and its suggestions): every word of the query
//   begins a word of the name, each a different word: "silh" finds
//   "Šilhavý", "dvorak ant" and "ant dvorak" find "Dvořák Antonín". Words
//   are runs of letters and digits ("curie sklo" finds "Curie-Skłodowská
//   Marie"); apostrophes do not part them ("oneill" finds "O'Neill").
// - occursIn (the find box, the substring searches): every word of the
//   query, as parted by blanks, occurs somewhere in the field.
//
// Czech "ch" is one letter, standing after h. A query word that is the
// letter c alone (or č, which folds to it) therefore begins no word that
// starts with ch: "c" finds Cibulka and Čapek but not Chalupa, as the exact
// name search has always treated the query C. Any longer word compares
// letter by letter: "ch" and "cha" find Chalupa, "bac" finds both Bacík and
// Bach (the suggestions do not flicker while "bach" is typed).
#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <vector>

class LooseQuery {
public:
    explicit LooseQuery(const QString& query);

    // The query's words as beginsWords takes them, loose-folded, longest first.
    const std::vector<QString>& words() const { return m_prefixes; }

    // Whether every word of the query begins a different word of looseName;
    // a query without a word (blanks or punctuation only) matches nothing.
    bool beginsWords(QStringView looseName) const;
    // Whether every blank-parted word of the query occurs in looseField; a
    // query of blanks only matches nothing.
    bool occursIn(QStringView looseField) const;

private:
    std::vector<QString> m_prefixes;      // letters and digits
    std::vector<QStringMatcher> m_pieces; // parted by blanks only
};
