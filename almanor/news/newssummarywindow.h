#pragma once
// The summary of a news file before it is imported (Form7): the date of the
// update and how many persons it brings, new and corrected, for each
// database. "&Pokračovat v aktualizaci" goes on, "&Zpět " cancels the import;
// closing the window any other way goes on as well.
#include <QDialog>
#include <array>

#include "almanor/database/newsfile.h"

class QLineEdit;
class QPushButton;

class NewsSummaryWindow : public QDialog {
    Q_OBJECT
public:
    NewsSummaryWindow(const NewsSummary& summary, QWidget* parent = nullptr);

    // True only when the user pressed "&Zpět ".
    bool cancelled() const { return m_cancelled; }

private:
    std::array<QLineEdit*, 8> m_values{}; // Text1(0..7)
    QPushButton* m_continue = nullptr;    // Command1
    QPushButton* m_back = nullptr;        // Command2
    bool m_cancelled = false;
};
