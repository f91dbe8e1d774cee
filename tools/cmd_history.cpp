// almanor-db history: the steps of a database's history, newest first, with
// the persons each changed; with --person the versions of one person.
#include "almanor/app/services.h"
#include "common/textutil.h"
#include "tools/historyjson.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

namespace {

// Finds the person in the table as it is now and asks the history by that record. Someone no
// longer in the table is therefore reported as not found, even if older steps knew them.
int personVersions(Services& s, const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString name = args.value(QStringLiteral("--person"));
    const QString birth = args.value(QStringLiteral("--birth"));
    int pos = 0;
    for (int i = 1; i <= s.table().count() && pos == 0; ++i) {
        const PersonRecord& p = s.table().at(i);
        // Without --birth the name alone decides and the first person bearing it is taken; with it
        // both must match, and an empty --birth value asks for a person without a date.
        if (trimBlanks(p.Name) == name && (!args.has(QStringLiteral("--birth")) || trimBlanks(p.BirthDate) == birth))
            pos = i;
    }
    if (pos == 0) {
        err << "Osoba „" << name << "“"
            << (args.has(QStringLiteral("--birth")) ? QStringLiteral(", narozená ") + birth : QString())
            << " v databázi " << args.file() << " není.\n";
        return 1;
    }
    const QList<History::PersonVersion> versions = s.history().versionsOf(s.table().at(pos));
    out << "{\"person\": " << personRef(trimBlanks(s.table().at(pos).Name), trimBlanks(s.table().at(pos).BirthDate))
        << ", \"position\": " << pos << ", \"versions\": [";
    for (qsizetype k = 0; k < versions.size(); ++k) {
        const History::PersonVersion& v = versions[k];
        out << (k ? ",\n  " : "\n  ");
        // A version whose head has id 0 belongs to no step and is printed with a null step. Both
        // branches leave the JSON object open; the line after them adds the fields and closes it.
        if (v.head.id)
            out << stepFields(v.head) << ", ";
        else
            out << "{\"step\": null, ";
        out << "\"changed\": " << fieldNames(v.changed) << ", \"fields\": " << fieldsJson(v.person) << "}";
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket goes on a line of its
    // own after the last entry.
    out << (versions.isEmpty() ? "]}\n" : "\n]}\n");
    return 0;
}

} // namespace

int runHistory(const Arguments& args, QTextStream& out, QTextStream& err)
{
    // The date only narrows the search for a person, so alone it is wrong usage, told before the
    // database is loaded.
    if (args.has(QStringLiteral("--birth")) && !args.has(QStringLiteral("--person")))
        return kWrongUsage;
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err, true))
        return code;
    Services& s = loaded.services();
    // From here the two answers part: one person's versions, or the list of steps below. Each
    // prints its own whole JSON object.
    if (args.has(QStringLiteral("--person")))
        return personVersions(s, args, out, err);
    const QList<History::StepInfo> steps = s.history().steps(true);
    out << "{\"changedOutside\": " << (s.history().changedOutside() ? "true" : "false") << ", \"steps\": [";
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const History::StepInfo& i = steps[k];
        out << (k ? ",\n  " : "\n  ") << stepFields(i.head) << ", \"undone\": " << (i.undone ? "true" : "false")
            << ", \"size\": " << i.head.bytes << ", \"persons\": [";
        for (qsizetype p = 0; p < i.persons.size(); ++p) {
            // The name and date come from after the step where the person has that side, and
            // otherwise from before it: a renamed person appears under the new name, a removed one
            // under the last name held.
            const StepPersons::Person& who = i.persons[p];
            out << (p ? ", " : "")
                << personRef(who.after ? who.nowName : who.wasName, who.after ? who.nowBirth : who.wasBirth);
        }
        out << "]}";
    }
    out << (steps.isEmpty() ? "]}\n" : "\n]}\n");
    return 0;
}
