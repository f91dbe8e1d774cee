/*
 * Shows one person: five read-only boxes, a text with links, and a photo, in one of two fixed
 * layouts. showPerson fills the boxes and passes the text through parseMarkup into m_markup, which
 * showMarkup turns into the document; the photo, sex icon and linking persons are set by separate
 * calls. Link lookup and highlighting translate positions through m_markup, so it has to belong to
 * the text on view. In the main layout mouse and key events pass through eventFilter and leave as
 * linkActivated; the magnifier layout has no event filter, linking list or icons, so their
 * pointers stay null and the methods using them check for that.
 */
#include "almanor/mainwindow/recordview.h"

#include <QAbstractTextDocumentLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

#include "common/fitphoto.h"
#include "common/personrecord.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

// Sizes in pixels (15 twips each).
struct Geometry {
    // Two units meet here: size and photoArea are pixels, while the photo limits are twips and are
    // handed to fitPhoto as they are.
    QSize size;
    QRect photoArea;                   // the photo is centred in its width
    int photoMaxWidth, photoMaxHeight; // twips
    int fieldFont;                     // pixel size of the five boxes
    bool boldFields;                   // all five bold (the main window: the name only)
};

const Geometry kMain{QSize(783, 434), QRect(14, 14, 290, 290), kRecordPhotoMaxWidth, kRecordPhotoMaxHeight, 12, false};
// "Odkazují sem:" below the text: two lines of names, more by scrolling.
constexpr int kLinkingHeight = 44;
// The photo limits match the area: 3300 / 15 = 220 pixels wide, and 4300 / 15 is just under 287
// pixels high.
const Geometry kMagnifier{QSize(794, 540), QRect(16, 16, 220, 287), 3300, 4300, 16, true};

} // namespace

