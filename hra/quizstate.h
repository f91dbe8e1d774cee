#pragma once
// The quiz program's state for the whole run: where it lives, its settings,
// the persons it plays with, its dialogs and its random generator.
#include <QString>
#include <functional>

#include "common/czechdate.h"
#include "hra/quizsettings.h"
#include "hra/quiztable.h"

class Dialogs;
class RandomSource;
struct DataFolderChoice;
class SettingsStore;

inline constexpr int kHraVersionMajor = 1;
inline constexpr int kHraVersionMinor = 0;
inline constexpr int kHraVersionRevision = 0;

// "1.0.0"
QString hraVersionText();
// The system the program was built for, "64-bit Linux".
QString hraPlatformText();

class QuizState {
public:
    QuizState(QString programFolder, Dialogs& dialogs, SettingsStore& store, RandomSource& random);

    const QString programFolder;
    Dialogs& dialogs;
    SettingsStore& settingsStore;
    RandomSource& random;
    QuizSettings settings;
    QuizTable table;
    // Today's date; tests put a fixed day here.
    std::function<CzechDate()> today = [] { return CzechDate::today(); };

    int quizCount() const { return table.quizCount(); } // QuizCount
    QString picturesFolder() const;

    void readSettings();
    // After readSettings: tells when the data come from another folder than
    // at the last start (the folder was chosen as folder says), and
    // remembers this start's folder.
    void tellDataFolderChange(const DataFolderChoice& folder);
    // Reads the databases chosen by the settings; tells the player when no
    // person could be read.
    void loadQuizTable(); // LoadQuizTable
};
