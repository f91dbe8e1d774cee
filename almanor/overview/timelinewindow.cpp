/*
 * Connects the navigation's result list with the timeline view. The constructor computes the
 * layout once and hands the view a pointer to it, so later searches do not change the bars. A
 * click on a bar comes back through clickBar, which updates the picks held by the view, then the
 * text below the axis, and finally moves the navigation. The view is the one place where the picks
 * are stored, and showInfo reads them from there.
 */
#include "almanor/overview/timelinewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanor/database/persontable.h"
#include "almanor/overview/timelineview.h"
#include "almanor/search/navigation.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QString missingText(int drawn, int missing)
{
    QString text = QStringLiteral("Osob na časové ose: %1").arg(drawn);
    if (missing > 0)
        text += QStringLiteral("   (bez dat, která lze zakreslit: %1)").arg(missing);
    return text;
}

const QString kHint = QStringLiteral("Klepnutím na pruh zobrazíte osobu v hlavním okně; po klepnutí na dva pruhy "
                                     "se dozvíte, zda se ty dvě osoby mohly setkat. Šrafované pruhy mají datum "
                                     "uvedené jen rokem, žijící osoby sahají k dnešku (červená čára). Ctrl a "
                                     "kolečko myši osu přibližuje a oddaluje.");

} // namespace

// The 0 put in front of the results moves the first result to index 1; the count passed beside the
// list does not include it. The navigation is kept by reference and must outlive the window.
TimelineWindow::TimelineWindow(const PersonTable& table, Navigation& navigation, QWidget* parent,
                               const CzechDate& today)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_navigation(navigation)
    , m_layout(layoutTimeline(table, QList<int>{0} + navigation.results(), navigation.resultCount(), today))
{
    setObjectName(QStringLiteral("FormCasovaOsa"));
    setWindowTitle(QStringLiteral("Časová osa"));
    setFont(arialFont(12));

    m_count =
        named(new QLabel(missingText(static_cast<int>(m_layout.bars.size()), static_cast<int>(m_layout.missing.size())),
                         this),
              QStringLiteral("Label1"));
    m_view = new TimelineView(this);
    // Collected in the order of the bars, not of the results, because the view looks the value up
    // by row and persons without usable dates have no row.
    QList<QString> sexes;
    sexes.reserve(m_layout.bars.size());
    for (const TimelineBar& bar : std::as_const(m_layout.bars))
        sexes.append(table.at(bar.position).Sex);
    m_view->setTimeline(&m_layout, sexes, yearPosition(today.dayNumber()));

    m_info = named(new QLabel(this), QStringLiteral("Label2"));
    m_info->setWordWrap(true);
    m_info->setMinimumHeight(40);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_zoomIn = named(new QPushButton(QStringLiteral("&Přiblížit"), this), QStringLiteral("ComPriblizit"));
    m_zoomOut = named(new QPushButton(QStringLiteral("&Oddálit"), this), QStringLiteral("ComOddalit"));
    m_whole = named(new QPushButton(QStringLiteral("&Celá osa"), this), QStringLiteral("ComCelaOsa"));
    m_close = named(new QPushButton(QStringLiteral("&Zavřít"), this), QStringLiteral("ComZavrit"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // that does not have the focus.
    for (QPushButton* b : {m_zoomIn, m_zoomOut, m_whole, m_close})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_zoomIn);
    buttons->addWidget(m_zoomOut);
    buttons->addWidget(m_whole);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_count);
    // The stretch of 1 gives all spare height to the axis when the window grows.
    column->addWidget(m_view, 1);
    column->addWidget(m_info);
    column->addLayout(buttons);

    connect(m_view, &TimelineView::barClicked, this, &TimelineWindow::clickBar);
    connect(m_zoomIn, &QPushButton::clicked, m_view, &TimelineView::zoomIn);
    connect(m_zoomOut, &QPushButton::clicked, m_view, &TimelineView::zoomOut);
    connect(m_whole, &QPushButton::clicked, m_view, &TimelineView::fitWidth);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses the focused button, Esc "&Zavřít".
    installWindowKeys(this, {.closeButton = m_close});

    WindowColours::setRole(this, ColourRole::Background);
    for (QLabel* label : {m_count, m_info})
        WindowColours::setRole(label, ColourRole::Caption);
    showInfo();
    resize(960, 640);
    // The bar of the person shown in the main window comes into view.
    m_firstRow = m_layout.rowOfEntry(navigation.position());
}

void TimelineWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showRow works from the viewport's size, which is not settled in the constructor, so the row
    // waits in m_firstRow until the window shows. Setting it to -1 makes this happen once; hiding
    // and showing the same window again keeps the user's scroll position.
    if (m_firstRow >= 0) {
        m_view->showRow(m_firstRow);
        m_firstRow = -1;
    }
}

void TimelineWindow::clickBar(int row)
{
    // The method is public, so a row may come from elsewhere than the view and is checked before
    // it is used as an index.
    if (row < 0 || row >= m_layout.bars.size())
        return;
    // The picks have to be stored first, since showInfo takes them from the view.
    m_view->setPicked(pickBar(m_view->picked(), row));
    showInfo();
    // The navigation moves to that person, so the result set stays for the
    // buttons and for the next opening of the timeline.
    const TimelineBar& bar = m_layout.bars[row];
    // The result list may have changed since the bars were laid out. For a bar with entry 3 and
    // position 120, the navigation goes to entry 3 only while that entry still is position 120;
    // otherwise it shows person 120 directly.
    if (m_navigation.resultAt(bar.entry) == bar.position)
        m_navigation.goTo(QString::number(bar.entry));
    else
        m_navigation.showPerson(bar.position);
}

QString TimelineWindow::infoText() const
{
    return m_info->text();
}

// Chooses among the texts by state: no bars at all, no pick, one pick, or two picks to compare.
// The empty layout comes first because the hint about clicking bars would make no sense there.
void TimelineWindow::showInfo()
{
    const QList<int>& picked = m_view->picked();
    if (m_layout.isEmpty()) {
        m_info->setText(QStringLiteral("Žádná z nalezených osob nemá datum narození, podle kterého by šel její život "
                                       "zakreslit."));
        return;
    }
    if (picked.size() < 2) {
        m_info->setText(picked.isEmpty() ? kHint
                                         : QStringLiteral("%1. Klepněte na další pruh a dozvíte se, zda se ty dvě "
                                                          "osoby mohly setkat.")
                                               .arg(barTip(m_layout.bars[picked[0]])));
        return;
    }
    const TimelineBar& a = m_layout.bars[picked[0]];
    const TimelineBar& b = m_layout.bars[picked[1]];
    m_info->setText(meetingText(a.name, a.span, b.name, b.span));
}
