/*
 * Shows the photo folder as a list beside a preview of the current line. Mouse, keys, the three
 * jump buttons and the line box all end in showPhotoOfRow, mostly by way of the list's
 * currentChanged signal. That method updates the texts and buttons at once and orders the photo
 * from the loader; showPreview draws it, either straight away or from the callback. The
 * constructor fills the list but leaves it disabled, and the first showEvent enables it and
 * selects the first line.
 */
#include "almanor/photos/photolistwindow.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "almanor/database/programfolder.h"
#include "almanor/photos/photofolder.h"
#include "almanor/photos/photolistmodel.h"
#include "almanor/photos/tilesize.h"
#include "common/fitphoto.h"
#include "common/recordrules.h"
#include "common/twips.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// The client area; the preview's room in the frame starts 5000 twips from
// its left edge and is 6840 twips wide; the preview itself at most
// 3350 x 4350 twips.
constexpr int kWidth = 840;
constexpr int kHeight = 540;
constexpr int kFrameWidth = 824;
constexpr int kFrameHeight = 472;
constexpr int kPreviewLeft = 5000;
constexpr int kPreviewRoom = 6840;
constexpr int kPreviewMaxWidth = 3350;
constexpr int kPreviewMaxHeight = 4350;
constexpr int kPreviewTop = 64;
// "Jdi na řádek:" takes five digits: both databases share the folder.
constexpr int kLineDigits = 5;

// Serves both as the rule handed to the loader and as the size of the label in showPreview, so the
// decoded photo and its box agree. The fitting is done in twips, the unit of the limits.
QSize previewPixels(QSize natural)
{
    return roundedPixels(fitPhotoSize(twipsOf(natural), kPreviewMaxWidth, kPreviewMaxHeight));
}

int roomCentre()
{
    // 5000 + 6840 / 2 = 8420 twips, about 561 pixels at 15 twips each. The buttons and the line
    // box below the preview are placed around this point.
    return twipsToPixels(kPreviewLeft + kPreviewRoom / 2);
}

} // namespace

