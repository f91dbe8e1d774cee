/*
 * Builds the help window: a toolbar, a tree of chapters and sections, and a browser for the page.
 * The constructor reads the chapters once through buildContents(), which fills the tree and keeps
 * each chapter's title and plain text for searching. Links, tree items, the contents button and
 * searches in other chapters go through showPage(), which sets the browser's source. The browser
 * then reports its new source, also after Back and Forward, and sourceChanged() moves the tree's
 * selection to match. That slot also clears the search status, so a search has to set its own
 * message after it has changed the page.
 */
#include "help/helpwindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/dialogs.h"
#include "common/urlopener.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// Holds an item's page as the book names it: "editor.html" for a chapter, "editor.html#fotka" for
// a section. sourceChanged() compares these strings exactly, so both sides must keep the same
// form.
constexpr int kPageRole = Qt::UserRole;

// A file that can't be opened gives an empty string. In buildContents() that becomes a document
// with no links or headings, so the chapter stays in the tree without sections.
QString readPage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The file part of a page: "editor.html" of "editor.html#fotka".
QString fileOf(const QString& page)
{
    return page.section(u'#', 0, 0);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setToolTip(tip);
    // The tip says more than the short caption, so assistive tools announce it in place of the
    // caption.
    b->setAccessibleName(tip);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Qt::Window keeps this a window of its own even with a parent, which still owns it and deletes
// it. The dialogs and the opener are borrowed and must outlive the window; the opener is held as a
// pointer so that it can be exchanged later.
HelpWindow::HelpWindow(HelpBook book, Dialogs& dialogs, UrlOpener& opener, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_book(std::move(book))
    , m_dialogs(dialogs)
    , m_opener(&opener)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(m_book.title);
    // Closing just hides the window, so its page, history and search text are still there when it
    // is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* bar = new QHBoxLayout;
    m_back = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("Zpět"),
                        QStringLiteral("Zpět na předchozí stránku (Alt+šipka vlevo)"));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_forward = makeButton(this, QStringLiteral("ComVpred"), QStringLiteral("Vpřed"),
                           QStringLiteral("Vpřed na další stránku (Alt+šipka vpravo)"));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_home = makeButton(this, QStringLiteral("ComObsah"), QStringLiteral("Obsah"),
                        QStringLiteral("Úvodní stránka nápovědy s obsahem"));
    m_home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    auto* findLabel = named(new QLabel(QStringLiteral("&Najít:"), this), QStringLiteral("LabelNajit"));
    m_findBox = named(new QLineEdit(this), QStringLiteral("FindBox"));
    m_findBox->setAccessibleName(QStringLiteral("Hledaný text"));
    m_findBox->setToolTip(QStringLiteral("Text, který se hledá na této stránce a dále v celé nápovědě (Ctrl+F)"));
    m_findBox->setClearButtonEnabled(true);
    m_findBox->setMinimumWidth(180);
    findLabel->setBuddy(m_findBox);
    m_findNext = makeButton(this, QStringLiteral("ComDalsi"), QStringLiteral("Další"),
                            QStringLiteral("Najít další výskyt (F3)"));
    m_findPrevious = makeButton(this, QStringLiteral("ComPredchozi"), QStringLiteral("Předchozí"),
                                QStringLiteral("Najít předchozí výskyt na této stránce (Shift+F3)"));
    m_findStatus = named(new QLabel(this), QStringLiteral("FindStatus"));
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addSpacing(16);
    bar->addWidget(findLabel);
    bar->addWidget(m_findBox, 1);
    bar->addWidget(m_findNext);
    bar->addWidget(m_findPrevious);
    bar->addWidget(m_findStatus, 1);

    m_contents = named(new QTreeWidget(this), QStringLiteral("Contents"));
    m_contents->setHeaderHidden(true);
    m_contents->setAccessibleName(QStringLiteral("Obsah nápovědy"));
    m_contents->setRootIsDecorated(true);
    m_browser = named(new QTextBrowser(this), QStringLiteral("Browser"));
    m_browser->setAccessibleName(QStringLiteral("Stránka nápovědy"));
    // With links not opened by the browser itself, a click only emits anchorClicked, and
    // followLink() decides between a help page and a web address.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto* split = named(new QSplitter(Qt::Horizontal, this), QStringLiteral("Splitter"));
    split->addWidget(m_contents);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    split->setSizes({250, 730});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, [this] { showPage(m_book.contentsPage); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    // Where the platform activates items on a single click, one click can send both signals;
    // showContentsItem() ignores the second, as its page is then already current.
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::showContentsItem);
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::showContentsItem);
    connect(m_findBox, &QLineEdit::returnPressed, this, [this] { findNext(m_findBox->text()); });
    connect(m_findBox, &QLineEdit::textChanged, this, [this] { setFindStatus({}); });
    connect(m_findNext, &QPushButton::clicked, this, [this] { findNext(m_findBox->text()); });
    connect(m_findPrevious, &QPushButton::clicked, this, [this] { findPrevious(m_findBox->text()); });

    // The shortcuts are children of the window, so they are deleted with it and, by Qt's default
    // context, work while the window is active, wherever in it the focus is.
    auto shortcut = [this](const QKeySequence& key, auto slot) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Back, [this] { m_browser->backward(); });
    shortcut(QKeySequence::Forward, [this] { m_browser->forward(); });
    shortcut(QKeySequence::Find, [this] {
        m_findBox->setFocus();
        m_findBox->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { findNext(m_findBox->text()); });
    shortcut(QKeySequence::FindPrevious, [this] { findPrevious(m_findBox->text()); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // No history exists yet; from here on the browser's backwardAvailable and forwardAvailable
    // signals switch the buttons.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    // Has to come after the tree is created and before its titles are measured below.
    buildContents();
    resize(980, 700);
    // The contents are wide enough for the names of the chapters.
    const QFontMetrics metrics(m_contents->font());
    int widest = 0;
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(m_contents->topLevelItem(i)->text(0)));
    // For example, a widest title of 300 pixels, indentation 20, frame 1 and scroll bar 16 give
    // 300 + 20 + 2 + 16 + 16 = 354, leaving 626 of the 980 for the browser. Longer titles stop at
    // 460 so that the page keeps its room.
    const int contentsWidth = std::clamp(widest + m_contents->indentation() + 2 * m_contents->frameWidth()
                                             + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16,
                                         250, 460);
    split->setSizes({contentsWidth, width() - contentsWidth});
    // Enter presses the focused button; Esc closes the window.
    installWindowKeys(this, {});
}

void HelpWindow::buildContents()
{
    // The chapters: the contents page and every page it links to, in the
    // order of its links.
    m_chapters = {m_book.contentsPage};
    QTextDocument contents;
    // A resource has two spellings: the path of the qrc address, such as
    // "/help/almanor/index.html", needs a colon in front before QFile can open it.
    contents.setHtml(readPage(u':' + m_book.url(m_book.contentsPage).path()));
    for (QTextBlock b = contents.begin(); b != contents.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QUrl link(it.fragment().charFormat().anchorHref());
            // Text outside a link has an empty address, and an absolute address leads out of the
            // book.
            if (link.isEmpty() || !link.isRelative())
                continue;
            // "editor.html#fotka" counts as "editor.html", so several links into one page make one
            // chapter. A link such as "#fotka" leaves an empty name and is skipped.
            const QString page = fileOf(link.toString());
            if (!page.isEmpty() && m_book.hasPage(page) && !m_chapters.contains(page))
                m_chapters << page;
        }

    // Each chapter with its sections (the headings of the second level).
    m_contents->clear();
    for (const QString& page : std::as_const(m_chapters)) {
        QTextDocument doc;
        doc.setHtml(readPage(u':' + m_book.url(page).path()));
        m_pageTexts.insert(page, doc.toPlainText());
        QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        bool titled = false;
        // Created before its title is known, because the sections found in the loop need it as
        // their parent.
        auto* chapter = new QTreeWidgetItem(m_contents);
        chapter->setData(0, kPageRole, page);
        for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
            const int level = b.blockFormat().headingLevel();
            if (level == 1 && !titled) {
                // The first heading of level one replaces the document's title, which remains for
                // pages without such a heading.
                title = b.text().trimmed();
                titled = true;
            } else if (level == 2) {
                QString anchor;
                for (auto it = b.begin(); !it.atEnd() && anchor.isEmpty(); ++it)
                    if (const QStringList names = it.fragment().charFormat().anchorNames(); !names.isEmpty())
                        anchor = names.first();
                auto* section = new QTreeWidgetItem(chapter, {b.text().trimmed()});
                // A heading without an anchor can't be jumped to, so its item opens the page from
                // the top.
                section->setData(0, kPageRole, anchor.isEmpty() ? page : page + u'#' + anchor);
            }
        }
        chapter->setText(0, title);
        m_titles.insert(page, title);
    }
    if (QTreeWidgetItem* first = m_contents->topLevelItem(0))
        first->setExpanded(true);
}

