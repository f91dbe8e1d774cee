/*
 * Turns a command line into one handler call and an exit code, all steered by a single table.
 * runDbTool looks the first word up with subcommandNamed, answers a request for help from the
 * row's texts, has Arguments::read check the remaining words against the row's rules and only then
 * calls the row's handler. The usage and help builders read the same rows, so the texts follow the
 * table. The two check functions are hooks that rows hand to their option rules. Results and
 * requested help go to out, complaints to err, and wrong usage ends as exit code 2.
 */
#include "tools/dbcommands.h"

#include "almanor/answers/jsonanswers.h"
#include "almanor/search/searchmode.h"

namespace {

// Keeps only the reason readSearchMode gives for refusing the value; the mode itself is dropped.
// An accepted value leaves the string empty. The row of search attaches this to --mode, so the
// knowledge of which modes are valid stays in readSearchMode alone.
QString checkSearchMode(const QString& value)
{
    QString problem;
    readSearchMode(value, problem);
    return problem;
}

// Same pattern for --page of fulltext: the page number is thrown away here and only the complaint
// goes back.
QString checkPage(const QString& value)
{
    QString problem;
    readPageOption(value, problem);
    return problem;
}

// Walks the rows in table order, so a new subcommand appears in the list without a change here, at
// the place where its row stands.
QString allUsage()
{
    QString text = QStringLiteral("Použití:\n");
    // The synopses hold Czech letters, as in STARÝ or VÝSTUP.pdf, so they are decoded as UTF-8;
    // Latin-1 would garble them.
    for (const Subcommand& c : subcommands())
        text += QStringLiteral("  ") + QString::fromUtf8(c.synopsis) + u'\n';
    text += QStringLiteral("Nápověda k příkazu: almanor-db PŘÍKAZ --help\n");
    return text;
}

// Chooses what follows a complaint. Rows made with UsageShown::ofAll(), which are info, export and
// import, show the list of all commands; the others show their own line only.
QString usageOf(const Subcommand& c)
{
    if (c.usage.all)
        return allUsage();
    QString text = QStringLiteral("Použití: ") + QString::fromUtf8(c.synopsis) + u'\n';
    // A row may add a remark under its usage line. In the table only news does, to say that the
    // command changes nothing; a row without one must leave the pointer null, or fromUtf8 would
    // print an unwanted line.
    if (c.usage.note)
        text += QString::fromUtf8(c.usage.note) + u'\n';
    return text;
}

// The help texts in the table end without a line break, so it is added here; a text that brought
// its own would print an empty line at the end.
QString helpOf(const Subcommand& c)
{
    return QStringLiteral("Použití: ") + QString::fromUtf8(c.synopsis) + QStringLiteral("\n\n")
        + QString::fromUtf8(c.help) + u'\n';
}

// Finds the row whose name equals the word exactly, in the same case and without abbreviations:
// "undo" matches, "Undo" and "und" do not. The pointer leads into the static table and is not the
// caller's to delete.
const Subcommand* subcommandNamed(const QString& name)
{
    // The loop must run over a reference into the table. With a copied row, or a table returned by
    // value, the address given back would point to something already destroyed.
    for (const Subcommand& c : subcommands())
        if (name == QLatin1String(c.name))
            return &c;
    // Null is an ordinary answer: runDbTool still has to see whether the word asks for help before
    // it calls the command unknown.
    return nullptr;
}

} // namespace

