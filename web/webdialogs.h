#pragma once
// The dialogs of the program's logic when a web page drives it: an input box
// gets what the page's form sent, a question is answered Yes (the user has
// already asked for the search by sending the form), every request is kept
// so that the page can show the messages.
#include "common/recordingdialogs.h"

class WebDialogs : public RecordingDialogs {
public:
    QString answer; // the text the next input boxes get

    // The messages to show on the page: each message box's text, of a
    // question its first line (the statement before the question itself).
    QStringList notices() const;

protected:
    MsgAnswer answerMessage(MsgButtons buttons, std::optional<MsgAnswer> defaultButton) override;
    QString answerText() override { return answer; }
};
