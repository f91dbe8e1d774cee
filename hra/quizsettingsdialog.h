#pragma once
// The quiz's settings dialog: the colours, the databases to read, the photo
// rule and the start with the last game. OK stores six keys; Zpět changes
// nothing.
#include <QDialog>

#include "hra/quizsettings.h"

class Dialogs;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class SettingsStore;

class QuizSettingsDialog : public QDialog {
    Q_OBJECT
public:
    QuizSettingsDialog(QuizSettings& settings, SettingsStore& store, Dialogs& dialogs, QWidget* parent = nullptr);

    qint32 pendingBackground() const { return m_pendingBackground; }
    qint32 pendingText() const { return m_pendingText; }

    void chooseBackground(); // "Pozadí" (choosePozadi)
    void chooseTextColour(); // "Písmo" (choosePismo)
    void originalColours();  // "Původní nastavení"
    void systemColours();    // "Systémové nastavení"
    void applyAndStore();    // "&OK"

private:
    void showPendingColours();
    void enableOptions();

    QuizSettings& m_settings;
    SettingsStore& m_store;
    Dialogs& m_dialogs;
    qint32 m_pendingBackground;
    qint32 m_pendingText;

    QGroupBox* m_coloursFrame = nullptr;       // Frame1
    QGroupBox* m_startFrame = nullptr;         // Frame2
    QPushButton* m_backgroundButton = nullptr; // ComPozadi
    QPushButton* m_textColourButton = nullptr; // ComPismo
    QPushButton* m_originalButton = nullptr;   // ComOriginal
    QPushButton* m_systemButton = nullptr;     // Command1
    QCheckBox* m_onlyWithPhoto = nullptr;      // Check1
    QCheckBox* m_bothDatabases = nullptr;      // Check2
    QCheckBox* m_lastGame = nullptr;           // Check3
    QRadioButton* m_czechOnly = nullptr;       // Option1
    QRadioButton* m_worldOnly = nullptr;       // Option2
    QPushButton* m_okButton = nullptr;         // CommOK
    QPushButton* m_backButton = nullptr;       // ComZpet
};
