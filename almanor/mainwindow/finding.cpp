#include "mainwindow/finding.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

#include "common/dialogs.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlogic.h"
#include "search/lettergroups.h"

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGrey(0xE0, 0xE0, 0xE0); // &HE0E0E0
constexpr int kTwipsPerPixel = 15;

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { end(); }
    void end()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_on = true;
};

void setBase(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

// The five main menus that the open result panel disables.
const char* const kMainMenus[] = {"menu_soubor", "menu_vyhledat", "menu_obrazky", "menu_napoveda", "menu_osobnosti"};

} // namespace

Finding::Finding(MainWindow& window)
    : QObject(&window)
    , m_window(window)
    , m_state(window.state())
    , m_engine(SearchEngine::of(window.state()))
{
    setObjectName(QStringLiteral("Finding"));
    m_engine.setDisplay(this);
    connectControls();
}

Finding::~Finding()
{
    if (&m_engine.display() == this)
        m_engine.setDisplay(nullptr);
}

QToolButton* Finding::navButton(NavButton b) const
{
    const MainWindow::Controls& c = m_window.controls();
    switch (b) {
    case NavButton::ComPrvni: return c.ComPrvni;
    case NavButton::Com_vzad10: return c.Com_vzad10;
    case NavButton::Com_vzad: return c.Com_vzad;
    case NavButton::Com_vpred: return c.Com_vpred;
    case NavButton::Com_vpred10: return c.Com_vpred10;
    case NavButton::ComPosledni: return c.ComPosledni;
    }
    return nullptr;
}

void Finding::connectControls()
{
    const MainWindow::Controls& c = m_window.controls();

    for (NavButton b : kNavButtons)
        connect(navButton(b), &QToolButton::clicked, this, [this, b] { navigate(b); });
    connect(c.CommOKporadi, &QPushButton::clicked, this, &Finding::CommOKporadi_Click);
    c.Text3->installEventFilter(this);

    for (auto it = c.znak.cbegin(); it != c.znak.cend(); ++it) {
        const int index = it.key();
        connect(it.value(), &QToolButton::clicked, this, [this, index] { openLetterGroup(index); });
    }
    connect(c.znakx, &QToolButton::clicked, this, &Finding::openWholeDatabase);

    c.List1->setUniformItemSizes(true);
    connect(c.List1, &QListWidget::currentRowChanged, this, &Finding::panelSelectionChanged);
    connect(c.List1, &QListWidget::itemDoubleClicked, this, [this] { ComUkazat_Click(); });
    connect(c.Text2, &QLineEdit::textChanged, this, &Finding::Text2_Change);
    for (int i = 0; i < 3; ++i)
        connect(c.ComPohyb[i], &QPushButton::clicked, this, [this, i] { ComPohyb_Click(i); });
    connect(c.ComUkazat, &QPushButton::clicked, this, &Finding::ComUkazat_Click);
    connect(c.ComVse, &QPushButton::clicked, this, &Finding::ComVse_Click);
    connect(c.ComZpet, &QPushButton::clicked, this, &Finding::ComZpet_Click);

    c.Text1->installEventFilter(this);
    connect(c.Text1, &QLineEdit::textChanged, this, &Finding::Text1_Change);
    connect(c.Text1, &QLineEdit::returnPressed, this, [this] {
        if (m_window.controls().ComOk->isEnabled())
            ComOk_Click();
    });
    // The suggestions never take the focus: typing goes on in the name box.
    c.List2->setFocusPolicy(Qt::NoFocus);
    c.List2->setUniformItemSizes(true);
    connect(c.List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List2_DblClick(m_window.controls().List2->row(item)); });
    connect(c.ComOk, &QPushButton::clicked, this, &Finding::ComOk_Click);
    connect(c.CommESC, &QPushButton::clicked, this, &Finding::VymazatVstup);

    QWidget* text = c.RichTextBox1->viewport();
    text->setMouseTracking(true);
    text->installEventFilter(this);
    m_textAreaPointer = text->cursor();
    if (QAction* back = m_window.toolbarAction(QStringLiteral("zpet")))
        connect(back, &QAction::triggered, this, &Finding::ZpatecniChod);

    auto previous = m_window.hooks.magnifierOpened;
    m_window.hooks.magnifierOpened = [this, previous](MagnifierWindow& magnifier) {
        if (previous)
            previous(magnifier);
        for (NavButton b : kNavButtons)
            if (QToolButton* button = magnifier.navigationButton(navButtonName(b)))
                connect(button, &QToolButton::clicked, this,
                        [this, &magnifier, b] { navigateMagnifier(magnifier, b); });
    };
}

