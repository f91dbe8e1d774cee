/*
 * Shows the persons with a jubilee in one year as a grid of lists, and prints or saves the same
 * lists. The year buttons only change jubileeYear and then call computeJubilees, which refills the
 * models and keeps the found table positions in m_found. Printing, PDF and CSV read m_found and
 * jubileeYear, so the two must belong together. A click on a line goes through its model back to a
 * table position, and the person's data appear in the caption and the line above the lists.
 */
#include "almanor/searchwindows/jubileeswindow.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include "almanor/database/persontable.h"
#include "almanor/printing/outputcommands.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/search/searchengine.h"
#include "common/svgpixmap.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function and cannot be
// used inside a namespace.
static void initSearchResources()
{
    Q_INIT_RESOURCE(search);
}

namespace {

// 11910 x 9525 twips outside; the client area below the caption bar.
constexpr int kWidth = 794;
constexpr int kHeight = 610;
constexpr int kMargin = 14;
constexpr int kColumns = 4;
constexpr int kListWidth = 182;
constexpr int kListHeight = 200;
// Shares the width left over among the three gaps: (794 - 28 - 728) / 3 = 12, the remainder of 2
// pixels staying at the right. A wider list or margin must keep this from going negative.
constexpr int kGap = (kWidth - 2 * kMargin - kColumns * kListWidth) / (kColumns - 1);
// The second row of lists ends at 72 + 232 + 22 + 200 = 526, so the buttons start 22 pixels below
// it. Moving or enlarging the lists means moving this too.
constexpr int kButtonTop = 548;
constexpr int kOutputTop = 38; // the row of the print commands
constexpr int kListsTop = 72;
const QString kCaption = QStringLiteral("Životní jubilea a výročí");

// A picture of the resources drawn crisp at the screen's pixel ratio.
QIcon svgIcon(const QString& name, QSize size)
{
    // The static initialiser registers the resources once, at the first icon drawn; the comma
    // expression only supplies a value to store.
    static const bool loaded = (initSearchResources(), true);
    Q_UNUSED(loaded);
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QIcon(svgPixmap(QStringLiteral(":/search/%1.svg").arg(name), size, dpr));
}

} // namespace

