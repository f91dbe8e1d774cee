/*
 * Holds the menus and the toolbar as two constant tables, each built on the first call of its
 * function and handed out by reference afterwards. Menu rows form a tree through names: a row's
 * menu field repeats the name of a Menu row standing earlier in the list, or is nullptr for the
 * menu bar. Commands are stored as pointers to MainCommands methods together with an argument, so
 * several rows can share one method and differ just in the number they pass.
 */
#include "mainwindow/commandtable.h"

#include <Qt>

#include "mainwindow/maincommands.h"

namespace {

using K = MenuRow::Kind;
using C = MainCommands;

// Fields not named here keep the defaults of MenuRow: visible, enabled, no shortcut, argument 0.
// Designated initialisers have to follow the order in which the struct declares its fields. The
// opening handler is given for the File menu and its conversion submenu; the other menus leave it
// null.
MenuRow menu(const char* parent, const char* name, const char* caption, CommandHandler opening = nullptr)
{
    return {.kind = K::Menu, .menu = parent, .name = name, .caption = caption, .handler = opening};
}

// A separator has a null caption and no handler, but it does have a name, so it can be told from
// the other separators. The one passed visible = false is mi_sepHledej, which stands above the
// recent persons and starts hidden as they do.
MenuRow separator(const char* parent, const char* name, bool visible = true)
{
    return {.kind = K::Separator, .menu = parent, .name = name, .visible = visible};
}

} // namespace

