/*
 * Lists the steps of the active database's history and undoes back to the chosen one. fill()
 * copies the steps from History into m_steps and adds one row for each in the same order, so a row
 * number is also an index into m_steps. A change of row goes through choose(), which sets the undo
 * button. The button runs undoToChosen(), which hands the step's id to History and fills the list
 * again after a success.
 */
#include "almanor/historywindows/changeswindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanor/database/databasesession.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    // Rounds to the nearest kilobyte by adding half of one before the division: 1535 bytes give 1
    // kB, 1536 give 2 kB.
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 kB").arg((bytes + 512) / 1024);
    // One decimal with the Czech comma: 1572864 bytes give "1,5 MB". QString::number writes a
    // point whatever the locale, hence the replacement.
    return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / (1024 * 1024), 'f', 1).replace(u'.', u','));
}

QString lineOf(const History::StepInfo& s)
{
    QString line = QDateTime::fromMSecsSinceEpoch(s.head.time).toString(QStringLiteral("d.M.yyyy H:mm"))
        + QStringLiteral("  ") + s.head.summary + QStringLiteral("  [")
        + czechCount(s.head.persons, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
    if (s.head.bytes > 0)
        line += QStringLiteral(", ") + sizeText(s.head.bytes);
    line += u']';
    // undone is asked first, so a step both undone and unsaved gets only the first mark.
    if (s.undone)
        line += QStringLiteral("  (vráceno zpět)");
    else if (!s.saved)
        line += QStringLiteral("  (zatím neuloženo)");
    return line;
}

} // namespace

ChangesWindow::ChangesWindow(const HistoryServices& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("FormHistorieZmen"));
    setWindowTitle(QStringLiteral("Historie změn"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Panel);

    m_note = named(new QLabel(this), QStringLiteral("Label1"));
    m_note->setWordWrap(true);
    m_list = named(new QListWidget(this), QStringLiteral("ListZmeny"));
    m_list->setAccessibleName(QStringLiteral("Změny databáze"));
    setBaseColor(m_list, Qt::white);
    m_undo = named(new QPushButton(QStringLiteral("Vrátit zpět &až sem"), this), QStringLiteral("ComVratit"));
    m_undo->setToolTip(QStringLiteral("Vrátit zpět vybranou změnu a všechny pozdější"));
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    // Push buttons in a QDialog start as auto-default, and Enter could press whichever has the
    // focus. That is turned off, and installWindowKeys is told the default button instead.
    for (QPushButton* b : {m_undo, back})
        b->setAutoDefault(false);
    connect(m_undo, &QPushButton::clicked, this, &ChangesWindow::undoToChosen);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &ChangesWindow::choose);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_undo);
    buttons->addStretch(1);
    buttons->addWidget(back);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_note);
    column->addWidget(m_list, 1);
    column->addLayout(buttons);
    resize(780, 440);
    installWindowKeys(this, {.defaultButton = m_undo, .closeButton = back});
    fill();
}

void ChangesWindow::fill()
{
    QString note = QStringLiteral("Změny databáze %1, nejnovější nahoře. „Vrátit zpět až sem“ vrátí vybranou změnu "
                                  "i všechny pozdější.")
                       .arg(QFileInfo(m_services.session.activeFilePath()).fileName());
    if (m_services.history.changedOutside())
        note += QStringLiteral("\nDatabáze byla mezitím změněna jiným programem (například starší verzí nebo ručně), "
                               "který historii nevede: změny zapsané před tím nejde vrátit zpět.");
    m_note->setText(note);
    m_steps = m_services.history.steps();
    m_list->clear();
    for (const History::StepInfo& s : std::as_const(m_steps))
        m_list->addItem(lineOf(s));
    // The notice takes row 0 while m_steps is empty. It has no flags, so it can't be selected, and
    // the range checks refuse it too, since 0 is not below a size of 0.
    if (m_steps.isEmpty()) {
        m_list->addItem(QStringLiteral("Historie neobsahuje žádnou změnu."));
        m_list->item(0)->setFlags(Qt::NoItemFlags);
    }
    // The first step that can be undone.
    int first = -1;
    for (qsizetype k = 0; k < m_steps.size() && first < 0; ++k)
        if (!m_steps[k].undone)
            first = static_cast<int>(k);
    // With two undone steps above one that is not, first is 2; with nothing left to undo it stays
    // -1, which means no current row. The button is set here as well, because the list sends no
    // signal when its current row stays the same.
    m_list->setCurrentRow(first);
    m_undo->setEnabled(first >= 0);
}

void ChangesWindow::choose(int row)
{
    m_undo->setEnabled(row >= 0 && row < m_steps.size() && !m_steps[row].undone);
}

History::Outcome ChangesWindow::undoToChosen()
{
    const int row = m_list->currentRow();
    // Repeats the test of choose(), since this method is public and can be called without the
    // button.
    if (row < 0 || row >= m_steps.size() || m_steps[row].undone)
        return {};
    BusyPointer busy;
    const History::Outcome o = m_services.history.undoTo(m_steps[row].head.id);
    busy.end();
    // Only a successful undo replaces m_last, so a later failed try keeps the outcome the main
    // window still has to show.
    if (o.done) {
        m_last = o;
        fill();
    }
    return o;
}
