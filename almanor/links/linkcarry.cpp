#include "almanor/links/linkcarry.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "almanor/database/persontable.h"
#include "almanor/links/linkindex.h"
#include "almanor/markup/storedlinks.h"
#include "common/textutil.h"

QString linkingPersonsText(int persons)
{
    return czechPlural(persons, QStringLiteral("odkazuje"), QStringLiteral("odkazují"), QStringLiteral("odkazuje"))
        + u' ' + czechCount(persons, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

LinkCarry LinkCarry::plan(const LinkIndex& index, const QList<Rename>& renames, SearchScope scope)
{
    const PersonTable& table = index.table();
    QList<int> positions;
    QHash<int, QString> newTarget; // by renamed person: its new name as a target
    QHash<int, int> order;         // by renamed person: its place among the renames
    for (const Rename& r : renames) {
        order.insert(r.pos, static_cast<int>(positions.size()));
        positions << r.pos;
        newTarget.insert(r.pos, trimBlanks(r.newName).toLower());
    }
    QList<LinkIndex::LinkTo> led;
    if (renames.size() == 1) {
        for (const FoundLink& l : index.find({LinksRequest::Kind::ToPerson, renames[0].pos, scope}).links)
            led.append({l, renames[0].pos});
    } else {
        led = index.linksToAny(positions, scope);
    }

    LinkCarry carry;
    QList<TargetChange> changes;
    const auto flush = [&](int holder) {
        if (changes.isEmpty())
            return;
        carry.holders << holder;
        carry.texts << PackedText(withTargets(table.at(holder).Text.toString(), changes));
        changes.clear();
    };
    int holder = 0;
    QSet<int> concerned;
    for (const LinkIndex::LinkTo& to : std::as_const(led)) {
        const QString& target = newTarget[to.person];
        // A link the new name still leads it to stays; a name that cannot
        // stand as a target leaves its links as they are.
        if (LinkIndex::findsName(to.link.target, target) || target.isEmpty() || !canBeTarget(target))
            continue;
        if (to.link.holder != holder) {
            flush(holder);
            holder = to.link.holder;
        }
        changes.append({to.link.link, target});
        ++carry.links;
        if (!concerned.contains(to.person)) {
            concerned.insert(to.person);
            carry.renamed << to.person;
        }
    }
    flush(holder);
    // The renamed persons in the order of the renames.
    std::sort(carry.renamed.begin(), carry.renamed.end(), [&order](int a, int b) { return order[a] < order[b]; });
    return carry;
}

QString LinkCarry::question(const PersonTable& table) const
{
    const int persons = static_cast<int>(holders.size());
    if (renamed.size() == 1)
        return QStringLiteral("Na osobu ") + trimBlanks(table.at(renamed[0]).Name) + u' ' + linkingPersonsText(persons)
            + QStringLiteral(". Mám odkazy upravit na nové jméno?");
    const int n = static_cast<int>(renamed.size());
    return QStringLiteral("Na ") + QString::number(n) + u' '
        + czechPlural(n, QStringLiteral("přejmenovanou osobu"), QStringLiteral("přejmenované osoby"),
                      QStringLiteral("přejmenovaných osob"))
        + u' ' + linkingPersonsText(persons) + QStringLiteral(". Mám odkazy upravit na nová jména?");
}
