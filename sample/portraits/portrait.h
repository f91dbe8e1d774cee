#pragma once
// A stylised, procedurally drawn portrait: head with hair, eyes, brows, nose
// and mouth, beard or moustache for some men, glasses for some persons, and
// clothing and background colours of their own. Every choice comes from a hash
// of the photo file name, so a portrait never changes between runs or machines.
// Sex, year of birth and death, and the field of activity steer the choices
// (grey hair with age, the collar of the period, a crown for a ruler).
#include <QImage>
#include <QString>
#include <cstdint>

inline constexpr int kPortraitWidth = 220;
inline constexpr int kPortraitHeight = 290;

struct PortraitSubject {
    QString photoFile; // seeds every choice
    QString sex;       // "muz", "zena", anything else: unknown
    QString activity;  // field of activity, Czech
    int birthYear = 0; // 0 when unknown
    int deathYear = 0; // 0 for the living or when unknown
};

// FNV-1a over the UTF-8 bytes of the lower-case file name.
std::uint64_t portraitSeed(const QString& photoFile);

// True for a plain file name ending in .jpg: no folder part, no drive, not
// hidden. Only such names are written, so nothing lands outside the folder.
bool isPlainPhotoName(const QString& name);

// The year a date text ends with ("14.3.1879" or "1564"); 0 when none.
int yearOfDate(const QString& date);

QImage paintPortrait(const PortraitSubject& subject);

// JPEG bytes of the image at the highest quality that stays within maxBytes
// (never below quality 40).
QByteArray encodePortraitJpeg(const QImage& image, int maxBytes = 24 * 1024);
