#pragma once
// The main program's stored options ("ALMANOR 230" / "NASTAV"), read once at
// start; each is written back where it changes.
#include <QString>

#include "common/colourscheme.h"

class SettingsStore;

inline const QString kAlmanorApplication = QStringLiteral("ALMANOR 230");
inline const QString kAlmanorSection = QStringLiteral("NASTAV");
// The program's web site, opened from the about box unless the store names
// another ("Web"); only web addresses are ever opened.
inline const QString kAlmanorWebDefault = QStringLiteral("https://almanor.example.org/");

struct Settings {
    bool Panel = true;          // today's anniversaries at start
    bool Auto = true;           // the editor saves at once
    bool Start = true;          // database active at closing; true = Czech and Slovak
    bool StartPanel = true;     // the main window starts maximized
    bool AutoJmenoFoto = true;  // photo file names made from the person's name
    qint32 Pozadi = 8421376;    // background colour, &H808000
    qint32 Pismo = 16777215;    // caption colour, white
    bool Sex = true;            // the record view shows the sex icon
    int Ikony = 1;              // sex icon pair 1..6
    bool Chyba = true;          // a failed name search retries shortened
    bool VelikostFotek = true;  // inserted photos checked against 220 x 290
    bool StartPodminka = false; // true: start with "Start"; false: with "StartCssr"
    bool StartCssr = true;      // start database when StartPodminka is off
    // The name box, its suggestions, the result panel's find box and the
    // searches in the middle of the name, in the field and in the text
    // compare without diacritics and word by word; off: they ignore the
    // letter case only, and the name box matches a name from its beginning.
    bool VolneHledani = false;

    // The address of the about box's link line; read, never written.
    QString Web = kAlmanorWebDefault;

    // Reads every key; a missing or unreadable value gives its default, and
    // an "Ikony" outside 1..6 reads as 1.
    void load(const SettingsStore& store);
    // Writes one key in its stored text form.
    void save(SettingsStore& store, const QString& key) const;
    // The keys the settings window writes.
    void saveSettingsWindowKeys(SettingsStore& store) const;

    // The colours of every window: Pozadi and Pismo.
    ColourScheme colourScheme() const { return ColourScheme::fromStored(Pozadi, Pismo); }

    // The database to open at start: true = Czech and Slovak.
    bool startWithCzechDatabase() const { return StartPodminka ? Start : StartCssr; }
};
