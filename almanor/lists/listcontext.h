#pragma once
// What the windows of the reference lists work with: the settings (their
// colours), the dialogs, and the folder data the lists' files are in.
#include <QString>

class Dialogs;
struct Settings;

struct ListContext {
    const Settings& settings;
    Dialogs& dialogs;
    QString dataFolder;
};
