#pragma once
// The toolkit's own texts in Czech: the buttons of its dialogs, the file
// and colour choosers, the context menus of text boxes.
class QCoreApplication;

// Loads the toolkit's Czech translation (qtbase_cs from the toolkit's
// translations folder; Debian: qt6-translations-l10n) into app. False when
// it is not installed: the toolkit's texts then stay English.
bool installToolkitTranslation(QCoreApplication& app);