RecordView::RecordView(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("RecordView"));
    // Any kind other than Main takes the magnifier's measures; showPhoto makes the same choice
    // again, so the two must agree.
    const Geometry& g = kind == Kind::Main ? kMain : kMagnifier;
    resize(g.size);

    const auto caption = [this](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, this), indexedName("Label1", index));
        label->move(x, y);
        label->adjustSize();
        WindowColours::setRole(label, ColourRole::Caption);
    };
    // The index i is both the slot in m_fields and the number in the object name, and field and
    // setField use the same index. Bold comes from the argument or from the layout's boldFields,
    // whichever is set.
    const auto box = [this, &g](int i, const QRect& r, bool bold) {
        auto* t = named(new QLineEdit(this), indexedName("Text4", i));
        t->setGeometry(r);
        t->setReadOnly(true);
        t->setFrame(false);
        t->setFont(arialFont(g.fieldFont, bold || g.boldFields));
        // The boxes take the focus by a click but are left out of the Tab order.
        t->setFocusPolicy(Qt::ClickFocus);
        m_fields[static_cast<size_t>(i)] = t;
        connect(t, &QLineEdit::textChanged, this, &RecordView::fieldChanged);
    };

    m_text = named(new QTextEdit(this), QStringLiteral("RichTextBox1"));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_photo = named(new QLabel(this), QStringLiteral("Picture5"));
    m_photo->setGeometry(QRect(g.photoArea.topLeft(), QSize(g.photoArea.width() - 4, g.photoArea.height())));
    m_photo->hide();

    if (kind == Kind::Main) {
        // QRect::right() is the last pixel inside the area: 14 + 290 - 1 = 303, so x0 is 314 and w
        // is 783 - 314 - 12 = 457.
        const int x0 = g.photoArea.right() + 11; // right of the photo area
        const int w = g.size.width() - x0 - 12;
        caption(1, QStringLiteral("Příjmení a jméno - obor působení "), x0, 10);
        box(0, QRect(x0, 26, w, 22), true);
        box(1, QRect(x0, 50, w, 20), false);
        // Must follow box(0, ...), which has already given the name box the common 12 pixel font.
        m_fields[0]->setFont(arialFont(13, true)); // Arial 9.75 bold
        caption(2, QStringLiteral("Narození"), x0, 78);
        caption(3, QStringLiteral("Úmrtí"), x0 + 140, 78);
        caption(4, QStringLiteral("Věk"), x0 + 280, 78);
        box(2, QRect(x0, 94, 130, 20), false);
        box(3, QRect(x0 + 140, 94, 130, 20), false);
        box(4, QRect(x0 + 280, 94, 90, 20), false);
        caption(5, QStringLiteral("Text"), x0, 124);
        // The full height, 434 - 140 - 12 = 282, is kept because showLinkingPersons shortens the
        // text and later restores it from this value.
        m_textHeight = g.size.height() - 140 - 12;
        m_text->setGeometry(x0, 140, w, m_textHeight);
        // Selection by keyboard gives the read-only text a caret that can be moved, which the
        // Enter key on a link depends on.
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_text->setFont(arialFont(12));
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

        // Links: the pointer over them, a click on one.
        QWidget* viewport = m_text->viewport();
        // Without tracking, move events would come only while a mouse button is held, and the
        // pointer would not change over a link.
        viewport->setMouseTracking(true);
        viewport->installEventFilter(this);
        // Set only in this layout; eventFilter takes a null value as a sign that there are no
        // links to follow.
        m_textViewport = viewport;
        // The original pointer is kept so that eventFilter can put it back when the mouse leaves a
        // link.
        m_textPointer = viewport->cursor();
        // Enter with the caret on a link follows it, as a click does.
        m_text->installEventFilter(this);

        // The persons linking here, below the text while there are any.
        m_linkingCaption = named(new QLabel(QStringLiteral("Odkazují sem:"), this), QStringLiteral("LabelOdkazy"));
        WindowColours::setRole(m_linkingCaption, ColourRole::Caption);
        m_linkingCaption->adjustSize();
        // The list ends where the full-height text would end: 140 + 282 - 44 = 378 is its top.
        const int listTop = 140 + m_textHeight - kLinkingHeight;
        m_linkingCaption->move(x0, listTop + 2);
        const int listLeft = x0 + m_linkingCaption->width() + 6;
        m_linkingList = named(new QTextBrowser(this), QStringLiteral("ListOdkazy"));
        m_linkingList->setGeometry(listLeft, listTop, x0 + w - listLeft, kLinkingHeight);
        // The addresses are only person positions such as "#12", not documents; the browser must
        // not try to go to them itself, and anchorClicked still arrives.
        m_linkingList->setOpenLinks(false);
        m_linkingList->setFont(arialFont(12));
        m_linkingList->setAccessibleName(QStringLiteral("Odkazují sem"));
        m_linkingList->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        m_linkingList->setFocusPolicy(Qt::StrongFocus);
        connect(m_linkingList, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            bool number = false;
            // The fragment is the position written by showLinkingPersons, so "#12" gives 12; one
            // that is not a number is ignored.
            const int pos = url.fragment().toInt(&number);
            if (number)
                Q_EMIT linkingPersonActivated(pos);
        });
        m_linkingCaption->hide();
        m_linkingList->hide();

        m_male = named(new QLabel(this), QStringLiteral("Picture10"));
        m_female = named(new QLabel(this), QStringLiteral("Picture12"));
        // Both icons lie on the same spot, which works because showSexIcon shows at most one of
        // them.
        for (QLabel* icon : {m_male, m_female}) {
            icon->setGeometry(g.size.width() - 12 - 32, 84, 32, 32);
            icon->hide();
        }
    } else {
        const int x0 = g.photoArea.right() + 17;
        const int w = g.size.width() - x0 - 16;
        struct Field {
            const char* caption;
            int x, y, width;
        };
        const Field fields[] = {
            {"Příjmení a jméno", x0, 12, w}, {"Obor působení", x0, 64, w}, {"Narození", x0, 116, 170},
            {"Úmrtí", x0 + 182, 116, 170},   {"Věk", x0 + 364, 116, 110},
        };
        // The order of the table is the order of the field indexes that fill uses: name, activity,
        // birth, death, age.
        for (int i = 0; i < 5; ++i) {
            const Field& f = fields[i];
            caption(i, QString::fromUtf8(f.caption), f.x, f.y);
            box(i, QRect(f.x, f.y + 18, f.width, 28), true); // Arial 12 bold
        }
        caption(5, QStringLiteral("Text"), x0, 168);
        m_text->setGeometry(x0, 186, w, g.size.height() - 186);
        m_text->setFont(arialFont(15));
    }
}

