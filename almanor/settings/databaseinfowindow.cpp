/*
 * Shows the state of the database files in thirteen value boxes and the data folder in a box below
 * them. The constructor first builds all the boxes with the text "není", then fills the folder
 * box, reads the files once and lets showInfo overwrite the boxes of the files that exist. The box
 * index ties the parts together: captions, object names, m_values and the files in DatabaseInfo
 * all follow the same order. The figures do not change while the window is open.
 */
#include "almanor/settings/databaseinfowindow.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

const QString kNone = QStringLiteral("není");

constexpr int kCaptionWidth = 250;
constexpr int kValueWidth = 230;
constexpr int kRow = 28;
constexpr int kFolderCaptionWidth = 90;

} // namespace

DatabaseInfoWindow::DatabaseInfoWindow(const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Informace o databázích"));
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    // The captions of the values, in the order of the value boxes.
    static const char* const captions[] = {
        "csr230.dat - Počet osob",        "csr230.dat - Velikost databáze",  "csr230.dat - Poslení úprava",
        "csr230.bak - Počet osob",        "csr230.bak - Velikost databáze",  "csr230.bak -  Poslení úprava",
        "svet230.dat - Počet osob",       "svet230.dat - Velikost databáze", "svet230.dat - Poslení úprava",
        "svet230.bak - Počet osob",       "svet230.bak - Velikost databáze", "svet230.bak - Poslení úprava",
        "Počet fotek v adresáři PICTURES"};
    const QString headings[] = {QStringLiteral("Databáze Česka a Slovenska "), QStringLiteral("Databáze svět")};

    // The index i picks the caption, goes into both object names and is the slot in m_values, so
    // the order of the captions decides what each box means.
    auto addRow = [&](QWidget* parent, int i, int y) {
        auto* caption = named(new QLabel(QString::fromUtf8(captions[i]), parent), indexedName("Label1", i));
        caption->setGeometry(14, y, kCaptionWidth, 24);
        WindowColours::setRole(caption, ColourRole::Caption);
        auto* value = named(new QLabel(kNone, parent), indexedName("Text1", i));
        value->setGeometry(14 + kCaptionWidth + 8, y, kValueWidth, 24);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMargin(2);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        applyBackground(value, Qt::white);
        applyTextColor(value, Qt::black);
        // The counts stand out.
        if (i % 3 == 0) {
            // The remainder is 0 for 0, 3, 6 and 9, the person counts, and for 12, the photo
            // count.
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
        }
        m_values[static_cast<size_t>(i)] = value;
    };

    int top = 12;
    for (int d = 0; d < 2; ++d) {
        auto* frame = named(new QGroupBox(headings[d], this), indexedName("Frame1", d));
        // A frame is 26 + 6 * 28 + 14 = 208 high, so the second one starts at 12 + 208 + 10 = 230
        // and top ends at 448.
        frame->setGeometry(12, top, 14 + kCaptionWidth + 8 + kValueWidth + 14, 26 + 6 * kRow + 14);
        WindowColours::setRole(frame, ColourRole::Panel);
        // Rows 0 to 2 belong to the .dat file and 3 to 5 to its backup, set off by 6 pixels. For d
        // = 1 and r = 3 the index is 9, the count of svet230.bak, at y = 26 + 84 + 6 = 116.
        for (int r = 0; r < 6; ++r)
            addRow(frame, d * 6 + r, 26 + r * kRow + (r >= 3 ? 6 : 0));
        top += frame->height() + 10;
    }
    addRow(this, 12, top + 4);
    // This row is a child of the window, not of a frame, so it lacks the frame's offset of 12.
    // Moving the box from 272 to 284 and the caption from 14 to 26 lines them up with the rows
    // above.
    m_values[12]->move(m_values[12]->x() + 12, m_values[12]->y());
    findChild<QLabel*>(indexedName("Label1", 12))->move(26, top + 4);

    // The data folder in use, across the window: the program folder, or the
    // user's own folder when the program folder cannot be written.
    const int width = 14 + kCaptionWidth + 8 + kValueWidth + 14 + 24;
    const int folderTop = top + 4 + kRow + 4;
    auto* folderCaption = named(new QLabel(QStringLiteral("Složka dat:"), this), QStringLiteral("Label2"));
    folderCaption->setGeometry(26, folderTop, kFolderCaptionWidth, 24);
    WindowColours::setRole(folderCaption, ColourRole::Caption);
    m_folderBox = named(new QLabel(this), QStringLiteral("Text2"));
    // It ends where the photo count's box ends.
    const int folderLeft = 26 + kFolderCaptionWidth + 8;
    // QRect::right() is the last pixel inside, hence the + 1: the box runs from 124 to 514 and is
    // 390 wide.
    m_folderBox->setGeometry(folderLeft, folderTop, m_values[12]->geometry().right() + 1 - folderLeft, 24);
    m_folderBox->setFrameShape(QFrame::Panel);
    m_folderBox->setFrameShadow(QFrame::Sunken);
    m_folderBox->setMargin(2);
    m_folderBox->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyBackground(m_folderBox, Qt::white);
    applyTextColor(m_folderBox, Qt::black);

    m_backButton = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    // The right edge of the button falls at 413 + 115 = 528, the right edge of the frames.
    m_backButton->setGeometry(14 + kCaptionWidth + 8 + kValueWidth + 26 - 115, folderTop + 44, 115, 32);
    m_backButton->setDefault(true);
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(width, folderTop + 44 + 32 + 14);

    // This must come after the box has its geometry, frame and margin, because the path is
    // shortened to the width they leave.
    showFolder(programFolder);

    m_info = readDatabaseInfo(programFolder);
    showInfo();
}

void DatabaseInfoWindow::showInfo()
{
    for (int f = 0; f < 4; ++f) {
        const DatabaseFileInfo& file = m_info.files[static_cast<size_t>(f)];
        if (!file.exists)
            continue; // its boxes stay at "není"
        // An existing file without a readable count says so in its first box, while its size and
        // date are still shown.
        valueBox(f * 3)->setText(file.persons ? QString::number(*file.persons) : QStringLiteral("nelze přečíst"));
        valueBox(f * 3 + 1)->setText(czechByteSize(file.size));
        valueBox(f * 3 + 2)->setText(czechDateTime(file.modified));
    }
    // The photo count is written even when it is 0, so this box never keeps "není".
    valueBox(12)->setText(QString::number(m_info.photos));
}

void DatabaseInfoWindow::showFolder(const QString& folder)
{
    // A long path loses its middle in the box; the tooltip holds it whole.
    const QString path = QDir::toNativeSeparators(folder);
    const int room = m_folderBox->contentsRect().width() - 2 * m_folderBox->margin();
    m_folderBox->setText(m_folderBox->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    m_folderBox->setToolTip(path);
}

// Each activation of the window, the first included, restores the normal pointer; the event then
// goes on to QDialog.
bool DatabaseInfoWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        restoreNormalPointer();
    return QDialog::event(e);
}
