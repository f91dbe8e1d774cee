/*
 * Lays out a panel of letter buttons, a button for the whole database and four counters with
 * captions. The buttons change nothing themselves: they emit letterClicked with the letter's
 * index, or wholeDatabaseClicked. The constructor puts the counter labels into m_counters, and
 * setCounter and counter reach them there by number. Totals are pushed in through setTotals, while
 * position and count are pulled from a Navigation each time it reports a change.
 */
#include "almanor/mainwindow/alphabetframe.h"

#include <QLabel>
#include <QToolButton>

#include "almanor/mainwindow/artwork.h"
#include "almanor/search/navigation.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

AlphabetFrame::AlphabetFrame(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    resize(300, 142);
    WindowColours::setRole(this, ColourRole::Background);

    struct Letter {
        int index;
        const char* text;
    };
    // The array order is the order on screen, with Č, Ch and Š at their Czech places. The index is
    // what letterClicked reports: 97 to 122 for A to Z, the codes of the small letters, and 8, 9
    // and 10 for Ch, Č and Š.
    static const Letter letters[] = {
        {97, "A"},  {98, "B"},  {99, "C"},  {9, "Č"},   {100, "D"}, {101, "E"}, {102, "F"}, {103, "G"},
        {104, "H"}, {8, "Ch"},  {105, "I"}, {106, "J"}, {107, "K"}, {108, "L"}, {109, "M"}, {110, "N"},
        {111, "O"}, {112, "P"}, {113, "Q"}, {114, "R"}, {115, "S"}, {10, "Š"},  {116, "T"}, {117, "U"},
        {118, "V"}, {119, "W"}, {120, "X"}, {121, "Y"}, {122, "Z"},
    };
    int i = 0;
    for (const Letter& l : letters) {
        auto* b = named(new QToolButton(this), indexedName("znak", l.index));
        // Č and Š take more than one byte, so the text has to be decoded as UTF-8.
        const QString text = QString::fromUtf8(l.text);
        b->setIcon(QIcon(Artwork::letterTile(text, QSize(24, 24))));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        // The button shows only a picture, so the letter is given to screen readers as its name.
        b->setAccessibleName(text);
        // Ten buttons to a row, 28 apart across and 26 down: Ch (i = 9) ends the first row at 262,
        // 10 and I (i = 10) starts the second at 10, 36.
        b->setGeometry(10 + (i % 10) * 28, 10 + (i / 10) * 26, 26, 26);
        b->setFocusPolicy(Qt::TabFocus); // Tab reaches it, Space or Enter presses it
        raiseWhileFocused(b);
        // Copied because the lambda runs long after the loop variable is gone.
        const int index = l.index;
        connect(b, &QToolButton::clicked, this, [this, index] { Q_EMIT letterClicked(index); });
        ++i;
    }
    auto* all = named(new QToolButton(this), QStringLiteral("znakx"));
    all->setIcon(Artwork::icon(QStringLiteral("znakx"), QSize(24, 24)));
    all->setIconSize(QSize(24, 24));
    all->setAutoRaise(true);
    all->setCursor(Qt::PointingHandCursor);
    all->setToolTip(QStringLiteral("Zobrazit celý obsah databáze"));
    all->setAccessibleName(all->toolTip());
    // The tenth cell of the third row, left free by the 29 letters, which end at the ninth.
    all->setGeometry(10 + 9 * 28, 10 + 2 * 26, 26, 26);
    all->setFocusPolicy(Qt::TabFocus);
    raiseWhileFocused(all);
    connect(all, &QToolButton::clicked, this, &AlphabetFrame::wholeDatabaseClicked);

    const auto caption = [this](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, this), indexedName("Label1", index));
        label->move(x, y);
        label->adjustSize();
        WindowColours::setRole(label, ColourRole::Caption);
    };
    const auto counter = [this](int index, int x, int y, bool onBackground) {
        auto* label = named(new QLabel(this), indexedName("Label3", index));
        label->setGeometry(x, y, 60, 20);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arialFont(13, true));
        if (onBackground) {
            WindowColours::setRole(label, ColourRole::Caption);
        } else {
            // A label does not fill its own background by default, so the white set below would
            // not show.
            label->setAutoFillBackground(true);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, Qt::white);
            pal.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(pal);
        }
        // The same number names the label and selects its slot, so it must equal the Counter value
        // used to reach it.
        m_counters[static_cast<size_t>(index)] = label;
    };
    caption(6, QStringLiteral("Celkem osob:"), 10, 96);
    counter(2, 88, 93, false);
    caption(7, QStringLiteral("Celkem foto:"), 156, 96);
    counter(3, 230, 93, false);
    caption(8, QStringLiteral("Pořadí:"), 10, 119);
    counter(0, 88, 116, true);
    caption(9, QStringLiteral("Vybráno:"), 156, 119);
    counter(1, 230, 116, true);
}

void AlphabetFrame::setCounter(Counter c, const QString& text)
{
    m_counters[static_cast<size_t>(c)]->setText(text);
}

QString AlphabetFrame::counter(Counter c) const
{
    return m_counters[static_cast<size_t>(c)]->text();
}

void AlphabetFrame::setTotals(int persons, int photos)
{
    setCounter(Persons, QString::number(persons));
    setCounter(Photos, QString::number(photos));
}

void AlphabetFrame::follow(const Navigation& navigation)
{
    // navigation is held by reference; Qt drops the connection when either object is destroyed, so
    // the lambda is not called after that.
    const auto show = [this, &navigation] {
        setCounter(Position, navigation.positionText());
        setCounter(Count, navigation.countText());
    };
    connect(&navigation, &Navigation::changed, this, show);
    // The signal reports only later changes, so the present values are shown once by hand.
    show();
}