// ---------------------------------------------------------------- display for the engine

void Finding::resetNavigation()
{
    const MainWindow::Controls& c = m_window.controls();
    c.Label3[0]->clear();
    c.Label3[1]->clear();
    c.Text3->clear();
    c.Picture16->hide();
    c.Picture11->hide();
    setNavButtons(NavButtons{});
}

NavButtons Finding::navButtons() const
{
    NavButtons b;
    for (NavButton n : kNavButtons)
        b[n] = navButton(n)->isEnabled();
    return b;
}

void Finding::setNavButtons(const NavButtons& buttons)
{
    for (NavButton n : kNavButtons)
        navButton(n)->setEnabled(buttons[n]);
}

void Finding::showNavigationBar()
{
    m_window.controls().Picture16->show();
}

void Finding::showGoToPanel()
{
    m_window.controls().Picture11->show();
}

void Finding::setCountText(const QString& text)
{
    m_window.controls().Label3[1]->setText(text);
}

void Finding::setPositionText(const QString& text)
{
    m_window.controls().Label3[0]->setText(text);
}

void Finding::showResultPerson(int index)
{
    m_window.EnableRecordCommands();
    m_window.RenderPerson(index);
}

void Finding::clearNameBox()
{
    VymazatVstup();
}

// ---------------------------------------------------------------- navigation

void Finding::navigate(NavButton button)
{
    m_engine.pressNavButton(button);
}

void Finding::CommOKporadi_Click()
{
    m_engine.goToPosition(m_window.controls().Text3->text());
}

void Finding::navigateMagnifier(MagnifierWindow& magnifier, NavButton button)
{
    if (m_state.ResultCount < 1)
        return;
    NavButtons b;
    for (NavButton n : kNavButtons)
        if (QToolButton* t = magnifier.navigationButton(navButtonName(n)))
            b[n] = t->isEnabled();
    m_state.ResultPosition = pressNavButton(b, button, m_state.ResultPosition, m_state.ResultCount);
    for (NavButton n : kNavButtons)
        if (QToolButton* t = magnifier.navigationButton(navButtonName(n)))
            t->setEnabled(b[n]);
    m_engine.GoToResult();
}

// ---------------------------------------------------------------- alphabet and result panel

void Finding::fillPanel(const QList<int>& positions, bool testPhotoFiles)
{
    const MainWindow::Controls& c = m_window.controls();
    const int count = static_cast<int>(positions.size());
    m_state.PanelCount = count;
    if (m_state.PanelList.size() <= count)
        m_state.PanelList.resize(count + 1);

    // The photo folder is read once instead of asking for each file.
    QSet<QString> photoFiles;
    if (testPhotoFiles) {
        const QStringList names = QDir(m_state.picturesFolder()).entryList(QDir::Files);
        photoFiles = QSet<QString>(names.cbegin(), names.cend());
    }
    QStringList lines;
    lines.reserve(count);
    for (int k = 0; k < count; ++k) {
        const int pos = positions[k];
        m_state.PanelList[k + 1] = pos;
        const PersonRecord& p = m_state.Persons[pos];
        bool photo = p.hasPhoto();
        if (photo && testPhotoFiles) {
            const std::optional<QString> path = SafePhotoPath(m_state.picturesFolder(), p.PhotoFile);
            photo = path && photoFiles.contains(QFileInfo(*path).fileName());
        }
        lines << markedLine(photo, p.Name);
    }
    const QSignalBlocker quiet(c.List1);
    c.List1->clear();
    c.List1->addItems(lines);
}

