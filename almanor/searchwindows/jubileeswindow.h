#pragma once
// The jubilees window (Form15): for a year, this year when it opens, the
// persons whose birth lies 30, 40, ... 100 years back, in eight lists. The
// year moves by the buttons; a click on a name shows that person's date of
// birth in the caption and the field of activity above the lists. The main
// window is not changed. "&Tisk...", "Uložit jako &PDF..." and "Uložit
// seznam jako CSV..." print and save the eight lists of the year shown.
#include <QDialog>
#include <QList>
#include <array>

class JubileeIndex;
class OutputCommands;
class PersonTable;
class Printouts;
class SearchEngine;
class PersonLinesModel;
class QLabel;
class QListView;
class QToolButton;
class QPushButton;

class JubileesWindow : public QDialog {
    Q_OBJECT
public:
    // engine: the date the window opens at (its today).
    JubileesWindow(const PersonTable& table, JubileeIndex& jubilees, const SearchEngine& engine, Printouts& printouts,
                   QWidget* parent = nullptr);

    int jubileeYear = 0;
    // List k of 1..8 (30 - let .. 100 - let).
    PersonLinesModel& list(int k) const { return *m_models[static_cast<size_t>(k - 1)]; }

    // Recomputes the eight lists for JubileeYear.
    void computeJubilees();                // Vypocet
    void previousYear();                   // ComMinus_Click
    void nextYear();                       // ComPlus_Click
    void showThisYear();                   // ComDnes_Click
    void showPersonOfLine(int k, int row); // List1_Click
    // The print commands of the year's lists.
    OutputCommands& output() const { return *m_output; }

private:
    int thisYear() const;
    void print();
    void savePdf();
    void saveCsv();

    const PersonTable& m_table;
    JubileeIndex& m_jubilees;
    const SearchEngine& m_engine;
    Printouts& m_printouts;
    QList<QList<int>> m_found; // the year's eight lists
    OutputCommands* m_output = nullptr;
    std::array<PersonLinesModel*, 8> m_models{};
    std::array<QListView*, 8> m_lists{};
    std::array<QLabel*, 8> m_listCaptions{};
    QLabel* m_info = nullptr; // Label1
    QLabel* m_year = nullptr; // Label3
    QPushButton* m_todayButton = nullptr;
};