// The reference stays valid until the program ends, and each call returns the same vector. Rows
// hold bare char pointers, so every name and caption put here has to be a literal or other storage
// that lives as long.
const std::vector<MenuRow>& menuRows()
{
    // The lambda is called on the spot, which lets a loop help to fill a vector that is const from
    // then on.
    static const std::vector<MenuRow> rows = [] {
        // The File menu down to the place of the recent persons. The two menu_prevod rows stand
        // among the menu_soubor rows without disturbing them, because the parent is found by name
        // and not by position. Rows sharing a command differ in arg: switchDatabase gets 0 from
        // mi_cesko and 1 from mi_svet. Some rows have a null handler, and calling through a null
        // member pointer is undefined, so it needs a test before use.
        std::vector<MenuRow> r = {
            // File
            menu(nullptr, "menu_soubor", "Sou&bor", &C::fileMenuOpens),
            {.menu = "menu_soubor",
             .name = "mi_novy",
             .caption = "&Nový záznam...",
             .key = Qt::Key_F2,
             .handler = &C::newRecord},
            {.menu = "menu_soubor",
             .name = "mi_edit",
             .caption = "&Edit... ",
             .key = Qt::Key_F4,
             .enabled = false,
             .handler = &C::editRecord},
            {.menu = "menu_soubor",
             .name = "mi_vymazat",
             .caption = "&Vymazat   ",
             .key = Qt::Key_Delete,
             .enabled = false},
            {.menu = "menu_soubor",
             .name = "mi_ulozit",
             .caption = "&Uložit...",
             .enabled = false,
             .handler = &C::save,
             .arg = 1},
            separator("menu_soubor", "mi_sep1"),
            {.menu = "menu_soubor",
             .name = "mi_zaloha",
             .caption = "&Uložit data jako záložní soubor *.bak",
             .enabled = false,
             .handler = &C::saveBackup},
            {.menu = "menu_soubor",
             .name = "mi_obnova",
             .caption = "Načíst &data ze záložního souboru ",
             .enabled = false,
             .handler = &C::restoreBackup},
            menu("menu_soubor", "menu_prevod", "Převod dat a novinky    ", &C::conversionMenuOpens),
            {.menu = "menu_prevod", .name = "mi_novinky", .caption = "Nahrát novinky", .enabled = false},
            {.menu = "menu_prevod", .name = "mi_prevod", .caption = "Převod dat za starší verze ", .enabled = false},
            {.menu = "menu_soubor", .name = "miTrezor", .caption = "Uložit data do schránky"},
            {.menu = "menu_soubor", .name = "mi_nastaveni", .caption = "Nastavení...            "},
            separator("menu_soubor", "mi_sep2"),
            {.menu = "menu_soubor",
             .name = "mi_cesko",
             .caption = "Česko a Slovens&ko",
             .key = Qt::Key_F5,
             .handler = &C::switchDatabase,
             .arg = 0},
            {.menu = "menu_soubor",
             .name = "mi_svet",
             .caption = "&Svět",
             .key = Qt::Key_F6,
             .handler = &C::switchDatabase,
             .arg = 1},
            separator("menu_soubor", "mi_sepHledej", false),
        };
        // MenuRow keeps the pointer and not a copy of the text. Names composed inside the loop
        // would dangle once their string was gone, hence this table of literals.
        static const char* const recent[] = {"miHledej(1)", "miHledej(2)", "miHledej(3)", "miHledej(4)",
                                             "miHledej(5)", "miHledej(6)", "miHledej(7)", "miHledej(8)",
                                             "miHledej(9)", "miHledej(10)"};
        // Ten hidden rows with empty captions, reserved for the recent persons. The argument
        // counts from 1 and the table from 0: n = 3 takes recent[2], "miHledej(3)", and passes 3
        // to recentPerson. The upper bound has to match the length of the table.
        for (int n = 1; n <= 10; ++n)
            r.push_back({.menu = "menu_soubor",
                         .name = recent[n - 1],
                         .caption = "",
                         .visible = false,
                         .handler = &C::recentPerson,
                         .arg = n});
        // Starts with the end of the File menu, so that mi_sep3 and mi_konec come after the ten
        // recent rows. Shortcuts with a modifier need toCombined(), since the | of Qt 6 yields a
        // key combination and the field is a plain int; single keys such as Qt::Key_F1 convert by
        // themselves. The four reference lists share one command and pass 0 to 3.
        const std::vector<MenuRow> rest = {
            separator("menu_soubor", "mi_sep3"),
            {.menu = "menu_soubor", .name = "mi_konec", .caption = "&Konec", .handler = &C::quit},

            // Search
            menu(nullptr, "menu_vyhledat", "&Vyhledat"),
            {.menu = "menu_vyhledat", .name = "mi_vyroci", .caption = "&Výročí dnešního dne..."},
            {.menu = "menu_vyhledat", .name = "miJubilanti", .caption = "&Jubilanty..."},
            separator("menu_vyhledat", "mi_sep4"),
            {.menu = "menu_vyhledat",
             .name = "jmeno_all",
             .caption = "&Hledat uprostřed jména           ",
             .key = (Qt::CTRL | Qt::Key_U).toCombined()},
            {.menu = "menu_vyhledat",
             .name = "miHledejObor",
             .caption = "Hledat v &oboru",
             .key = (Qt::CTRL | Qt::Key_O).toCombined()},
            {.menu = "menu_vyhledat", .name = "miHledejNarozeni", .caption = "Hledat podle data narození "},
            {.menu = "menu_vyhledat", .name = "miHledejUmrti", .caption = "Hledat podle data úmrtí"},
            {.menu = "menu_vyhledat",
             .name = "miHledejPoznamku",
             .caption = "Hledat v &textu",
             .key = (Qt::CTRL | Qt::Key_T).toCombined()},
            separator("menu_vyhledat", "mi_sep5"),
            {.menu = "menu_vyhledat", .name = "miSex(17)", .caption = "Zobrazit pouze  ženy"},
            {.menu = "menu_vyhledat", .name = "miSex(18)", .caption = "Zobrazit pouze muže"},
            {.menu = "menu_vyhledat", .name = "miShoda", .caption = "&Shodné datum narození a úmrtí"},
            {.menu = "menu_vyhledat", .name = "miNajdi(12)", .caption = "&Všechny žijící osoby"},
            {.menu = "menu_vyhledat", .name = "miNajdi(13)", .caption = "Všechny žijící &osoby starší než..."},
            {.menu = "menu_vyhledat", .name = "miNajdi(14)", .caption = "Všechny žijící osoby &mladší než..."},
            {.menu = "menu_vyhledat", .name = "miNajdi(15)", .caption = "Osoby, které se narodily v roce...    "},
            {.menu = "menu_vyhledat", .name = "miNajdi(16)", .caption = "Osoby, které zemřely v roce...     "},
            separator("menu_vyhledat", "mi_sep6"),
            menu("menu_vyhledat", "menu_special", "Speciál edit  "),
            {.menu = "menu_special", .name = "miNajdiSpec(40)", .caption = "Neúplné datum narození              "},
            {.menu = "menu_special", .name = "miNajdiSpec(41)", .caption = "Prázdné datum narození "},
            {.menu = "menu_special", .name = "miNajdiSpec(42)", .caption = "Neúplné datum úmrtí"},
            {.menu = "menu_special", .name = "miNajdiSpec(43)", .caption = "Prázdná poznámka"},
            {.menu = "menu_special", .name = "miNajdiSpec(44)", .caption = "Krátká poznámka"},
            separator("menu_special", "mi_sep7"),
            {.menu = "menu_special", .name = "mi_nahradit", .caption = "Přepsat - Nahradit "},

            // Pictures
            menu(nullptr, "menu_obrazky", "&Obrázky"),
            {.menu = "menu_obrazky", .name = "miOsobnostiFoto", .caption = "&Osobnosti s fotem     "},
            {.menu = "menu_obrazky", .name = "miOsobnostiNoneFota", .caption = "Osobnosti bez fota"},
            {.menu = "menu_obrazky", .name = "mi_fotky", .caption = "&Seznam všech fotek...           "},
            {.menu = "menu_obrazky", .name = "mi_mozaika", .caption = "Mozaika obrázků"},

            // Reference lists
            menu(nullptr, "menu_osobnosti", "Osobnos&ti"),
            {.menu = "menu_osobnosti",
             .name = "miPanovnici",
             .caption = "&Panovníci našich zemí...",
             .handler = &C::referenceList,
             .arg = 0},
            {.menu = "menu_osobnosti",
             .name = "miNobel",
             .caption = "&Nositelé Nobelovy ceny...",
             .handler = &C::referenceList,
             .arg = 1},
            {.menu = "menu_osobnosti",
             .name = "miTajemník",
             .caption = "&Generální tajemníci a prezidenti...",
             .handler = &C::referenceList,
             .arg = 2},
            {.menu = "menu_osobnosti",
             .name = "miPapež",
             .caption = "&Seznam papežů...",
             .handler = &C::referenceList,
             .arg = 3},

            // Help
            menu(nullptr, "menu_napoveda", "&Nápověda"),
            {.menu = "menu_napoveda", .name = "mi_napoveda", .caption = "&Nápověda", .key = Qt::Key_F1},
            separator("menu_napoveda", "mi_sep8"),
            menu("menu_napoveda", "menu_odkazy", "Odkazy na Internetu"),
            {.menu = "menu_odkazy", .name = "mi_odkaz(1)", .caption = "Kosmonautika"},
            {.menu = "menu_odkazy", .name = "mi_odkaz(2)", .caption = "Nobelovy ceny"},
            {.menu = "menu_odkazy", .name = "mi_odkaz(3)", .caption = "Osobnosti - životopisy   "},
            {.menu = "menu_odkazy", .name = "mi_odkaz(4)", .caption = "České filmové nebe            "},
            {.menu = "menu_odkazy", .name = "mi_odkaz(5)", .caption = "Filmová databáze"},
            {.menu = "menu_napoveda", .name = "mi_info", .caption = "Info panel..."},
            {.menu = "menu_napoveda", .name = "mi_oprogramu", .caption = "&O programu Almanor..."},
        };
        // Appending at the end keeps the order of both lists. Only pointers and numbers are
        // copied, so nothing depends on rest once the lambda returns.
        r.insert(r.end(), rest.begin(), rest.end());
        return r;
    }();
    return rows;
}

