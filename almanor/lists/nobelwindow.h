#pragma once
// The Nobel laureates window (Form2): one tab per discipline, the built-in
// years up to 2003 and below them the years the user adds.
#include "almanor/lists/listwindow.h"

class NobelWindow final : public ListWindow<LaureateRecord> {
    Q_OBJECT
public:
    explicit NobelWindow(const ListContext& context, QWidget* parent = nullptr);

    // Fill procedures: the built-in years of a discipline.
    void showPhysics();    // Fyzika
    void showChemistry();  // Chemie
    void showMedicine();   // Medicina
    void showLiterature(); // Literatura
    void showPeace();      // Mir
    void showEconomics();  // Ekonomika
    // Appends the entries of the discipline shown (IndexOsobnosti) and
    // selects the last line.
    void appendEntries(); // PridejData

protected:
    int tabCount() const override { return 6; }
    FilledList content(int tab, const QList<LaureateRecord>& records) const override;
    void fillTab(int tab) override;
    void tabChosen(int index) override;
    void applySelectionRule() override;
    void newEntry() override;
    void changeEntry() override;
    QString deleteQuestion(const LaureateRecord& r) const override;

private:
    void showBuiltin(BuiltinList list);
};
