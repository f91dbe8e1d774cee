#pragma once
// The side list of the record editor: its title (Label1(6)) over the list
// (List1), shown and hidden together. While a name is typed it lists the
// persons of that name ("Seznam dupicitnítch jmen"); to make a link, every
// name of the table ("Celá databáze jmen"), the one double-clicked becoming
// the link's target.
#include <QStringList>
#include <QWidget>

class NameListModel;
class PersonTable;
class QLabel;
class QListView;

class EditorSideList : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Duplicates, Links };

    EditorSideList(const PersonTable& table, QWidget* parent);

    Mode mode() const { return m_mode; }
    NameListModel& model() const { return *m_model; }
    QListView* view() const { return m_list; }
    QLabel* title() const { return m_title; }

    // The persons of the name typed: the list shows when there is any,
    // else it hides.
    void showDuplicates(const QStringList& lines);
    // Every name of the table, the first one current (NactiList).
    void fillWithAllNames();
    // Every name of the table to choose a link's target from.
    void showLinkTargets();
    // Shown over the window's other controls.
    void showOnTop();

Q_SIGNALS:
    // A line was double-clicked.
    void entryActivated(int row);

private:
    const PersonTable& m_table;
    Mode m_mode = Mode::Duplicates;
    QLabel* m_title = nullptr;   // Label1(6)
    QListView* m_list = nullptr; // List1
    NameListModel* m_model = nullptr;
};
