#include "lists/listwindow.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/windowcolours.h"
#include "lists/listhelpwindow.h"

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
    WindowColours::setRole(this, ColourRole::Background);

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        return b;
    };
    ComNovy = makeButton("ComNovy", QStringLiteral("&Nový"));
    ComEdit = makeButton("ComEdit", QStringLiteral("Z&měna"));
    ComDel = makeButton("ComDel", QStringLiteral("&Vymazat"));
    ComHelp = makeButton("ComHelp", QStringLiteral("&Nápověda"));
    ComZpet = makeButton("ComZpet", QStringLiteral("&Zpět"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedSize(listSize);
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(true);
    List1->setFont(f);
    QPalette pal = List1->palette();
    pal.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    List1->setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(listImage(image, QSize(80, 80)));
    Image1->setAlignment(Qt::AlignCenter);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Image1);
    buttons->addSpacing(12);
    for (QPushButton* b : {ComNovy, ComEdit, ComDel, ComHelp})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ComZpet);

    auto* body = new QHBoxLayout;
    body->addWidget(List1);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    if (!tabCaptions.isEmpty()) {
        TabStrip1 = new QTabBar(this);
        TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
        TabStrip1->setExpanding(false);
        TabStrip1->setDrawBase(true);
        for (const QString& t : tabCaptions)
            TabStrip1->addTab(t);
        layout->addWidget(TabStrip1);
        // A click or the keyboard: either way the chosen tab is filled.
        connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) {
            if (index >= 0)
                tabChosen(index);
        });
    }
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(List1, &QListWidget::currentRowChanged, this, [this] { applySelectionRule(); });
    connect(ComNovy, &QPushButton::clicked, this, [this] { newEntry(); });
    connect(ComEdit, &QPushButton::clicked, this, [this] { changeEntry(); });
    connect(ComDel, &QPushButton::clicked, this, [this] { deleteEntry(); });
    connect(ComHelp, &QPushButton::clicked, this, &ReferenceListWindowBase::showHelp);
    connect(ComZpet, &QPushButton::clicked, this, &QDialog::reject);
}

int ReferenceListWindowBase::currentTab() const
{
    return TabStrip1 ? TabStrip1->currentIndex() : 0;
}

void ReferenceListWindowBase::chooseTab(int index)
{
    if (TabStrip1 && TabStrip1->currentIndex() != index)
        TabStrip1->setCurrentIndex(index); // fills it through currentChanged
    else
        tabChosen(index);
}

void ReferenceListWindowBase::clearList()
{
    const QSignalBlocker block(List1);
    List1->clear();
    m_map.clear();
}

void ReferenceListWindowBase::appendLines(const FilledList& lines)
{
    const QSignalBlocker block(List1);
    const int first = List1->count();
    List1->addItems(lines.lines);
    for (int i = 0; i < lines.size(); ++i)
        if (lines.records[i] > 0)
            m_map.set(first + i, lines.records[i]);
}

void ReferenceListWindowBase::selectLastLine()
{
    List1->setCurrentRow(List1->count() - 1);
    applySelectionRule();
}

void ReferenceListWindowBase::showList(const FilledList& list)
{
    clearList();
    appendLines(list);
    selectLastLine();
}

void ReferenceListWindowBase::Tlacitka(bool enabled)
{
    ComNovy->setEnabled(enabled);
    TlacitkaEdit(enabled);
}

void ReferenceListWindowBase::TlacitkaEdit(bool enabled)
{
    ComEdit->setEnabled(enabled);
    ComDel->setEnabled(enabled);
}

int ReferenceListWindowBase::selectedRecord() const
{
    return m_map.at(List1->currentRow());
}

void ReferenceListWindowBase::runModal(QDialog& dialog)
{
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
    ListHelpWindow help(this);
    help.setText(m_helpText);
    runModal(help);
}

// The command that opened the window may have shown the busy pointer.
void ReferenceListWindowBase::restorePointer()
{
    if (const QCursor* c = QApplication::overrideCursor(); c && c->shape() == Qt::WaitCursor)
        QApplication::restoreOverrideCursor();
}

void ReferenceListWindowBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        restorePointer();
    QDialog::changeEvent(event);
}

void ReferenceListWindowBase::showEvent(QShowEvent* event)
{
    restorePointer();
    QDialog::showEvent(event);
}
