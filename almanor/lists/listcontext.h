#pragma once
// What the windows of the reference lists work with: the dialogs, and the
// folder data the lists' files are in.
#include <QString>

class Dialogs;

struct ListContext {
    Dialogs& dialogs;
    QString dataFolder;
};
