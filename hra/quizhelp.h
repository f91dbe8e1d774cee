#pragma once
// The quiz's help: its page (a resource under :/help/hra) and the section
// F1 opens over each of its windows.
#include "help/helpbook.h"

HelpBook quizHelpBook();
