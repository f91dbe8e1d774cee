#pragma once
// Where the persons' texts link to: every link of every text of the active
// table, with the hash of its target's key (TargetKey), read once per load
// and kept right by the table's announced changes. A load (or a replacement
// in many persons' fields) is read when the event loop is next idle, so that
// the load does not wait for it, or at the first question before that; a
// large table is read in stretches side by side. A link leads to a person
// when the name search a click on it makes finds that person: mode 1 with
// the target in capital letters, without the shortening retry, over the
// letter's stretch of the table as saved or over the whole table
// (SearchScope), exactly as SearchEngine::search would find it.
//
// A question is a request in and an outcome out (find): the links that lead
// to one person, the links whose target finds nobody, and those whose target
// finds more than one person. The index reads no settings and no session:
// the caller says the scope (the program from its session's unsaved
// changes, almanor-db and almanor-web the file as saved).
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

#include "almanor/database/persontable.h"
#include "almanor/search/searchengine.h"

struct LinksRequest {
    enum class Kind {
        ToPerson,  // the links of other persons' texts that lead to person
        Broken,    // the links whose target finds nobody
        Ambiguous, // the links whose target finds more than one person
    };
    Kind kind = Kind::ToPerson;
    int person = 0; // ToPerson: its table position
    SearchScope scope = SearchScope::LetterStretch;
};

// One link of a person's text.
struct FoundLink {
    int holder = 0; // the table position of the person whose text holds it
    int link = 0;   // its place among the links of that text, from 0
    QString text;   // its visible text
    QString target; // its target as stored
    int found = 0;  // Ambiguous: how many persons its target finds
    friend bool operator==(const FoundLink&, const FoundLink&) = default;
};

struct LinksOutcome {
    // In the table order of their holders, each holder's in its text's order.
    QList<FoundLink> links;
    // The persons who hold them, each once, in table order.
    QList<int> holders() const;
};

class LinkIndex : public QObject {
    Q_OBJECT
public:
    explicit LinkIndex(const PersonTable& table, QObject* parent = nullptr);
    ~LinkIndex() override;

    const PersonTable& table() const { return m_table; }

    LinksOutcome find(const LinksRequest& request) const;

    // The persons the search for a target finds, in table order: the
    // outcome's positions of SearchEngine::search for the target in
    // capital letters, mode 1, no retry, within scope.
    QList<int> personsFound(const QString& target, SearchScope scope) const;
    // Whether the search for a target finds a person of this name (the
    // name's beginning compared as the search compares it, in a table in
    // name order).
    static bool findsName(const QString& target, const QString& name);

    // The links of other persons' texts that lead to any of the persons
    // at positions, each with the first of them (in the order given) it
    // leads to: one pass over the links for many persons (a replacement in
    // names).
    struct LinkTo {
        FoundLink link;
        int person = 0;
    };
    QList<LinkTo> linksToAny(const QList<int>& positions, SearchScope scope) const;

    // How many persons other than the one at pos hold a link that leads to
    // it and to nobody else: their links lead nowhere once it is gone.
    int holdersLinkingOnlyTo(int pos, SearchScope scope) const;

    // The number of links of the table's texts.
    int linkCount() const;

private:
    struct Entry {
        quint64 key = 0; // TargetKey::hashOf the target's key
        int holder = 0;
        int link = 0;
        int begin = 0; // the target in the holder's stored text
        int end = 0;
    };
    struct NamedPosition {
        QString folded; // the name, folded as the search folds it
        int pos = 0;
    };

    void tableChanged(PersonTable::Change change, int pos);
    void readAnewWhenIdle();
    void rebuild() const;
    void addLinksOf(int pos, std::vector<Entry>& into) const;
    void dropLinksOf(int pos);
    // A change the index did not follow (announced while it was not
    // listening) makes it read the table anew before answering.
    void keepCurrent() const;
    QString targetOf(const Entry& e) const;
    // Whether the link of entry leads to the person at pos whose folded
    // name is folded.
    bool entryLeadsTo(const Entry& e, int pos, const QString& folded, SearchScope scope) const;
    // The names in the order of their folded text, made on first use after
    // a change of the names.
    const std::vector<NamedPosition>& nameOrder() const;
    // How many persons a target finds, by the names in their folded order
    // (for many targets), up to stopAfter (0: all).
    int countFound(const QString& target, SearchScope scope, int stopAfter) const;
    // The persons a target finds, by the names of its stretch (for a few
    // targets), up to stopAfter (0: all).
    QList<int> scanFound(const QString& target, SearchScope scope, int stopAfter) const;
    LinksOutcome linksTo(int pos, SearchScope scope) const;
    LinksOutcome unresolved(bool ambiguous, SearchScope scope) const;
    // The found links with their visible texts, in table order.
    LinksOutcome outcomeOf(std::vector<std::pair<Entry, int>> found) const;

    template <class F> void forEachEntry(F&& f) const
    {
        for (const std::vector<Entry>& part : m_parts)
            for (const Entry& e : part)
                f(e);
    }
    template <class F> void forEachEntry(F&& f)
    {
        for (std::vector<Entry>& part : m_parts)
            for (Entry& e : part)
                f(e);
    }

    const PersonTable& m_table;
    // The links, in the stretches they were read in (and what was added
    // since in the last one): in no order the questions rely on.
    mutable std::vector<std::vector<Entry>> m_parts{1};
    mutable quint64 m_version = 0;
    mutable std::vector<NamedPosition> m_names;
    mutable bool m_namesCurrent = false;
    mutable bool m_stale = false; // the table is to be read anew
    mutable QTimer m_idleReading;
};
