// almanor-db undo and redo: the last steps of a database's history taken
// back (again) exactly as the window does, and the file saved; they print
// the steps. A refusal is told on stderr with exit code 1.
#include "almanor/app/services.h"
#include "tools/historyjson.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

namespace {

int moveSteps(bool back, const Arguments& args, QTextStream& out, QTextStream& err)
{
    int count = 1;
    if (args.has(QStringLiteral("--steps"))) {
        bool ok = false;
        count = args.value(QStringLiteral("--steps")).toInt(&ok);
        if (!ok || count < 1) {
            err << "Počet kroků musí být celé číslo od 1: " << args.value(QStringLiteral("--steps")) << "\n";
            return kWrongUsage;
        }
    }
    const bool dryRun = args.has(QStringLiteral("--dry-run"));
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err, true))
        return code;
    Services& s = loaded.services();
    History& h = s.history();
    const History::Outcome o = back ? h.undo(count, dryRun) : h.redo(count, dryRun);
    if (!o.done) {
        err << o.message << "\n";
        return 1;
    }
    if (!dryRun && s.session().unsaved()) {
        // The save did not go through: the messages say why.
        tellMessages(loaded.dialogs(), err);
        err << "Soubor " << args.file() << " zůstal beze změny.\n";
        return 1;
    }
    out << "{\"" << (back ? "undone" : "redone") << "\": [";
    for (qsizetype k = 0; k < o.steps.size(); ++k)
        out << (k ? ",\n  " : "\n  ") << stepFields(o.steps[k]) << "}";
    out << (o.steps.isEmpty() ? "]" : "\n]") << ", \"dryRun\": " << (dryRun ? "true" : "false") << "}\n";
    return 0;
}

} // namespace

int runUndo(const Arguments& args, QTextStream& out, QTextStream& err)
{
    return moveSteps(true, args, out, err);
}

int runRedo(const Arguments& args, QTextStream& out, QTextStream& err)
{
    return moveSteps(false, args, out, err);
}
