#pragma once
// Entry point of the reference lists for the main window: the menu
// "Osobnos&ti" and the toolbar button "kral" open one of the four windows
// modally; it is discarded when it closes, so each opening reads its list
// file anew. A window restores the normal mouse pointer when it is shown, so
// the caller may show the busy pointer before opening it.
#include <memory>

struct ListContext;
class QDialog;
class QWidget;

enum class ReferenceListWindow {
    Rulers,  // "Panovníci našich zemí..." (also the toolbar button "kral")
    Nobel,   // "Nositelé Nobelovy ceny"
    Leaders, // "Generální tajemníci světových organizací a prezidenti států"
    Popes    // " Seznam papežů"
};

// Creates the window (loaded and filled, not shown).
std::unique_ptr<QDialog> createReferenceListWindow(ReferenceListWindow which, const ListContext& context,
                                                   QWidget* parent);
// Shows it modally and discards it when it closes.
void openReferenceList(ReferenceListWindow which, const ListContext& context, QWidget* parent);
