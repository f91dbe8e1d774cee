/*
 * Fills in the HelpBook of the quiz, whose windows all lead to one page.
 */
#include "hra/quizhelp.h"

HelpBook quizHelpBook()
{
    HelpBook book;
    book.title = QStringLiteral("Nápověda – Hra");
    book.folder = QStringLiteral(":/help/hra");
    book.contentsPage = QStringLiteral("hra.html");
    // The part after # selects a section; the main window has none and opens the page itself.
    book.windowPages = {
        {QStringLiteral("QuizWindow"), QStringLiteral("hra.html")},
        {QStringLiteral("QuizSettingsDialog"), QStringLiteral("hra.html#nastaveni")},
        {QStringLiteral("QuizAboutBox"), QStringLiteral("hra.html#okno")},
        {QStringLiteral("HelpWindow"), QStringLiteral("hra.html#napoveda")},
    };
    return book;
}
