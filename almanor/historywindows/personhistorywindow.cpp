/*
 * Shows the versions of one person and puts a chosen one back. fill() reads the person at
 * m_position and asks History for the versions, whose order the list rows follow, so a row is an
 * index into m_versions. Selecting a row runs choose(), which loads the photo and fills the card.
 * restoreChosen() passes the version to History, takes over the position it reports, shows the
 * person in the main view and fills the window again.
 */
#include "almanor/historywindows/personhistorywindow.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/historywindows/personcard.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/settings.h"
#include "common/recordrules.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QString lineOf(const History::PersonVersion& v, bool current)
{
    QString line;
    // Id 0 stands for the state before the first recorded change, so this row names no time, kind
    // or summary.
    if (v.head.id == 0)
        line = QStringLiteral("před první zapsanou změnou");
    else
        line = QDateTime::fromMSecsSinceEpoch(v.head.time).toString(QStringLiteral("d.M.yyyy H:mm"))
            + QStringLiteral("  ") + stepKindName(v.head.kind) + QStringLiteral(" – ") + v.head.summary;
    return current ? line + QStringLiteral("  (nynější údaje)") : line;
}

} // namespace

PersonHistoryWindow::PersonHistoryWindow(const HistoryServices& services, int position, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_position(position)
{
    setObjectName(QStringLiteral("FormHistorieOsoby"));
    setWindowTitle(QStringLiteral("Historie osoby"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Panel);

    m_title = named(new QLabel(this), QStringLiteral("Label1"));
    m_title->setWordWrap(true);
    m_list = named(new QListWidget(this), QStringLiteral("ListVerze"));
    m_list->setAccessibleName(QStringLiteral("Verze osoby"));
    setBaseColor(m_list, Qt::white);
    m_card = new PersonCard(QStringLiteral("Verze"), this);
    m_restore = named(new QPushButton(QStringLiteral("&Obnovit tuto verzi"), this), QStringLiteral("ComObnovit"));
    m_restore->setToolTip(
        QStringLiteral("Vrátit osobě údaje vybrané verze (jako novou změnu, kterou lze vrátit zpět)"));
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    for (QPushButton* b : {m_restore, back})
        b->setAutoDefault(false);
    connect(m_restore, &QPushButton::clicked, this, &PersonHistoryWindow::restoreChosen);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before fill() runs, because fill() relies on this signal to show the first version
    // in the card.
    connect(m_list, &QListWidget::currentRowChanged, this, &PersonHistoryWindow::choose);

    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 2);
    body->addWidget(m_card, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addStretch(1);
    buttons->addWidget(back);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_title);
    column->addLayout(body, 1);
    column->addLayout(buttons);
    resize(860, 480);
    installWindowKeys(this, {.defaultButton = m_restore, .closeButton = back});
    fill();
}

void PersonHistoryWindow::fill()
{
    const PersonRecord& p = m_services.table.at(m_position);
    m_title->setText(QStringLiteral("Verze osoby „%1“, nejnovější nahoře. Červeně jsou vyznačeny údaje, které se "
                                    "proti verzi pod ní změnily.")
                         .arg(trimBlanks(p.Name)));
    m_versions =
        m_services.table.contains(m_position) ? m_services.history.versionsOf(p) : QList<History::PersonVersion>();
    m_list->clear();
    // The newest version is row 0 and holds the present values, so only that row gets the "nynější
    // údaje" note.
    for (qsizetype k = 0; k < m_versions.size(); ++k)
        m_list->addItem(lineOf(m_versions[k], k == 0));
    // Selecting row 0 runs choose(0), which fills the card and disables the restore button.
    if (!m_versions.isEmpty())
        m_list->setCurrentRow(0);
}

void PersonHistoryWindow::choose(int row)
{
    // The row is -1 when the list has no current row; the card then stays as it is.
    if (row < 0 || row >= m_versions.size())
        return;
    const History::PersonVersion& v = m_versions[row];
    QImage photo;
    // The photo is looked up in the pictures folder under the file name of this version. If there
    // is no path or the file can't be read, the image stays null and the card shows none.
    if (const std::optional<QString> path = safePhotoPath(m_services.folder.picturesFolder(), v.person.PhotoFile)) {
        QImageReader reader(*path);
        // Turns the picture as the orientation stored in the file asks, which QImageReader doesn't
        // do by default.
        reader.setAutoTransform(true);
        photo = reader.read();
    }
    // When all fields count as changed, marking them would turn the whole card red and point out
    // nothing, so no field is marked. Otherwise the bits go on unchanged.
    m_card->showPerson(v.person, photo, v.changed == FieldBit::kAll ? 0 : v.changed);
    m_restore->setEnabled(row > 0);
}

bool PersonHistoryWindow::restoreChosen()
{
    const int row = m_list->currentRow();
    // Row 0 is refused along with -1, as it already is the person's present state.
    if (row <= 0 || row >= m_versions.size())
        return false;
    BusyPointer busy;
    const History::Outcome o =
        m_services.history.restoreVersion(m_position, m_versions[row], m_services.settings.editorSavesAtOnce);
    busy.end();
    if (!o.done)
        return false;
    // The new position must be stored before the next two calls, since showPerson and fill() both
    // use it to find the person.
    m_position = o.position;
    m_services.navigation.showPerson(m_position);
    fill();
    return true;
}
