/*
 * Decides which numbers are search modes and which modes are scanned; the case list in
 * searchModeOf() is the measure for both.
 */
#include "almanor/search/searchmode.h"

bool isScannedSearchMode(SearchMode mode)
{
    return mode != SearchMode::LetterPanel && searchModeOf(modeNumber(mode)).has_value();
}

std::optional<SearchMode> searchModeOf(int number)
{
    using M = SearchMode;
    // The enum has a fixed underlying type, so the cast is defined for any int; a number such as 6
    // matches no case and gives nullopt.
    switch (static_cast<M>(number)) {
    case M::Photo:
    case M::NameBeginning:
    case M::BirthDate:
    case M::DeathDate:
    case M::LetterPanel:
    case M::NoPhoto:
    case M::Living:
    case M::LivingOlder:
    case M::LivingYounger:
    case M::BornInYear:
    case M::DiedInYear:
    case M::Women:
    case M::Men:
    case M::InName:
    case M::InActivity:
    case M::InText:
    case M::IncompleteBirth:
    case M::EmptyBirth:
    case M::IncompleteDeath:
    case M::EmptyNote:
    case M::ShortNote: return static_cast<M>(number);
    }
    return std::nullopt;
}

bool isSubstringSearchMode(SearchMode mode)
{
    return mode == SearchMode::InName || mode == SearchMode::InActivity || mode == SearchMode::InText;
}
