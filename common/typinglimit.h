#pragma once
// A limit on what the user types into a one-line text box that never cuts a
// value the program puts in. A stored value longer than the limit (dates
// such as "asi 1.1.1900 (?)" come from news files, the command-line import
// and the transfer box) is shown whole and stays whole unless the user
// changes it. Typing never makes the text longer than the limit, nor, while
// the text is longer than the limit, longer than the value the program put
// in; once the user brings the text within the limit, the limit holds again.
//
// The box's maxLength carries the rule: it is the limit, or the length of
// the longer value the program put in.
#include <QObject>

class QLineEdit;
class QString;

class TypingLimit : public QObject {
    Q_OBJECT
public:
    // Limits typing into box to limit characters (0 or less: no limit is
    // set); the text the box holds stays whole.
    static void apply(QLineEdit& box, int limit);
    // Puts the program's value into box whole, whatever the limit (the box's
    // own setText cuts a text to maxLength).
    static void setText(QLineEdit& box, const QString& text);
    // The limit on typing into box; 0 when it has none.
    static int of(const QLineEdit& box);

private:
    TypingLimit(QLineEdit& box, int limit);
    void textChanged(const QString& text);

    QLineEdit& m_box;
    int m_limit;
};
