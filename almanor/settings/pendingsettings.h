#pragma once
// What the settings window changes before OK: its own background and text
// colours, the start options and the switches. Only the icon pair goes into
// the program's settings at once; OK stores everything.
#include <QtGlobal>

#include "common/colourscheme.h"

class Dialogs;
class SettingsStore;
struct Settings;

class PendingSettings {
public:
    // Takes the values of the settings; the two start options are read again
    // from the store.
    PendingSettings(Settings& settings, SettingsStore& store, Dialogs& dialogs);

    qint32 background; // the window's own colours, 0x00BBGGRR or a system reference
    qint32 text;
    ColourScheme colourScheme() const { return ColourScheme::fromStored(background, text); }
    bool showSexIcon;
    bool startWithLastDatabase;
    bool startWithCzech;
    bool photoNamesFromPerson;
    bool editorSavesAtOnce;
    bool retryShortenedName;
    bool checkPhotoSize;
    bool looseSearch;
    // The history of each database: its most steps and megabytes, the days
    // the trash keeps a deleted person (0: until it is emptied).
    int historySteps;
    int historyMegabytes;
    int trashDays;

    // "Pozadí" / "Písmo": the colour chooser, starting at the colour being
    // changed. A cancelled chooser changes nothing; a colour that looks like
    // the other one (system colours resolved) is refused with a message.
    // True when the colour changed.
    bool chooseBackground();
    bool chooseText();
    // "Původní nastavení": &H808000 and white. "Systémové nastavení": the
    // system's button face and black.
    void originalColours();
    void systemColours();

    // Option3(pair): "Ikony" changes in memory at once, also when the window
    // is then left with "Zpět"; OK stores it.
    void chooseIconPair(int pair);
    int iconPair() const;

    // The start options can be changed only while the last database is not used.
    bool startOptionsEnabled() const { return !startWithLastDatabase; }
    // The icon pairs only while the sex icon is shown.
    bool iconPairsEnabled() const { return showSexIcon; }

    // "&OK": the values into the settings and every key into the store.
    void store();

    // Whether two stored colours look the same on this desktop.
    static bool sameColour(qint32 a, qint32 b);

private:
    Settings& m_settings;
    SettingsStore& m_store;
    Dialogs& m_dialogs;
};
