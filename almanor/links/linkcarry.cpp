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

    // Whether a target still finds somebody once the names are changed: a
    // person not renamed that it finds now, or a renamed one by its new name.
    QHash<QString, bool> stillLeads;
    const auto leadsAfterRenames = [&](const QString& target) {
        auto it = stillLeads.constFind(target);
        if (it != stillLeads.constEnd())
            return *it;
        bool leads = false;
        for (int pos : index.personsFound(target, scope))
            leads = leads || !newTarget.contains(pos);
        for (auto r = renames.begin(); !leads && r != renames.end(); ++r)
            leads = LinkIndex::findsName(target, r->newName);
        stillLeads.insert(target, leads);
        return leads;
    };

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
        // A link that still finds somebody stays as it is: a namesake, a
        // person its target begins the name of, the renamed person under its
        // new name. A name that cannot stand as a target leaves its links as
        // they are.
        if (target.isEmpty() || !canBeTarget(target) || leadsAfterRenames(to.link.target))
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
