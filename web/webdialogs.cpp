/*
 * Answers yes-or-no questions with Yes, leaves other message boxes to RecordingDialogs, and picks
 * the page's notices out of the recorded requests.
 */
#include "web/webdialogs.h"

QStringList WebDialogs::notices() const
{
    QStringList out;
    for (const Request& r : requests) {
        if (r.kind != Kind::Message)
            continue;
        // A question is cut at its first carriage return: "A\rB?" gives "A".
        if (r.buttons == MsgButtons::YesNo || r.buttons == MsgButtons::YesNoCancel)
            out << r.text.section(u'\r', 0, 0).trimmed();
        else
            out << r.text;
    }
    return out;
}

MsgAnswer WebDialogs::answerMessage(MsgButtons buttons, std::optional<MsgAnswer> defaultButton)
{
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
        return MsgAnswer::Yes;
    return RecordingDialogs::answerMessage(buttons, defaultButton);
}
