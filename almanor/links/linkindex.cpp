/*
 * Keeps one entry per link of the table's texts, with a hash of its target's key and the place of
 * the target in the stored text, and answers from these which links lead to a person, to nobody or
 * to several. Table changes come in through tableChanged, which patches the entries or marks them
 * stale; keepCurrent reads the table anew before a question uses entries that fell behind the
 * table's version. A question sifts the entries by hash first, confirms by comparing text, and
 * passes what is left to outcomeOf, which sorts it and adds the visible texts. Entries hold
 * positions and offsets, not copies of targets, so they are right only for the table version they
 * were made or patched for.
 */
#include "almanor/links/linkindex.h"

#include <QHash>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <atomic>

#include "almanor/links/targetkey.h"
#include "almanor/markup/markup.h"
#include "almanor/markup/storedlinks.h"
#include "almanor/search/foldedcopy.h"
#include "almanor/search/lettergroups.h"
#include "common/cp1250.h"

namespace {

// Tables of fewer persons are read in one stretch, larger ones in
// stretches of so many persons.
constexpr int kPersonsReadAlone = 4000;
// rebuild rounds the number of stretches up and shares the persons evenly: 5000 persons give (5000
// + 2047) / 2048 = 3 stretches, 1 to 1666, 1667 to 3333 and 3334 to 5000.
constexpr int kStretch = 2048;

// The hashes of a name's beginnings, to be asked whether a key is one.
class Beginnings {
public:
    // Expects the name already folded. The running hash after each character is the hash of that
    // beginning, so one pass yields them all. The empty beginning is not put in, so an empty name
    // contains nothing.
    explicit Beginnings(QStringView folded)
    {
        // The capacity is a power of two, so that m_mask can replace a division, and at least four
        // times the number of hashes: 20 characters need 80 slots and get 128. The table therefore
        // always keeps empty slots, and without one the probing in contains would not end.
        size_t capacity = 64;
        while (capacity < static_cast<size_t>(folded.size()) * 4)
            capacity *= 2;
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
        quint64 h = TargetKey::kHashStart;
        for (const QChar c : folded) {
            h = TargetKey::hashStep(h, c.unicode());
            insert(h);
        }
    }
    // A yes may come from two texts sharing a hash, so the caller must still compare the texts, as
    // entryLeadsTo does. A no is final.
    bool contains(quint64 h) const
    {
        // Most keys are no beginning of the name: a bit of a small map tells.
        const size_t bit = bitOf(h);
        if (!(m_bits[bit / 64] & (quint64(1) << (bit % 64))))
            return false;
        // 0 marks an empty slot, so a hash that is itself 0 cannot be stored there and is
        // remembered in m_zero.
        if (h == 0)
            return m_zero;
        for (size_t at = slotOf(h);; at = (at + 1) & m_mask) {
            if (m_slots[at] == h)
                return true;
            if (m_slots[at] == 0)
                return false;
        }
    }

private:
    // The hashes mix their last characters into their low bits: spread.
    static quint64 spread(quint64 h) { return h * 0x9E3779B97F4A7C15ULL; }
    static size_t bitOf(quint64 h) { return static_cast<size_t>(spread(h) >> 52); } // kBits = 2^12
    // Takes bits from 32 upward of the spread hash, while bitOf takes the top 12. The mask keeps
    // the slot below the capacity.
    size_t slotOf(quint64 h) const { return static_cast<size_t>(spread(h) >> 32) & m_mask; }
    void insert(quint64 h)
    {
        const size_t bit = bitOf(h);
        m_bits[bit / 64] |= quint64(1) << (bit % 64);
        if (h == 0) {
            m_zero = true;
            return;
        }
        size_t at = slotOf(h);
        while (m_slots[at] != 0 && m_slots[at] != h)
            at = (at + 1) & m_mask;
        // Either an empty slot or one that already holds h, so a repeated hash takes no second
        // slot.
        m_slots[at] = h;
    }
    static constexpr size_t kBits = 4096;
    std::array<quint64, kBits / 64> m_bits{};
    std::vector<quint64> m_slots;
    size_t m_mask = 0;
    bool m_zero = false;
};

// The target of a link stored as Windows-1250 bytes, without its markup.
QString packedTarget(QByteArrayView stored)
{
    // One character per stored byte is the most there can be, so the buffer suffices. It starts
    // uninitialized and must be cut to the n characters written.
    QString target(stored.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (const char b : stored) {
        const QChar c(cp1250ToUnicode(static_cast<unsigned char>(b)));
        if (!isTargetMarkup(c))
            target[n++] = c;
    }
    target.truncate(n);
    return target;
}

// Both ends belong to the range.
bool inRange(const ScanRange& range, int pos)
{
    return pos >= range.start && pos <= range.end;
}

} // namespace

// Comparing with the last holder is enough because outcomeOf puts the links of one holder side by
// side: 3, 3, 7 gives 3, 7. In an unsorted list a holder could come up twice.
QList<int> LinksOutcome::holders() const
{
    QList<int> out;
    for (const FoundLink& l : links)
        if (out.isEmpty() || out.last() != l.holder)
            out << l.holder;
    return out;
}

// Keeps a reference to the table, which must outlive the index. The first reading happens here at
// once, not when idle.
LinkIndex::LinkIndex(const PersonTable& table, QObject* parent)
    : QObject(parent)
    , m_table(table)
{
    setObjectName(QStringLiteral("LinkIndex"));
    m_idleReading.setSingleShot(true);
    m_idleReading.setInterval(0);
    // The timer calls keepCurrent and not rebuild, so nothing is read twice if a question has
    // already brought the index up to date.
    connect(&m_idleReading, &QTimer::timeout, this, [this] { keepCurrent(); });
    connect(&table, &PersonTable::changed, this, &LinkIndex::tableChanged);
    rebuild();
}

LinkIndex::~LinkIndex() = default;

// ---------------------------------------------------------------- following the table

void LinkIndex::tableChanged(PersonTable::Change change, int pos)
{
    using C = PersonTable::Change;
    if (change == C::TransferBox || m_stale)
        return; // a whole new reading is due anyway
    if (m_version + 1 != m_table.version() || change == C::Loaded || change == C::FieldReplaced) {
        // A table loaded, a change of many persons' fields (which ones is
        // not told) or a change that went by unseen: the table is read anew
        // when the event loop is idle, or at the first question before.
        readAnewWhenIdle();
        return;
    }
    switch (change) {
    case C::Added: addLinksOf(pos, m_parts.back()); break;
    case C::Replaced:
        // The entries store offsets into the text, so those of the old text are useless once it is
        // replaced.
        dropLinksOf(pos);
        addLinksOf(pos, m_parts.back());
        break;
    case C::Removed:
        // The links of the removed person go before the others move up. With 5 removed, the
        // entries of 6 become 5; dropping afterwards would take those too.
        dropLinksOf(pos);
        forEachEntry([pos](Entry& e) {
            if (e.holder > pos)
                --e.holder;
        });
        break;
    case C::Inserted:
        // The reverse order of a removal: room is made first. With an insertion at 5 the old 5
        // becomes 6, and only then are the new links entered under 5; entered earlier, they would
        // be moved along to 6.
        forEachEntry([pos](Entry& e) {
            if (e.holder >= pos)
                ++e.holder;
        });
        addLinksOf(pos, m_parts.back());
        break;
    case C::Sorted: {
        const QList<int>& movedTo = m_table.movedTo();
        // movedTo is indexed by the old position and gives the new one. Positions start at 1, and
        // one outside the list stays as it is.
        const auto follow = [&movedTo](int p) { return p >= 1 && p < movedTo.size() ? movedTo[p] : p; };
        forEachEntry([&follow](Entry& e) { e.holder = follow(e.holder); });
        for (NamedPosition& n : m_names)
            n.pos = follow(n.pos);
        m_version = m_table.version();
        return; // the names stay what they were
    }
    case C::Loaded:
    case C::FieldReplaced:
    case C::TransferBox: return;
    }
    // The other changes can bring, take away or alter a name, or shift the positions kept with the
    // names, so nameOrder must sort anew.
    m_namesCurrent = false;
    m_version = m_table.version();
}

// The old entries are dropped at once, since their positions and offsets no longer fit the table.
// One empty part remains, because additions go to m_parts.back(). Until the reading, m_stale makes
// tableChanged ignore further changes.
void LinkIndex::readAnewWhenIdle()
{
    m_stale = true;
    m_parts.assign(1, {});
    m_names.clear();
    m_namesCurrent = false;
    m_idleReading.start();
}

void LinkIndex::rebuild() const
{
    // A large table is read in stretches side by side, on the threads of the
    // pool and this one: the texts are only read, and the table cannot
    // change before this thread has read its last stretch and waited for
    // the others.
    const int count = m_table.count();
    const int stretches = count < kPersonsReadAlone ? 1 : (count + kStretch - 1) / kStretch;
    std::vector<std::vector<Entry>> parts(static_cast<size_t>(stretches));
    // Each stretch fills its own vector, which is why the threads need no lock. The bounds are
    // computed in 64 bits, as count * k could overflow an int. An empty table gives first 1 and
    // last 0, so nothing is read.
    const auto read = [this, count, stretches, &parts](int k) {
        const int first = 1 + static_cast<int>(static_cast<qint64>(count) * k / stretches);
        const int last = static_cast<int>(static_cast<qint64>(count) * (k + 1) / stretches);
        std::vector<Entry>& part = parts[static_cast<size_t>(k)];
        part.reserve(static_cast<size_t>(last - first + 1) * 3);
        for (int pos = first; pos <= last; ++pos)
            addLinksOf(pos, part);
    };
    // This thread reads stretches too, so the reading never waits for a
    // pool that is busy with other work (the photos of the mosaic).
    std::atomic<int> next{0};
    // next hands out each stretch number once, whichever thread asks, so a fast thread simply
    // takes more stretches.
    const auto readOn = [&next, &read, stretches] {
        for (int k = next++; k < stretches; k = next++)
            read(k);
    };
    QList<QFuture<void>> helpers;
    // One fewer than the threads wanted, because this thread is one of them. A single stretch gets
    // no helpers.
    const int helping = std::min(stretches, QThread::idealThreadCount()) - 1;
    for (int t = 0; t < helping; ++t)
        helpers << QtConcurrent::run(readOn);
    readOn();
    // The helpers use next, read and parts, which live on this stack frame, so they must all have
    // finished before parts is moved away or the function returns.
    for (QFuture<void>& helper : helpers)
        helper.waitForFinished();
    m_parts = std::move(parts);
    m_names.clear();
    m_namesCurrent = false;
    m_version = m_table.version();
    m_stale = false;
    // A reading still planned for the idle loop is now superfluous.
    m_idleReading.stop();
}

// Runs on several threads at once during rebuild, so it may write to nothing but into. begin and
// end count bytes in a packed text and UTF-16 units in a wide one; targetOf has to read them from
// the same form. k numbers the links from 0 in text order, which outcomeOf uses to find the link
// in the parsed text.
void LinkIndex::addLinksOf(int pos, std::vector<Entry>& into) const
{
    const PackedText& text = m_table.at(pos).Text;
    int k = 0;
    if (text.isPacked()) {
        const QByteArrayView bytes = text.bytes();
        forEachStoredLink(bytes.data(), bytes.size(), [&](qsizetype begin, qsizetype end) {
            // Hashed straight from the bytes without building a string. The result must equal what
            // the wide branch computes for the same target, or the same link would be found in one
            // form and missed in the other.
            into.push_back({TargetKey::hashOfPacked(bytes.sliced(begin, end - begin)), pos, k++,
                            static_cast<int>(begin), static_cast<int>(end)});
        });
    } else {
        const QStringView wide = text.wide();
        forEachStoredLink(reinterpret_cast<const char16_t*>(wide.data()), wide.size(),
                          [&](qsizetype begin, qsizetype end) {
                              const QString target = ::targetOf(wide, {begin, end});
                              into.push_back({TargetKey::hashOf(TargetKey::of(target)), pos, k++,
                                              static_cast<int>(begin), static_cast<int>(end)});
                          });
    }
}

// Looks through all parts, because a person's links may be in the stretch they were read in or, if
// added later, in the last part.
void LinkIndex::dropLinksOf(int pos)
{
    for (std::vector<Entry>& part : m_parts)
        std::erase_if(part, [pos](const Entry& e) { return e.holder == pos; });
}

// Although const, this may replace the mutable entries and names, so references into them do not
// outlast a table change, and two threads must not ask questions at the same time.
void LinkIndex::keepCurrent() const
{
    if (m_stale || m_version != m_table.version())
        rebuild();
}

int LinkIndex::linkCount() const
{
    keepCurrent();
    size_t count = 0;
    for (const std::vector<Entry>& part : m_parts)
        count += part.size();
    return static_cast<int>(count);
}

// ---------------------------------------------------------------- where a target leads

QString LinkIndex::targetOf(const Entry& e) const
{
    const PackedText& text = m_table.at(e.holder).Text;
    if (text.isPacked())
        return packedTarget(text.bytes().sliced(e.begin, e.end - e.begin));
    return ::targetOf(text.wide(), {e.begin, e.end});
}

// Compares the name's beginning alone and knows nothing of positions or scope. In Czech "ch" is a
// letter of its own, so a target of just "c" finds "Cukr" but not "Chmel".
bool LinkIndex::findsName(const QString& target, const QString& name)
{
    const QString query = TargetKey::queryOf(target);
    if (query.isEmpty() || query == CancelMarker)
        return false;
    const QString folded = FoldedCopy::fold(name);
    return folded.startsWith(FoldedCopy::fold(query)) && !(isJustC(query) && isChBeginning(folded));
}

// The deciding test after a match of hashes, which alone could be a collision. The stretch of the
// letter is looked up last, once the text has matched.
bool LinkIndex::entryLeadsTo(const Entry& e, int pos, const QString& folded, SearchScope scope) const
{
    const QString query = TargetKey::queryOf(targetOf(e));
    if (query.isEmpty() || query == CancelMarker)
        return false;
    if (!folded.startsWith(FoldedCopy::fold(query)) || (isJustC(query) && isChBeginning(folded)))
        return false;
    return scope == SearchScope::WholeTable || inRange(letterStretch(m_table, query), pos);
}

const std::vector<LinkIndex::NamedPosition>& LinkIndex::nameOrder() const
{
    keepCurrent();
    if (!m_namesCurrent) {
        m_names.clear();
        m_names.reserve(static_cast<size_t>(m_table.count()));
        for (int pos = 1; pos <= m_table.count(); ++pos)
            m_names.push_back({FoldedCopy::fold(m_table.at(pos).Name), pos});
        // Sorted by folded text, so the names sharing a beginning stand in one run, which
        // countFound relies on. After a sort of the table, names that fold alike may no longer be
        // in position order, which does not matter for counting.
        std::sort(m_names.begin(), m_names.end(), [](const NamedPosition& a, const NamedPosition& b) {
            return a.folded < b.folded || (a.folded == b.folded && a.pos < b.pos);
        });
        m_namesCurrent = true;
    }
    return m_names;
}

int LinkIndex::countFound(const QString& target, SearchScope scope, int stopAfter) const
{
    const QString query = TargetKey::queryOf(target);
    if (query.isEmpty() || query == CancelMarker)
        return 0;
    const QString key = FoldedCopy::fold(query);
    const ScanRange range = scope == SearchScope::WholeTable ? wholeTable(m_table) : letterStretch(m_table, query);
    const bool justC = isJustC(query);
    const std::vector<NamedPosition>& names = nameOrder();
    // Jumps to the first name not below key; the names beginning with key follow from there
    // without a gap. For "nov" the run covers "novak" and "novotny" and ends at the first name
    // that begins otherwise.
    auto it = std::lower_bound(names.begin(), names.end(), key,
                               [](const NamedPosition& n, const QString& k) { return n.folded < k; });
    int found = 0;
    for (; it != names.end() && it->folded.startsWith(key); ++it) {
        // The names cover the whole table, so the letter's stretch is applied here by position.
        if (!inRange(range, it->pos) || (justC && isChBeginning(it->folded)))
            continue;
        // found is at least 1 when compared, so a stopAfter of 0 never matches and all are
        // counted.
        if (++found == stopAfter)
            break;
    }
    return found;
}

QList<int> LinkIndex::personsFound(const QString& target, SearchScope scope) const
{
    // Reads the table directly and not the entries, so the answer is right even while the index is
    // stale.
    return scanFound(target, scope, 0);
}

QList<int> LinkIndex::scanFound(const QString& target, SearchScope scope, int stopAfter) const
{
    // The names of the stretch compared as the engine compares them, each
    // folded as it is read: for a few targets quicker than ordering every
    // name.
    const QString query = TargetKey::queryOf(target);
    if (query.isEmpty() || query == CancelMarker)
        return {};
    const QString key = FoldedCopy::fold(query);
    const ScanRange range = scope == SearchScope::WholeTable ? wholeTable(m_table) : letterStretch(m_table, query);
    const bool justC = isJustC(query);
    QList<int> found;
    for (int pos = range.start; pos <= range.end; ++pos) {
        const QString& name = m_table.at(pos).Name;
        // A shorter name cannot begin with key, and the loop below would read past its end.
        if (name.size() < key.size())
            continue;
        bool begins = true;
        for (qsizetype i = 0; begins && i < key.size(); ++i)
            begins = FoldedCopy::foldChar(name[i].unicode()) == key[i].unicode();
        if (!begins)
            continue;
        // The same exception for "c" and "ch" as in findsName, tested on the unfolded name; its
        // length is checked before the second character is read.
        if (justC && name.size() >= 2 && FoldedCopy::foldChar(name[0].unicode()) == u'c'
            && FoldedCopy::foldChar(name[1].unicode()) == u'h')
            continue;
        found << pos;
        if (found.size() == stopAfter)
            break;
    }
    return found;
}

// ---------------------------------------------------------------- the questions

LinksOutcome LinkIndex::find(const LinksRequest& request) const
{
    switch (request.kind) {
    case LinksRequest::Kind::ToPerson: return linksTo(request.person, request.scope);
    case LinksRequest::Kind::Broken: return unresolved(false, request.scope);
    case LinksRequest::Kind::Ambiguous: return unresolved(true, request.scope);
    }
    return {};
}

LinksOutcome LinkIndex::linksTo(int pos, SearchScope scope) const
{
    keepCurrent();
    // A position the table does not have gives an empty outcome.
    if (!m_table.contains(pos))
        return {};
    const QString folded = FoldedCopy::fold(m_table.at(pos).Name);
    const Beginnings beginnings(folded);
    std::vector<std::pair<Entry, int>> found;
    forEachEntry([&](const Entry& e) {
        // The cheap tests come first: a person's own links are left out, then the hash rules out
        // most entries before any target is read from a text. The 0 stands for a count this
        // question does not give.
        if (e.holder != pos && beginnings.contains(e.key) && entryLeadsTo(e, pos, folded, scope))
            found.emplace_back(e, 0);
    });
    return outcomeOf(std::move(found));
}

QList<LinkIndex::LinkTo> LinkIndex::linksToAny(const QList<int>& positions, SearchScope scope) const
{
    keepCurrent();
    // Every beginning of every name, with the persons it begins.
    QHash<quint64, QList<int>> beginnings;
    QStringList folded;
    for (int i = 0; i < positions.size(); ++i) {
        folded << FoldedCopy::fold(m_table.at(positions[i]).Name);
        if (!m_table.contains(positions[i]))
            continue;
        quint64 h = TargetKey::kHashStart;
        for (const QChar c : std::as_const(folded[i])) {
            h = TargetKey::hashStep(h, c.unicode());
            QList<int>& persons = beginnings[h];
            // Two beginnings of one name could share a hash; the check keeps i from being listed
            // twice. For "novak" and "novotny" the hashes of "n", "no" and "nov" list 0 and 1,
            // that of "nova" just 0.
            if (persons.isEmpty() || persons.last() != i)
                persons << i;
        }
    }
    std::vector<std::pair<Entry, int>> found;
    forEachEntry([&](const Entry& e) {
        const auto it = beginnings.constFind(e.key);
        if (it == beginnings.constEnd())
            return;
        // The first person in the order given that the link leads to.
        // The persons of a beginning stand in the order given: the first
        // one the link leads to is the link's person.
        for (const int i : *it) {
            if (positions[i] != e.holder && entryLeadsTo(e, positions[i], folded[i], scope)) {
                found.emplace_back(e, positions[i]);
                break;
            }
        }
    });
    // Passes a copy, because the pairs are needed again below to tell which person each link leads
    // to.
    LinksOutcome outcome = outcomeOf(found);
    // outcomeOf keeps the order of its sort: the persons come the same way.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Holder and place together identify one link, so there are no ties, and this sort must
        // give the very order outcomeOf made. If either comparison changes, the other has to
        // change with it, or links are paired with the wrong persons.
        return a.first.holder != b.first.holder ? a.first.holder < b.first.holder : a.first.link < b.first.link;
    });
    QList<LinkTo> out;
    out.reserve(outcome.links.size());
    for (qsizetype k = 0; k < outcome.links.size(); ++k)
        out.append({outcome.links[k], found[static_cast<size_t>(k)].second});
    return out;
}

