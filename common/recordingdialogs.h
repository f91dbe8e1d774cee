#pragma once
// Dialogs without a screen: every request is recorded exactly and answered
// as a user who only presses Enter would (the preselected button, an empty
// text, no colour, nothing printed). almanor-db and the benchmarks run the
// program's logic with it; the tests' scripted dialogs build on it. A print
// answered with a file name prints into a PDF file of that name, the printer
// of a test.
#include <QColor>
#include <QList>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include "common/dialogs.h"

class RecordingDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Color, Print };
    struct Request {
        Kind kind = Kind::Message;
        QString text; // message text or prompt; the document printed
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        std::optional<MsgAnswer> defaultButton;
        QString defaultText; // input box default, file dialog folder or suggested path
        QString filter;
        int maxLength = 0; // input box: the most characters typed into it, 0 no limit
    };

    QList<Request> requests;

    // Texts of the message boxes shown, in order.
    QStringList messages() const
    {
        QStringList out;
        for (const Request& r : requests)
            if (r.kind == Kind::Message)
                out << r.text;
        return out;
    }
    const Request& last() const { return requests.back(); }

    // The button a user gets by pressing Enter.
    static MsgAnswer preselected(MsgButtons buttons, std::optional<MsgAnswer> defaultButton)
    {
        if (defaultButton)
            return *defaultButton;
        return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes : MsgAnswer::Ok;
    }

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                      std::optional<MsgAnswer> defaultButton) override
    {
        requests.append({Kind::Message, text, title, buttons, icon, defaultButton, {}, {}});
        return answerMessage(buttons, defaultButton);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        requests.append({Kind::Input, prompt, title, MsgButtons::OkCancel, MsgIcon::None, {}, defaultText, {}});
        return answerText();
    }
    QString inputLine(const QString& prompt, const QString& title, const QString& defaultText, int maxLength) override
    {
        requests.append(
            {Kind::Input, prompt, title, MsgButtons::OkCancel, MsgIcon::None, {}, defaultText, {}, maxLength});
        const QString answer = answerText();
        return limitedAnswer(answer, defaultText, maxLength);
    }
    QString openFile(const QString& title, const QString& folder, const QString& filter) override
    {
        requests.append({Kind::OpenFile, {}, title, MsgButtons::OkCancel, MsgIcon::None, {}, folder, filter});
        return answerText();
    }
    QString saveFile(const QString& title, const QString& suggestedPath, const QString& filter) override
    {
        requests.append({Kind::SaveFile, {}, title, MsgButtons::OkCancel, MsgIcon::None, {}, suggestedPath, filter});
        return answerText();
    }
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override
    {
        requests.append({Kind::Color, initial.name(), title, MsgButtons::OkCancel, MsgIcon::None, {}, {}, {}});
        return answerColor();
    }
    bool print(const QString& title, const PagePainter& paint) override
    {
        requests.append({Kind::Print, title, title, MsgButtons::OkCancel, MsgIcon::None, {}, {}, {}});
        const QString pdfPath = answerPrint();
        if (pdfPath.isEmpty())
            return false;
        // The printer's defaults: A4 portrait.
        QPdfWriter printer(pdfPath);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setTitle(title);
        paint(printer);
        return true;
    }

protected:
    virtual MsgAnswer answerMessage(MsgButtons buttons, std::optional<MsgAnswer> defaultButton)
    {
        return preselected(buttons, defaultButton);
    }
    virtual QString answerText() { return {}; }
    virtual std::optional<QColor> answerColor() { return std::nullopt; }
    // The PDF file a print goes to; empty: the print dialog closed unprinted.
    virtual QString answerPrint() { return {}; }
};
