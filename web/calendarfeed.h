#pragma once
// The calendar feed of a database (/api/{db}/vyroci.ics): the birth and
// death anniversaries of its persons as yearly events of an iCalendar file
// (RFC 5545) that a phone's calendar can subscribe to. One all-day event a
// year for each complete date of birth and of death, from that date on;
// each event has a lasting identifier made from the person's lasting
// address, so a calendar that reads the feed again keeps its events. Made
// once for a table.
#include <QByteArray>

class DatabaseView;

QByteArray calendarFeed(const DatabaseView& database);

// One content line of the file: the text escaped as iCalendar wants it
// (backslash, semicolon, comma, line break) and folded at 75 bytes, never
// within a character, with CR LF.
QByteArray calendarLine(const QByteArray& name, const QString& text);