// Each subcommand: its name, its usage line, its help (--help), how wrong
// usage is told, the rules of its arguments and its handler.
const QList<Subcommand>& subcommands()
{
    // A row is read by position: name, synopsis, help, usage shown, argument rules, handler.
    // Adjacent string literals join into one, so a help text needs its own \n wherever a line
    // should end. A new command needs only a row here and a declared handler; lookup, usage and
    // help pick it up. For example, "tip" allows one valued option, --date, and leads to runTip.
    // Options marked needed() are those the command cannot do without, such as --trash of restore,
    // and checkedBy names the function that judges a value while arguments are read.
    static const QList<Subcommand> table{
        {"info", "almanor-db info SOUBOR",
         "Vypíše, kolik osob soubor ohlašuje a kolik jich je v něm úplných, kolik z nich má fotku a jaká poškození\n"
         "v souboru našel (stejně jako je ohlásí program při načtení). Návratový kód 3 znamená poškozený soubor.",
         UsageShown::ofAll(), ArgumentRules::fileAlone(), runInfo},
        {"export", "almanor-db export SOUBOR [--format csv|json]",
         "Vypíše všechny osoby v pořadí souboru v UTF-8, jako CSV (výchozí) nebo JSON, se sloupci name, activity,\n"
         "birth, death, photo, text, sex a age.",
         UsageShown::ofAll(),
         ArgumentRules::unknown(QStringLiteral("--"), {OptionRule::valued(QStringLiteral("--format")).alsoInline()},
                                true),
         runExport},
        {"import", "almanor-db import CSV -o SOUBOR [--force]",
         "Zapíše databázový soubor z CSV se sloupci name, activity, birth, death, photo, text, sex, seřazený podle\n"
         "jmen. Existující soubor přepíše jen s volbou --force. Odmítne, co soubor nedokáže uložit. Prázdné řádky\n"
         "uvnitř údajů, které databázový soubor neuchová, vynechá a jejich počet oznámí na chybovém výstupu.",
         UsageShown::ofAll(),
         ArgumentRules::unknown(
             QStringLiteral("-"),
             {OptionRule::valued(QStringLiteral("-o")).alsoNamed(QStringLiteral("--output")).needed(),
              OptionRule::flag(QStringLiteral("--force"))},
             true),
         runImport},
        {"search", "almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] [--changed] [--loose]",
         "Hledá jako program: režimy 0, 1, 2, 3, 5, 12 až 18, 30 až 32 a 40 až 44; vypíše dotaz, nalezené osoby\n"
         "a zprávu, kterou by program ukázal, jako JSON. S volbou --loose hledá jako se zapnutým nastavením\n"
         "„Hledat i bez diakritiky a podle začátků slov“ (režim 1 jako pole se jménem, režimy 30 až 32 po slovech).",
         UsageShown::line(),
         ArgumentRules::named(
             {OptionRule::valued(QStringLiteral("--mode")).needed().checkedBy(checkSearchMode),
              OptionRule::valued(QStringLiteral("--query")), OptionRule::valued(QStringLiteral("--param")),
              OptionRule::flag(QStringLiteral("--no-retry")), OptionRule::flag(QStringLiteral("--changed")),
              OptionRule::flag(QStringLiteral("--loose"))}),
         runSearch},
        {"fulltext", "almanor-db fulltext SOUBOR --query Q [--loose] [--page N]",
         "Hledá všude jako příkaz „Hledat všude...“: osoby, v jejichž jménu, oboru nebo textu je každé slovo dotazu\n"
         "(část v uvozovkách jako celá fráze), seřazené od nejlepší shody (jméno, obor, text, více výskytů), každou\n"
         "s výňatkem kolem prvního výskytu, slova vyznačená značkou <mark>. Vypíše stranu po 50 osobách (výchozí\n"
         "první) jako JSON. S volbou --loose nerozlišuje diakritiku.",
         UsageShown::line(),
         ArgumentRules::named({OptionRule::valued(QStringLiteral("--query")),
                               OptionRule::valued(QStringLiteral("--page")).checkedBy(checkPage),
                               OptionRule::flag(QStringLiteral("--loose"))}),
         runFullText},
        {"day", "almanor-db day SOUBOR [--date D.M.]",
         "Výročí dne jako v okně výročí: osoby narozené a zemřelé toho dne a měsíce (výchozí je dnešek), jako JSON.",
         UsageShown::line(), ArgumentRules::named({OptionRule::valued(QStringLiteral("--date"))}), runDay},
        {"jubilees", "almanor-db jubilees SOUBOR [--year R]",
         "Životní jubilea roku (výchozí je letošní) v osmi seznamech 30 až 100 let, jako JSON.", UsageShown::line(),
         ArgumentRules::named({OptionRule::valued(QStringLiteral("--year"))}), runJubilees},
        {"tip", "almanor-db tip SOUBOR [--date D.M.]",
         "Tip dne: osoba narozená toho dne a měsíce s nejdelším textem, nebo zpráva, že nikdo neslaví, jako JSON.",
         UsageShown::line(), ArgumentRules::named({OptionRule::valued(QStringLiteral("--date"))}), runTip},
        {"same-day", "almanor-db same-day SOUBOR",
         "Osoby, které se narodily a zemřely téhož dne a měsíce (úplná data), jako JSON.", UsageShown::line(),
         ArgumentRules::named(), runSameDay},
        {"convert-old", "almanor-db convert-old STARÝ -o SOUBOR [--force]",
         "Převede soubor starší verze (záznamy po 400 bajtech) na databázový soubor seřazený podle jmen;\n"
         "existující soubor přepíše jen s volbou --force. Prázdné řádky uvnitř textů, které databázový soubor\n"
         "neuchová, vypustí, stejně jako nulové bajty (text za nimi zachová). Vypíše počet přečtených a zapsaných\n"
         "osob a počet osob, jejichž údaje přišly o prázdné řádky (textsWithEmptyLines) a o nulové bajty\n"
         "(textsWithZeroBytes), jako JSON.",
         UsageShown::line(),
         ArgumentRules::unknown(
             QStringLiteral("-"),
             {OptionRule::valued(QStringLiteral("-o")).alsoNamed(QStringLiteral("--output")).needed(),
              OptionRule::flag(QStringLiteral("--force"))},
             false),
         runConvertOld},
        {"replace",
         "almanor-db replace SOUBOR --field name|activity|birth|death|text --find S (--with R | --delete) [--dry-run]",
         "Nahradí (--with) nebo smaže (--delete) text S ve zvoleném údaji všech osob jako okno „Nahradit v databázi“:\n"
         "rozlišuje malá a velká písmena, každý výskyt zleva doprava bez překrývání. Vypíše počet změněných osob, "
         "jejich\n"
         "pořadí před novým seřazením a počet prázdných řádků, které nahrazení vytvořilo a databázový soubor neuchová\n"
         "(emptyLinesDropped), jako JSON a soubor bezpečně uloží; s volbou --dry-run nic nezmění. Odmítne, co by\n"
         "osobu poškodilo (prázdné jméno, nečitelné datum, porušený odkaz nebo tučné písmo, znak mimo kódování):\n"
         "zprávu vypíše na chybový výstup, vrátí kód 1 a soubor nechá beze změny.",
         UsageShown::line(),
         ArgumentRules::unknown(
             QStringLiteral("--"),
             {OptionRule::valued(QStringLiteral("--field")), OptionRule::valued(QStringLiteral("--find")),
              OptionRule::valued(QStringLiteral("--with")), OptionRule::flag(QStringLiteral("--delete")),
              OptionRule::flag(QStringLiteral("--dry-run"))},
             true),
         runReplace},
        {"print",
         "almanor-db print SOUBOR (--position N | --mode M [--query Q] [--param N] | --day D.M.) -o VÝSTUP.pdf",
         "Vytiskne do souboru PDF (A4 na výšku) totéž, co program: osobu na pozici N tabulky (--position), výsledek\n"
         "hledání jako almanor-db search (--mode, --query, --param, --no-retry, --loose) nebo výročí narození a úmrtí\n"
         "dne a měsíce (--day). Stránky mají v zápatí databázi, datum tisku a číslo strany. Nepotřebuje obrazovku;\n"
         "soubor zapíše celý, nebo vůbec.",
         UsageShown::line(), printArguments(), runPrint},
        {"links", "almanor-db links SOUBOR (--to JMÉNO [--birth DATUM] | --broken | --ambiguous)",
         "Vypíše odkazy v textech osob jako JSON: s volbou --to odkazy z textů jiných osob, které vedou k osobě\n"
         "JMÉNO (mezi jmenovci té, která se narodila DATUM), s --broken ty, které nevedou k nikomu, a s --ambiguous\n"
         "ty, jejichž cíl najde více osob (kolik, říká found). Odkaz vede k osobám, které najde hledání podle\n"
         "začátku jména, jež program spustí kliknutím na odkaz (bez zkracování dotazu). U každého odkazu je pořadí\n"
         "(position), jméno (name) a datum narození (birth) osoby, v jejímž textu stojí, kolikátý je v textu\n"
         "(link, od 0), jeho viditelný text (text) a cíl (target).",
         UsageShown::line(),
         ArgumentRules::named(
             {OptionRule::valued(QStringLiteral("--to")), OptionRule::valued(QStringLiteral("--birth")),
              OptionRule::flag(QStringLiteral("--broken")), OptionRule::flag(QStringLiteral("--ambiguous"))}),
         runLinks},
        {"news", "almanor-db news SLOŽKA --dry-run",
         "Přečte novinky230.dat a obě databáze ve složce a vypíše jako JSON, co by nahrání novinek udělalo;\n"
         "nic nezmění.",
         UsageShown::line("(příkaz jen ukáže, co by nahrání novinek udělalo; nic nemění)"),
         ArgumentRules::unknown(QStringLiteral("-"), {OptionRule::flag(QStringLiteral("--dry-run")).needed()}, false),
         runNews},
        {"history", "almanor-db history SOUBOR [--person JMÉNO [--birth DATUM]]",
         "Vypíše historii změn databáze, nejnovější nahoře, jako JSON: u každého kroku jeho číslo (step), čas (time),\n"
         "druh (kind), popis (summary), zda byl vrácen zpět (undone), velikost v historii (size) a osoby, kterých se\n"
         "týkal, se jménem a datem narození (persons); changedOutside říká, že soubor změnil program, který historii\n"
         "nevede. S volbou --person vypíše verze jedné osoby, nejnovější nahoře, každou se všemi údaji (fields)\n"
         "a se seznamem údajů změněných proti verzi před ní (changed); --birth vybere osobu podle data narození.",
         UsageShown::line(),
         ArgumentRules::named(
             {OptionRule::valued(QStringLiteral("--person")), OptionRule::valued(QStringLiteral("--birth"))}),
         runHistory},
        {"undo", "almanor-db undo SOUBOR [--steps N] [--dry-run]",
         "Vrátí zpět poslední krok historie databáze (s volbou --steps posledních N kroků, všechny, nebo žádný),\n"
         "přesně jako příkaz „Vrátit zpět“ okna: údaje osob i jejich fotografie, a soubor bezpečně uloží. Vypíše\n"
         "vrácené kroky jako JSON; s volbou --dry-run jen vypíše, co by vrátil. Odmítne krok, jehož osoby se mezitím\n"
         "změnily, i krok zapsaný před změnou souboru programem, který historii nevede: zprávu vypíše na chybový\n"
         "výstup a vrátí kód 1.",
         UsageShown::line(),
         ArgumentRules::named(
             {OptionRule::valued(QStringLiteral("--steps")), OptionRule::flag(QStringLiteral("--dry-run"))}),
         runUndo},
        {"redo", "almanor-db redo SOUBOR",
         "Provede znovu poslední krok vrácený zpět, jako příkaz „Znovu“ okna, a soubor uloží. Vypíše krok jako JSON;\n"
         "není-li co provést, vypíše zprávu na chybový výstup a vrátí kód 1.",
         UsageShown::line(), ArgumentRules::named(), runRedo},
        {"trash", "almanor-db trash SOUBOR",
         "Vypíše osoby v koši databáze, naposledy vymazané nahoře, jako JSON: číslo v koši (id), jméno (name), datum\n"
         "narození (birth), čas vymazání (deleted), jméno fotografie (photo) a zda ji koš uchovává (photoKept).\n"
         "Osoby, které jsou v koši déle než 30 dní, z něj nejprve odstraní.",
         UsageShown::line(), ArgumentRules::named(), runTrash},
        {"restore", "almanor-db restore SOUBOR --trash ID",
         "Vrátí osobu s číslem ID z koše do databáze na její místo podle abecedy i s fotografií, jako tlačítko\n"
         "„Obnovit“ okna „Koš“, a soubor uloží. Vypíše obnovenou osobu jako JSON. Neznámé číslo, nebo jméno\n"
         "fotografie, které je ve složce Pictures už obsazené, ohlásí na chybovém výstupu s kódem 1.",
         UsageShown::line(), ArgumentRules::named({OptionRule::valued(QStringLiteral("--trash")).needed()}),
         runRestore},
        {"delete", "almanor-db delete SOUBOR (--position N | --name JMÉNO --birth DATUM)",
         "Vymaže osobu podle pořadí v databázi, nebo podle jména a data narození, jako příkaz „Vymazat“ okna:\n"
         "osoba i fotografie, kterou měla jen ona, se uschovají v koši a soubor se uloží. Vypíše vymazanou osobu\n"
         "a její číslo v koši (trash) jako JSON.",
         UsageShown::line(),
         ArgumentRules::named({OptionRule::valued(QStringLiteral("--position")),
                               OptionRule::valued(QStringLiteral("--name")),
                               OptionRule::valued(QStringLiteral("--birth"))}),
         runDelete},
    };
    // The table is built on the first call and lives until the program ends. Callers share this
    // one object, which is what lets subcommandNamed hand out addresses of its rows.
    return table;
}

