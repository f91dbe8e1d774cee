/*
 * Fills a HelpBook with the title, the resource folder, the contents page and a table that leads
 * from a window's object name to its help page. The names must equal what the windows pass to
 * setObjectName: "Form6" is the database information and "Form11" the window about the program. If
 * a window is renamed without its entry here, the table no longer matches it.
 */
#include "almanor/settings/almanorhelp.h"

// A value is a page and, after "#", an optional anchor inside it: "Form11" leads to the section
// o-programu of nastaveni.html. Several windows may share one place, as Form12 and Form14 do. The
// numbers are not continuous: Form20 and Form21 have no entry.
HelpBook almanorHelpBook()
{
    HelpBook book;
    book.title = QStringLiteral("Nápověda – Almanor");
    // The page names in the table carry no folder of their own, so moving the help means changing
    // this one path.
    book.folder = QStringLiteral(":/help/almanor");
    book.contentsPage = QStringLiteral("index.html");
    // Windows by their names; a window or a part of one can name a page of
    // its own in the property "helpPage".
    book.windowPages = {
        {QStringLiteral("Form1"), QStringLiteral("index.html")}, // main window: the Help item
        {QStringLiteral("Form2"), QStringLiteral("seznamy.html#nobel")},
        {QStringLiteral("Form3"), QStringLiteral("hlavni-okno.html#start")},
        {QStringLiteral("Form4"), QStringLiteral("editor.html")},
        {QStringLiteral("Form5"), QStringLiteral("editor.html#duplicita")},
        {QStringLiteral("Form6"), QStringLiteral("nastaveni.html#info")},
        {QStringLiteral("Form7"), QStringLiteral("soubory.html#souhrn")},
        {QStringLiteral("Form8"), QStringLiteral("vyroci.html#vyroci")},
        {QStringLiteral("Form9"), QStringLiteral("seznamy.html#organizace")},
        {QStringLiteral("Form10"), QStringLiteral("vyhledavani.html#shodne")},
        {QStringLiteral("Form11"), QStringLiteral("nastaveni.html#o-programu")},
        {QStringLiteral("Form12"), QStringLiteral("seznamy.html#pridani")},
        {QStringLiteral("Form13"), QStringLiteral("fotky.html#seznam")},
        {QStringLiteral("Form14"), QStringLiteral("seznamy.html#pridani")},
        {QStringLiteral("Form15"), QStringLiteral("vyroci.html#jubilea")},
        {QStringLiteral("Form16"), QStringLiteral("seznamy.html#ovladani")},
        {QStringLiteral("Form17"), QStringLiteral("seznamy.html#panovnici")},
        {QStringLiteral("Form18"), QStringLiteral("hledani.html#lupa")},
        {QStringLiteral("Form19"), QStringLiteral("seznamy.html#papezove")},
        {QStringLiteral("Form22"), QStringLiteral("nastaveni.html#okno")},
        {QStringLiteral("Form23"), QStringLiteral("soubory.html#sloucit")},
        {QStringLiteral("Form24"), QStringLiteral("fotky.html#mozaika")},
        {QStringLiteral("Form25"), QStringLiteral("mazani.html#nahradit")},
        {QStringLiteral("HelpWindow"), QStringLiteral("index.html#napoveda")},
        // The lifespan timeline and the statistics.
        {QStringLiteral("FormCasovaOsa"), QStringLiteral("doplnky.html#casova-osa")},
        {QStringLiteral("FormStatistika"), QStringLiteral("doplnky.html#statistika")},
        // The broken links.
        {QStringLiteral("FormOdkazy"), QStringLiteral("mazani.html#odkazy")},
        // "Hledat všude".
        {QStringLiteral("FormHledatVsude"), QStringLiteral("vyhledavani.html#vsude")},
        // The history of a database: the trash, a person's versions, the steps.
        {QStringLiteral("FormKos"), QStringLiteral("historie.html#kos")},
        {QStringLiteral("FormHistorieOsoby"), QStringLiteral("historie.html#osoba")},
        {QStringLiteral("FormHistorieZmen"), QStringLiteral("historie.html#zmeny")},
    };
    // Pages and anchors are plain strings that the compiler cannot check; a heading renamed in the
    // help pages has to be renamed in the table too.
    return book;
}
