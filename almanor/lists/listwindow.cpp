/*
 * Builds the frame shared by the reference list windows and keeps three things in step: the lines
 * in the list widget, their copy for printing, and the map from line position to record number. A
 * derived window calls buildWindow, then fills the list through showList, or through clearList and
 * appendLines. Choosing a tab leads to tabChosen and moving the current line to
 * applySelectionRule, both supplied by the derived window.
 */
#include "almanor/lists/listwindow.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "almanor/lists/listhelpwindow.h"
#include "almanor/printing/outputcommands.h"
#include "almanor/printing/printouts.h"
#include "common/windowcolours.h"
#include "common/windowkeys.h"

// Creates no widgets: the public pointers stay null until buildWindow has run, so a derived window
// must call it before it fills the list.
ReferenceListWindowBase::ReferenceListWindowBase(const ListContext& context, int lastPosition, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_map(lastPosition)
    , m_runModal([](QDialog& d) { d.exec(); })
{
}

void ReferenceListWindowBase::buildWindow(const QString& formName, const QString& caption,
                                          const QStringList& tabCaptions, ListImage image, QSize listSize)
{
    setObjectName(formName);
    setWindowTitle(caption);
    m_caption = caption.trimmed();
    m_tabCaptions = tabCaptions;
    WindowColours::setRole(this, ColourRole::Background);

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default, which would let Enter in the list press one
        // of them.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        return b;
    };
    newButton = makeButton("ComNovy", QStringLiteral("&Nový"));
    changeButton = makeButton("ComEdit", QStringLiteral("Z&měna"));
    deleteButton = makeButton("ComDel", QStringLiteral("&Vymazat"));
    helpButton = makeButton("ComHelp", QStringLiteral("&Nápověda"));
    backButton = makeButton("ComZpet", QStringLiteral("&Zpět"));

    lineList = new QListWidget(this);
    lineList->setObjectName(QStringLiteral("List1"));
    lineList->setFixedSize(listSize);
    // Lets the view measure one line instead of all; the lines share one font.
    lineList->setUniformItemSizes(true);
    lineList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(true);
    lineList->setFont(f);
    QPalette pal = lineList->palette();
    pal.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    lineList->setPalette(pal);

    decoration = new QLabel(this);
    decoration->setObjectName(QStringLiteral("Image1"));
    decoration->setPixmap(listImage(image, QSize(80, 80)));
    decoration->setAlignment(Qt::AlignCenter);

    // The print of the list shown, below the editing buttons and in the
    // list's context menu.
    m_output = new OutputCommands(this, {});
    m_output->addContextMenu(lineList);
    // Title and lines are read when the command is given, so the print shows the tab on view at
    // that moment.
    connect(m_output, &OutputCommands::printRequested, this, [this] {
        m_context.printouts.print(
            m_context.printouts.referenceList(PrintedList::ofLines(printTitle(), m_shownLines), printTitle()));
    });
    connect(m_output, &OutputCommands::pdfRequested, this, [this] {
        m_context.printouts.savePdf(
            m_context.printouts.referenceList(PrintedList::ofLines(printTitle(), m_shownLines), printTitle()));
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(decoration);
    buttons->addSpacing(12);
    for (QPushButton* b : {newButton, changeButton, deleteButton, helpButton})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    for (const OutputCommands::Command c : {OutputCommands::Command::Print, OutputCommands::Command::SavePdf}) {
        QPushButton* b = m_output->makeButton(c, this);
        b->setMinimumWidth(110);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(backButton);

    auto* body = new QHBoxLayout;
    body->addWidget(lineList);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    if (!tabCaptions.isEmpty()) {
        tabStrip = new QTabBar(this);
        tabStrip->setObjectName(QStringLiteral("TabStrip1"));
        tabStrip->setExpanding(false);
        tabStrip->setDrawBase(true);
        // The tabs keep the desktop's own colours: their captions stay
        // readable on whatever background the colour scheme gives the window.
        QPalette own = QApplication::palette();
        // Writing a brush back marks its role as set explicitly. Unmarked roles would be taken
        // from the window's palette.
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            own.setBrush(QPalette::ColorRole(role), own.brush(QPalette::ColorRole(role)));
        tabStrip->setPalette(own);
        // Added before currentChanged is connected: the first addTab makes tab 0 current and emits
        // the signal, which would call tabChosen in a half-built window. The first tab therefore
        // has to be filled separately.
        for (const QString& t : tabCaptions)
            tabStrip->addTab(t);
        layout->addWidget(tabStrip);
        // A click or the keyboard: either way the chosen tab is filled.
        connect(tabStrip, &QTabBar::currentChanged, this, [this](int index) {
            // The signal passes -1 when no tab is current, and then there is no list to fill.
            if (index >= 0)
                tabChosen(index);
        });
    }
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lineList, &QListWidget::currentRowChanged, this, [this] { applySelectionRule(); });
    connect(newButton, &QPushButton::clicked, this, [this] { newEntry(); });
    connect(changeButton, &QPushButton::clicked, this, [this] { changeEntry(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteEntry(); });
    connect(helpButton, &QPushButton::clicked, this, &ReferenceListWindowBase::showHelp);
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses the focused button, Esc "&Zpět"; Alt+N, shared by
    // "&Nový" and "&Nápověda", presses the first of them.
    installWindowKeys(this, {.closeButton = backButton});
    preferAccessKey(newButton, {helpButton});
}

int ReferenceListWindowBase::currentTab() const
{
    // A window without tabs counts as having one, number 0, so fillTab(currentTab()) works there
    // too.
    return tabStrip ? tabStrip->currentIndex() : 0;
}

void ReferenceListWindowBase::chooseTab(int index)
{
    // Setting the index already shown emits nothing, so that case calls tabChosen directly. This
    // is how chooseTab(0) fills the first tab of a new window.
    if (tabStrip && tabStrip->currentIndex() != index)
        tabStrip->setCurrentIndex(index); // fills it through currentChanged
    else
        tabChosen(index);
}

QString ReferenceListWindowBase::printTitle() const
{
    const int tab = currentTab();
    // Without a valid tab the caption stands alone; otherwise caption "A" and tab " B " give "A –
    // B".
    if (!tabStrip || tab < 0 || tab >= m_tabCaptions.size())
        return m_caption;
    return m_caption + QStringLiteral(" – ") + m_tabCaptions[tab].trimmed();
}

void ReferenceListWindowBase::clearList()
{
    // Keeps the selection rule from running while the widget, the copy and the map are only partly
    // cleared. The buttons keep their old state until selectLastLine runs.
    const QSignalBlocker block(lineList);
    lineList->clear();
    m_shownLines.clear();
    m_map.clear();
}

void ReferenceListWindowBase::appendLines(const FilledList& lines)
{
    const QSignalBlocker block(lineList);
    // Taken before the lines are added: with 40 lines present, the new line with index 2 gets map
    // position 42.
    const int first = lineList->count();
    lineList->addItems(lines.lines);
    m_shownLines += lines.lines;
    // Zeros are skipped because the cleared map already holds them. A line past the map's capacity
    // is shown, but set ignores it, so it later counts as having no record.
    for (int i = 0; i < lines.size(); ++i)
        if (lines.records[i] > 0)
            m_map.set(first + i, lines.records[i]);
}

void ReferenceListWindowBase::selectLastLine()
{
    // An unchanged row emits no signal, as in an empty list where the row stays -1, so the rule is
    // also called directly.
    lineList->setCurrentRow(lineList->count() - 1);
    applySelectionRule();
}

void ReferenceListWindowBase::showList(const FilledList& list)
{
    // Clearing has to come first, since appendLines counts from the lines present and never resets
    // a map position.
    clearList();
    appendLines(list);
    selectLastLine();
}

void ReferenceListWindowBase::enableButtons(bool enabled)
{
    newButton->setEnabled(enabled);
    enableChangeButtons(enabled);
}

void ReferenceListWindowBase::enableChangeButtons(bool enabled)
{
    changeButton->setEnabled(enabled);
    deleteButton->setEnabled(enabled);
}

int ReferenceListWindowBase::selectedRecord() const
{
    // With no current line the row is -1, for which the map gives 0; deleteEntry stops on that
    // value.
    return m_map.at(lineList->currentRow());
}

void ReferenceListWindowBase::runModal(QDialog& dialog)
{
    // The runner must hold a callable: an empty std::function throws when called.
    m_runModal(dialog);
}

void ReferenceListWindowBase::inform(const QString& text, MsgIcon icon)
{
    m_context.dialogs.message(text, MsgButtons::Ok, icon);
}

QString ReferenceListWindowBase::listFullMessage()
{
    return QStringLiteral("Seznam je plný, další údaj se do tohoto okna už nevejde. Údaj nejde uložit.");
}

void ReferenceListWindowBase::showHelp()
{
    // The dialog lives on the stack, so the runner must be done with it before it returns.
    ListHelpWindow help(this);
    help.setText(m_helpText);
    runModal(help);
}

// The command that opened the window may have shown the busy pointer.
void ReferenceListWindowBase::restorePointer()
{
    // Only a wait cursor on top of the stack is popped. After a single push, whichever of
    // showEvent and changeEvent comes first removes it and the other finds nothing to do.
    if (const QCursor* c = QApplication::overrideCursor(); c && c->shape() == Qt::WaitCursor)
        QApplication::restoreOverrideCursor();
}

void ReferenceListWindowBase::changeEvent(QEvent* event)
{
    // The event also arrives when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        restorePointer();
    QDialog::changeEvent(event);
}

void ReferenceListWindowBase::showEvent(QShowEvent* event)
{
    // Needed besides changeEvent because a window can be shown without becoming active.
    restorePointer();
    QDialog::showEvent(event);
}