// The order of the steps matters: help is answered before the arguments are checked, and the
// arguments are checked before the handler may open or change a file.
int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Must come first, because args[0] below needs at least one word. A bare call counts as wrong
    // usage, so the list goes to err with code 2, not to out as when help is asked for.
    if (args.isEmpty()) {
        err << allUsage();
        return 2;
    }
    const QString word = args[0];
    const QStringList rest = args.mid(1);
    const Subcommand* command = subcommandNamed(word);
    // Help may stand anywhere after the command word and wins over everything else there. "restore
    // --help" therefore works without a file and without the needed --trash, and nothing is
    // loaded. The price is that no option can take --help or -h as its value: "search SOUBOR
    // --query -h" prints the help and does not search.
    if (command && (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h")))) {
        out << helpOf(*command);
        return 0;
    }
    // Reached with the command still null. General help is recognised only as the first word, and
    // words after it are ignored, so "help undo" prints the whole list. An unknown word followed
    // by --help stays an error, since there is no row to take a help text from.
    if (!command) {
        if (word == u"--help" || word == u"-h" || word == u"help") {
            out << allUsage();
            return 0;
        }
        // The word is repeated as typed, so a slip can be seen, and the full list follows, as
        // there is no single command whose usage line could be shown.
        err << "Neznámý příkaz: " << word << "\n" << allUsage();
        return 2;
    }
    Arguments::Problem problem;
    // The rules come from the row, so the handler gets arguments already read by them. Problems
    // are reported through the last parameter, and the returned object is used only when there are
    // none.
    const Arguments arguments = Arguments::read(rest, command->arguments, problem);
    if (problem.any()) {
        // Nothing is appended to the complaint, so it goes out exactly as Arguments::read worded
        // it. Whether the usage follows is decided by the problem itself, and how much of it is
        // shown by the row.
        err << problem.complaint;
        if (problem.usage)
            err << usageOf(*command);
        return 2;
    }
    const int code = command->handler(arguments, out, err);
    // kWrongUsage is a signal between handler and dispatcher and never leaves the program as such.
    // For "restore SOUBOR --trash abc" runRestore writes that the number must be whole and returns
    // it; here the usage line is added and the process ends with 2. Handlers therefore need not
    // know their own usage text.
    if (code == kWrongUsage) {
        err << usageOf(*command);
        return 2;
    }
    // Other codes pass through untouched, such as the 1 of a refused undo.
    return code;
}
