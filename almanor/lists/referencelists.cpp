/*
 * Turns a menu choice into the matching list window, which its constructor has already loaded, and
 * runs it modally.
 */
#include "almanor/lists/referencelists.h"

#include "almanor/lists/nobelwindow.h"
#include "almanor/lists/officewindows.h"

std::unique_ptr<QDialog> createReferenceListWindow(ReferenceListWindow which, const ListContext& context,
                                                   QWidget* parent)
{
    switch (which) {
    case ReferenceListWindow::Rulers: return std::make_unique<RulersWindow>(context, parent);
    case ReferenceListWindow::Nobel: return std::make_unique<NobelWindow>(context, parent);
    case ReferenceListWindow::Leaders: return std::make_unique<LeadersWindow>(context, parent);
    case ReferenceListWindow::Popes: return std::make_unique<PopesWindow>(context, parent);
    }
    // Reached only by a value outside the four enumerators.
    return nullptr;
}

void openReferenceList(ReferenceListWindow which, const ListContext& context, QWidget* parent)
{
    // exec returns once the window is closed, and the pointer then destroys it, whether or not it
    // has a parent.
    const std::unique_ptr<QDialog> window = createReferenceListWindow(which, context, parent);
    window->exec();
}