JubileesWindow::JubileesWindow(const PersonTable& table, JubileeIndex& jubilees, const SearchEngine& engine,
                               Printouts& printouts, QWidget* parent)
    : QDialog(parent)
    , m_table(table)
    , m_jubilees(jubilees)
    , m_engine(engine)
    , m_printouts(printouts)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The children are placed by fixed coordinates without a layout, so the window must not change
    // size.
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(12));

    m_info = named(new QLabel(this), QStringLiteral("Label1"));
    m_info->setGeometry(kMargin, 8, kWidth - 2 * kMargin, 24);
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setFont(arialFont(15, true));
    m_info->setAutoFillBackground(true);

    // k counts from 1 for the object names and for showPersonOfLine, i from 0 for the arrays. List
    // 6, for example, falls in column 1 of row 1, at x = 14 + 194 = 208 and y = 72 + 232 = 304.
    for (int k = 1; k <= JubileeIndex::kLists; ++k) {
        const int column = (k - 1) % kColumns;
        const int row = (k - 1) / kColumns;
        const int x = kMargin + column * (kListWidth + kGap);
        const int y = kListsTop + row * (kListHeight + 32);
        const size_t i = static_cast<size_t>(k - 1);
        m_listCaptions[i] = named(new QLabel(QStringLiteral("%1 - let").arg(JubileeIndex::yearsOf(k - 1)), this),
                                  indexedName("Label2", k));
        m_listCaptions[i]->setGeometry(x, y, kListWidth, 20);
        m_listCaptions[i]->setFont(arialFont(13, true));
        m_models[i] = new PersonLinesModel(this);
        m_lists[i] = named(new QListView(this), indexedName("List1", k));
        m_lists[i]->setModel(m_models[i]);
        m_lists[i]->setGeometry(x, y + 22, kListWidth, kListHeight);
        m_lists[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_lists[i]->setUniformItemSizes(true);
        m_lists[i]->setAccessibleName(m_listCaptions[i]->text());
        setBaseColor(m_lists[i], Qt::white);
        // A double click also sends a clicked signal first, so the slot runs twice; it only sets
        // two texts, and the second run gives the same result.
        connect(m_lists[i], &QListView::clicked, this,
                [this, k](const QModelIndex& index) { showPersonOfLine(k, index.row()); });
        // Enter on a line tells about its person as a click does.
        connect(m_lists[i], &QListView::doubleClicked, this,
                [this, k](const QModelIndex& index) { showPersonOfLine(k, index.row()); });
        enterLikeDoubleClick(m_lists[i]);
    }

    auto* minus = named(new QToolButton(this), QStringLiteral("ComMinus"));
    minus->setToolTip(QStringLiteral("Mínus jeden rok"));
    minus->setAccessibleName(minus->toolTip());
    minus->setIcon(svgIcon(QStringLiteral("year_minus"), QSize(28, 28)));
    minus->setIconSize(QSize(28, 28));
    minus->setGeometry(kMargin, kButtonTop, 40, 40);
    connect(minus, &QToolButton::clicked, this, &JubileesWindow::previousYear);

    m_year = named(new QLabel(this), QStringLiteral("Label3"));
    m_year->setGeometry(kMargin + 48, kButtonTop, 120, 40);
    m_year->setAlignment(Qt::AlignCenter);
    m_year->setFont(arialFont(21, true)); // Arial 15.75 bold
    m_year->setFrameShape(QFrame::Box);
    applyBackground(m_year, Qt::white);
    applyTextColor(m_year, Qt::blue);

    auto* plus = named(new QToolButton(this), QStringLiteral("ComPlus"));
    plus->setToolTip(QStringLiteral("Plus jeden rok"));
    plus->setAccessibleName(plus->toolTip());
    plus->setIcon(svgIcon(QStringLiteral("year_plus"), QSize(28, 28)));
    plus->setIconSize(QSize(28, 28));
    plus->setGeometry(kMargin + 176, kButtonTop, 40, 40);
    connect(plus, &QToolButton::clicked, this, &JubileesWindow::nextYear);

    m_todayButton = named(new QPushButton(QStringLiteral("Dne&s"), this), QStringLiteral("ComDnes"));
    m_todayButton->setToolTip(QStringLiteral("Nastavit dnešní datum"));
    m_todayButton->setGeometry(kMargin + 232, kButtonTop + 4, 110, 32);
    // The window opens at this year, where the button has nothing to do; computeJubilees decides
    // again for each year shown.
    m_todayButton->setEnabled(false);
    connect(m_todayButton, &QPushButton::clicked, this, &JubileesWindow::showThisYear);

    auto* close = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZavrit"));
    close->setToolTip(QStringLiteral("Zpět na hlavní panel"));
    close->setGeometry(kWidth - kMargin - 130, kButtonTop + 4, 130, 32);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The print commands in a row above the lists, at the right; the lists'
    // context menus hold them too.
    m_output = new OutputCommands(this, {.csv = true});
    m_output->placeButtonRow(this, kWidth - kMargin, kOutputTop);
    for (QListView* list : m_lists)
        m_output->addContextMenu(list);
    connect(m_output, &OutputCommands::printRequested, this, &JubileesWindow::print);
    connect(m_output, &OutputCommands::pdfRequested, this, &JubileesWindow::savePdf);
    connect(m_output, &OutputCommands::csvRequested, this, &JubileesWindow::saveCsv);

    // Finds only the push buttons that exist by now, so it has to stay after all of them are made.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Enter presses the focused button, Esc closes the window as "&Zpět" does.
    installWindowKeys(this, {.closeButton = close});

    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(m_info, ColourRole::Panel);
    for (QLabel* caption : m_listCaptions)
        WindowColours::setRole(caption, ColourRole::Caption);
    // Comes last because computeJubilees uses the labels, lists, models, m_output and the today
    // button, which must all exist.
    jubileeYear = thisYear();
    computeJubilees();
}

