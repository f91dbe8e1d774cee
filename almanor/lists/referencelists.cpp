#include "lists/referencelists.h"

#include "lists/nobelwindow.h"
#include "lists/officewindows.h"

std::unique_ptr<QDialog> createReferenceListWindow(ReferenceListWindow which, AppState& state, QWidget* parent)
{
    switch (which) {
    case ReferenceListWindow::Rulers: return std::make_unique<RulersWindow>(state, parent);
    case ReferenceListWindow::Nobel: return std::make_unique<NobelWindow>(state, parent);
    case ReferenceListWindow::Leaders: return std::make_unique<LeadersWindow>(state, parent);
    case ReferenceListWindow::Popes: return std::make_unique<PopesWindow>(state, parent);
    }
    return nullptr;
}

void openReferenceList(ReferenceListWindow which, AppState& state, QWidget* parent)
{
    const std::unique_ptr<QDialog> window = createReferenceListWindow(which, state, parent);
    window->exec();
}
