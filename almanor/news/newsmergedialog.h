#pragma once
// The merge dialog (Form23): a news record whose name the database holds,
// but no person of that name that the record plainly corrects. The first
// person of the name (and the others, through "<<<" and ">>>") stands beside
// the news record, the differing values of the existing person marked light
// red; the user overwrites the person shown, adds the record as
// a new person, or goes on ("&Další").
#include <QDialog>
#include <array>

#include "almanor/database/newsmerge.h"

class PersonTable;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class NewsMergeDialog : public QDialog {
    Q_OBJECT
public:
    // The answer goes into merge when a button closes the dialog; closing
    // it otherwise leaves the choice as it was (Skip).
    NewsMergeDialog(const PersonTable& table, MergeState& merge, const NewsRecord& news, QWidget* parent = nullptr);

    // The position of the person shown in the first frame.
    int shownPosition() const { return m_shown; }

    // Fills both frames: the person at the shown position, the news record.
    void showRecords(); // NactiData
    // Marks each value of the existing person that differs from the news
    // record's (blanks removed, case counts).
    void markDifferences(); // Kontrola

    static QColor differenceColor(); // &H8080FF

private:
    void fillPerson();
    void next();
    void previous();
    void answer(MergeChoice choice);

    const PersonTable& m_table;
    MergeState& m_merge;
    const NewsRecord& m_news;
    QList<int> m_namesakes; // the positions ">>>" and "<<<" walk through
    qsizetype m_shownIndex = 0;
    int m_shown = 0;

    std::array<QLineEdit*, 4> m_person{};     // Text1(0..3): name, activity, birth, death
    QPlainTextEdit* m_personText = nullptr;   // Text1(4)
    std::array<QLineEdit*, 4> m_newsFields{}; // Text2(0..3)
    QPlainTextEdit* m_newsText = nullptr;     // Text2(4)
    QPushButton* m_previous = nullptr;        // Command1 "<<<"
    QPushButton* m_next = nullptr;            // Command2 ">>>"
    QLabel* m_countCaption = nullptr;         // Label5
    QLineEdit* m_count = nullptr;             // Text3
};
