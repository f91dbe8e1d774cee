#pragma once
// The help of the main program: its pages (resources under :/help/almanor)
// and the page F1 opens over each of its windows.
#include "help/helpbook.h"

HelpBook almanorHelpBook();
