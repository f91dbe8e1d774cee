/*
 * Turns a stored record into the strings and the picture that the print shows, trimming the stored
 * fields and working out the age for the given day. Fields without a value stay empty.
 */
#include "almanor/printing/printedperson.h"

#include <QImageReader>

#include "common/personrecord.h"
#include "common/photosize.h"
#include "common/recordrules.h"
#include "common/textutil.h"
#include "common/twips.h"

PrintedPerson PrintedPerson::of(const PersonRecord& p, const QString& picturesFolder, const CzechDate& today)
{
    PrintedPerson out;
    out.name = trimBlanks(p.Name);
    out.activity = trimBlanks(p.Activity);
    out.birth = trimBlanks(p.BirthDate);
    out.death = trimBlanks(p.DeathDate);
    out.age = ageText(p, today).trimmed();
    switch (sexIconFor(p.Sex, true)) {
    case SexIcon::Male: out.sex = QStringLiteral("muž"); break;
    case SexIcon::Female: out.sex = QStringLiteral("žena"); break;
    case SexIcon::None: break;
    }
    out.text = trimBlanks(QString(p.Text));
    if (const std::optional<QString> path = safePhotoPath(picturesFolder, p.PhotoFile)) {
        QImageReader reader(*path);
        // Applies the orientation stored in the file, so the width and height used below are those
        // of the upright picture.
        reader.setAutoTransform(true);
        out.photo = reader.read();
    }
    // Without a picture photoTwips keeps its empty default, and no photo is laid out.
    if (!out.photo.isNull())
        out.photoTwips = fitPhotoSize(QSizeF(pixelsToTwips(out.photo.width()), pixelsToTwips(out.photo.height())),
                                      kRecordPhotoMaxWidth, kRecordPhotoMaxHeight);
    return out;
}
