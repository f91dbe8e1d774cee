#pragma once
// Dialogs that never show anything: every message gets its preselected
// button (the first one when none is given), input boxes and choosers are
// cancelled. Benchmarks count the messages to notice a run that went wrong.
#include "common/dialogs.h"

class QuietDialogs final : public Dialogs {
public:
    int messages = 0;
    QString lastMessage;

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon, const QString&,
                      std::optional<MsgAnswer> defaultButton) override
    {
        ++messages;
        lastMessage = text;
        if (defaultButton)
            return *defaultButton;
        switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel: return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
        }
        return MsgAnswer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&, const QString&) override { return std::nullopt; }
};
