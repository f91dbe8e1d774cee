#include "common/typinglimit.h"

#include <QLineEdit>

#include <algorithm>

namespace {

TypingLimit* limitOf(const QLineEdit& box)
{
    return box.findChild<TypingLimit*>(QString(), Qt::FindDirectChildrenOnly);
}

int length(const QString& text)
{
    return static_cast<int>(text.size());
}

} // namespace

TypingLimit::TypingLimit(QLineEdit& box, int limit)
    : QObject(&box)
    , m_box(box)
    , m_limit(limit)
{
    connect(&box, &QLineEdit::textChanged, this, &TypingLimit::textChanged);
}

void TypingLimit::apply(QLineEdit& box, int limit)
{
    if (limit <= 0)
        return;
    if (TypingLimit* rule = limitOf(box))
        rule->m_limit = limit;
    else
        new TypingLimit(box, limit);
    box.setMaxLength(std::max(limit, length(box.text())));
}

void TypingLimit::setText(QLineEdit& box, const QString& text)
{
    const int limit = of(box);
    if (limit == 0) {
        box.setText(text);
        return;
    }
    // Room first (a lower maxLength would cut the present text), then the
    // room the value needs.
    box.setMaxLength(std::max({limit, length(text), length(box.text())}));
    box.setText(text);
    box.setMaxLength(std::max(limit, length(text)));
}

int TypingLimit::of(const QLineEdit& box)
{
    const TypingLimit* rule = limitOf(box);
    return rule ? rule->m_limit : 0;
}

void TypingLimit::textChanged(const QString& text)
{
    if (m_box.maxLength() <= m_limit || length(text) > m_limit)
        return;
    // Within the limit again: the limit holds. Setting maxLength puts the
    // cursor at the end, so the cursor and the selection are put back.
    const int cursor = m_box.cursorPosition();
    const int start = m_box.selectionStart();
    const int selected = m_box.selectionLength();
    m_box.setMaxLength(m_limit);
    if (selected > 0 && cursor == start)
        m_box.setSelection(start + selected, -selected);
    else if (selected > 0)
        m_box.setSelection(start, selected);
    else
        m_box.setCursorPosition(cursor);
}
