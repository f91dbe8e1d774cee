/*
 * Turns down the undo and redo keys for a text box whose own history is empty. Qt asks the focused
 * widget with a ShortcutOverride event before it runs a shortcut; the filter installed here
 * answers that question.
 */
#include "common/undokeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class UndoKeysFilter : public QObject {
public:
    explicit UndoKeysFilter(QLineEdit* box)
        : QObject(box)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo =
            key->matches(QKeySequence::Undo) || (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Z);
        const bool redo =
            key->matches(QKeySequence::Redo) || (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y);
        if ((undo && !m_box->isUndoAvailable()) || (redo && !m_box->isRedoAvailable())) {
            event->ignore(); // the window's shortcut takes it
            // True keeps the event from the box, which could otherwise accept it and take the key
            // as ordinary typing.
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_box;
};

} // namespace

void passUndoKeysWhenIdle(QLineEdit* box)
{
    box->installEventFilter(new UndoKeysFilter(box));
}