// The prefix goes before the first four fields, even when a field is empty, but not before the
// age, which ageText works out from the record.
void RecordView::fill(const PersonRecord& p, const Fill& how)
{
    setField(0, how.prefix + trimBlanks(p.Name));
    setField(1, how.prefix + trimBlanks(p.Activity));
    setField(2, how.prefix + trimBlanks(p.BirthDate));
    setField(3, how.prefix + trimBlanks(p.DeathDate));
    setField(4, ageText(p));
}

void RecordView::addContextAction(QAction* action)
{
    if (!action)
        return;
    // The menus are connected with the first action only; a connection for each action would open
    // several menus one after another. Later actions still appear, because the handlers read
    // m_contextActions when the menu is asked for.
    const bool first = m_contextActions.isEmpty();
    m_contextActions << action;
    addAction(action);
    if (!first)
        return;
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The text and the boxes keep their own menu, with the commands below it.
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The caller owns the standard menu, so it is deleted after exec returns. The added
        // actions are not owned by the menu and survive it.
        std::unique_ptr<QMenu> menu(m_text->createStandardContextMenu(at));
        menu->addSeparator();
        menu->addActions(m_contextActions);
        // A scroll area reports the point in the coordinates of its viewport, so the viewport does
        // the mapping; the line edits below map it themselves.
        menu->exec(m_text->viewport()->mapToGlobal(at));
    });
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            menu->addSeparator();
            menu->addActions(m_contextActions);
            menu->exec(box->mapToGlobal(at));
        });
    }
}

QString RecordView::field(int i) const
{
    return m_fields[static_cast<size_t>(i)]->text();
}

void RecordView::setField(int i, const QString& text)
{
    QLineEdit* box = m_fields[static_cast<size_t>(i)];
    box->setText(text);
    // setText leaves the cursor at the end, which would show only the tail of a text longer than
    // the box.
    box->setCursorPosition(0);
}

void RecordView::clearFields()
{
    for (QLineEdit* t : m_fields)
        t->clear();
}

void RecordView::focusName()
{
    m_fields[0]->setFocus();
}

// Photo, sex icon and linking persons are left as they were; the caller sets them separately.
void RecordView::showPerson(const PersonRecord& p)
{
    fill(p, {});
    showText(trimBlanks(p.Text));
    m_shownName = trimBlanks(p.Name);
}

void RecordView::showText(const QString& text)
{
    // Stored before it is shown, because the link lookup and markDisplayed read m_markup
    // afterwards.
    m_markup = parseMarkup(text);
    showMarkup(m_markup);
}

// Only the links go; the position mapping in m_markup stays. With no links the filter shows the
// ordinary pointer, and neither a click nor Enter emits linkActivated.
void RecordView::forgetLinks()
{
    m_markup.links.clear();
}

void RecordView::showPhotoOf(const PersonRecord& p, const QString& picturesFolder)
{
    // Stays null when the record names no file, when safePhotoPath gives no path or when reading
    // fails; showPhotoImage then hides the photo.
    QImage photo;
    if (!trimBlanks(QStringView(p.PhotoFile)).isEmpty()) {
        if (const std::optional<QString> path = safePhotoPath(picturesFolder, p.PhotoFile)) {
            QImageReader reader(*path);
            // Turns the picture by the orientation stored in the file, which the reader does not
            // do by default.
            reader.setAutoTransform(true);
            photo = reader.read();
        }
    }
    showPhotoImage(photo, p.PhotoFile, picturesFolder);
}

