/*
 * Lets the player edit the quiz's options on a window that shows its own colour choice at once.
 * The colours are held as a pending pair: the four colour buttons change only that pair and
 * repaint the dialog. The check boxes and radio buttons hold the other options themselves. Nothing
 * reaches the QuizSettings object or the store until applyAndStore copies all of it over, so
 * leaving by any other way drops the edits.
 */
#include "hra/quizsettingsdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/windowcolours.h"
#include "common/windowkeys.h"

namespace {

QFont arial9()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    return f;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default unless told otherwise and would claim Enter when
    // focused or next in line; here installWindowKeys decides about Enter.
    b->setAutoDefault(false);
    return b;
}

// Works for any T with a constructor taking a caption and a parent, as QCheckBox and QRadioButton
// have. The parent owns the result.
template <typename T> T* makeChoice(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* c = new T(caption, parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    return c;
}

// Compares the resolved RGB values and not the stored numbers, because a system reference and a
// plain colour can look the same while their numbers differ.
bool sameColour(qint32 a, qint32 b)
{
    return colorFromStored(a).rgb() == colorFromStored(b).rgb();
}

} // namespace

// The settings, the store and the dialogs are kept by reference and must outlive this window. The
// pending colours start as copies of the stored ones.
QuizSettingsDialog::QuizSettingsDialog(QuizSettings& settings, SettingsStore& store, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_pendingBackground(settings.backgroundColour)
    , m_pendingText(settings.textColour)
{
    setObjectName(QStringLiteral("QuizSettingsDialog"));
    setWindowTitle(QStringLiteral("Nastavení programu "));
    setFont(arial9());
    showPendingColours();

    m_coloursFrame = new QGroupBox(QStringLiteral(" Nastavit barvy "), this);
    m_coloursFrame->setObjectName(QStringLiteral("Frame1"));
    m_coloursFrame->setGeometry(12, 10, 436, 98);
    m_backgroundButton =
        makeButton(m_coloursFrame, QStringLiteral("ComPozadi"), QStringLiteral("Pozadí"), QRect(14, 26, 196, 28));
    m_textColourButton =
        makeButton(m_coloursFrame, QStringLiteral("ComPismo"), QStringLiteral("Písmo"), QRect(224, 26, 196, 28));
    m_originalButton = makeButton(m_coloursFrame, QStringLiteral("ComOriginal"), QStringLiteral("Původní nastavení"),
                                  QRect(14, 60, 196, 28));
    m_systemButton = makeButton(m_coloursFrame, QStringLiteral("Command1"), QStringLiteral("Systémové nastavení"),
                                QRect(224, 60, 196, 28));

    m_startFrame = new QGroupBox(QStringLiteral(" Spuštění programu "), this);
    m_startFrame->setObjectName(QStringLiteral("Frame2"));
    m_startFrame->setGeometry(12, 116, 436, 104);
    m_bothDatabases =
        makeChoice<QCheckBox>(m_startFrame, QStringLiteral("Check2"),
                              QStringLiteral("Při vědomostních kvízech používat obě databáze"), QRect(14, 24, 410, 22));
    // The two radio buttons exclude each other only because they share the parent m_startFrame;
    // checking one unchecks the other.
    m_czechOnly =
        makeChoice<QRadioButton>(m_startFrame, QStringLiteral("Option1"),
                                 QStringLiteral("Používat pouze databázi Česko - Slovenska "), QRect(34, 50, 390, 22));
    m_worldOnly = makeChoice<QRadioButton>(m_startFrame, QStringLiteral("Option2"),
                                           QStringLiteral("Používat pouze databázi svět"), QRect(34, 74, 390, 22));

    m_onlyWithPhoto =
        makeChoice<QCheckBox>(this, QStringLiteral("Check1"), QStringLiteral("Používat pouze osoby, které mají foto "),
                              QRect(26, 228, 420, 22));
    m_lastGame =
        makeChoice<QCheckBox>(this, QStringLiteral("Check3"),
                              QStringLiteral("Po startu zapnout naposledy spuštěnou hru"), QRect(26, 254, 420, 22));

    m_okButton = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"), QRect(236, 290, 100, 30));
    m_backButton = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"), QRect(348, 290, 100, 30));

    // The values of the settings.
    (m_settings.startWithCzech ? m_czechOnly : m_worldOnly)->setChecked(true);
    m_bothDatabases->setChecked(m_settings.readBothDatabases);
    m_onlyWithPhoto->setChecked(m_settings.onlyWithPhoto);
    m_lastGame->setChecked(m_settings.startWithLastGame);
    // Called by hand, since toggled is connected only further down and the setChecked calls above
    // reach no slot.
    enableOptions();
    // The dialog in its own colours; what lies on its background in the
    // colours of a settings window.
    WindowColours::setRole(this, ColourRole::Background);
    // The element type is spelled out because the pointers are of different classes, from which a
    // plain braced list could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_coloursFrame, m_startFrame, m_onlyWithPhoto, m_bothDatabases,
                                                      m_lastGame, m_czechOnly, m_worldOnly})
        WindowColours::setRole(w, ColourRole::Setting);

    connect(m_bothDatabases, &QCheckBox::toggled, this, &QuizSettingsDialog::enableOptions);
    connect(m_backgroundButton, &QPushButton::clicked, this, &QuizSettingsDialog::chooseBackground);
    connect(m_textColourButton, &QPushButton::clicked, this, &QuizSettingsDialog::chooseTextColour);
    connect(m_originalButton, &QPushButton::clicked, this, &QuizSettingsDialog::originalColours);
    connect(m_systemButton, &QPushButton::clicked, this, &QuizSettingsDialog::systemColours);
    connect(m_okButton, &QPushButton::clicked, this, &QuizSettingsDialog::applyAndStore);
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses "&OK" (or the focused button), Esc "&Zpět".
    installWindowKeys(this, {.defaultButton = m_okButton, .closeButton = m_backButton});

    setFixedSize(460, 332);
}

