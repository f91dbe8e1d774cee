#pragma once
// The three windows of office holders: rulers and statesmen of the Czech
// lands (Form17), leaders of world organisations and states (Form9) and
// popes (Form19). Entries are added and changed with the office entry dialog.
#include "almanor/lists/listwindow.h"

class OfficeListWindow : public ListWindow<OfficeRecord> {
    Q_OBJECT
protected:
    struct Tab {
        QString caption;
        int listKind = 0;
        bool editable = false;
        bool sectioned = false; // presidents, prime ministers
        BuiltinList builtin{};  // its lines come before the first entry
        QString helpText;
    };

    OfficeListWindow(const ListContext& context, int lastPosition, const QString& fileName, QWidget* parent);
    // Loads the list file and shows the first tab; the most derived
    // constructor calls it once the tabs are set.
    void open(const QString& formName, const QString& caption, ListImage image, QSize listSize);

    int tabCount() const override { return static_cast<int>(m_tabs.size()); }
    void fillTab(int tab) override;
    void tabChosen(int index) override;
    void applySelectionRule() override;
    void newEntry() override;
    void changeEntry() override;
    QString deleteQuestion(const OfficeRecord& r) const override;

    QList<Tab> m_tabs;
};

class RulersWindow final : public OfficeListWindow {
    Q_OBJECT
public:
    explicit RulersWindow(const ListContext& context, QWidget* parent = nullptr);

    // Fill procedures of the four tabs.
    static FilledList rulersList();                                           // Panovnici
    static FilledList queensList();                                           // Kralovny
    static FilledList presidentsList(const QList<OfficeRecord>& records);     // Presidenti
    static FilledList primeMinistersList(const QList<OfficeRecord>& records); // Vlada

protected:
    FilledList content(int tab, const QList<OfficeRecord>& records) const override;
    QString deleteQuestion(const OfficeRecord& r) const override;
};

class LeadersWindow final : public OfficeListWindow {
    Q_OBJECT
public:
    explicit LeadersWindow(const ListContext& context, QWidget* parent = nullptr);

    static FilledList unList(const QList<OfficeRecord>& records);   // Osn
    static FilledList natoList(const QList<OfficeRecord>& records); // Nato
    static FilledList ussrList();                                   // SSSR
    static FilledList usaList(const QList<OfficeRecord>& records);  // USA

protected:
    FilledList content(int tab, const QList<OfficeRecord>& records) const override;
};

class PopesWindow final : public OfficeListWindow {
    Q_OBJECT
public:
    explicit PopesWindow(const ListContext& context, QWidget* parent = nullptr);

    static FilledList popesList(const QList<OfficeRecord>& records); // Papezove

protected:
    FilledList content(int tab, const QList<OfficeRecord>& records) const override;
};