void Finding::openLetterGroup(int index)
{
    const LetterGroup* group = letterGroupByIndex(index);
    if (!group)
        return;
    const MainWindow::Controls& c = m_window.controls();
    BusyPointer busy;
    m_state.SearchMode = SearchModes::LetterPanel;
    const QList<int> positions = letterGroupPositions(m_state, *group);
    if (positions.isEmpty()) {
        busy.end();
        m_state.dialogs.message(QStringLiteral("Hledaná položka není v databázi."), MsgButtons::Ok,
                                MsgIcon::Information);
    } else {
        fillPanel(positions, true);
        const int row = LastLetter != group->letter ? 0 : LastPanelIndex;
        c.List1->setCurrentRow(row < c.List1->count() ? row : -1);
        panelSelectionChanged(c.List1->currentRow());
        UkazNabidku(-1);
        c.Label1.value(0)->setText(QString::number(m_state.PanelCount));
        c.Text2->setFocus();
    }
    LastLetter = group->letter;
}

void Finding::openWholeDatabase()
{
    const MainWindow::Controls& c = m_window.controls();
    BusyPointer busy;
    m_state.SearchMode = SearchModes::LetterPanel;
    QList<int> all;
    all.reserve(m_state.PersonCount);
    for (int i = 1; i <= m_state.PersonCount; ++i)
        all << i;
    fillPanel(all, false);
    c.List1->setCurrentRow(c.List1->count() > 0 ? 0 : -1);
    panelSelectionChanged(c.List1->currentRow());
    UkazNabidku(-1);
    c.Label1.value(0)->setText(QString::number(m_state.PanelCount));
    c.Text2->setFocus();
}

void Finding::UkazNabidku(int mode)
{
    const MainWindow::Controls& c = m_window.controls();
    const bool open = mode == -1;
    c.Picture13->setVisible(open);
    if (open)
        c.Picture13->raise();
    for (const char* name : kMainMenus) {
        if (QMenu* menu = m_window.menu(QString::fromLatin1(name))) {
            menu->menuAction()->setEnabled(!open);
            menu->setEnabled(!open);
        }
    }
    c.Toolbar1->setEnabled(!open);
    c.Text2->clear();
}

void Finding::panelSelectionChanged(int row)
{
    const MainWindow::Controls& c = m_window.controls();
    const int count = c.List1->count();
    c.Label3[4]->setText(row >= 0 ? QString::number(row + 1) : QString());
    c.ComPohyb[0]->setEnabled(row != 0);
    c.ComPohyb[1]->setEnabled(!isPanelMiddleLine(row, count));
    c.ComPohyb[2]->setEnabled(row != count - 1);
}

void Finding::ComPohyb_Click(int i)
{
    QListWidget* list = m_window.controls().List1;
    const int count = list->count();
    const int row = i == 0 ? 0 : i == 1 ? panelMiddleLine(count) : count - 1;
    list->setCurrentRow(row < count ? row : -1);
}

void Finding::Text2_Change()
{
    const MainWindow::Controls& c = m_window.controls();
    const QString wanted = trimBlanks(c.Text2->text());
    int row = 0;
    if (!wanted.isEmpty()) {
        for (int k = 1; k <= m_state.PanelCount && k < m_state.PanelList.size(); ++k) {
            const int pos = m_state.PanelList[k];
            if (pos >= 0 && pos < m_state.Persons.size()
                && trimBlanks(m_state.Persons[pos].Name).contains(wanted, Qt::CaseInsensitive)) {
                row = k - 1;
                break;
            }
        }
    }
    if (c.List1->count() > 0) {
        c.List1->setCurrentRow(row);
        c.List1->scrollToItem(c.List1->item(row), QAbstractItemView::PositionAtTop);
    }
}

