#pragma once
// A person as the print shows it: the name as the heading, the field of
// activity, the dates and the age as the record view shows them, the sex,
// the photo at the size the record view shows it, and the text with its
// markup. No widgets.
#include <QImage>
#include <QSizeF>
#include <QString>

#include "common/czechdate.h"

struct PersonRecord;

struct PrintedPerson {
    QString name;     // trimmed
    QString activity; // trimmed
    QString birth;    // trimmed, as stored
    QString death;
    QString age; // "48 let", or empty
    QString sex; // "muž", "žena", or empty
    QImage photo;
    QSizeF photoTwips; // the size the record view shows it at (twips)
    QString text;      // the stored text, trimmed, with its markup

    // The person of a record, the photo read from the photo folder (none
    // when the record names none or it cannot be read); the age on today.
    static PrintedPerson of(const PersonRecord& person, const QString& picturesFolder,
                            const CzechDate& today = CzechDate::today());
};
