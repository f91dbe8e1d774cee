#pragma once
// The plain rules of showing a record, shared by the windows of both
// programs: the age text, the photo file a record may open, and the sex icon
// a record shows.
#include <QString>
#include <optional>

#include "common/czechdate.h"

struct PersonRecord;

// The age of personAge followed by " let", or empty when there is no age.
QString ageText(const PersonRecord& person, const CzechDate& today = CzechDate::today());

// The photo file of a record inside the Pictures folder (the name trimmed of
// blanks, as the data files were always read), or nothing when the record
// names no photo or a name that could lead outside the folder (a path
// separator, a drive colon or ".."). Such a photo counts as missing.
std::optional<QString> safePhotoPath(const QString& picturesFolder, const QString& photoFile);

enum class SexIcon { None, Male, Female };

// "muz" and "zena" in any case, trimmed; nothing when the setting is off.
SexIcon sexIconFor(const QString& sex, bool showSex);