// The image, file name and path are kept even if the image is null, so a file name can be known
// while no photo is shown. A blank name gives an empty path without asking safePhotoPath.
void RecordView::showPhotoImage(const QImage& photo, const QString& photoFile, const QString& picturesFolder)
{
    m_photoImage = photo;
    m_photoFile = trimBlanks(photoFile);
    m_photoPath = m_photoFile.isEmpty() ? QString() : safePhotoPath(picturesFolder, photoFile).value_or(QString());
    if (photo.isNull())
        hidePhoto();
    else
        showPhoto(photo);
}

void RecordView::clearPerson()
{
    clearFields();
    clearText();
    m_markup = ParsedMarkup();
    hidePhoto();
    // The empty list also gives the text its full height back. The sex icons are not touched by
    // clearing.
    showLinkingPersons({});
}

void RecordView::showLinkingPersons(const QList<LinkingPerson>& persons)
{
    if (!m_linkingList)
        return;
    m_linking = persons;
    const bool shown = !persons.isEmpty();
    if (shown) {
        QString html;
        html.reserve(persons.size() * 48);
        for (const LinkingPerson& p : persons) {
            if (!html.isEmpty())
                html += QStringLiteral(", ");
            // The link carries the position and shows the name. Escaping keeps a name containing
            // "&" or "<" from being read as HTML.
            html += QStringLiteral("<a href=\"#") + QString::number(p.position) + QStringLiteral("\">")
                + p.name.toHtmlEscaped() + QStringLiteral("</a>");
        }
        m_linkingList->setHtml(html);
    } else if (!m_linkingList->isHidden()) {
        m_linkingList->clear();
    }
    // True only when the visibility has to change. With the first persons the text shrinks from
    // 282 to 282 - 44 - 4 = 234 pixels, leaving a gap of four above the list; a second list of
    // persons replaces the names without a new layout.
    if (shown == m_linkingList->isHidden()) {
        m_linkingCaption->setVisible(shown);
        m_linkingList->setVisible(shown);
        m_text->resize(m_text->width(), shown ? m_textHeight - kLinkingHeight - 4 : m_textHeight);
    }
}

// Turns a viewport point into an index in the displayed text, the numbering the links use; -1
// means an empty document or no hit. The scroll offsets are added first, because the layout counts
// from the top of the document.
int RecordView::charIndexAt(const QPoint& viewportPoint) const
{
    QTextDocument* doc = m_text->document();
    if (doc->isEmpty())
        return -1;
    const QPointF point =
        QPointF(viewportPoint) + QPointF(m_text->horizontalScrollBar()->value(), m_text->verticalScrollBar()->value());
    const int hit = doc->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (hit < 0)
        return -1;
    int position = hit;
    const QTextBlock block = doc->findBlock(hit);
    if (const QTextLayout* layout = block.layout()) {
        // Line positions are relative to their block, so the block's own position is taken off.
        // The first line whose lower edge lies below the point is used, and the last line takes
        // whatever is left.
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
    return m_markup.toDisplayedPosition(position);
}

// Both ends count: a link with start 10 and length 5 is found from 10 to 15, so a caret just
// behind its last character still follows it. Where two links touch, the earlier in the list wins.
int RecordView::linkAt(int position) const
{
    const QList<MarkupSpan>& links = m_markup.links;
    for (int i = 0; i < links.size(); ++i)
        if (links[i].start <= position && position <= links[i].start + links[i].length)
            return i;
    return -1;
}

bool RecordView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_textViewport && watched == m_text && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_markup.links.isEmpty()) {
            // The caret is a document position while links are stored in displayed positions, so
            // it is converted before the lookup.
            const int link = linkAt(m_markup.toDisplayedPosition(m_text->textCursor().position()));
            if (link >= 0) {
                Q_EMIT linkActivated(m_markup.links[link].target);
                // Enter is used up only when a link was followed; otherwise it goes on to the text
                // area as usual.
                return true;
            }
        }
    }
    // Compared with the pointer kept at the start: while the window is
    // being destroyed the text area may already be gone.
    if (m_textViewport && watched == m_textViewport.data()) {
        QWidget* area = m_textViewport;
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Checking for links first spares a hit test on every mouse move over a text without
            // them.
            const bool onLink = !m_markup.links.isEmpty() && linkAt(charIndexAt(pos)) >= 0;
            area->setCursor(onLink ? QCursor(Qt::PointingHandCursor) : m_textPointer);
        } else if (event->type() == QEvent::MouseButtonRelease && !m_markup.links.isEmpty()) {
            const int p = charIndexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            const int link = p > 0 ? linkAt(p) : -1;
            if (link >= 0)
                Q_EMIT linkActivated(m_markup.links[link].target);
        }
    }
    // Mouse events are passed on even after a link was activated, so selecting text keeps working.
    return QWidget::eventFilter(watched, event);
}

