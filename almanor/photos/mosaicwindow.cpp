/*
 * Runs the mosaic dialog: a bar of buttons over a pool of tiles that is refilled page by page. The
 * page buttons and the filter only change the page number or the filter and then call loadPage,
 * which asks MosaicMemory for the page, places the tiles and requests their photos. Photos at hand
 * are drawn at once; the others reach fillTile later through a callback, and m_waiting counts them
 * down to pageCompleted. The first load waits for showEvent, so the layout uses the size the
 * window really has. A clicked tile ends in pickTile, which stores the person and accepts the
 * dialog.
 */
#include "almanor/photos/mosaicwindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/photos/mosaiclayout.h"
#include "almanor/photos/mosaicmemory.h"
#include "almanor/photos/mosaictile.h"
#include "almanor/photos/tilesize.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchcommands.h"
#include "common/dialogs.h"
#include "common/recordrules.h"
#include "common/svgpixmap.h"
#include "common/textutil.h"
#include "common/twips.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

const QString kCaption = QStringLiteral("Mozaika obrázků - kliknutím na fotku získáte plné informace o osobnosti");
const QString kPagePrefix = QStringLiteral("Strana číslo: ");
const QString kFieldPrompt =
    QStringLiteral("Napište obor nebo jeho část, které hledáte. Program nerozlišuje VELKÁ a malá písmena.");
const QString kFieldTitle = QStringLiteral(" Hledat v oboru ");

// The inner area when the window opens (12 000 x 9 000 twips) and the
// bottom bar's width.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kBarWidth = 604;

QIcon pageIcon(const QString& name, QSize size)
{
    // Without an application object there is no screen to ask, so the icon is drawn at ratio 1.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QIcon(svgPixmap(QStringLiteral(":/photos/%1.svg").arg(name), size, dpr));
}

} // namespace

MosaicWindow::MosaicWindow(const PersonTable& table, const ProgramFolder& folder, MosaicMemory& memory,
                           ThumbnailLoader& loader, Navigation& navigation, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_table(table)
    , m_folder(folder)
    , m_navigation(navigation)
    , m_dialogs(dialogs)
    , m_memory(memory)
    , m_loader(loader)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setFont(arialFont(12));
    resize(kWidth, kHeight);
    // 604 + 16 = 620 pixels: the bar fits even in the narrowest window.
    setMinimumSize(kBarWidth + 16, 200);
    // Tiles and bar follow every resize: a small screen only makes it smaller.
    setProperty("placesItsControls", true);
    WindowColours::setRole(this, ColourRole::Background);
    buildBar();
    placeBar();
    // The mosaic hands the chosen person's name back; empty until a tile is clicked.
    m_navigation.setQuery(QString());
}

MosaicWindow::~MosaicWindow()
{
    // Photos still on order for the current page are of no use once the window is gone.
    m_batch.cancel();
}

void MosaicWindow::buildBar()
{
    m_bar = named(new QFrame(this), QStringLiteral("Picture1"));
    m_bar->resize(kBarWidth, twipsToPixels(MosaicLayout::kBarHeight));
    WindowColours::setRole(m_bar, ColourRole::Background);
    const int h = m_bar->height();

    m_pageLabel = named(new QLabel(kPagePrefix + u'1', m_bar), QStringLiteral("Label1"));
    m_pageLabel->setFont(arialFont(13, true));
    m_pageLabel->setGeometry(8, 0, 128, h);
    WindowColours::setRole(m_pageLabel, ColourRole::Caption);

    // The button field points at the member pointer itself, so the loop below can both make the
    // button and store it in m_first, m_back or m_forward. The connections after the loop depend
    // on that.
    struct Nav {
        QToolButton** button;
        const char* name;
        const char* tip;
        const char* art;
    };
    const Nav navs[] = {{&m_first, "ComPrvni", "První položka", "page_first"},
                        {&m_back, "Com_vzad", "Vzad", "page_back"},
                        {&m_forward, "Com_vpred", "Vpřed", "page_fwd"}};
    const QSize iconSize(28, 28);
    // The buttons start at 140, 178 and 216; the last one ends at 252, 10 pixels before m_field at
    // 262.
    int x = 140;
    for (const Nav& n : navs) {
        auto* b = named(new QToolButton(m_bar), QString::fromUtf8(n.name));
        b->setIcon(pageIcon(QString::fromUtf8(n.art), iconSize));
        b->setIconSize(iconSize);
        b->setToolTip(QString::fromUtf8(n.tip));
        b->setAccessibleName(b->toolTip());
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(x, (h - 36) / 2, 36, 36);
        *n.button = b;
        x += 38;
    }
    connect(m_first, &QToolButton::clicked, this, &MosaicWindow::firstPage);
    connect(m_back, &QToolButton::clicked, this, &MosaicWindow::previousPage);
    connect(m_forward, &QToolButton::clicked, this, &MosaicWindow::nextPage);
    // Both stay off until loadPage sets them by the number of the page it got.
    m_first->setEnabled(false);
    m_back->setEnabled(false);

    m_field = named(new QPushButton(QStringLiteral("&Výběr podle oboru"), m_bar), QStringLiteral("CommObor"));
    m_field->setGeometry(262, (h - 32) / 2, 150, 32);
    connect(m_field, &QPushButton::clicked, this, &MosaicWindow::filterByActivity);
    m_all = named(new QPushButton(QStringLiteral("Všichni"), m_bar), QStringLiteral("CommSuma"));
    m_all->setGeometry(418, (h - 32) / 2, 84, 32);
    m_all->setEnabled(false);
    connect(m_all, &QPushButton::clicked, this, &MosaicWindow::showWholeDatabase);
    m_close = named(new QPushButton(QStringLiteral("&Zpět"), m_bar), QStringLiteral("ComZpet"));
    // 508 + 88 = 596, which leaves 8 of the bar's 604 pixels free on the right, as many as the
    // label has on the left.
    m_close->setGeometry(508, (h - 32) / 2, 88, 32);
    connect(m_close, &QPushButton::clicked, this, &MosaicWindow::leaveMosaic);
    for (QPushButton* b : {m_field, m_all, m_close})
        b->setAutoDefault(false);
    // Enter presses the focused button, Esc "&Zpět".
    installWindowKeys(this, {.closeButton = m_close});
}

