#pragma once
// The small result window (Form10): a list of persons to choose one from,
// "&OK" (or a double click) chooses, "&Zpět" (or Esc) closes without a
// choice. Each line carries its person's table position. The list's context
// menu prints and saves the list ("&Tisk...", "Uložit jako &PDF...",
// "Uložit seznam jako CSV...").
#include <QDialog>
#include <QList>

class Navigation;
class OutputCommands;
class Printouts;
class PersonTable;
class Progress;
class PersonLinesModel;
class QListView;
class QPushButton;

class SameDayWindow : public QDialog {
    Q_OBJECT
public:
    SameDayWindow(const PersonTable& table, Navigation& navigation, Progress& progress, Printouts& printouts,
                  const QList<int>& positions, QWidget* parent = nullptr);

    PersonLinesModel& list() const { return *m_model; }
    // The position of the person chosen, 0 when the window closed without a choice.
    int chosenPosition() const { return m_chosen; }

    void pickLine(int row);         // List1_Click
    void showPickedPerson();        // ComOk_Click
    void showPersonOfLine(int row); // List1_DblClick
    // The print commands of the list.
    OutputCommands& output() const { return *m_output; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const PersonTable& m_table;
    Navigation& m_navigation;
    Printouts& m_printouts;
    QList<int> m_positions;
    OutputCommands* m_output = nullptr;
    Progress& m_progress;
    PersonLinesModel* m_model = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    int m_chosen = 0;
};