int JubileesWindow::thisYear() const
{
    // The date comes from the engine rather than straight from the system clock, so the window
    // follows the engine's idea of today.
    return m_engine.today().year;
}

// Must follow every change of jubileeYear. The member is public, and a year changed without this
// call would put the new year's title over the old year's lists in print, PDF and CSV.
void JubileesWindow::computeJubilees()
{
    BusyPointer busy;
    // Takes away the person shown by showPersonOfLine, who belonged to the year shown before.
    m_info->clear();
    setWindowTitle(kCaption);
    m_year->setText(QString::number(jubileeYear));
    // Draws the new year at once; an ordinary update would wait for the event loop, which does not
    // run until the computing is done.
    m_year->repaint();
    for (size_t i = 0; i < m_models.size(); ++i) {
        m_lists[i]->setEnabled(false);
        m_models[i]->clear();
    }
    const JubileeIndex::Lists found = m_jubilees.lists(jubileeYear);
    // Keeps the positions found, so that the output commands use the lists on the screen without
    // computing them again.
    m_found = QList<QList<int>>(found.begin(), found.end());
    bool any = false;
    for (size_t i = 0; i < m_models.size(); ++i) {
        m_models[i]->fill(m_table, found[i], PersonLinesModel::Order::Names);
        any = any || !found[i].isEmpty();
    }
    // The print commands are offered when at least one of the lists has a person.
    m_output->setAvailable(any);
    m_todayButton->setEnabled(jubileeYear != thisYear());
    for (QListView* list : m_lists)
        list->setEnabled(true);
}

void JubileesWindow::print()
{
    m_printouts.print(m_printouts.list(jubileesList(m_table, jubileeYear, m_found),
                                       QStringLiteral("Jubilea roku %1").arg(jubileeYear)));
}

void JubileesWindow::savePdf()
{
    m_printouts.savePdf(m_printouts.list(jubileesList(m_table, jubileeYear, m_found),
                                         QStringLiteral("Jubilea roku %1").arg(jubileeYear)));
}

void JubileesWindow::saveCsv()
{
    // The lists are joined into one in their order on the screen, and byNames is applied to each
    // list separately, so persons of different jubilees are not mixed.
    QList<int> all;
    for (const QList<int>& list : m_found)
        all += byNames(m_table, list);
    m_printouts.saveCsv(all, QStringLiteral("Jubilea roku %1").arg(jubileeYear));
}

void JubileesWindow::previousYear()
{
    --jubileeYear;
    computeJubilees();
}

void JubileesWindow::nextYear()
{
    ++jubileeYear;
    computeJubilees();
}

void JubileesWindow::showThisYear()
{
    jubileeYear = thisYear();
    computeJubilees();
}

// k counts from 1 and is checked before it becomes an array index. If the line's position is not
// in the table, the caption and the info line stay as they were.
void JubileesWindow::showPersonOfLine(int k, int row)
{
    if (k < 1 || k > JubileeIndex::kLists)
        return;
    const PersonLinesModel& model = *m_models[static_cast<size_t>(k - 1)];
    const int position = model.positionAt(row);
    if (!m_table.contains(position))
        return;
    const PersonRecord& p = m_table.at(position);
    // The caption keeps this person until another line is chosen or computeJubilees puts the plain
    // title back.
    setWindowTitle(model.lineAt(row) + QString(10, u' ') + trimBlanks(p.BirthDate));
    m_info->setText(QStringLiteral("Obor působení:  ") + trimBlanks(p.Activity));
}
