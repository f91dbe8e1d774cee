#pragma once
// The pages of the mosaic: which persons of the table take a tile, and where
// each page's scan of the table begins. A person takes a tile when its
// trimmed photo file is not empty and, with the field filter on, its field
// of activity contains the filter text without regard to case.
//
// The page starts grow with the pages visited (there is no fixed number of
// pages) and belong to one state of the table and of the page: the table's
// version and size, the filter and the tiles of a full page. When any of
// them changes they are dropped and found again by scanning, so a page
// never begins at a position of another table or another filter. The
// mosaic keeps one set for the whole table and one for the filter.
#include <QList>
#include <QString>
#include <vector>

class PersonTable;
struct PersonRecord;

struct MosaicFilter {
    bool on = false;
    QString text;
    friend bool operator==(const MosaicFilter&, const MosaicFilter&) = default;
};

bool takesTile(const PersonRecord& person, const MosaicFilter& filter);

class MosaicPages {
public:
    struct Page {
        int number = 1;       // the page shown, 1 to the last page
        QList<int> positions; // table positions of its tiles, in table order
        bool more = false;    // a further page follows
    };

    // The page of a number with capacity tiles to a page; a number past the
    // last page gives the last page, one below 1 the first.
    Page page(const PersonTable& table, int number, int capacity, const MosaicFilter& filter);

    // Page starts known for the present table, filter and capacity.
    int knownStarts() const { return static_cast<int>(m_starts.size()); }
    int startOf(int number) const;

private:
    void keyTo(const PersonTable& table, int capacity, const MosaicFilter& filter);
    // From start, the positions of at most capacity tiles; the scan
    // position after the last one in next.
    QList<int> scan(const PersonTable& table, int start, int& next) const;
    // The first position from start on that takes a tile, 0 when none.
    int firstTileFrom(const PersonTable& table, int start) const;

    // What the starts belong to.
    bool m_keyed = false;
    quint64 m_version = 0;
    int m_personCount = 0;
    int m_capacity = 0;
    MosaicFilter m_filter;

    std::vector<int> m_starts; // start of page n at index n - 1; page 1 at 1
    bool m_lastKnown = false;  // the last of m_starts is the last page
};
