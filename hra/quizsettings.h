#pragma once
// The quiz's stored options ("Hadolin" / "NASTAV"). They are read once at
// start; the settings dialog writes six of them, the closing of the quiz
// window writes the number of the game played last.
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
    qint32 Pozadi = kQuizBackgroundDefault; // background colour (0x00BBGGRR or a system reference)
    qint32 Pismo = kQuizTextDefault;        // text colour of labels, frames and check boxes
    bool StartObeDatabaze = true;           // read both databases
    bool StartCssr = true;                  // when not both: Czech and Slovak (true) or world (false)
    bool StartHra = true;                   // start with the game played last
    int CisloHry = 1;                       // the game played last, 1..3
    bool Obrazek = true;                    // games 1 and 2 use only persons with a photo
    QString Web = kQuizWebDefault;          // address behind the about box's link

    // The colours of the quiz's windows: Pozadi and Pismo.
    ColourScheme colourScheme() const { return ColourScheme::fromStored(Pozadi, Pismo); }

    // Reads every key; a missing or unreadable value gives its default, a
    // game number outside 1..3 reads as 1.
    void load(const SettingsStore& store);
    // The six keys the settings dialog stores.
    void saveDialogKeys(SettingsStore& store) const;
    // CisloHry, stored when the quiz window closes.
    void saveGameNumber(SettingsStore& store) const;
};
