#pragma once
// What the four reference list windows share: the list with its tab strip
// and buttons, the map from list lines to records, the help button, the
// background of the scheme, the print of the list shown ("&Tisk...",
// "Uložit jako &PDF..."), and the flows that store and delete an entry.
#include <QDialog>
#include <QListWidget>
#include <functional>

#include "almanor/lists/listcontent.h"
#include "almanor/lists/listcontext.h"
#include "almanor/lists/listimages.h"
#include "almanor/lists/recordtable.h"
#include "common/dialogs.h"
#include "common/textutil.h"

class OutputCommands;
class QLabel;
class QPushButton;
class QTabBar;

class ReferenceListWindowBase : public QDialog {
    Q_OBJECT
public:
    // Shows a modal child window (entry dialog, help). Tests replace it to
    // fill in and close the child without a nested event loop.
    using ModalRunner = std::function<void(QDialog&)>;
    void setModalRunner(ModalRunner runner) { m_runModal = std::move(runner); }

    ReferenceListState& listState() { return m_list; }
    const QString& helpText() const { return m_helpText; }
    const PositionMap& positionMap() const { return m_map; }
    int currentTab() const;
    // Same as a click on a tab of TabStrip1.
    void chooseTab(int index);
    // The list shown as it is printed: the window's caption with the tab's,
    // the lines as they stand.
    QString printTitle() const;
    const QStringList& shownLines() const { return m_shownLines; }
    OutputCommands& output() const { return *m_output; }

    QListWidget* lineList = nullptr;     // List1
    QTabBar* tabStrip = nullptr;         // TabStrip1; none in the popes window
    QPushButton* newButton = nullptr;    // ComNovy
    QPushButton* changeButton = nullptr; // ComEdit
    QPushButton* deleteButton = nullptr; // ComDel
    QPushButton* helpButton = nullptr;   // ComHelp
    QPushButton* backButton = nullptr;   // ComZpet
    QLabel* decoration = nullptr;        // Image1

protected:
    ReferenceListWindowBase(const ListContext& context, int lastPosition, QWidget* parent);

    void buildWindow(const QString& formName, const QString& caption, const QStringList& tabCaptions, ListImage image,
                     QSize listSize);

    void clearList();
    // Adds lines below the present ones, noting their records in the map.
    void appendLines(const FilledList& lines);
    void selectLastLine();
    void showList(const FilledList& list);

    void enableButtons(bool enabled);       // Tlacitka
    void enableChangeButtons(bool enabled); // TlacitkaEdit
    // Record shown by the selected line; 0 for a built-in line.
    int selectedRecord() const;

    void runModal(QDialog& dialog);
    void inform(const QString& text, MsgIcon icon);
    static QString listFullMessage();

    virtual void tabChosen(int index) = 0;
    virtual void applySelectionRule() = 0;
    virtual void newEntry() = 0;
    virtual void changeEntry() = 0;
    virtual void deleteEntry() = 0;

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ListContext m_context;
    ReferenceListState m_list;
    PositionMap m_map;
    QString m_helpText;

private:
    void showHelp();
    QString m_caption;
    QStringList m_tabCaptions;
    QStringList m_shownLines;
    OutputCommands* m_output = nullptr;
    void restorePointer();
    ModalRunner m_runModal;
};

// The store and delete flows over one list file.
template <typename Record> class ListWindow : public ReferenceListWindowBase {
protected:
    ListWindow(const ListContext& context, int lastPosition, const QString& fileName, QWidget* parent)
        : ReferenceListWindowBase(context, lastPosition, parent)
        , m_table(context.dataFolder, fileName)
    {
    }

    virtual int tabCount() const = 0;
    // The lines of a tab for the given records.
    virtual FilledList content(int tab, const QList<Record>& records) const = 0;
    // Refills the tab shown from the table (the file is not read again).
    virtual void fillTab(int tab) = 0;
    virtual QString deleteQuestion(const Record& r) const = 0;

    void load() // Nacti
    {
        const ListFileResult r = m_table.load();
        if (!r)
            inform(r.message, MsgIcon::Critical);
    }

    // A list file that could not be read must not be overwritten.
    bool refuseUnreadable()
    {
        if (m_table.readable())
            return false;
        inform(listfile::refusedBecauseUnreadable(m_table.datPath()), MsgIcon::Exclamation);
        return true;
    }

    // Stores rec as record recordNumber (count + 1 appends) and rewrites the
    // file, unless some list would then outgrow the window's position map.
    bool store(int recordNumber, const Record& rec) // Uloz
    {
        QList<Record> next = m_table.records();
        const Record stored = Record::decode(rec.encode());
        if (recordNumber == m_table.count() + 1)
            next.append(stored);
        else
            next[recordNumber - 1] = stored;
        for (int tab = 0; tab < tabCount(); ++tab) {
            const int after = content(tab, next).size();
            if (after > m_map.capacity() && after > content(tab, m_table.records()).size()) {
                inform(listFullMessage(), MsgIcon::Exclamation);
                return false;
            }
        }
        const ListFileResult r = m_table.store(recordNumber, rec);
        if (!r)
            inform(r.message, MsgIcon::Critical);
        fillTab(currentTab());
        applySelectionRule();
        return r.ok;
    }

    void deleteEntry() override
    {
        const int k = selectedRecord();
        if (k <= 0)
            return;
        const MsgAnswer a = m_context.dialogs.message(deleteQuestion(m_table.record(k)), MsgButtons::YesNo,
                                                      MsgIcon::Exclamation, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return;
        const ListFileResult r = m_table.remove(k);
        if (!r)
            inform(r.message, MsgIcon::Critical);
        load();
        fillTab(currentTab());
        applySelectionRule();
    }

    RecordTable<Record> m_table;
};