QSize MosaicWindow::innerTwips() const
{
    // MosaicLayout reckons in twips. The size is converted here on the way in, and loadPage
    // converts the slots back to pixels on the way out.
    return {pixelsToTwips(width()), pixelsToTwips(height())};
}

void MosaicWindow::placeBar()
{
    // 700 twips above the bottom of the inner area, flush with its right edge.
    m_bar->move(width() - m_bar->width(), height() - twipsToPixels(MosaicLayout::kBarMargin));
}

void MosaicWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onActivated();
}

// Before the first load a new size only moves the bar, because onActivated will lay the page out
// at the size it finds then. Later a reload happens only when the capacity differs from
// m_capacity, so dragging the window's edge does not request the photos again at each step.
void MosaicWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_bar)
        return;
    placeBar();
    // Another size may hold another number of tiles: the page is laid out anew.
    if (m_loaded && MosaicLayout(innerTwips()).capacity() != m_capacity)
        loadPage();
}

// Showing the window again must not load the page a second time; m_loaded stays set after the
// first load.
void MosaicWindow::onActivated()
{
    if (!m_loaded)
        loadPage();
}

int MosaicWindow::pageNumber() const
{
    return m_memory.pageNumber;
}

MosaicTile* MosaicWindow::tile(int n) const
{
    // Numbers from 1 map to a list from 0: tile(1) is m_tiles[0]. 0 and numbers past the end give
    // nullptr.
    return n >= 1 && n <= m_tiles.size() ? m_tiles[n - 1] : nullptr;
}

// isVisibleTo asks whether a tile would show together with the window, so the count holds even
// while the window itself is hidden.
int MosaicWindow::visibleTiles() const
{
    int n = 0;
    for (const MosaicTile* t : m_tiles)
        n += t->isVisibleTo(this) ? 1 : 0;
    return n;
}

