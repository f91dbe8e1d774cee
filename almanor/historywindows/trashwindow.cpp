/*
 * Lists the persons deleted from the active database, shows the chosen one with its photo, and
 * restores it or empties the trash. fill() reads the trash into m_persons and builds the rows in
 * the same order, so a row is an index into m_persons. A change of row runs choose(), which fills
 * the card. restoreChosen() and emptyTrash() leave the work to History and then call fill()
 * whatever the result, so the window shows what the trash really holds afterwards.
 */
#include "almanor/historywindows/trashwindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanor/database/databasesession.h"
#include "almanor/database/history.h"
#include "almanor/historywindows/personcard.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/settings.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QString when(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("d.M.yyyy H:mm"));
}

QString lineOf(const TrashHead& t)
{
    const QString birth = trimBlanks(t.person.BirthDate);
    // The birth date is added in brackets only if something is left after trimming, so a person
    // without one gets no empty "()".
    return trimBlanks(t.person.Name) + (birth.isEmpty() ? QString() : QStringLiteral(" (") + birth + u')')
        + QStringLiteral(" – vymazáno ") + when(t.deleted);
}

} // namespace

TrashWindow::TrashWindow(const HistoryServices& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("FormKos"));
    setWindowTitle(QStringLiteral("Koš"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Panel);

    m_note = named(new QLabel(this), QStringLiteral("Label1"));
    m_note->setWordWrap(true);
    m_list = named(new QListWidget(this), QStringLiteral("ListKos"));
    m_list->setAccessibleName(QStringLiteral("Osoby v koši"));
    setBaseColor(m_list, Qt::white);
    m_card = new PersonCard(QStringLiteral("Kos"), this);

    m_restore = named(new QPushButton(QStringLiteral("&Obnovit"), this), QStringLiteral("ComObnovit"));
    m_restore->setToolTip(QStringLiteral("Vrátit vybranou osobu do databáze i s fotografií"));
    m_empty = named(new QPushButton(QStringLiteral("Vysypat koš"), this), QStringLiteral("ComVysypat"));
    m_empty->setToolTip(QStringLiteral("Odstranit všechny osoby z koše natrvalo"));
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    for (QPushButton* b : {m_restore, m_empty, back})
        b->setAutoDefault(false);
    connect(m_restore, &QPushButton::clicked, this, &TrashWindow::restoreChosen);
    connect(m_empty, &QPushButton::clicked, this, &TrashWindow::emptyTrash);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &TrashWindow::choose);
    // A double click restores the current row, just as the button does. The row check in
    // restoreChosen() also covers the notice of an empty trash.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { restoreChosen(); });

    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 2);
    body->addWidget(m_card, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addWidget(m_empty);
    buttons->addStretch(1);
    buttons->addWidget(back);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_note);
    column->addLayout(body, 1);
    column->addLayout(buttons);
    resize(860, 480);
    installWindowKeys(this, {.defaultButton = m_restore, .closeButton = back});
    // Called last, because fill() writes to the widgets made above and needs the connection to
    // choose() for the first card.
    fill();
}

void TrashWindow::fill()
{
    const int days = m_services.settings.trashDays;
    // Zero or a negative number of days means no time limit, and the note then says that persons
    // stay until the trash is emptied. The setting is only put into words here.
    const QString kept = days > 0
        ? QStringLiteral("Osoby zůstávají v koši %1 dní od vymazání, pak se odstraní samy.").arg(days)
        : QStringLiteral("Osoby zůstávají v koši, dokud jej nevysypete.");
    m_note->setText(QStringLiteral("V koši jsou osoby vymazané z databáze %1. Vyberte osobu a stiskněte "
                                   "„Obnovit“: vrátí se do databáze na své místo podle abecedy i s fotografií a "
                                   "databáze se uloží. ")
                        .arg(QFileInfo(m_services.session.activeFilePath()).fileName())
                    + kept);
    m_persons = m_services.history.trash();
    m_list->clear();
    for (const TrashHead& t : std::as_const(m_persons))
        m_list->addItem(lineOf(t));
    // The notice becomes row 0 but stands for no person. No valid row is selected in this case, so
    // choose() doesn't touch the card and it has to be cleared here, or the last restored person
    // would stay visible.
    if (m_persons.isEmpty()) {
        m_list->addItem(QStringLiteral("Koš je prázdný."));
        m_list->item(0)->setFlags(Qt::NoItemFlags);
        m_card->clear();
    } else {
        // Selecting the first row fills the card through choose().
        m_list->setCurrentRow(0);
    }
    // Both buttons depend only on whether the trash holds anybody, not on the chosen row, so
    // choose() leaves them alone.
    m_restore->setEnabled(!m_persons.isEmpty());
    m_empty->setEnabled(!m_persons.isEmpty());
}

void TrashWindow::choose(int row)
{
    if (row < 0 || row >= m_persons.size())
        return;
    const TrashHead& t = m_persons[row];
    QImage photo;
    // The photo comes from the path History gives for this trash entry, not from the pictures
    // folder. An empty path or an unreadable file leaves the image null, and the card then shows
    // no photo.
    if (const QString path = m_services.history.trashPhotoPath(t); !path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        photo = reader.read();
    }
    // No fields are passed as marked, since a trash entry is not compared with another version.
    m_card->showPerson(t.person, photo);
}

bool TrashWindow::restoreChosen()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_persons.size())
        return false;
    BusyPointer busy;
    // The entry is named by its id, not by its row.
    const History::Outcome o = m_services.history.restoreFromTrash(m_persons[row].id);
    busy.end();
    // The view moves whenever the outcome gives a position above 0; this is tested apart from
    // done, which is only returned to the caller.
    if (o.position > 0)
        m_services.navigation.showPerson(o.position);
    fill();
    return o.done;
}

bool TrashWindow::emptyTrash()
{
    if (m_persons.isEmpty())
        return false;
    const int n = static_cast<int>(m_persons.size());
    // Czech needs three wordings. One person is named: "Osoba „…“ se z něj odstraní". For 2 to 4
    // the text begins "Všechny" with "osoby", and from 5 on "Všech" with "osob". The forms for one
    // are empty strings because the first branch has already dealt with n == 1.
    const QString who = n == 1 ? QStringLiteral("Osoba „") + trimBlanks(m_persons[0].person.Name)
            + QStringLiteral("“ se z něj odstraní natrvalo i s fotografií a už ji nepůjde obnovit.")
                               : czechPlural(n, QString(), QStringLiteral("Všechny "), QStringLiteral("Všech "))
            + czechCount(n, QString(), QStringLiteral("osoby"), QStringLiteral("osob"))
            + QStringLiteral(" v něm se odstraní natrvalo i s fotografiemi a už je nepůjde obnovit.");
    // The trash can't be brought back once emptied, so No is passed as the last argument and
    // anything but a clear Yes ends the method with nothing changed.
    const MsgAnswer a = m_services.dialogs.message(QStringLiteral("Opravdu chcete vysypat koš? ") + who,
                                                   MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    const bool done = m_services.history.emptyTrash();
    // The list is read again even if emptying failed, so persons still in the trash remain listed.
    fill();
    return done;
}
