#include "almanor/commands/commandregistry.h"

#include <algorithm>

CommandRegistry::CommandRegistry(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("CommandRegistry"));
}

void CommandRegistry::addItem(MenuRow row)
{
    row.kind = MenuRow::Kind::Item;
    m_menuRows.push_back(std::move(row));
}

void CommandRegistry::addMenu(int place, const QString& parent, const QString& name, const QString& caption)
{
    m_menuRows.push_back(
        {.place = place, .kind = MenuRow::Kind::Menu, .menu = parent, .name = name, .caption = caption});
}

void CommandRegistry::addSeparator(int place, const QString& menu, const QString& name, bool visible)
{
    m_menuRows.push_back(
        {.place = place, .kind = MenuRow::Kind::Separator, .menu = menu, .name = name, .visible = visible});
}

void CommandRegistry::onMenuOpening(const QString& menu, Command handler)
{
    m_openings.emplace_back(menu, std::move(handler));
}

void CommandRegistry::addToolbarButton(ToolbarRow row)
{
    m_toolbarRows.push_back(std::move(row));
}

std::vector<MenuRow> CommandRegistry::menuRows() const
{
    std::vector<MenuRow> rows = m_menuRows;
    std::stable_sort(rows.begin(), rows.end(), [](const MenuRow& a, const MenuRow& b) { return a.place < b.place; });
    return rows;
}

std::vector<ToolbarRow> CommandRegistry::toolbarRows() const
{
    std::vector<ToolbarRow> rows = m_toolbarRows;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ToolbarRow& a, const ToolbarRow& b) { return a.place < b.place; });
    return rows;
}

std::vector<Command> CommandRegistry::menuOpening(const QString& menu) const
{
    std::vector<Command> handlers;
    for (const auto& [name, handler] : m_openings)
        if (name == menu)
            handlers.push_back(handler);
    return handlers;
}

void CommandRegistry::setEnabled(const QString& name, bool enabled)
{
    Q_EMIT enabledChanged(name, enabled);
}
