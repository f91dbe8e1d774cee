#pragma once
// The commands of a window that shows a list: "&Tisk..." (Ctrl+P),
// "Uložit jako &PDF..." and, for a list of persons, "Uložit seznam jako
// CSV...". Each is one action, shown as a button where the window places it
// and in the context menu of the window's lists; all are enabled exactly
// while the window shows something to print. The window says what is
// printed when an action is triggered.
#include <QObject>

class QAction;
class QPushButton;
class QWidget;

class OutputCommands : public QObject {
    Q_OBJECT
public:
    enum class Command { Print, SavePdf, SaveCsv };

    struct Options {
        bool csv = false;     // a list of persons: SaveCsv too
        bool shortcut = true; // Ctrl+P prints, anywhere in the window
    };
    // The actions of a window, or of a part of one.
    OutputCommands(QWidget* window, Options options);

    QAction* action(Command command) const;
    // A button of the command (named ComTisk, ComPdf, ComCsv), a child of
    // parent; the window places it.
    QPushButton* makeButton(Command command, QWidget* parent);
    // Buttons of every command ("CSV", "PDF", "Tisk" from the left), in a
    // row of the given top whose right end is right, placed in parent.
    void placeButtonRow(QWidget* parent, int right, int top);
    // The commands as the context menu of a list.
    void addContextMenu(QWidget* list);
    // Enabled while there is something to print.
    void setAvailable(bool available);
    bool available() const { return m_available; }

Q_SIGNALS:
    void printRequested();
    void pdfRequested();
    void csvRequested();

private:
    QAction* m_print = nullptr;
    QAction* m_pdf = nullptr;
    QAction* m_csv = nullptr;
    bool m_available = true;
};