void Finding::ComUkazat_Click()
{
    const int row = m_window.controls().List1->currentRow();
    // Without a selected line there is no person to show.
    if (row < 0 || row >= m_state.PanelCount || row + 1 >= m_state.PanelList.size())
        return;
    LastPanelIndex = row;
    m_state.ResultCount = 1;
    m_window.ShowPerson(m_state.PanelList[row + 1]);
    UkazNabidku(0);
}

void Finding::ComVse_Click()
{
    const MainWindow::Controls& c = m_window.controls();
    if (m_state.PanelCount < 1) {
        UkazNabidku(0);
        return;
    }
    m_state.ResultCount = m_state.PanelCount;
    if (m_state.ResultList.size() <= m_state.ResultCount)
        m_state.ResultList.resize(m_state.ResultCount + 1);
    for (int k = 1; k <= m_state.PanelCount; ++k)
        m_state.ResultList[k] = m_state.PanelList[k];
    c.Label3[1]->setText(QString::number(m_state.ResultCount));
    NavButtons b = navButtons();
    b.set({NavButton::Com_vpred, NavButton::Com_vzad, NavButton::Com_vpred10, NavButton::Com_vzad10}, false);
    setNavButtons(b);
    c.Picture16->hide();
    c.Picture11->hide();
    c.Text3->clear();
    // Not found by a shortened name: nothing similar to report.
    m_state.SimilarNameFound = false;
    m_engine.InstallResultSet();
    UkazNabidku(0);
}

void Finding::ComZpet_Click()
{
    UkazNabidku(0);
    const QSignalBlocker quiet(m_window.controls().List1);
    m_window.controls().List1->clear();
}

// ---------------------------------------------------------------- name box

void Finding::VymazatVstup()
{
    m_window.controls().Text1->clear();
}

void Finding::Text1_Change()
{
    const MainWindow::Controls& c = m_window.controls();
    const QString text = c.Text1->text();
    const QString trimmed = trimBlanks(text);
    c.ComOk->setEnabled(!trimmed.isEmpty());
    if (text.isEmpty()) {
        c.List2->hide();
        return;
    }
    if (const std::optional<QStringList> lines = m_engine.NameSuggestions(trimmed.toUpper()))
        showSuggestions(*lines);
}

void Finding::showSuggestions(const QStringList& lines)
{
    QListWidget* list = m_window.controls().List2;
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(lines);
    const int height = SearchEngine::suggestionListHeight(static_cast<int>(lines.size())) / kTwipsPerPixel;
    if (list->count() > 0)
        list->item(0)->setSizeHint(QSize(0, 255 / kTwipsPerPixel));
    list->resize(list->width(), height);
    list->setUpdatesEnabled(true);
    // An empty list is not left standing under the box.
    list->setVisible(!lines.isEmpty());
    if (!lines.isEmpty())
        list->raise();
}

void Finding::List2_DblClick(int row)
{
    const MainWindow::Controls& c = m_window.controls();
    QListWidgetItem* item = c.List2->item(row);
    if (!item)
        return;
    c.List2->hide();
    const QString name = item->text().mid(1);
    // Only a change of the box consumes the flag; an equal text would leave
    // it set for the next keystroke.
    m_engine.SuppressNextSuggest = c.Text1->text() != name;
    c.Text1->setText(name);
    ComOk_Click();
}

QString Finding::ovaQuestion()
{
    return QStringLiteral("V databázi svět, jsou ženská jména psána bez české koncovky  -ová.  ") + u'\r'
        + QStringLiteral("Mám pokračovat v prohledávání databáze? ");
}

