#pragma once
// What the windows of the Help menu work with: the settings, the program
// folder and the dialogs.
class Dialogs;
class ProgramFolder;
struct Settings;

struct SettingsServices {
    const Settings& settings;
    const ProgramFolder& folder;
    Dialogs& dialogs;
};