void RecordView::showMarkup(const ParsedMarkup& parsed)
{
    // The marks belong to the text shown before and are dropped before the document is refilled.
    m_text->setExtraSelections({});
    formatMarkup(*m_text->document(), parsed);
    QTextCursor caret = m_text->textCursor();
    // The caret returns to the start so that the new text is shown from its beginning.
    caret.setPosition(0);
    m_text->setTextCursor(caret);
}

void RecordView::showPlainText(const QString& text)
{
    m_text->setPlainText(text);
}

QString RecordView::displayedText() const
{
    return m_text->toPlainText();
}

void RecordView::clearText()
{
    m_text->clear();
}

void RecordView::showPhoto(const QImage& photo)
{
    const Geometry& g = m_kind == Kind::Main ? kMain : kMagnifier;
    fitPhoto(m_photo, photo, g.photoMaxWidth, g.photoMaxHeight);
    // fitPhoto comes first because centring needs the label's final width: 200 pixels in the main
    // layout gives x = 14 + (290 - 200) / 2 = 59. A label wider than the area starts at its left
    // edge, and the top is not centred.
    m_photo->move(g.photoArea.x() + qMax(0, (g.photoArea.width() - m_photo->width()) / 2), g.photoArea.y());
    m_photo->show();
}

void RecordView::hidePhoto()
{
    m_photo->hide();
}

bool RecordView::photoShown() const
{
    // isHidden tells whether the label itself was hidden; isVisible would also be false while the
    // window around it is not shown.
    return !m_photo->isHidden();
}

void RecordView::setSexIcons(const QPixmap& male, const QPixmap& female)
{
    if (!m_male)
        return;
    m_male->setPixmap(male);
    m_female->setPixmap(female);
}

void RecordView::showSexIcon(SexIcon icon)
{
    if (!m_male)
        return;
    // Any value other than Male and Female hides both icons.
    m_male->setVisible(icon == SexIcon::Male);
    m_female->setVisible(icon == SexIcon::Female);
}

// Takes pairs of start and length in displayed positions and replaces all earlier marks; an empty
// list removes them. Extra selections colour the view without changing the document or the user's
// own selection.
void RecordView::markDisplayed(const QList<QPair<int, int>>& stretches)
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [start, length] : stretches) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_text->document());
        mark.cursor.setPosition(m_markup.toDocumentPosition(start));
        // The end is converted on its own, not as start plus length in the document, since the two
        // numberings may drift apart inside a stretch. For (5, 3) the displayed positions 5 and 8
        // are converted.
        mark.cursor.setPosition(m_markup.toDocumentPosition(start + length), QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(0xFF, 0xE0, 0x80));
        marks << mark;
    }
    m_text->setExtraSelections(marks);
}

// The pairs are start and length again, but in document positions; they are not converted back to
// the displayed positions markDisplayed was given.
QList<QPair<int, int>> RecordView::markedStretches() const
{
    QList<QPair<int, int>> out;
    for (const QTextEdit::ExtraSelection& mark : m_text->extraSelections())
        out << qMakePair(mark.cursor.selectionStart(), mark.cursor.selectionEnd() - mark.cursor.selectionStart());
    return out;
}
