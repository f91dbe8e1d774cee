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

// Each option is named by what it does; the key it is stored under is in
// the table of settings.cpp (and in the comment beside it).
struct Settings {
    bool anniversariesAtStart = true;  // "Panel": today's anniversaries at start
    bool editorSavesAtOnce = true;     // "Auto": the editor saves at once
    bool lastDatabaseCzech = true;     // "Start": database active at closing; true = Czech and Slovak
    bool startMaximized = true;        // "StartPanel": the main window starts maximized
    bool photoNamesFromPerson = true;  // "AutoJmenoFoto": photo file names made from the person's name
    qint32 backgroundColour = 8421376; // "Pozadi": background colour, &H808000
    qint32 captionColour = 16777215;   // "Pismo": caption colour, white
    bool showSexIcon = true;           // "Sex": the record view shows the sex icon
    int sexIconPair = 1;               // "Ikony": sex icon pair 1..6
    bool retryShortenedName = true;    // "Chyba": a failed name search retries shortened
    bool checkPhotoSize = true;        // "VelikostFotek": inserted photos checked against 220 x 290
    bool startWithLastDatabase =
        false;                  // "StartPodminka": true: start with lastDatabaseCzech; false: with startWithCzech
    bool startWithCzech = true; // "StartCssr": start database when startWithLastDatabase is off
    // "VolneHledani": the name box, its suggestions, the result panel's find
    // box and the searches in the middle of the name, in the field and in
    // the text compare without diacritics and word by word; off: they ignore
    // the letter case only, and the name box matches a name from its
    // beginning.
    bool looseSearch = false;
    // The history of each database: "HistorieKroku" the most steps it keeps,
    // "HistorieMB" the most megabytes, "KosDny" how many days the trash keeps
    // a deleted person (0: until the trash is emptied). The oldest steps go first.
    int historySteps = 1000;
    int historyMegabytes = 200;
    int trashDays = 30;

    // "Web": the address of the about box's link line; read, never written.
    QString webAddress = kAlmanorWebDefault;
    // "SlozkaDat": the data folder of the last start (empty before the
    // first); a start on another folder says so.
    QString lastDataFolder;

    // Reads every key; a missing or unreadable value gives its default, a
    // colour wider than 32 bits its default, and a sex icon pair outside
    // 1..6 reads as 1.
    void load(const SettingsStore& store);
    // Writes one key in its stored text form.
    void save(SettingsStore& store, const QString& key) const;
    // The keys the settings window writes.
    void saveSettingsWindowKeys(SettingsStore& store) const;

    // The colours of every window.
    ColourScheme colourScheme() const { return ColourScheme::fromStored(backgroundColour, captionColour); }

    // The database to open at start: true = Czech and Slovak.
    bool startWithCzechDatabase() const { return startWithLastDatabase ? lastDatabaseCzech : startWithCzech; }
};