// Rows are filled by position, and fields left off the end take their defaults: the "foto" row
// gets a null handler and argument 0. The arguments are not those of the matching menu rows:
// "uloz" passes 0 to save where mi_ulozit passes 1, and "kral" passes 10 to referenceList where
// miPanovnici passes 0. The key "zpet" is also looked up by Finding, which switches that button on
// and off, so renaming it here means renaming it there.
const std::vector<ToolbarRow>& toolbarRows()
{
    // Commands of the record view start disabled; they follow the view.
    static const std::vector<ToolbarRow> rows = {
        {"novy", "Nová položka", true, &C::newRecord},
        {"edit", "Editace položky", false, &C::editRecord},
        {"uloz", "Uložit databázi", false, &C::save, 0},
        {"zpet", "Zpět na výchozí stránku", false, &C::back},
        {"taska", "Uložit data do přchodné schránky", false},
        {"lupa", "Náhled na položku", false, &C::magnifier},
        {"vyroci", "Výročí dnešního dne", true},
        {"tip", "Tip pro dnešní den", true},
        {"foto", "Zobrazit všechny fotky", true},
        {"sachy", "Mozaika obrázků ", true},
        {"kral", "Panovníci Českých zemí", true, &C::referenceList, 10},
    };
    return rows;
}
