#pragma once
// The anniversaries window (Form8): the persons born and the persons who
// died on one day and month of any year, today's when it opens. Buttons move
// the day (today, one day back or on, another day typed in); the check box
// is the setting Panel, stored whenever the window closes. A double click
// on a name chooses that person (chosenPosition) and closes the window; the
// main window's navigation then shows the person. "&Tisk...", "Uložit jako
// &PDF..." and "Uložit seznam jako CSV..." print and save both lists of the
// day shown.
#include <QDialog>

#include "almanor/search/calendar.h"
#include "common/czechdate.h"

class Dialogs;
class Navigation;
class OutputCommands;
class Printouts;
class SearchEngine;
struct Settings;
class SettingsStore;
class PersonLinesModel;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

class AnniversariesWindow : public QDialog {
    Q_OBJECT
public:
    AnniversariesWindow(SearchEngine& engine, Navigation& navigation, Settings& settings, SettingsStore& store,
                        Dialogs& dialogs, Printouts& printouts, QWidget* parent = nullptr);

    const CzechDate& shownDate() const { return m_shownDate; }
    // The two lists: 0 births, 1 deaths.
    PersonLinesModel& list(int which) const { return *m_models[which]; }
    // The table position of the person chosen, 0 when none was.
    int chosenPosition() const { return m_chosen; }

    // The buttons' actions.
    void showToday();                          // ComDnes_Click
    void stepDay(int index);                   // 1: one day earlier, 0: one day later
    void askOtherDay();                        // ComDatum_Click
    void showPersonOfLine(int which, int row); // List1_DblClick
    // The print commands of the day's lists.
    OutputCommands& output() const { return *m_output; }

    void done(int result) override;

private:
    void showDay(const CzechDate& day);
    CzechDate today() const;
    void print();
    void savePdf();
    void saveCsv();

    SearchEngine& m_engine;
    Navigation& m_navigation;
    Settings& m_settings;
    SettingsStore& m_store;
    Dialogs& m_dialogs;
    Printouts& m_printouts;
    CzechDate m_shownDate;
    DayAnniversaries m_found;
    OutputCommands* m_output = nullptr;
    PersonLinesModel* m_models[2] = {};
    QListView* m_lists[2] = {};
    QLabel* m_captions[2] = {};
    QCheckBox* m_check = nullptr;
    QPushButton* m_todayButton = nullptr; // ComDnes
    int m_chosen = 0;
};
