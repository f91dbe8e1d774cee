/*
 * Builds the panel at fixed pixel positions and keeps its line number and move buttons in step
 * with the list. The move buttons and the find box choose a line through selectRow(); the list's
 * selection model then reports the change to selectionChanged(). Showing a person, selecting all,
 * going back and printing are only signalled, so the owner acts on them. The model must hold its
 * lines before open() is called, because the number of lines is written only there.
 */
#include "almanor/mainwindow/resultpanel.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "almanor/search/lettergroups.h"
#include "almanor/search/resultpanelmodel.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// Pixels at 15 twips each: 11835 / 15 = 789 and 8715 / 15 = 581.
constexpr int kWidth = 789;  // 11835 twips
constexpr int kHeight = 581; // 8715

QLabel* valueBox(QWidget* parent, const QString& name, int x, int y)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(x, y, 80, 20);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    // A label paints no background of its own by default; without this the white Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

} // namespace

ResultPanel::ResultPanel(ResultPanelModel& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("Picture13"));
    resize(kWidth, kHeight);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    WindowColours::setRole(this, ColourRole::Background);

    m_list = named(new QListView(this), QStringLiteral("List1"));
    m_list->setGeometry(12, 12, 480, kHeight - 24);
    m_list->setFont(arialFont(12));
    // The view may then measure one line for all of them, which keeps a long list quick; every
    // line must have the same height.
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(&m_model);

    const auto caption = [this](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, this), indexedName("Label1", index));
        label->move(x, y);
        label->adjustSize();
        WindowColours::setRole(label, ColourRole::Caption);
        return label;
    };
    const int x0 = 508;
    caption(12, QStringLiteral("(* osobnosti s připojenou fotkou )"), x0, 14)->setFont(arialFont(12, false, true));
    caption(13, QStringLiteral("Počet"), x0, 47);
    m_count = valueBox(this, indexedName("Label1", 0), x0 + 60, 44);
    caption(14, QStringLiteral("Pořadí"), x0, 73);
    m_position = valueBox(this, indexedName("Label3", 4), x0 + 60, 70);
    caption(15, QStringLiteral("Hledat v databázi"), x0, 106);
    m_find = named(new QLineEdit(this), QStringLiteral("Text2"));
    m_find->setGeometry(x0, 122, 262, 24);

    const char* moves[] = {"První", "1 / 2 ", "Posledni"};
    for (int i = 0; i < 3; ++i) {
        m_moves[i] = named(new QPushButton(QString::fromUtf8(moves[i]), this), indexedName("ComPohyb", i));
        // Three buttons 82 wide at steps of 90 end at 2 * 90 + 82 = 262, flush with the find box
        // and the buttons below.
        m_moves[i]->setGeometry(x0 + i * 90, 162, 82, 26);
        connect(m_moves[i], &QPushButton::clicked, this, [this, i] {
            const int count = m_model.rowCount();
            // An empty list gives 0 for the first button and -1 for the last; selectRow() takes
            // both as no line.
            selectRow(i == 0 ? 0 : i == 1 ? panelMiddleLine(count) : count - 1);
        });
    }
    auto* show = named(new QPushButton(QStringLiteral(" &Ukázat"), this), QStringLiteral("ComUkazat"));
    show->setGeometry(x0, 214, 262, 30);
    auto* all = named(new QPushButton(QStringLiteral(" &Vybrat vše"), this), QStringLiteral("ComVse"));
    all->setGeometry(x0, 250, 262, 30);
    auto* back = named(new QPushButton(QStringLiteral(" &Zpět"), this), QStringLiteral("ComZpet"));
    back->setGeometry(x0, 286, 262, 30);

    // The print commands below; the main window's menu has Ctrl+P.
    using C = OutputCommands::Command;
    m_output = new OutputCommands(this, {.csv = true, .shortcut = false});
    int y = 336;
    for (const C c : {C::Print, C::SavePdf, C::SaveCsv}) {
        m_output->makeButton(c, this)->setGeometry(x0, y, 262, 30);
        y += 36;
    }
    m_output->addContextMenu(m_list);
    connect(m_output, &OutputCommands::printRequested, this, [this] { Q_EMIT outputRequested(C::Print); });
    connect(m_output, &OutputCommands::pdfRequested, this, [this] { Q_EMIT outputRequested(C::SavePdf); });
    connect(m_output, &OutputCommands::csvRequested, this, [this] { Q_EMIT outputRequested(C::SaveCsv); });
    connect(&m_model, &QAbstractItemModel::modelReset, this,
            [this] { m_output->setAvailable(m_model.rowCount() > 0); });
    // The reset signal covers later changes only, so the lines already in the model are counted
    // once here.
    m_output->setAvailable(m_model.rowCount() > 0);

    // The row is -1 when no line is current, so a receiver of showRequested() must expect it.
    connect(show, &QPushButton::clicked, this, [this] { Q_EMIT showRequested(selectedRow()); });
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& i) { Q_EMIT showRequested(i.row()); });
    connect(all, &QPushButton::clicked, this, &ResultPanel::selectAllRequested);
    connect(back, &QPushButton::clicked, this, &ResultPanel::backRequested);
    // Enter on a line shows its person as a double click does; in the find
    // box it presses " &Ukázat".
    enterLikeDoubleClick(m_list);
    connect(m_find, &QLineEdit::returnPressed, show, &QPushButton::click);
    // The selection model exists only since setModel() above; setting another model would replace
    // it and lose this connection.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectionChanged(current.row()); });
    // A model reset drops the current line without currentRowChanged, so the number and buttons
    // are brought up to date here.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { selectionChanged(-1); });
    connect(m_find, &QLineEdit::textChanged, this, &ResultPanel::findTextChanged);
    // Hidden explicitly, so that showing the parent does not show the panel too; open() does that.
    hide();
}

void ResultPanel::open(int row)
{
    selectRow(row);
    // Selecting the line that is already current emits no signal, and the number of lines may have
    // changed, so the refresh is called directly.
    selectionChanged(selectedRow());
    m_count->setText(QString::number(m_model.rowCount()));
    m_find->clear();
    show();
    raise();
    m_find->setFocus();
}

void ResultPanel::close()
{
    hide();
    // Emptying a filled box runs findTextChanged() and may move the current line. Done here, it
    // leaves open() nothing to clear that could move the line it has just selected.
    m_find->clear();
}

int ResultPanel::selectedRow() const
{
    return m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
}

void ResultPanel::selectRow(int row)
{
    // A row outside the list means no line: both the current line and the highlight are removed,
    // as the view keeps them separately.
    if (row < 0 || row >= m_model.rowCount()) {
        m_list->setCurrentIndex(QModelIndex());
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentIndex(m_model.index(row));
}

void ResultPanel::selectionChanged(int row)
{
    const int count = m_model.rowCount();
    m_position->setText(row >= 0 ? QString::number(row + 1) : QString());
    // Each move button is disabled while its own line is current. Row 4 of 5 shows "5" and
    // disables the last button, since 4 = 5 - 1.
    m_moves[0]->setEnabled(row != 0);
    m_moves[1]->setEnabled(!isPanelMiddleLine(row, count));
    m_moves[2]->setEnabled(row != count - 1);
}

void ResultPanel::findTextChanged()
{
    if (m_model.rowCount() == 0)
        return;
    const int row = m_model.findRow(m_find->text());
    selectRow(row);
    // Puts the found line at the top, so that the lines following it are in view as well.
    m_list->scrollTo(m_model.index(row), QAbstractItemView::PositionAtTop);
}