// False means that the page isn't in the book: the user has been told and the browser keeps what
// it showed. HelpLauncher uses the result to fall back to the contents page when nothing is shown
// yet.
bool HelpWindow::showPage(const QString& page)
{
    if (!m_book.hasPage(page)) {
        m_dialogs.message(QStringLiteral("Stránku nápovědy „%1“ se nepodařilo otevřít.").arg(page), MsgButtons::Ok,
                          MsgIcon::Exclamation, m_book.title);
        return false;
    }
    m_browser->setSource(m_book.url(page));
    return true;
}

QString HelpWindow::currentPage() const
{
    return m_book.pageOf(m_browser->source());
}

void HelpWindow::followLink(const QUrl& link)
{
    if (!link.isRelative() && link.scheme() != u"qrc") {
        openWebAddress(*m_opener, m_dialogs, link);
        return;
    }
    // A relative link is resolved against the current page, while a qrc address stays as it is;
    // pageOf() then gives an empty page for a target outside the book.
    const QString page = m_book.pageOf(m_browser->source().resolved(link));
    if (page.isEmpty()) {
        m_dialogs.message(QStringLiteral("Stránku nápovědy „%1“ se nepodařilo otevřít.").arg(link.toString()),
                          MsgButtons::Ok, MsgIcon::Exclamation, m_book.title);
        return;
    }
    showPage(page);
}

