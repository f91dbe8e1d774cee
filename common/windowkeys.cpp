/*
 * Answers Enter, Esc and shared access keys with event filters, each a child of the widget it
 * serves and so deleted with it. The window's filter sees a key only after the focused control has
 * left it, and picks a button to click or closes the window. The filters for lists and access keys
 * act earlier, at the control itself. Returning true ends the handling of an event; false passes
 * it to filters installed before and then to the widget.
 */
#include "common/windowkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QToolButton>
#include <QWidget>

namespace {

bool isEnter(const QKeyEvent& e)
{
    // Enter on the number pad carries KeypadModifier, so it is masked out; Shift+Enter or
    // Ctrl+Enter still does not count.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool isEscape(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Escape && e.modifiers() == Qt::NoModifier;
}

// A button that Enter presses when it has the focus: push and tool buttons,
// not the check boxes and options (Space ticks them, Enter goes on to the
// default button).
QAbstractButton* pressableButton(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return nullptr;
    return button;
}

bool canPress(const QAbstractButton* button)
{
    return button && button->isEnabled() && button->isVisible();
}

// Watches the key presses that reach the window: those its controls left
// to it.
class WindowKeysFilter : public QObject {
public:
    WindowKeysFilter(QWidget* window, const WindowKeys& keys)
        : QObject(window)
        , m_window(window)
        , m_default(keys.defaultButton)
        , m_cancel(keys.cancelButton)
        , m_cancelApplies(keys.cancelApplies)
        , m_close(keys.closeButton)
        , m_escapeCloses(keys.escapeCloses)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isEnter(key))
            return enter();
        if (isEscape(key))
            return escape();
        return QObject::eventFilter(watched, event);
    }

private:
    bool enter()
    {
        QWidget* focus = m_window->focusWidget();
        // The focused button goes before the default one. If it is disabled, Enter is used up
        // without a click, so the default button is not pressed in its place.
        if (QAbstractButton* focused = pressableButton(focus); focused && focused->window() == m_window) {
            if (focused->isEnabled())
                focused->click();
            return true;
        }
        if (!m_default)
            return false;
        if (canPress(m_default))
            m_default->click();
        // A hidden or disabled default button also uses up Enter, so a dialog's own key handling
        // does not look for another button.
        return true;
    }

    bool escape()
    {
        // The order matters: cancel, then close button, then the window itself. With cancel
        // enabled but cancelApplies giving false, Esc clicks the close button; if that is
        // disabled, the key is used up and the window stays open.
        if (m_cancel && m_cancel->isEnabled() && (!m_cancelApplies || m_cancelApplies())) {
            m_cancel->click();
            return true;
        }
        if (m_close) {
            if (m_close->isEnabled())
                m_close->click();
            return true;
        }
        if (!m_escapeCloses)
            return false;
        if (auto* dialog = qobject_cast<QDialog*>(m_window.data()))
            dialog->reject();
        else
            m_window->close();
        return true;
    }

    QPointer<QWidget> m_window;
    // These pointers turn null when a button is deleted before its window, and the key then falls
    // to the next choice.
    QPointer<QAbstractButton> m_default;
    QPointer<QAbstractButton> m_cancel;
    std::function<bool()> m_cancelApplies;
    QPointer<QAbstractButton> m_close;
    bool m_escapeCloses;
};

// Emits the list's own doubleClicked signal for the current line, so the slots connected to it
// serve mouse and keyboard alike. Without a current line, Enter goes on as usual.
class EnterLikeDoubleClick : public QObject {
public:
    explicit EnterLikeDoubleClick(QAbstractItemView* list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
            const QModelIndex current = m_list->currentIndex();
            if (current.isValid()) {
                Q_EMIT m_list->doubleClicked(current);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* m_list;
};

// Qt delivers an ambiguous shortcut to one of the widgets sharing it, so the filter watches the
// button and its rivals alike and catches the event at whichever receives it.
class PreferredAccessKey : public QObject {
public:
    PreferredAccessKey(QAbstractButton* button, const QList<QObject*>& rivals)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
        for (QObject* rival : rivals)
            rival->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut && m_button) {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            // The key is worked out from the caption at each event, so it follows a changed text:
            // "&Save" gives Alt+S.
            if (shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(m_button->text())
                && canPress(m_button)) {
                // click() does not move the focus; moving it first lets the control being edited
                // lose it before the button's slots run.
                m_button->setFocus(Qt::ShortcutFocusReason);
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_button;
};

// Losing the focus turns auto-raise on whatever it was before, so this suits only buttons meant to
// be flat.
class RaiseWhileFocused : public QObject {
public:
    explicit RaiseWhileFocused(QToolButton* button)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_button->setAutoRaise(event->type() == QEvent::FocusOut);
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* m_button;
};

} // namespace

void raiseWhileFocused(QToolButton* button)
{
    new RaiseWhileFocused(button);
}

void installWindowKeys(QWidget* window, const WindowKeys& keys)
{
    new WindowKeysFilter(window, keys);
    // Only a push button can be shown as default; another kind of button still gets Enter through
    // the filter.
    if (auto* pushButton = qobject_cast<QPushButton*>(keys.defaultButton))
        pushButton->setDefault(true);
}

void enterLikeDoubleClick(QAbstractItemView* list)
{
    new EnterLikeDoubleClick(list);
}

void preferAccessKey(QAbstractButton* button, const QList<QObject*>& rivals)
{
    new PreferredAccessKey(button, rivals);
}
