/*
 * Shows the births and deaths that fall on one day in two lists side by side and lets the user
 * move to another day. Each change of day goes through showDay(), which sets m_shownDate and
 * m_found, fills both models and switches the commands on or off. Printing, PDF and CSV read those
 * two members, so they put out the day on the screen. Choosing a line leaves the person in
 * m_chosen and accepts the dialog; closing ends in done(), which saves the settings.
 */
#include "almanor/searchwindows/anniversarieswindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "almanor/printing/outputcommands.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/navigation.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/search/searchcommands.h"
#include "almanor/search/searchengine.h"
#include "almanor/settings/settings.h"
#include "common/dialogs.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// 11910 x 9525 twips outside; the client area below the caption bar.
constexpr int kWidth = 794;
constexpr int kHeight = 610;
constexpr int kMargin = 16;
constexpr int kListWidth = 372;
constexpr int kOutputTop = 6; // the row of the print commands
constexpr int kListTop = 70;
constexpr int kListHeight = 434;
// The lists end at 70 + 434 = 504 and the check box takes 516 to 540. The buttons do not move with
// them, so higher lists would push the check box into this row.
constexpr int kButtonTop = 560;
constexpr int kButtonHeight = 32;

const QString kCaption = QStringLiteral("Výročí narození a úmrtí ke dni : ");

} // namespace

AnniversariesWindow::AnniversariesWindow(SearchEngine& engine, Navigation& navigation, Settings& settings,
                                         SettingsStore& store, Dialogs& dialogs, Printouts& printouts, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_navigation(navigation)
    , m_settings(settings)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_printouts(printouts)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The children stand at fixed coordinates without a layout and would not follow a change of
    // size.
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(12));

    static const char* const captions[] = {" Výročí narození", " Výročí úmrtí"};
    static const char* const captionNames[] = {"Label1", "Label2"};
    // Index 0 is births and 1 is deaths in captions, lists and models alike; showDay() and
    // showPersonOfLine() rely on it.
    for (int k = 0; k < 2; ++k) {
        // The left column runs from 16 to 388, the right one starts at 794 - 16 - 372 = 406.
        const int x = k == 0 ? kMargin : kWidth - kMargin - kListWidth;
        m_captions[k] = named(new QLabel(QString::fromUtf8(captions[k]), this), QString::fromLatin1(captionNames[k]));
        m_captions[k]->setFont(arialFont(15, true));
        m_captions[k]->setGeometry(x, kListTop - 26, kListWidth, 22);
        m_models[k] = new PersonLinesModel(this);
        m_lists[k] = named(new QListView(this), indexedName("List1", k));
        m_lists[k]->setModel(m_models[k]);
        m_lists[k]->setGeometry(x, kListTop, kListWidth, kListHeight);
        m_lists[k]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The view may take one line's size for all, which holds only while the lines are equally
        // high.
        m_lists[k]->setUniformItemSizes(true);
        m_lists[k]->setAccessibleName(m_captions[k]->text().trimmed());
        setBaseColor(m_lists[k], Qt::white);
        connect(m_lists[k], &QListView::doubleClicked, this,
                [this, k](const QModelIndex& index) { showPersonOfLine(k, index.row()); });
    }

    m_check = named(new QCheckBox(QStringLiteral("&Zobrazit vždy při startu"), this), QStringLiteral("Check1"));
    m_check->setGeometry(kMargin, kListTop + kListHeight + 12, 320, 24);
    // Set before the signal is connected, so showing the stored value does not run the handler. A
    // later click changes the settings in memory only, until done() saves them.
    m_check->setChecked(m_settings.anniversariesAtStart);
    connect(m_check, &QCheckBox::toggled, this, [this](bool on) { m_settings.anniversariesAtStart = on; });

    // The print commands in a row above the lists, at the right; the lists'
    // context menus hold them too.
    m_output = new OutputCommands(this, {.csv = true});
    m_output->placeButtonRow(this, kWidth - kMargin, kOutputTop);
    for (QListView* list : m_lists)
        m_output->addContextMenu(list);
    connect(m_output, &OutputCommands::printRequested, this, &AnniversariesWindow::print);
    connect(m_output, &OutputCommands::pdfRequested, this, &AnniversariesWindow::savePdf);
    connect(m_output, &OutputCommands::csvRequested, this, &AnniversariesWindow::saveCsv);

    m_todayButton = named(new QPushButton(QStringLiteral("&Dnes "), this), QStringLiteral("ComDnes"));
    m_todayButton->setGeometry(kMargin, kButtonTop, 110, kButtonHeight);
    m_todayButton->setEnabled(false);
    connect(m_todayButton, &QPushButton::clicked, this, &AnniversariesWindow::showToday);

    auto* minus = named(new QPushButton(QStringLiteral("&- 1"), this), indexedName("ComLpusMinus", 1));
    minus->setGeometry(kMargin + 120, kButtonTop, 80, kButtonHeight);
    connect(minus, &QPushButton::clicked, this, [this] { stepDay(1); });
    auto* plus = named(new QPushButton(QStringLiteral("&+ 1"), this), indexedName("ComLpusMinus", 0));
    plus->setGeometry(kMargin + 210, kButtonTop, 80, kButtonHeight);
    connect(plus, &QPushButton::clicked, this, [this] { stepDay(0); });

    auto* other = named(new QPushButton(QStringLiteral("&Jiné datum"), this), QStringLiteral("ComDatum"));
    other->setGeometry(kMargin + 300, kButtonTop, 130, kButtonHeight);
    connect(other, &QPushButton::clicked, this, &AnniversariesWindow::askOtherDay);

    // "&Zpět" closes the window, whichever day it shows.
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("Command1"));
    back->setGeometry(kWidth - kMargin - 130, kButtonTop, 130, kButtonHeight);
    back->setEnabled(true);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // Push buttons in a QDialog are auto-default, so Enter in a list would press one of them. The
    // loop reaches only buttons that already exist and must stay after the last one is made.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Enter presses the focused button, and on a line shows its person as
    // a double click does; Esc presses "&Dnes " (the cancel button) while it
    // is enabled and otherwise closes the window as "&Zpět" does.
    installWindowKeys(this, {.cancelButton = m_todayButton, .closeButton = back});
    for (QListView* list : m_lists)
        enterLikeDoubleClick(list);
    // "&Zpět" and the check box "&Zobrazit vždy při startu" share Alt+Z:
    // it presses the button.
    preferAccessKey(back, {m_check});

    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(m_check, ColourRole::Panel);
    for (QLabel* caption : m_captions)
        WindowColours::setRole(caption, ColourRole::Caption);
    // Comes last because showDay() uses the models, the print commands and the button for today,
    // which must all exist by then.
    showDay(today());
    m_todayButton->setEnabled(false);
}

