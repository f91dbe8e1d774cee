#pragma once
// The settings window (Form22): the colours, the start database, the sex
// icon with its six pairs and the switches of the editor and the name
// search. It paints itself in its own colours as they are chosen; "&OK"
// stores every key, "&Zpět" leaves all but the icon pair as it was.
#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

#include "almanor/settings/pendingsettings.h"

class Dialogs;
class QCheckBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SettingsStore;
struct Settings;

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    // The picture of a sex icon pair 1..6, male or female: the main window's own.
    using IconPicture = std::function<QPixmap(int pair, bool male)>;

    SettingsWindow(Settings& settings, SettingsStore& store, Dialogs& dialogs, const IconPicture& icons,
                   QWidget* parent = nullptr);

    const PendingSettings& pending() const { return m_pending; }

    void chooseBackground(); // "Pozadí" (choosePozadi)
    void chooseTextColour(); // "Písmo" (choosePismo)
    void originalColours();  // "Původní nastavení"
    void systemColours();    // "Systémové nastavení"
    void storeAndClose();    // "&OK"

protected:
    bool event(QEvent* e) override;

private:
    void buildControls(const IconPicture& icons);
    void showValues();
    void applyRules();
    void showPendingColours();

    PendingSettings m_pending;

    QGroupBox* m_coloursFrame = nullptr;
    QPushButton* m_backgroundButton = nullptr;
    QPushButton* m_textButton = nullptr;
    QPushButton* m_originalColoursButton = nullptr;
    QPushButton* m_systemColoursButton = nullptr;
    QGroupBox* m_startFrame = nullptr;
    QCheckBox* m_lastDatabaseBox = nullptr;
    QRadioButton* m_czechOption = nullptr;
    QRadioButton* m_worldOption = nullptr;
    QCheckBox* m_sexIconBox = nullptr;
    QGroupBox* m_iconsFrame = nullptr;
    QLabel* m_maleLabel = nullptr;
    QLabel* m_femaleLabel = nullptr;
    std::array<QRadioButton*, 7> m_iconPairOptions = {}; // 1..6
    QCheckBox* m_photoNamesBox = nullptr;
    QCheckBox* m_autoSaveBox = nullptr;
    QCheckBox* m_retryBox = nullptr;
    QCheckBox* m_photoSizeBox = nullptr;
    QCheckBox* m_looseSearchBox = nullptr; // the loose search
    QGroupBox* m_historyFrame = nullptr;   // the history's limits and the trash's days
    QSpinBox* m_historyStepsBox = nullptr;
    QSpinBox* m_historyMegabytesBox = nullptr;
    QSpinBox* m_trashDaysBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_backButton = nullptr;
};
