#pragma once
// Every message box, input box, file chooser and colour chooser of both
// programs goes through this interface, so that a test can answer them.
#include <QColor>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box. An empty title means the program's title.
    // defaultButton: the preselected button (the first one when not given).
    virtual MsgAnswer message(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                              const QString& title = {}, std::optional<MsgAnswer> defaultButton = std::nullopt) = 0;

    // A one-line input box; Cancel gives an empty text.
    virtual QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;

    // The same box taking at most maxLength typed characters (0: no limit):
    // a longer paste is cut there, so an answer can never grow without
    // bound. A longer defaultText is shown whole and never cut.
    virtual QString inputLine(const QString& prompt, const QString& title, const QString& defaultText, int maxLength)
    {
        return limitedAnswer(inputBox(prompt, title, defaultText), defaultText, maxLength);
    }
    // The longest answer such a box gives: maxLength characters, or as many
    // as a longer defaultText has.
    static QString limitedAnswer(const QString& answer, const QString& defaultText, int maxLength)
    {
        if (maxLength <= 0)
            return answer;
        return answer.left(std::max(qsizetype(maxLength), defaultText.size()));
    }

    // The file-open chooser; an empty text when nothing was chosen.
    // filter in Qt form: "Obrázky (*.jpg)".
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter) = 0;

    // The file-save chooser, starting at a suggested path (folder and file
    // name); an empty text when nothing was chosen. The chooser itself asks
    // before an existing file is replaced; a name typed without the
    // extension of the filter's first pattern ("*.pdf") gets it.
    virtual QString saveFile(const QString& title, const QString& suggestedPath, const QString& filter) = 0;

    // Pages to print: paint lays them out on the device it is given (a
    // printer or a PDF writer, in the page size and orientation set on it)
    // and draws them.
    using PagePainter = std::function<void(QPagedPaintDevice& device)>;
    // The print dialog with its preview: the user sees the pages of the
    // document called title, chooses the printer and its settings and
    // prints. False when the user closed it without printing.
    virtual bool print(const QString& title, const PagePainter& paint) = 0;

    // The colour chooser; nothing when the user cancelled.
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& title = {}) = 0;
};
