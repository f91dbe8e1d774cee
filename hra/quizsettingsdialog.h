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

    void choosePozadi();    // "Pozadí"
    void choosePismo();     // "Písmo"
    void originalColours(); // "Původní nastavení"
    void systemColours();   // "Systémové nastavení"
    void applyAndStore();   // "&OK"

private:
    void showPendingColours();
    void enableOptions();

    QuizSettings& m_settings;
    SettingsStore& m_store;
    Dialogs& m_dialogs;
    qint32 m_pendingBackground;
    qint32 m_pendingText;

    QGroupBox* m_Frame1 = nullptr;
    QGroupBox* m_Frame2 = nullptr;
    QPushButton* m_ComPozadi = nullptr;
    QPushButton* m_ComPismo = nullptr;
    QPushButton* m_ComOriginal = nullptr;
    QPushButton* m_Command1 = nullptr;
    QCheckBox* m_Check1 = nullptr;
    QCheckBox* m_Check2 = nullptr;
    QCheckBox* m_Check3 = nullptr;
    QRadioButton* m_Option1 = nullptr;
    QRadioButton* m_Option2 = nullptr;
    QPushButton* m_CommOK = nullptr;
    QPushButton* m_ComZpet = nullptr;
};
