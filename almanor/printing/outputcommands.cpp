/*
 * Creates a window's output actions and the buttons and menu entries that trigger them. A button
 * or menu entry of a command goes through that command's one QAction, whose triggered signal is
 * passed on as printRequested, pdfRequested or csvRequested, so the state set in setAvailable
 * reaches them together. The CSV action is made only when the options ask for it; m_csv stays null
 * otherwise, and the loops over the actions skip it.
 */
#include "almanor/printing/outputcommands.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "almanor/printing/printouts.h"

OutputCommands::OutputCommands(QWidget* window, Options options)
    : QObject(window)
{
    setObjectName(QStringLiteral("OutputCommands"));
    const auto make = [window](const QString& caption, const char* name) {
        auto* a = new QAction(caption, window);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    m_print = make(PrintTexts::Print, "miTisk");
    if (options.shortcut) {
        m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        m_print->setShortcutContext(Qt::WindowShortcut);
        // The shortcut takes effect only once the action belongs to a widget of the window.
        window->addAction(m_print);
    }
    m_pdf = make(PrintTexts::SavePdf, "miPdf");
    connect(m_print, &QAction::triggered, this, &OutputCommands::printRequested);
    connect(m_pdf, &QAction::triggered, this, &OutputCommands::pdfRequested);
    if (options.csv) {
        m_csv = make(PrintTexts::SaveCsv, "miCsv");
        connect(m_csv, &QAction::triggered, this, &OutputCommands::csvRequested);
    }
}

QAction* OutputCommands::action(Command command) const
{
    switch (command) {
    case Command::Print: return m_print;
    case Command::SavePdf: return m_pdf;
    case Command::SaveCsv: return m_csv;
    }
    return nullptr;
}

// The command must have its action: SaveCsv has one only with options.csv.
QPushButton* OutputCommands::makeButton(Command command, QWidget* parent)
{
    QAction* a = action(command);
    // Indexed by the value of Command, so the names must keep the order of the enum.
    static const char* const names[] = {"ComTisk", "ComPdf", "ComCsv"};
    auto* b = new QPushButton(a->text(), parent);
    b->setObjectName(QString::fromLatin1(names[static_cast<int>(command)]));
    b->setAutoDefault(false);
    b->setEnabled(a->isEnabled());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
    return b;
}

void OutputCommands::placeButtonRow(QWidget* parent, int right, int top)
{
    // Placed from the right end leftwards, hence the reversed order. With right = 400 and buttons
    // 80 wide, Print takes 320 to 400 and SavePdf 232 to 312.
    for (const Command c : {Command::SaveCsv, Command::SavePdf, Command::Print}) {
        if (!action(c))
            continue;
        QPushButton* b = makeButton(c, parent);
        const int width = std::max(80, b->sizeHint().width());
        right -= width;
        b->setGeometry(right, top, width, 28);
        right -= 8;
    }
}

void OutputCommands::addContextMenu(QWidget* list)
{
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* a : {m_print, m_pdf, m_csv})
        if (a)
            list->addAction(a);
}

void OutputCommands::setAvailable(bool available)
{
    m_available = available;
    for (QAction* a : {m_print, m_pdf, m_csv})
        if (a)
            a->setEnabled(available);
}
