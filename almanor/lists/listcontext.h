#pragma once
// What the windows of the reference lists work with: the dialogs, the
// folder data the lists' files are in, and the printouts.
#include <QString>

class Dialogs;
class Printouts;

struct ListContext {
    Dialogs& dialogs;
    QString dataFolder;
    Printouts& printouts;
};
