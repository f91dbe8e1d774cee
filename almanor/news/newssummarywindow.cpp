/*
 * Shows the figures of a news summary in eight read-only boxes and lets the user go on or cancel.
 * The constructor does all the work: it turns the summary into texts, places them in a grid with
 * two groups side by side and connects the two buttons. The summary is not kept, so it is needed
 * only during construction. The caller has to ask cancelled() rather than look at the dialog's
 * result, because only the back button sets that flag.
 */
#include "almanor/news/newssummarywindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

// Index 0 is the date and gets the wide box; the others hold counts. Without focus the boxes are
// left out of the Tab order, which leaves the keyboard to the two buttons.
QLineEdit* valueBox(QWidget* parent, int index, const QString& value)
{
    auto* box = named(new QLineEdit(value, parent), indexedName("Text1", index));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(index == 0 ? 230 : 70);
    setBaseColor(box, Qt::white);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
    return box;
}

} // namespace

// The order of the values, the indexes used for placing them and the size of m_values depend on
// one another; a new figure means changing all three.
NewsSummaryWindow::NewsSummaryWindow(const NewsSummary& summary, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Aktualizace dat v databázích  "));
    setFont(arialFont(12));

    auto* frame = named(new QGroupBox(this), QStringLiteral("Frame1"));
    // The window and the frame on the background, the frame's labels in the
    // text colour; the value boxes stay white.
    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(frame, ColourRole::Panel);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Counts the captions as they are made, so the order of the caption calls below fixes the
    // number in each label's name.
    int label = 0;
    const auto caption = [&](const QString& text, int row, int column, bool bold = false) {
        auto* l = named(new QLabel(text, frame), indexedName("Label1", label++));
        l->setFont(arialFont(12, bold));
        grid->addWidget(l, row, column);
        return l;
    };
    // The positions are those of m_values: 0 the date, 1 the overall total, 2 to 4 the first
    // group, 5 to 7 the second.
    const QString values[] = {summary.date,
                              QString::number(summary.total),
                              QString::number(summary.csrTotal),
                              QString::number(summary.csrNew),
                              QString::number(summary.csrEdits),
                              QString::number(summary.svetTotal),
                              QString::number(summary.svetNew),
                              QString::number(summary.svetEdits)};
    for (int i = 0; i < 8; ++i)
        m_values[static_cast<size_t>(i)] = valueBox(frame, i, values[i]);

    caption(QStringLiteral("Datum vzniku aktualizace  "), 0, 0);
    // Spans columns 1 to 4, so the wide date box does not stretch the column of the narrow counts.
    grid->addWidget(m_values[0], 0, 1, 1, 4, Qt::AlignLeft);
    caption(QStringLiteral("Počet osob celkem "), 1, 0);
    grid->addWidget(m_values[1], 1, 1, Qt::AlignLeft);
    // Row 2 stays empty and parts the overall figures from the two groups.
    grid->setRowMinimumHeight(2, 8);

    caption(QStringLiteral("Česko a Slovensko"), 3, 0, true);
    caption(QStringLiteral("Počet osob celkem "), 4, 0);
    grid->addWidget(m_values[2], 4, 1);
    caption(QStringLiteral("Počet novinek "), 5, 0);
    grid->addWidget(m_values[3], 5, 1);
    caption(QStringLiteral("Počet editací dat"), 6, 0);
    grid->addWidget(m_values[4], 6, 1);

    // Column 2 stays empty as the gap between the groups, which use columns 0 and 1 and columns 3
    // and 4.
    grid->setColumnMinimumWidth(2, 24);
    caption(QStringLiteral("Svět"), 3, 3, true);
    caption(QStringLiteral("Počet osob celkem"), 4, 3);
    grid->addWidget(m_values[5], 4, 4);
    caption(QStringLiteral("Počet novinek"), 5, 3);
    grid->addWidget(m_values[6], 5, 4);
    caption(QStringLiteral("Počet editací dat"), 6, 3);
    grid->addWidget(m_values[7], 6, 4);

    m_continue = named(new QPushButton(QStringLiteral("&Pokračovat v aktualizaci"), this), QStringLiteral("Command1"));
    m_continue->setToolTip(QStringLiteral("Pokračovat v aktualizaci"));
    // Enter goes on with the update.
    m_continue->setDefault(true);
    m_back = named(new QPushButton(QStringLiteral("&Zpět "), this), QStringLiteral("Command2"));
    m_back->setToolTip(QStringLiteral("Zrušit aktualizaci "));
    for (QPushButton* b : {m_continue, m_back})
        b->setMinimumHeight(30);
    connect(m_continue, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the close button of the window also end in reject(), but without the flag, so the
    // result code alone could not tell them from this button.
    connect(m_back, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    buttons->addWidget(m_back);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
