#pragma once
// The two entry dialogs of the reference lists: an office holder (Form12)
// and a Nobel prize year (Form14). Each checks its input on OK, reports the
// first fault through the dialogs interface and stays open; when all checks
// pass it sets EntryAccepted and hides.
#include <QDialog>
#include <array>

#include "lists/listcontent.h"
#include "lists/listcontext.h"
#include "lists/listrecords.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Office holder: from-year, to-year, name and, for presidents and prime
// ministers, the Czech or Slovak republic.
class OfficeEntryDialog : public QDialog {
    Q_OBJECT
public:
    OfficeEntryDialog(const ListContext& context, ReferenceListState& list, QWidget* parent = nullptr);

    // Fills the boxes from a stored record (Change).
    void fill(const OfficeRecord& r);
    // The accepted entry: trimmed fields, Kind = ListKind (+1 for Slovak).
    OfficeRecord record() const;

    QLabel* Label1[3];
    QLineEdit* Text1;      // from-year
    QLineEdit* Text2;      // to-year
    QLineEdit* Text3;      // name
    QFrame* Picture2;      // the Czech / Slovak choice
    QRadioButton* Option1; // "Česká republika"
    QRadioButton* Option2; // "Slovenská republika"
    QPushButton* CommOK;
    QPushButton* ComZpet;

private:
    void onOk();

    ListContext m_context;
    ReferenceListState& m_list;
};

// Nobel prize year: year, laureates and the discipline.
class LaureateEntryDialog : public QDialog {
    Q_OBJECT
public:
    LaureateEntryDialog(const ListContext& context, ReferenceListState& list, QWidget* parent = nullptr);

    void fill(const LaureateRecord& r);
    // The accepted entry: trimmed fields, Discipline = IndexOption.
    LaureateRecord record() const;
    int IndexOption = 1;

    QLabel* Label1[2];
    QLineEdit* Text1; // year
    QLineEdit* Text3; // laureates
    // Option1(0) stands for "no discipline chosen yet" and is never shown.
    std::array<QRadioButton*, 7> Option1{};
    QPushButton* CommOK;
    QPushButton* ComZpet;

private:
    void onOk();

    ListContext m_context;
    ReferenceListState& m_list;
};
