#pragma once
// Names of photo files: the name proposed from a person's name, the file name
// a photo name field stands for, and which names the photo folder accepts.
#include <QString>

// The photo name of a person (ZadatJmenoFotky): the name trimmed and in
// small letters, blanks as "_", accented letters folded to their base
// letters ("Šťastný Jiří" gives "stastny_jiri"); letters foldLetter does
// not know stay. Slashes, backslashes and colons, which no photo name may
// hold, become "_" too. No ending.
QString photoNameOf(const QString& name); // ZadatJmenoFotky

// The file name of a photo name field: trimmed, with ".jpg" added unless it
// already ends in exactly ".jpg" (so "Foto.JPG" gives "Foto.JPG.jpg").
QString photoTargetName(const QString& field);

// Why a file name cannot stand in the photo folder, in Czech words ("obsahuje
// lomítko"); empty when it can. A name must stay inside the folder: no path
// separators, no drive colon, no "..", no control characters, at most 255
// bytes on disk.
QString photoNameProblem(const QString& name);