// The radio buttons are only greyed out. Their choice survives, so it is still stored and comes
// back when both databases are switched off again.
void QuizSettingsDialog::enableOptions()
{
    const bool single = !m_bothDatabases->isChecked();
    m_czechOnly->setEnabled(single);
    m_worldOnly->setEnabled(single);
}

// Must follow each change of the pending pair, otherwise the dialog keeps showing the previous
// colours.
void QuizSettingsDialog::showPendingColours()
{
    WindowColours::setWindowScheme(this, ColourScheme::fromStored(m_pendingBackground, m_pendingText));
}

void QuizSettingsDialog::chooseBackground()
{
    const auto chosen = m_dialogs.chooseColor(colorFromStored(m_pendingBackground), QStringLiteral("Pozadí"));
    if (!chosen)
        return; // cancelled: the pending colour stays
    const qint32 value = storedFromColor(*chosen);
    // The comparison is with the pending text colour, not the saved one, so a text colour picked a
    // moment ago counts. Equal colours would make the text invisible.
    if (sameColour(value, m_pendingText)) {
        m_dialogs.message(QStringLiteral("Zadaná barva pozadí je totožná, jako barva písma. Tuto hodnotu nejde zadat"),
                          MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Assigned only after the check, so a refused colour leaves both the pending value and the
    // window unchanged.
    m_pendingBackground = value;
    showPendingColours();
}

void QuizSettingsDialog::chooseTextColour()
{
    const auto chosen = m_dialogs.chooseColor(colorFromStored(m_pendingText), QStringLiteral("Písmo"));
    if (!chosen)
        return;
    const qint32 value = storedFromColor(*chosen);
    // The mirror of the check in chooseBackground: whichever colour is chosen second is the one
    // refused.
    if (sameColour(value, m_pendingBackground)) {
        m_dialogs.message(QStringLiteral("Zadaná barva písma je totožná, jako barva pozadí. Tuto hodnotu nejde zadat"),
                          MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    m_pendingText = value;
    showPendingColours();
}

// Replaces both colours together and asks nothing, as the two defaults differ. Like the other
// colour buttons it saves nothing by itself.
void QuizSettingsDialog::originalColours()
{
    m_pendingBackground = kQuizBackgroundDefault;
    m_pendingText = kQuizTextDefault;
    showPendingColours();
}

void QuizSettingsDialog::systemColours()
{
    m_pendingBackground = kSystemButtonFace;
    // Black, as colours are stored as 0x00BBGGRR.
    m_pendingText = 0;
    showPendingColours();
}

// The fields are filled first because saveDialogKeys writes from them. m_settings is the caller's
// object, so the caller sees the new values as soon as the dialog closes.
void QuizSettingsDialog::applyAndStore()
{
    m_settings.backgroundColour = m_pendingBackground;
    m_settings.textColour = m_pendingText;
    m_settings.onlyWithPhoto = m_onlyWithPhoto->isChecked();
    m_settings.readBothDatabases = m_bothDatabases->isChecked();
    m_settings.startWithLastGame = m_lastGame->isChecked();
    // One button is enough to ask: unchecked means that the world database is chosen.
    m_settings.startWithCzech = m_czechOnly->isChecked();
    m_settings.saveDialogKeys(m_store);
    accept();
}
