/*
 * Lets the user type a position and passes it on as plain text through the goTo signal, without
 * parsing it. The button and Enter share one path, since Enter clicks the button. Once follow() is
 * called, the navigation decides when the box is visible and when it is emptied.
 */
#include "almanor/mainwindow/gotobox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "almanor/search/navbuttons.h"
#include "almanor/search/navigation.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"

GoToBox::GoToBox(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture11"));
    resize(184, 34);
    m_caption = named(new QLabel(QStringLiteral("Jdi na pořadí:"), this), indexedName("Label1", 11));
    m_caption->move(4, 10);
    m_caption->adjustSize();
    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(m_caption, ColourRole::Caption);
    m_box = named(new QLineEdit(this), QStringLiteral("Text3"));
    m_box->setGeometry(88, 6, 48, 22);
    m_box->setMaxLength(5);
    m_box->setFont(arialFont(13, true));
    m_box->installEventFilter(this);
    auto* ok = named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("CommOKporadi"));
    ok->setGeometry(140, 5, 40, 24);
    connect(ok, &QPushButton::clicked, this, [this] { Q_EMIT goTo(m_box->text()); });
    // Enter in the box goes, as the button does.
    connect(m_box, &QLineEdit::returnPressed, ok, &QPushButton::click);
}

QString GoToBox::text() const
{
    return m_box->text();
}

void GoToBox::clear()
{
    m_box->clear();
}

void GoToBox::follow(const Navigation& navigation)
{
    // The state is read afresh from the navigation at each change, so the navigation must outlive
    // these connections.
    const auto show = [this, &navigation] { setVisible(navigation.goToShown()); };
    connect(&navigation, &Navigation::changed, this, show);
    connect(&navigation, &Navigation::goToTextCleared, this, &GoToBox::clear);
    // Run once by hand, because the signal reports later changes only and the box would otherwise
    // start in the wrong state.
    show();
}

bool GoToBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        // One refused character discards the whole key press. Keys without text, such as the
        // arrows, skip the loop and reach the box.
        for (QChar ch : static_cast<QKeyEvent*>(event)->text())
            if (!goToBoxAccepts(ch))
                return true; // discarded
    }
    return QFrame::eventFilter(watched, event);
}
