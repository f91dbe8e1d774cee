/*
 * Lets the user choose one person from a given list of table positions and reports the choice in
 * two ways: chosenPosition and the query text of the navigation. The constructor first sets the
 * query to CancelMarker, and only showPersonOfLine replaces it, so closing the window in another
 * way leaves the marker standing. Clicks and arrow keys merely enable "&OK"; the button and a
 * double click both end in showPersonOfLine. The print commands work on the window's own list of
 * positions.
 */
#include "almanor/searchwindows/samedaywindow.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

#include "almanor/database/progress.h"
#include "almanor/printing/outputcommands.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/navigation.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/search/searchengine.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// 5205 x 3465 twips outside; the client area below the caption bar.
constexpr int kWidth = 347;
constexpr int kHeight = 210;

} // namespace

SameDayWindow::SameDayWindow(const PersonTable& table, Navigation& navigation, Progress& progress, Printouts& printouts,
                             const QList<int>& positions, QWidget* parent)
    : QDialog(parent)
    , m_table(table)
    , m_navigation(navigation)
    , m_printouts(printouts)
    , m_positions(positions)
    , m_progress(progress)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Výsledek hledání v databázi"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    m_model = new PersonLinesModel(this);
    m_model->fill(table, positions, PersonLinesModel::Order::Table);
    m_list = named(new QListView(this), QStringLiteral("List1"));
    // setModel also creates the selection model, so it has to come before the currentChanged
    // connection below; a model set later would bring a new selection model without that
    // connection.
    m_list->setModel(m_model);
    m_list->setGeometry(8, 8, kWidth - 16, kHeight - 58);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAccessibleName(QStringLiteral("Výsledek hledání"));
    setBaseColor(m_list, Qt::white);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { pickLine(i.row()); });
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& i) { showPersonOfLine(i.row()); });

    m_ok = named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("ComOk"));
    m_ok->setGeometry(8, kHeight - 42, 110, 32);
    // Stays disabled until pickLine meets a line with a person, so the window cannot be confirmed
    // before a line is picked.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &SameDayWindow::showPickedPerson);

    // The window's cancel button: Esc (QDialog's reject) does what it does.
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    back->setGeometry(kWidth - 8 - 110, kHeight - 42, 110, 32);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {m_ok, back})
        b->setAutoDefault(false);
    // A line reached with the arrows is picked as a clicked one; Enter
    // presses "&OK" (or the focused button), Esc "&Zpět".
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { pickLine(i.row()); });
    installWindowKeys(this, {.defaultButton = m_ok, .closeButton = back});

    // The window has no room for more buttons: the print commands are the
    // list's context menu (and Ctrl+P).
    m_output = new OutputCommands(this, {.csv = true});
    m_output->addContextMenu(m_list);
    // Decided once, as the positions do not change while the window lives.
    m_output->setAvailable(!positions.isEmpty());
    connect(m_output, &OutputCommands::printRequested, this,
            [this] { m_printouts.print(m_printouts.list(sameDayList(m_table, m_positions), windowTitle())); });
    connect(m_output, &OutputCommands::pdfRequested, this,
            [this] { m_printouts.savePdf(m_printouts.list(sameDayList(m_table, m_positions), windowTitle())); });
    connect(m_output, &OutputCommands::csvRequested, this, [this] { m_printouts.saveCsv(m_positions, windowTitle()); });

    // Closed without a choice unless a line is chosen.
    m_navigation.setQuery(CancelMarker);
}

// The progress display and the busy pointer of the search end here, when the window appears,
// rather than in the constructor, so they last until the result can be seen.
void SameDayWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_progress.finish();
    restoreNormalPointer();
}

void SameDayWindow::pickLine(int row)
{
    // Position 0 stands for no person. The button is only ever enabled here, never disabled again,
    // so showPersonOfLine checks the position once more.
    if (m_model->positionAt(row) != 0)
        m_ok->setEnabled(true);
}

void SameDayWindow::showPickedPerson()
{
    // Takes the list's current line, which both a click and the arrow keys move.
    showPersonOfLine(m_list->currentIndex().row());
}

void SameDayWindow::showPersonOfLine(int row)
{
    const int position = m_model->positionAt(row);
    if (position == 0)
        return;
    // The position and the query are set before accept, because accept closes the window and a
    // caller waiting for that reads them next. The query gets the text of the line as the list
    // shows it, in place of CancelMarker.
    m_chosen = position;
    m_navigation.setQuery(m_model->lineAt(row));
    accept();
}
