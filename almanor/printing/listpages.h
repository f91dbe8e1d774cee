#pragma once
// The pages of a list: its title and what was asked on the first page,
// then each section with its heading and its table, the table's head again
// at the top of every page the table continues on, rows never split
// between pages; the texts of a cell wrapped in it, a field of activity
// hyphenated the Czech way; the footer on every page. No widgets.
class QPagedPaintDevice;
struct PrintedList;
struct PrintFooter;

class ListPages {
public:
    // Lays the list out on the device's pages and draws them; the number of
    // pages drawn.
    static int paint(QPagedPaintDevice& device, const PrintedList& list, const PrintFooter& footer);
};