PhotoListWindow::PhotoListWindow(const ProgramFolder& folder, ThumbnailLoader& loader, QWidget* parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_loader(loader)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Seznam obrázků"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    m_frame = named(new QGroupBox(QStringLiteral(" Seznam všech fotografií"), this), QStringLiteral("Frame1"));
    m_frame->setGeometry(8, 6, kFrameWidth, kFrameHeight);
    WindowColours::setRole(m_frame, ColourRole::Panel);

    m_model = new PhotoListModel(this);
    // Read before the view gets the model and before m_count takes its number from it.
    m_model->readFolder(folder.picturesFolder());
    m_list = named(new QListView(m_frame), QStringLiteral("List1"));
    m_list->setModel(m_model);
    m_list->setGeometry(14, 26, 300, 376);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view may measure one line and take the rest as equal, which matters in a folder of
    // thousands of photos.
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(QStringLiteral("Seznam všech fotografií"));
    m_list->setEnabled(false);
    setBaseColor(m_list, Qt::white);
    // Connected after setModel, because that call gives the view a new selection model and a
    // connection to the former one would stay silent. The current index can also become invalid,
    // for instance when the model is reset, and then there is no row to show.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            showPhotoOfRow(current.row());
    });

    // The counters below the list: a caption and a white value label each.
    const auto counter = [this](const QString& caption, const char* name, int top) {
        auto* c = new QLabel(caption, m_frame);
        c->setGeometry(14, top, 180, 24);
        auto* v = named(new QLabel(m_frame), QString::fromUtf8(name));
        v->setGeometry(196, top, 80, 24);
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setAlignment(Qt::AlignCenter);
        v->setFont(arialFont(13, true));
        // A label does not fill its background by itself, so the white set in the palette below
        // would not show without this.
        v->setAutoFillBackground(true);
        QPalette pal = v->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        v->setPalette(pal);
        return v;
    };
    m_count = counter(QStringLiteral("Počet položek v adresáři :"), "Label2", 410);
    m_line = counter(QStringLiteral("Číslo řádku:"), "Label4", 438);
    m_count->setText(QString::number(m_model->count()));

    const int room = twipsToPixels(kPreviewRoom);
    const int roomLeft = twipsToPixels(kPreviewLeft);
    m_title = named(new QLabel(m_frame), QStringLiteral("Label1(1)"));
    m_title->setGeometry(roomLeft, 22, room, 36);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(arialFont(20, true));

    m_preview = named(new QLabel(m_frame), QStringLiteral("Picture1"));
    m_preview->setAutoFillBackground(true);
    QPalette white = m_preview->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(white);
    m_preview->setAccessibleName(QStringLiteral("Náhled fotografie"));
    m_preview->hide();

    // The order is a rule shared with jumpInList and showPhotoOfRow: 0 is the first line, 1 the
    // middle, 2 the last.
    static const char* const captions[3] = {"První", "1 / 2 ", "Posledni"};
    for (int i = 0; i < 3; ++i) {
        m_moves[i] = named(new QPushButton(QString::fromUtf8(captions[i]), m_frame), indexedName("ComPohyb", i));
        // The left edges lie at -165, -53 and +59 from the centre and the last button ends at
        // +165, so the row is centred. The line box and m_ok reuse the columns at -53 and +59.
        m_moves[i]->setGeometry(roomCentre() - 165 + i * 112, 372, 106, 30);
        m_moves[i]->setAutoDefault(false);
        m_moves[i]->setEnabled(false);
        connect(m_moves[i], &QPushButton::clicked, this, [this, i] { jumpInList(i); });
    }

    auto* goToCaption = new QLabel(QStringLiteral("Jdi na řádek:"), m_frame);
    goToCaption->setGeometry(roomCentre() - 165, 418, 110, 28);
    m_goTo = named(new QLineEdit(m_frame), QStringLiteral("Text1"));
    m_goTo->setGeometry(roomCentre() - 53, 418, 106, 28);
    m_goTo->setMaxLength(kLineDigits);
    // Digits only, and at most five of them, so the number is 99999 at most and fits an int.
    m_goTo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_goTo));
    m_goTo->setAccessibleName(goToCaption->text());
    m_ok = named(new QPushButton(QStringLiteral("&OK"), m_frame), QStringLiteral("ComOk"));
    m_ok->setGeometry(roomCentre() + 59, 417, 106, 30);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &PhotoListWindow::goToLineNumber);

    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    back->setGeometry(kWidth - 8 - 110, kHeight - 46, 110, 34);
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses "&OK" (or the focused button); Esc is the key of
    // "Posledni" while it can be pressed and closes the window as "&Zpět"
    // does on the last line.
    installWindowKeys(this, {.defaultButton = m_ok, .cancelButton = m_moves[2], .closeButton = back});
}

PhotoListWindow::~PhotoListWindow()
{
    // A preview still on order has no window left to be shown in.
    m_batch.cancel();
}

int PhotoListWindow::currentRow() const
{
    const QModelIndex i = m_list->currentIndex();
    // -1 stands for no current line, as in an empty list.
    return i.isValid() ? i.row() : -1;
}

void PhotoListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onActivated();
}

void PhotoListWindow::onActivated()
{
    if (m_activated)
        return;
    m_activated = true;
    m_list->setEnabled(true);
    // In an empty folder nothing is selected and the three jump buttons stay disabled as the
    // constructor left them.
    if (m_model->count() > 0)
        selectRow(0);
    m_list->setFocus();
}