int LinkIndex::holdersLinkingOnlyTo(int pos, SearchScope scope) const
{
    const LinksOutcome links = linksTo(pos, scope);
    QHash<QString, bool> onlyHere; // by target
    QList<int> holders;
    for (const FoundLink& l : links.links) {
        auto it = onlyHere.find(l.target);
        // Links from linksTo all lead to pos, so when a target finds exactly one person, it is
        // that one. The search stops at 2, since a second person already settles the matter; the
        // answer is kept for further links with the same target.
        if (it == onlyHere.end())
            it = onlyHere.insert(l.target, scanFound(l.target, scope, 2).size() == 1);
        if (*it && (holders.isEmpty() || holders.last() != l.holder))
            holders << l.holder;
    }
    return static_cast<int>(holders.size());
}

// Counts the persons for each target and keeps the links with none, or with more than one if
// ambiguous. A person's own text counts here too, unlike in linksTo.
LinksOutcome LinkIndex::unresolved(bool ambiguous, SearchScope scope) const
{
    nameOrder(); // keeps the index current too
    // Links of one target resolve once: most stand many times, written
    // alike by the editor. Equal hashes of unequal targets are told apart
    // by the targets themselves.
    struct Resolved {
        // Points into m_parts, which must stay put during the pass. It does, because nameOrder has
        // just made the index current and the keepCurrent inside countFound finds nothing to read.
        const Entry* first;
        QString target;
        int found;
    };
    QHash<quint64, Resolved> byKey;
    QHash<QString, int> byTarget;
    const auto rawOf = [this](const Entry& e) {
        const PackedText& text = m_table.at(e.holder).Text;
        // A wide text gives an empty view, which sends its links to the comparison of decoded
        // targets.
        return text.isPacked() ? text.bytes().sliced(e.begin, e.end - e.begin) : QByteArrayView();
    };
    std::vector<std::pair<Entry, int>> found;
    forEachEntry([&](const Entry& e) {
        int count = 0;
        auto it = byKey.find(e.key);
        if (it == byKey.end()) {
            QString target = targetOf(e);
            // For broken links one person found is enough to know, so the count stops at 1; for
            // ambiguous ones the full number is wanted for FoundLink::found.
            count = countFound(target, scope, ambiguous ? 0 : 1);
            // The first target with a given hash stands for it; a different target with the same
            // hash is counted in byTarget instead.
            byKey.insert(e.key, {&e, std::move(target), count});
        } else if (const QByteArrayView raw = rawOf(e); !raw.isEmpty() && raw == rawOf(*it->first)) {
            count = it->found;
        } else {
            const QString target = targetOf(e);
            if (target == it->target) {
                count = it->found;
            } else {
                auto t = byTarget.find(target);
                if (t == byTarget.end())
                    t = byTarget.insert(target, countFound(target, scope, ambiguous ? 0 : 1));
                count = *t;
            }
        }
        if (ambiguous ? count > 1 : count == 0)
            found.emplace_back(e, count);
    });
    return outcomeOf(std::move(found));
}

// The int of a pair ends up in FoundLink::found. Sorting by holder also means that each holder's
// text is parsed once, however many of its links were found.
LinksOutcome LinkIndex::outcomeOf(std::vector<std::pair<Entry, int>> found) const
{
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.holder != b.first.holder ? a.first.holder < b.first.holder : a.first.link < b.first.link;
    });
    LinksOutcome out;
    out.links.reserve(static_cast<qsizetype>(found.size()));
    // Positions start at 1, so 0 makes the first link parse its text.
    int parsedHolder = 0;
    ParsedMarkup parsed;
    for (const auto& [e, count] : found) {
        if (e.holder != parsedHolder) {
            parsed = parseMarkup(m_table.at(e.holder).Text.toString());
            parsedHolder = e.holder;
        }
        FoundLink l;
        l.holder = e.holder;
        l.link = e.link;
        if (e.link < parsed.links.size()) {
            const MarkupSpan& span = parsed.links[e.link];
            l.text = parsed.displayed.mid(span.start, span.length);
            l.target = span.target;
        } else {
            // If the parser reports fewer links than were indexed, the target is read from the
            // stored text and the visible text stays empty.
            l.target = targetOf(e);
        }
        l.found = count;
        out.links.append(l);
    }
    return out;
}
