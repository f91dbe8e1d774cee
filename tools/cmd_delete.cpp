// almanor-db delete: one person of a database into its trash, as the
// window's "&Vymazat   " deletes (the photo it alone held goes with it), by
// its position in the table or by its name and date of birth.
#include "almanor/app/services.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/search/navigation.h"
#include "common/textutil.h"
#include "tools/historyjson.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

// Both ways of naming the person are brought down to one table position, and the deletion then
// works from that alone. A wrong mix of options is turned away before the database is loaded.
int runDelete(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const bool byPosition = args.has(QStringLiteral("--position"));
    const bool byName = args.has(QStringLiteral("--name")) || args.has(QStringLiteral("--birth"));
    // Equal means both ways or neither: "--position 3 --name X" and no option at all are both
    // refused. The second part refuses --name without --birth and the reverse.
    if (byPosition == byName
        || (byName && !(args.has(QStringLiteral("--name")) && args.has(QStringLiteral("--birth")))))
        return kWrongUsage;
    // Positions count from 1, so 0 can stand for "not found" in the search by name.
    int pos = 0;
    if (byPosition) {
        bool ok = false;
        // Text such as "3x" or an empty value clears ok. Whether the number lies in the table is
        // asked after loading.
        pos = args.value(QStringLiteral("--position")).toInt(&ok);
        if (!ok) {
            err << "Pořadí osoby musí být celé číslo: " << args.value(QStringLiteral("--position")) << "\n";
            return kWrongUsage;
        }
    }
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err, true))
        return code;
    Services& s = loaded.services();
    const PersonTable& table = s.table();
    if (byName) {
        const QString name = args.value(QStringLiteral("--name"));
        const QString birth = args.value(QStringLiteral("--birth"));
        // Stops at the first match, so of two persons with the same name and date the one earlier
        // in the table is taken.
        for (int i = 1; i <= table.count() && pos == 0; ++i)
            if (trimBlanks(table.at(i).Name) == name && trimBlanks(table.at(i).BirthDate) == birth)
                pos = i;
        if (pos == 0) {
            err << "Osoba „" << name << "“, narozená " << birth << ", v databázi " << args.file() << " není.\n";
            return 1;
        }
    } else if (!table.contains(pos)) {
        err << "V databázi " << args.file() << " není osoba na pořadí " << pos << " (osob je " << table.count()
            << ").\n";
        return 1;
    }
    // A copy, not a reference: the name and date are still printed after the person has left the
    // table.
    const PersonRecord gone = table.at(pos);
    // The deletion acts on the current person, so the position has to be set before it is called.
    s.navigation().setCurrent(pos);
    if (PersonDeletion(s.editing(), {}).deleteCurrentPerson() != PersonDeletion::End::Deleted) {
        tellMessages(loaded.dialogs(), err);
        return 1;
    }
    const QList<TrashHead> trash = s.history().trash();
    // chopped(1) takes off the closing brace of the person's object so that position and trash
    // land inside it; the two braces at the end close that object and the outer one.
    out << "{\"deleted\": " << personRef(trimBlanks(gone.Name), trimBlanks(gone.BirthDate)).chopped(1)
        << ", \"position\": " << pos << ", \"trash\": " << (trash.isEmpty() ? 0 : trash.first().id) << "}}\n";
    return 0;
}