// Scrolls to a line and makes it current. Setting the index that is already current raises no
// signal, so that case calls showPhotoOfRow directly; in the other the signal does it, and the
// photo is ordered once either way. Rows outside the list, such as the -1 of middleRow for an
// empty list, are ignored.
void PhotoListWindow::selectRow(int row)
{
    if (row < 0 || row >= m_model->count())
        return;
    const QModelIndex index = m_model->index(row);
    m_list->scrollTo(index);
    if (currentRow() == row)
        showPhotoOfRow(row);
    else
        m_list->setCurrentIndex(index); // the list reports the new line
}

void PhotoListWindow::showPhotoOfRow(int row)
{
    const QString name = m_model->nameAt(row);
    if (name.isEmpty())
        return;
    m_title->setText(photoTitle(name));
    // Rows count from 0, the label from 1: row 0 reads "1".
    m_line->setText(QString::number(row + 1));
    const PhotoListModel::Buttons b = m_model->buttonsAt(row);
    m_moves[0]->setEnabled(b.first);
    m_moves[1]->setEnabled(b.middle);
    m_moves[2]->setEnabled(b.last);

    // The photo is read at its preview size; the last one stays until it comes.
    m_batch.cancel();
    m_batch = ThumbnailLoader::Batch();
    const quint64 selection = ++m_selections;
    const std::optional<QString> path = safePhotoPath(m_folder.picturesFolder(), name);
    // Without a path there is nothing to order, so an empty Thumbnail counts as the ready result
    // and is shown at once. With a path, ready holds what request returns: a thumbnail now, or
    // nothing while the photo is still to come.
    std::optional<Thumbnail> ready = path ? std::nullopt : std::optional<Thumbnail>(Thumbnail{});
    if (path)
        ready = m_loader.request(*path, &previewPixels, devicePixelRatioF(), m_batch, this,
                                 [this, selection](const Thumbnail& t) {
                                     if (selection == m_selections)
                                         showPreview(t);
                                 });
    // Must stand before showPreview, which sets it to true again. For a photo still on its way it
    // stays false until the callback.
    m_previewReady = false;
    if (ready)
        showPreview(*ready);
}

void PhotoListWindow::showPreview(const Thumbnail& thumbnail)
{
    // Centred in the preview's room of the frame; an unreadable file leaves
    // an empty white box of the largest size.
    const QSize size = thumbnail.ok() ? previewPixels(thumbnail.natural)
                                      : QSize(twipsToPixels(kPreviewMaxWidth), twipsToPixels(kPreviewMaxHeight));
    m_preview->setEnabled(false);
    // A preview 200 pixels wide is 3000 twips: 5000 + (6840 - 3000) / 2 = 6920 twips, about 461
    // pixels. Dividing by 2.0 keeps the half twip until the conversion.
    const int left = twipsToPixels(kPreviewLeft + (kPreviewRoom - pixelsToTwips(size.width())) / 2.0);
    m_preview->setGeometry(left, kPreviewTop, size.width(), size.height());
    // The image is decoded at the size times the screen's pixel ratio, so at ratio 2 it has twice
    // the label's width; scaling fits it to the label.
    m_preview->setScaledContents(true);
    if (thumbnail.ok())
        m_preview->setPixmap(QPixmap::fromImage(thumbnail.image));
    else
        m_preview->clear();
    m_preview->setEnabled(true);
    m_preview->show();
    m_previewReady = true;
    // Sent last, so a receiver finds the preview visible and m_previewReady set.
    Q_EMIT previewShown();
}

void PhotoListWindow::jumpInList(int index)
{
    const int n = m_model->count();
    if (n == 0)
        return;
    // With 10 lines index 0 leads to row 0 and index 2 to row 9; the middle is left to the model,
    // whose buttonsAt also decides when that button is on.
    selectRow(index == 0 ? 0 : index == 1 ? m_model->middleRow() : n - 1);
}

void PhotoListWindow::goToLineNumber()
{
    // An empty box, 0 or a number past the last line leaves the selection as it is.
    if (const std::optional<int> row = m_model->rowOfLineNumber(m_goTo->text()))
        selectRow(*row);
}
