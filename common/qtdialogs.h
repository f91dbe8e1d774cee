#pragma once
// The real dialogs of both programs, shown modally over the active window.
#include "common/dialogs.h"

class QFileDialog;
class QInputDialog;
class QPrinter;

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QString programTitle)
        : m_programTitle(std::move(programTitle))
    {
    }

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                      std::optional<MsgAnswer> defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString inputLine(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& suggestedPath, const QString& filter) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    bool print(const QString& title, const PagePainter& paint) override;

    // Readies a one-line input box: it starts with defaultText, whole, and
    // its text box takes at most maxLength typed characters (0: any); its
    // prompt wraps.
    static void prepareInputBox(QInputDialog& box, const QString& defaultText, int maxLength);
    // Readies a file-save chooser: the toolkit's own, asking before a file
    // is replaced, the extension of the filter's first pattern added to a
    // name typed without it.
    static void prepareSaveChooser(QFileDialog& chooser, const QString& filter);
    // Readies a printer for a document: the system's default printer with
    // its settings, or A4 portrait when the system has no printer.
    static void preparePrinter(QPrinter& printer, const QString& title);

    void setProgramTitle(const QString& title) { m_programTitle = title; }
    const QString& programTitle() const { return m_programTitle; }

private:
    QString m_programTitle;
};
