#pragma once
// The photo folder as the photo list shows it: the names of the JPEG files
// of Pictures (".jpg" in any letter case), in alphabetical order without
// regard to case.
#include <QString>
#include <QStringList>

// Names of the files (no folders) in folder whose name ends ".jpg" in any
// case, sorted; empty when the folder is missing or unreadable.
QStringList photoFolderListing(const QString& folder);

// Sorts names in the Czech order, case ignored; names equal that way keep a
// fixed order by their characters.
void sortPhotoNames(QStringList& names);

// The name without its extension ("capek_karel.jpg" gives "capek_karel").
QString photoTitle(const QString& fileName);
