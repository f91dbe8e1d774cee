/*
 * Hands out one shared rules object per game number, all three built on the first call and kept.
 */
#include "hra/quizrules.h"

#include "hra/agegame.h"
#include "hra/meetinggame.h"
#include "hra/portraitgame.h"

const QuizRules& QuizRules::of(int game)
{
    static const MeetingGame meeting;
    static const AgeGame age;
    static const PortraitGame portrait;
    switch (game) {
    case 2: return age;
    case 3: return portrait;
    default: return meeting;
    }
}
