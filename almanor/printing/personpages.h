#pragma once
// The pages of one person: the name as the heading, the field of activity,
// the photo at the size the record view shows it with the dates, the age
// and the sex beside it, then the text with its bold passages and its links
// underlined (links to nothing: no address leaves the document), ragged
// right and hyphenated the Czech way (justified lines of formatted text
// would not show right in the print preview); the footer on every page. No
// widgets.
class QPagedPaintDevice;
struct PrintedPerson;
struct PrintFooter;

class PersonPages {
public:
    // Lays the person out on the device's pages and draws them; the number
    // of pages drawn.
    static int paint(QPagedPaintDevice& device, const PrintedPerson& person, const PrintFooter& footer);
};