// Tiles are made when a page first needs them, reused by later pages and hidden, not deleted, when
// a page is shorter. Their connections and names therefore stay valid for the life of the window.
void MosaicWindow::loadPage()
{
    BusyPointer busy;
    m_loaded = true;
    const MosaicLayout layout(innerTwips());
    m_capacity = layout.capacity();
    const MosaicPages::Page page = m_memory.pages(m_filter.on).page(m_table, m_memory.pageNumber, m_capacity, m_filter);
    // The number handed back replaces the one asked for, so the label, the buttons and the next
    // step forward or back start from the page really shown.
    m_memory.pageNumber = page.number;

    m_pageLabel->setText(kPagePrefix + QString::number(page.number));
    m_first->setEnabled(page.number != 1);
    m_back->setEnabled(page.number != 1);
    m_forward->setEnabled(page.more);

    // Photos still being read for the page before are not wanted any more.
    m_batch.cancel();
    m_batch = ThumbnailLoader::Batch();
    // A callback keeps the number of the load that ordered its photo. If page 2 is loaded as
    // number 5 and page 3 as number 6, a late photo of load 5 no longer matches m_loads and is
    // dropped instead of landing on a tile that now belongs to somebody else.
    const quint64 load = ++m_loads;
    m_shown = page.positions;
    m_waiting = 0;

    const qreal ratio = devicePixelRatioF();
    const QSize usual = usualTilePixels();
    const QString pictures = m_folder.picturesFolder();
    for (int i = 0; i < m_shown.size(); ++i) {
        // The loop goes up by one, so at most one tile is missing at a time. The click is
        // connected only here, once per tile, with n fixed from 1 as pickTile expects; whom the
        // tile stands for is looked up at the click.
        if (i == m_tiles.size()) {
            auto* t = named(new MosaicTile(this), indexedName("Picture2", i + 1));
            const int n = i + 1;
            connect(t, &MosaicTile::clicked, this, [this, n] { pickTile(n); });
            m_tiles.append(t);
        }
        MosaicTile* t = m_tiles[i];
        const PersonRecord& person = m_table.at(m_shown[i]);
        t->position = m_shown[i];
        const QString tip = trimBlanks(person.Name) + QStringLiteral("  ") + trimBlanks(person.Activity);
        t->setToolTip(tip);
        t->setAccessibleName(tip);
        const QPoint slot = layout.slot(i);
        t->move(twipsToPixels(slot.x()), twipsToPixels(slot.y()));
        // A tile ends in one of three ways: no path gives the empty frame at once, a thumbnail
        // returned by request is drawn at once, and otherwise the placeholder stays until the
        // callback comes. Only the last kind counts in m_waiting.
        const std::optional<QString> path = safePhotoPath(pictures, person.PhotoFile);
        if (!path) {
            t->showUnreadable(usual);
        } else if (const std::optional<Thumbnail> ready =
                       m_loader.request(*path, &tilePixels, ratio, m_batch, this, [this, i, load](const Thumbnail& th) {
                           if (load == m_loads)
                               fillTile(i, th, true);
                       })) {
            fillTile(i, *ready, false);
        } else {
            t->showReading(usual);
            ++m_waiting;
        }
        t->show();
    }
    // Tiles left over from a fuller page.
    for (int i = static_cast<int>(m_shown.size()); i < m_tiles.size(); ++i)
        m_tiles[i]->hide();
    // The tiles are siblings of the bar and are made after it, so they would otherwise be stacked
    // above it.
    m_bar->raise();
    // With no photo outstanding, or no tile on the page, no callback will follow to send the
    // signal.
    if (m_waiting == 0)
        Q_EMIT pageCompleted();
}

// Draws the result for one tile, counting from 0. waited is true only from the callback: a photo
// that was ready at once was never added to m_waiting and must not be taken off it. With three
// photos waiting, the third callback brings the count to 0 and sends pageCompleted; an unreadable
// photo counts as well.
void MosaicWindow::fillTile(int index, const Thumbnail& thumbnail, bool waited)
{
    MosaicTile* t = m_tiles.value(index);
    if (!t)
        return;
    if (thumbnail.ok())
        t->showPhoto(thumbnail.image, tilePixels(thumbnail.natural));
    else
        t->showUnreadable(usualTilePixels());
    if (waited && m_waiting > 0 && --m_waiting == 0)
        Q_EMIT pageCompleted();
}

void MosaicWindow::firstPage()
{
    m_memory.pageNumber = 1;
    loadPage();
}

void MosaicWindow::previousPage()
{
    // Going back from page 1 stays on page 1.
    m_memory.pageNumber = qMax(1, m_memory.pageNumber - 1);
    loadPage();
}

void MosaicWindow::nextPage()
{
    ++m_memory.pageNumber;
    loadPage();
}

void MosaicWindow::filterByActivity()
{
    const QString answer = m_dialogs.inputLine(kFieldPrompt, kFieldTitle, QString(), InputLimits::Text);
    // An empty answer leaves the filter, the page and the buttons as they were.
    if (answer.isEmpty())
        return;
    m_filter = MosaicFilter{true, answer};
    // A page number of the former selection means nothing in the new one, so the filtered list
    // starts at its first page.
    m_memory.pageNumber = 1;
    loadPage();
    m_all->setEnabled(true);
}

void MosaicWindow::showWholeDatabase()
{
    m_filter = MosaicFilter{};
    loadPage();
    m_all->setEnabled(false);
}

void MosaicWindow::leaveMosaic()
{
    // MosaicMemory outlives the window, so without this the next mosaic would open on the page
    // left here. Choosing a tile skips this step and keeps the page.
    m_memory.pageNumber = 1;
    reject();
}

// A hidden tile still carries the position from an earlier, fuller page, so visibility is checked
// as well as the range. Positions run from 1 to count(); the initial 0 is refused. The query is
// set before accept, so it is in place when the dialog ends.
void MosaicWindow::pickTile(int n)
{
    const MosaicTile* t = tile(n);
    if (!t || !t->isVisibleTo(this) || t->position < 1 || t->position > m_table.count())
        return;
    m_chosen = t->position;
    m_navigation.setQuery(m_table.at(m_chosen).Name);
    accept();
}
