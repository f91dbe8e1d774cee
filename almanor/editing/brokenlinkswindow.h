#pragma once
// The window "Porušené odkazy" (FormOdkazy): every link of the active
// database that leads to nobody, and apart those whose target finds more
// than one person, each with the person whose text holds it, its visible
// text and its target. A double click (or Enter) shows that person and
// closes the window; "&Opravit..." shows the person and opens the editor on
// it, and the lists are read anew when the editor closes.
#include <QDialog>
#include <functional>

#include "almanor/editing/editorservices.h"

class LinkListModel;
class QLabel;
class QPushButton;
class QTreeView;

class BrokenLinksWindow : public QDialog {
    Q_OBJECT
public:
    // editShownPerson opens the record editor on the person shown.
    BrokenLinksWindow(const EditorServices& services, std::function<void()> editShownPerson, QWidget* parent = nullptr);

    LinkListModel& brokenLinks() const { return *m_broken; }
    LinkListModel& ambiguousLinks() const { return *m_ambiguous; }

    // Both lists read from the index of the links.
    void readLinks();
    // A line of either list: its person shown, the window closed.
    void showPersonOf(const LinkListModel& list, int row);
    // "&Opravit...": the person of the selected line in the editor.
    void repairSelected();

private:
    QTreeView* addList(LinkListModel* model, const QString& name, const QString& accessibleName);
    // The list whose line is selected last, and that line.
    void selectLine(QTreeView* view, int row);
    void updateCaptions();

    EditorServices m_services;
    std::function<void()> m_editShownPerson;
    LinkListModel* m_broken = nullptr;
    LinkListModel* m_ambiguous = nullptr;
    QLabel* m_brokenCaption = nullptr;    // Label1
    QLabel* m_ambiguousCaption = nullptr; // Label2
    QTreeView* m_brokenView = nullptr;    // ListPorusene
    QTreeView* m_ambiguousView = nullptr; // ListNejasne
    QTreeView* m_selectedView = nullptr;
    QPushButton* m_repair = nullptr;
};
