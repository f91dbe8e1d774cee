/*
 * Collects the rows in the order they are added and works out the layout only when it is asked
 * for. Registration can therefore come before or after the groups are named, as long as both
 * precede the reading. Menus are linked by name alone, and reading them walks down from the menu
 * bar. Later changes of state or caption are only signalled, not kept in the rows.
 */
#include "almanor/commands/commandregistry.h"

#include <algorithm>

CommandRegistry::CommandRegistry(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("CommandRegistry"));
}

namespace {

// Where a group stands among groups: named ones in their order, any other after them.
qsizetype groupIndex(const QStringList& groups, const QString& group)
{
    // With groups {A, B}, A gives 0, B gives 1 and any other name gives 2. Unnamed groups share
    // that last place, so their rows mix in the order they were added.
    const qsizetype k = groups.indexOf(group);
    return k < 0 ? groups.size() : k;
}

} // namespace

void CommandRegistry::setGroups(const QString& menu, const QStringList& groups)
{
    // Appended without replacing: if a menu's groups are set twice, appendMenu takes the later
    // list.
    m_groups.emplace_back(menu, groups);
}

void CommandRegistry::setToolbarGroups(const QStringList& groups)
{
    m_toolbarGroups = groups;
}

void CommandRegistry::addItem(MenuRow row)
{
    // Whatever kind the caller left in the row, it is stored as an item.
    row.kind = MenuRow::Kind::Item;
    m_menuRows.push_back(std::move(row));
}

void CommandRegistry::addMenu(const QString& parent, const QString& group, const QString& name, const QString& caption)
{
    m_menuRows.push_back(
        {.kind = MenuRow::Kind::Menu, .menu = parent, .group = group, .name = name, .caption = caption});
}

void CommandRegistry::addSeparator(const QString& menu, const QString& group, const QString& name, bool visible)
{
    m_menuRows.push_back(
        {.kind = MenuRow::Kind::Separator, .menu = menu, .group = group, .name = name, .visible = visible});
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
    std::vector<MenuRow> out;
    appendMenu(QString(), out);
    return out;
}

// Adds the rows of one menu to out, then those of each submenu right behind its own row. A row
// whose menu cannot be reached from the bar never comes out. No menu may contain itself, directly
// or through others, or the recursion would not end.
void CommandRegistry::appendMenu(const QString& menu, std::vector<MenuRow>& out) const
{
    QStringList groups;
    for (const auto& [name, named] : m_groups)
        if (name == menu)
            groups = named;
    std::vector<MenuRow> rows;
    for (const MenuRow& row : m_menuRows)
        if (row.menu == menu)
            rows.push_back(row);
    // The sort must be stable: rows of one group compare equal and keep the order they were added.
    // A menu without named groups gives every row index 0 and so stays as registered.
    std::stable_sort(rows.begin(), rows.end(), [&groups](const MenuRow& a, const MenuRow& b) {
        return groupIndex(groups, a.group) < groupIndex(groups, b.group);
    });
    for (const MenuRow& row : rows) {
        out.push_back(row);
        if (row.kind == MenuRow::Kind::Menu)
            appendMenu(row.name, out);
    }
}

std::vector<ToolbarRow> CommandRegistry::toolbarRows() const
{
    // Sorts a copy, so the order of adding survives and groups set later still apply.
    std::vector<ToolbarRow> rows = m_toolbarRows;
    std::stable_sort(rows.begin(), rows.end(), [this](const ToolbarRow& a, const ToolbarRow& b) {
        return groupIndex(m_toolbarGroups, a.group) < groupIndex(m_toolbarGroups, b.group);
    });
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
    // The stored row keeps its start state, so menuRows() read after this call does not show the
    // change.
    Q_EMIT enabledChanged(name, enabled);
}

void CommandRegistry::setCaption(const QString& name, const QString& caption)
{
    Q_EMIT captionChanged(name, caption);
}
