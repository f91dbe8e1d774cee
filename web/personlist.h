#pragma once
// Lists of persons on the pages: each person a link to its page with the
// thumbnail of its photo, its name, dates and field of activity; long lists
// page by page.
#include <QList>
#include <QString>
#include <QStringList>

class PhotoCatalog;
class DatabaseView;

inline constexpr int kPersonsPerPage = 50;

// Positions [from, from + count) of positions (count -1: to the end);
// notes[k], HTML, below the person at positions[k] where there is one.
QString personListHtml(const DatabaseView& database, PhotoCatalog& photos, const QList<int>& positions,
                       qsizetype from = 0, qsizetype count = -1, const QStringList& notes = {});

// The pages of a list: the number of pages for count persons, and the page
// asked for (1-based) brought into them.
int pageCount(qsizetype count);
int pageWithin(const QString& asked, qsizetype count);

// Links to the previous and next page; href is the list's address without
// the page ("?…" or not). Nothing for a list of one page.
QString pagerHtml(const QString& href, int page, int pages);

// The dates of a person as a list shows them: "9.1.1890 – 25.12.1938",
// "* 9.1.1890" for the living, "† 1945" with only a date of death.
QString lifeDates(const QString& birth, const QString& death);