CzechDate AnniversariesWindow::today() const
{
    return m_engine.today();
}

void AnniversariesWindow::showDay(const CzechDate& day)
{
    m_shownDate = day;
    setWindowTitle(kCaption + czechLongDate(day));
    // Emptied before the search, so no line of the former day stands under the new title while it
    // runs.
    for (PersonLinesModel* m : m_models)
        m->clear();
    m_found = findDayAnniversaries(m_engine, m_navigation, dayMonthQuery(day));
    // The rows are in the order of names, so a row is no index into m_found; positionAt() gives
    // its person.
    m_models[0]->fill(m_engine.table(), m_found.births, PersonLinesModel::Order::Names);
    m_models[1]->fill(m_engine.table(), m_found.deaths, PersonLinesModel::Order::Names);
    // This button is also the cancel button, so on another day the first Esc returns to today and
    // disables it, and the second closes the window.
    m_todayButton->setEnabled(!(day == today()));
    m_output->setAvailable(!m_found.births.isEmpty() || !m_found.deaths.isEmpty());
}

void AnniversariesWindow::print()
{
    m_printouts.print(m_printouts.list(anniversariesList(m_engine.table(), m_shownDate, m_found.births, m_found.deaths),
                                       anniversariesTitle(m_shownDate)));
}

void AnniversariesWindow::savePdf()
{
    m_printouts.savePdf(
        m_printouts.list(anniversariesList(m_engine.table(), m_shownDate, m_found.births, m_found.deaths),
                         anniversariesTitle(m_shownDate)));
}

void AnniversariesWindow::saveCsv()
{
    // The two parts are ordered separately and joined, so the births come before the deaths.
    m_printouts.saveCsv(byNames(m_engine.table(), m_found.births) + byNames(m_engine.table(), m_found.deaths),
                        anniversariesTitle(m_shownDate));
}

void AnniversariesWindow::showToday()
{
    showDay(today());
}

void AnniversariesWindow::stepDay(int index)
{
    // Counting in day numbers carries over the ends of months and years: one step on from 31.12.
    // is 1.1. of the next year.
    showDay(CzechDate::fromDayNumber(m_shownDate.dayNumber() + (index == 1 ? -1 : 1)));
}

void AnniversariesWindow::askOtherDay()
{
    const QString answer = m_dialogs.inputLine(CalendarTexts::OtherDatePrompt, CalendarTexts::OtherDateTitle, QString(),
                                               InputLimits::Date);
    const std::optional<CzechDate> day = otherDay(answer, today().year);
    if (!day) {
        m_dialogs.message(CalendarTexts::BadDate, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    showDay(*day);
}

void AnniversariesWindow::showPersonOfLine(int which, int row)
{
    // Position 0 stands for no person; the window then stays open.
    const int position = m_models[which]->positionAt(row);
    if (position == 0)
        return;
    // The query and m_chosen are set before accept(), so they are in place when the dialog ends.
    m_navigation.setQuery(m_models[which]->lineAt(row));
    m_chosen = position;
    accept();
}

void AnniversariesWindow::done(int result)
{
    // Closing in any way stores the check box.
    m_settings.save(m_store, QStringLiteral("Panel"));
    // The base class hides the window and signals the end, so the settings are saved before anyone
    // waiting for the dialog goes on.
    QDialog::done(result);
}
