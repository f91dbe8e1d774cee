#pragma once
// The quiz's stored options ("Hadolin" / "NASTAV"). They are read once at
// start; the settings dialog writes six of them, the closing of the quiz
// window writes the number of the game played last, each start the data
// folder it used.
#include <QString>

#include "common/colourscheme.h"

class SettingsStore;

inline const QString kHadolinApplication = QStringLiteral("Hadolin");
inline const QString kHadolinSection = QStringLiteral("NASTAV");
inline constexpr qint32 kQuizBackgroundDefault = 8421376; // &H808000
inline constexpr qint32 kQuizTextDefault = 16777215;      // white
// The web site opened from the about box, unless the store names another.
inline const QString kQuizWebDefault = QStringLiteral("https://korvex.example/hadolin/");

struct QuizSettings {
    qint32 backgroundColour = kQuizBackgroundDefault; // "Pozadi": background colour (0x00BBGGRR or a system reference)
    qint32 textColour = kQuizTextDefault;             // "Pismo": text colour of labels, frames and check boxes
    bool readBothDatabases = true;                    // "StartObeDatabaze": read both databases
    bool startWithCzech = true;           // "StartCssr": when not both: Czech and Slovak (true) or world (false)
    bool startWithLastGame = true;        // "StartHra": start with the game played last
    int lastGame = 1;                     // "CisloHry": the game played last, 1..3
    bool onlyWithPhoto = true;            // "Obrazek": games 1 and 2 use only persons with a photo
    QString webAddress = kQuizWebDefault; // "Web": address behind the about box's link
    QString lastDataFolder;               // "SlozkaDat": the data folder of the last start (empty before the first)

    // The colours of the quiz's windows.
    ColourScheme colourScheme() const { return ColourScheme::fromStored(backgroundColour, textColour); }

    // Reads every key; a missing or unreadable value gives its default, a
    // game number outside 1..3 reads as 1.
    void load(const SettingsStore& store);
    // The six keys the settings dialog stores.
    void saveDialogKeys(SettingsStore& store) const;
    // The game played last, stored when the quiz window closes.
    void saveGameNumber(SettingsStore& store) const;
    // The data folder of this start.
    void saveDataFolder(SettingsStore& store) const;
};