void HelpWindow::showContentsItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString page = item->data(0, kPageRole).toString();
    if (page != currentPage())
        showPage(page);
}

void HelpWindow::sourceChanged(const QUrl& source)
{
    // The contents follow the page: its section when there is one, else the chapter.
    const QString page = m_book.pageOf(source);
    QTreeWidgetItem* best = nullptr;
    for (int i = 0; i < m_contents->topLevelItemCount() && !best; ++i) {
        QTreeWidgetItem* chapter = m_contents->topLevelItem(i);
        if (chapter->data(0, kPageRole).toString() != fileOf(page))
            continue;
        best = chapter;
        for (int k = 0; k < chapter->childCount(); ++k)
            if (chapter->child(k)->data(0, kPageRole).toString() == page)
                best = chapter->child(k);
    }
    // Keeps the tree from signalling this change of selection as if the user had made it.
    const QSignalBlocker block(m_contents);
    if (best) {
        if (best->parent())
            best->parent()->setExpanded(true);
        m_contents->setCurrentItem(best);
        m_contents->scrollToItem(best);
    } else {
        // A page that is no chapter leaves nothing selected, rather than the previous chapter.
        m_contents->setCurrentItem(nullptr);
    }
    setFindStatus({});
}

bool HelpWindow::findNext(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Searches onwards from the cursor, which a hit moves, so repeated calls step through the
    // page.
    if (m_browser->find(text)) {
        setFindStatus({});
        return true;
    }
    // The following pages of the help, and at last this page from its top.
    const QString here = fileOf(currentPage());
    const qsizetype n = m_chapters.size();
    const qsizetype at = m_chapters.indexOf(here);
    // With 5 chapters and the third one shown (at = 2), the order is 3, 4, 0, 1, 2, ending with
    // the current page. For a page that is no chapter, at is -1 and the search starts at index 0.
    // The list always holds the contents page, so n is never zero.
    for (qsizetype k = 1; k <= n; ++k) {
        const QString page = m_chapters[(at + k + n) % n];
        // The stored text rules out chapters without a match, so they are not loaded into the
        // browser. It ignores case, as the browser's own search does by default.
        if (!m_pageTexts.value(page).contains(text, Qt::CaseInsensitive))
            continue;
        if (page != here)
            showPage(page);
        m_browser->moveCursor(QTextCursor::Start);
        if (m_browser->find(text)) {
            setFindStatus(page != here ? QStringLiteral("Nalezeno v kapitole „%1“.").arg(m_titles.value(page))
                                       : QString());
            return true;
        }
    }
    setFindStatus(QStringLiteral("Text „%1“ v nápovědě není.").arg(text));
    return false;
}

// Unlike findNext(), this stays on the current page and wraps round from its top to its end.
bool HelpWindow::findPrevious(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (!m_browser->find(text, QTextDocument::FindBackward)) {
        m_browser->moveCursor(QTextCursor::End);
        if (!m_browser->find(text, QTextDocument::FindBackward)) {
            setFindStatus(QStringLiteral("Text „%1“ na této stránce není.").arg(text));
            return false;
        }
    }
    setFindStatus({});
    return true;
}

void HelpWindow::setFindStatus(const QString& text)
{
    m_findStatus->setText(text);
}
