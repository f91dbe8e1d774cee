// almanor-db trash: the persons in the trash of a database, deleted last
// first; restore: one of them back into the database with its photo.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "common/textutil.h"
#include "tools/historyjson.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

// Writes the JSON by hand in the order h.trash() gives. With an empty trash the loop adds nothing
// and the brackets meet, giving {"trash": []}.
int runTrash(const Arguments& args, QTextStream& out, QTextStream& err)
{
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err, true))
        return code;
    History& h = loaded.services().history();
    const QList<TrashHead> trash = h.trash();
    out << "{\"trash\": [";
    for (qsizetype k = 0; k < trash.size(); ++k) {
        const TrashHead& t = trash[k];
        // The separator goes before an entry, not after it: k = 0 gets only a line break, later
        // ones a comma first, so no comma is left dangling before the closing bracket.
        out << (k ? ",\n  " : "\n  ") << "{\"id\": " << t.id << ", \"name\": " << jsonString(trimBlanks(t.person.Name))
            << ", \"birth\": " << jsonString(trimBlanks(t.person.BirthDate))
            << ", \"deleted\": " << jsonString(historyTime(t.deleted))
            << ", \"photo\": " << jsonString(trimBlanks(t.person.PhotoFile))
            << ", \"photoKept\": " << (h.trashPhotoPath(t).isEmpty() ? "false" : "true") << "}";
    }
    out << (trash.isEmpty() ? "]}\n" : "\n]}\n");
    return 0;
}

int runRestore(const Arguments& args, QTextStream& out, QTextStream& err)
{
    bool ok = false;
    // The number is checked before the database is loaded, so a missing or non-numeric --trash
    // ends here without touching the file.
    const qint64 id = args.value(QStringLiteral("--trash")).toLongLong(&ok);
    if (!ok) {
        err << "Číslo osoby v koši musí být celé číslo: " << args.value(QStringLiteral("--trash")) << "\n";
        return kWrongUsage;
    }
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err, true))
        return code;
    Services& s = loaded.services();
    const History::Outcome o = s.history().restoreFromTrash(id);
    // Two failures meet here: the restore was refused, or it was done in memory but the session
    // still has unsaved changes. Both give exit code 1 and no JSON.
    if (!o.done || s.session().unsaved()) {
        tellMessages(loaded.dialogs(), err);
        if (!o.message.isEmpty() && !loaded.dialogs().messages().contains(o.message))
            err << o.message << "\n";
        return 1;
    }
    const PersonRecord& p = s.table().at(o.position);
    // chopped(1) takes off the closing brace of fieldsJson so that position can join the person's
    // own fields; the two braces at the end close the person and the whole answer.
    out << "{\"restored\": " << fieldsJson(p).chopped(1) << ", \"position\": " << o.position << "}}\n";
    return 0;
}