void Finding::ComOk_Click()
{
    const MainWindow::Controls& c = m_window.controls();
    m_state.SearchMode = SearchModes::NameBeginning;
    m_state.ResultPosition = 1;
    m_state.SearchQuery.clear();
    c.List2->hide();
    if (m_state.ActiveDatabase == PersonDatabase::svet
        && trimBlanks(c.Text1->text()).toLower().contains(QStringLiteral("ová "), Qt::CaseInsensitive)) {
        const MsgAnswer a =
            m_state.dialogs.message(ovaQuestion(), MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return;
    }
    m_state.SearchQuery = trimBlanks(c.Text1->text()).toUpper();
    if (!m_state.SearchQuery.isEmpty()) {
        m_engine.RunSearch();
        UkazNabidku(0);
    } else {
        m_state.dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
    }
}

// ---------------------------------------------------------------- links and Back

int Finding::CharIndexAt(const QPoint& viewportPoint) const
{
    const QTextEdit* edit = m_window.controls().RichTextBox1;
    QTextDocument* doc = edit->document();
    if (doc->isEmpty())
        return -1;
    const QPointF point =
        QPointF(viewportPoint) + QPointF(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
    const int hit = doc->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (hit < 0)
        return -1;
    int position = hit;
    const QTextBlock block = doc->findBlock(hit);
    if (const QTextLayout* layout = block.layout()) {
        const QPointF local = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (local.y() < line.y() + line.height() || i == layout->lineCount() - 1) {
                // The character the point lies on, not the gap nearest to it.
                position = block.position() + line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
                break;
            }
        }
    }
    return m_window.shownMarkup().toDisplayedPosition(position);
}

int Finding::linkAt(int position) const
{
    const QList<MarkupSpan>& links = m_window.LinkTable;
    for (int i = 0; i < links.size(); ++i)
        if (links[i].start <= position && position <= links[i].start + links[i].length)
            return i;
    return -1;
}

void Finding::FollowLink(const QPoint& viewportPoint)
{
    if (m_window.LinkTable.isEmpty())
        return;
    const int p = CharIndexAt(viewportPoint);
    if (p <= 0)
        return;
    const int link = linkAt(p);
    if (link < 0)
        return;
    const QString target = m_window.LinkTable[link].target.toUpper();
    ReturnName = m_window.ShownName;
    if (QAction* back = m_window.toolbarAction(QStringLiteral("zpet")))
        back->setEnabled(true);
    m_state.SearchMode = SearchModes::NameBeginning;
    m_state.ResultPosition = 1;
    m_state.SearchQuery = target;
    m_engine.RunSearch();
    UkazNabidku(0);
}

void Finding::ZpatecniChod()
{
    m_state.SearchQuery = ReturnName;
    m_state.SearchMode = SearchModes::NameBeginning;
    m_state.ResultPosition = 1;
    m_engine.RunSearch();
    UkazNabidku(0);
    if (QAction* back = m_window.toolbarAction(QStringLiteral("zpet")))
        back->setEnabled(false);
}

// ---------------------------------------------------------------- events

bool Finding::eventFilter(QObject* watched, QEvent* event)
{
    const MainWindow::Controls& c = m_window.controls();
    if (watched == c.Text1) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Only focus moved inside the program counts, not the window
            // being activated again or a menu opening.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (event->type() == QEvent::FocusIn) {
                    setBase(c.Text1, kWhite);
                    VymazatVstup();
                    m_state.SearchMode = SearchModes::NameBeginning;
                } else {
                    setBase(c.Text1, kLightGrey);
                }
            }
        }
    } else if (watched == c.Text3) {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            for (QChar ch : typed)
                if (!goToBoxAccepts(ch))
                    return true; // discarded
        }
    } else if (watched == c.RichTextBox1->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            const bool onLink = !m_window.LinkTable.isEmpty() && linkAt(CharIndexAt(pos)) >= 0;
            c.RichTextBox1->viewport()->setCursor(onLink ? QCursor(Qt::PointingHandCursor) : m_textAreaPointer);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FollowLink(static_cast<QMouseEvent*>(event)->position().toPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}
