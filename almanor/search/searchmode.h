#pragma once
// What a search compares: the modes of the searches of the program. Their
// numbers are the ones almanor-db takes (--mode M) and prints.
#include <QString>
#include <optional>

enum class SearchMode : int {
    Photo = 0,            // with a photo
    NameBeginning = 1,    // the name's beginning (the name box, links, Back)
    BirthDate = 2,        // the beginning of the date of birth
    DeathDate = 3,        // the beginning of the date of death
    LetterPanel = 4,      // the result panel of a letter; never scanned
    NoPhoto = 5,          // without a photo
    Living = 12,          // no date of death
    LivingOlder = 13,     // living, older than the parameter
    LivingYounger = 14,   // living, younger than the parameter
    BornInYear = 15,      // born in the parameter's year
    DiedInYear = 16,      // died in the parameter's year
    Women = 17,           // sex "zena"
    Men = 18,             // sex "muz"
    InName = 30,          // the query anywhere in the name
    InActivity = 31,      // anywhere in the field of activity
    InText = 32,          // anywhere in the text
    IncompleteBirth = 40, // a date of birth of 1 to 7 characters
    EmptyBirth = 41,      // no date of birth
    IncompleteDeath = 42, // a short date of death, or none for a birth over 100 years back
    EmptyNote = 43,       // a text under 5 characters
    ShortNote = 44,       // a text shorter than the parameter
};

// The number of a mode, as almanor-db and its JSON write it.
inline int modeNumber(SearchMode mode)
{
    return static_cast<int>(mode);
}

// Whether the engines scan for a mode (the letter panel is never scanned).
bool isScannedSearchMode(SearchMode mode);
// The mode of a number, nothing for a number that is no mode.
std::optional<SearchMode> searchModeOf(int number);
// The searches for a text anywhere in a field (InName, InActivity, InText).
bool isSubstringSearchMode(SearchMode mode);
