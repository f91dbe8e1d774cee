/*
 * Lays out the settings dialog at fixed coordinates and keeps a PendingSettings in step with its
 * controls. The controls are created first, then filled from the pending values, and only then
 * connected, so filling them does not count as a change by the user. After that each check box,
 * option and number box writes its own pending value, while the colour buttons change the pending
 * colours and repaint the window. OK stores the pending values and accepts; Zpět only rejects the
 * dialog.
 */
#include "almanor/settings/settingswindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "almanor/settings/settings.h"
#include "common/twips.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setGeometry(geometry);
    // Qt makes buttons in a dialog autoDefault, and such a button can take over Enter. It is
    // switched off because the Enter key is assigned in installWindowKeys.
    b->setAutoDefault(false);
    return b;
}

// T is a check box or a radio button here; any widget built from a caption and a parent fits. The
// parent owns the result, and for radio buttons it also decides which ones exclude each other.
template <typename T> T* makeChoice(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* c = named(new T(caption, parent), name);
    c->setGeometry(geometry);
    return c;
}

} // namespace

// buildControls has to run before showValues and applyRules, which use the pointers it sets.
// applyRules is called here explicitly because the values are filled in before any toggle is
// connected, so nothing else would set the first enabled state. The icons function is used only
// during construction and is not kept.
SettingsWindow::SettingsWindow(Settings& settings, SettingsStore& store, Dialogs& dialogs, const IconPicture& icons,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_pending(settings, store, dialogs)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Nastavení programu "));
    setFont(arialFont(12));
    showPendingColours();
    buildControls(icons);
    showValues();
    applyRules();
    // At 15 twips to the pixel this is 787 x 631, which leaves a margin around controls that reach
    // 775 across and 608 down.
    setFixedSize(twipsToPixels(11805), twipsToPixels(9465));
}

// Creates the controls without their values. Coordinates count from the corner of the parent, so
// those inside a frame are relative to that frame. Qt deletes the children with their parent,
// which is why the members are plain pointers.
void SettingsWindow::buildControls(const IconPicture& icons)
{
    m_coloursFrame = named(new QGroupBox(QStringLiteral(" Nastavit barvy "), this), QStringLiteral("Frame1"));
    m_coloursFrame->setGeometry(12, 10, 362, 112);
    m_backgroundButton =
        makeButton(m_coloursFrame, QStringLiteral("ComPozadi"), QStringLiteral("Pozadí"), QRect(14, 28, 160, 30));
    m_textButton =
        makeButton(m_coloursFrame, QStringLiteral("ComPismo"), QStringLiteral("Písmo"), QRect(188, 28, 160, 30));
    m_originalColoursButton = makeButton(m_coloursFrame, QStringLiteral("ComOriginal"),
                                         QStringLiteral("Původní nastavení"), QRect(14, 68, 160, 30));
    m_systemColoursButton = makeButton(m_coloursFrame, QStringLiteral("Command1"),
                                       QStringLiteral("Systémové nastavení"), QRect(188, 68, 160, 30));

    m_startFrame = named(new QGroupBox(QStringLiteral(" Spuštění programu "), this), QStringLiteral("Frame2"));
    m_startFrame->setGeometry(386, 10, 389, 112);
    m_lastDatabaseBox = makeChoice<QCheckBox>(m_startFrame, QStringLiteral("Check2"),
                                              QStringLiteral("Na spuštění použít naposledy otevřenou databázi"),
                                              QRect(14, 26, 368, 22));
    // Both start options have the same frame as parent, so Qt lets only one of them be checked
    // without a button group.
    m_czechOption = makeChoice<QRadioButton>(m_startFrame, QStringLiteral("Option1"),
                                             QStringLiteral("Jako první vždy spusti databázi Česko - Slovenska "),
                                             QRect(34, 54, 348, 22));
    m_worldOption =
        makeChoice<QRadioButton>(m_startFrame, QStringLiteral("Option2"),
                                 QStringLiteral("Jako první vždy spusti databázi svět"), QRect(34, 80, 348, 22));

    m_sexIconBox = makeChoice<QCheckBox>(this, QStringLiteral("Check1"),
                                         QStringLiteral("Zobrazit ikonu o pohlaví osobnosti na panelu   "),
                                         QRect(24, 134, 740, 22));

    // Six columns: the option of the pair, its male icon, its female icon.
    m_iconsFrame = named(new QGroupBox(QStringLiteral(" Nastavení ikon "), this), QStringLiteral("Frame3"));
    m_iconsFrame->setGeometry(12, 162, 763, 190);
    m_maleLabel = named(new QLabel(QStringLiteral(" Ikona pro muže "), m_iconsFrame), QStringLiteral("Label1"));
    m_maleLabel->setGeometry(14, 66, 120, 40);
    m_femaleLabel = named(new QLabel(QStringLiteral(" Ikona pro ženy "), m_iconsFrame), QStringLiteral("Label2"));
    m_femaleLabel->setGeometry(14, 126, 120, 40);
    // The group makes the six pairs exclude each other and gives each button its pair number as
    // id. The window owns the group.
    auto* pairs = new QButtonGroup(this);
    for (int i = 1; i <= 6; ++i) {
        // Columns lie 100 pixels apart: pair 1 starts at 150 and pair 6 at 650, whose pictures
        // span 664 to 704 in the frame of 763.
        const int x = 150 + (i - 1) * 100;
        QRadioButton* option =
            makeChoice<QRadioButton>(m_iconsFrame, indexedName("Option3", i), {}, QRect(x + 25, 30, 20, 22));
        // The option has no caption, so the same text serves as its tooltip and as its name for
        // screen readers.
        const QString tip = QStringLiteral("Dvojice ikon %1").arg(i);
        option->setToolTip(tip);
        option->setAccessibleName(tip);
        pairs->addButton(option, i);
        // Indexed by the pair number itself, so slot 0 stays null and every loop over the array
        // starts at 1.
        m_iconPairOptions[static_cast<size_t>(i)] = option;
        auto* male = named(new QLabel(m_iconsFrame), indexedName("Picture1", i));
        male->setGeometry(x + 14, 66, 40, 40);
        male->setAlignment(Qt::AlignCenter);
        // Calling an empty std::function throws, so without a picture source the labels get an
        // empty pixmap.
        male->setPixmap(icons ? icons(i, true) : QPixmap());
        male->setAccessibleName(QStringLiteral("Ikona pro muže, dvojice %1").arg(i));
        auto* female = named(new QLabel(m_iconsFrame), indexedName("Picture2", i));
        female->setGeometry(x + 14, 126, 40, 40);
        female->setAlignment(Qt::AlignCenter);
        female->setPixmap(icons ? icons(i, false) : QPixmap());
        female->setAccessibleName(QStringLiteral("Ikona pro ženy, dvojice %1").arg(i));
    }

    m_photoNamesBox =
        makeChoice<QCheckBox>(this, QStringLiteral("Check3"),
                              QStringLiteral("Při vkládání obrázku automaticky vložit název obrázku jako příjmení "
                                             "a jméno osobnosti (doporučeno)"),
                              QRect(24, 368, 750, 22));
    m_autoSaveBox = makeChoice<QCheckBox>(
        this, QStringLiteral("Check4"),
        QStringLiteral("Při změně v databázích, provést automatické uložení databáze (doporučeno)"),
        QRect(24, 398, 750, 22));
    m_retryBox = makeChoice<QCheckBox>(this, QStringLiteral("Check5"),
                                       QStringLiteral("Pokusit se o automatické dohledávání jména jeho zkrácením"),
                                       QRect(24, 428, 750, 22));
    m_photoSizeBox =
        makeChoice<QCheckBox>(this, QStringLiteral("Check6"),
                              QStringLiteral("Kontolovat automaticky velikost vložených fotek a doporučit jejich "
                                             "změnu pokud přesahují příliš rozměr 220 x 290"),
                              QRect(24, 458, 750, 22));
    m_looseSearchBox =
        makeChoice<QCheckBox>(this, QStringLiteral("Check7"),
                              QStringLiteral("Hledat i bez diakritiky a podle začátků slov"), QRect(24, 488, 750, 22));
    m_looseSearchBox->setToolTip(
        QStringLiteral("Jméno, obor i text se najdou i bez háčků a čárek; u jména stačí začátky "
                       "slov v libovolném pořadí, např. „dvorak ant“ najde Dvořáka Antonína."));
    m_looseSearchBox->setProperty("helpPage", QStringLiteral("doplnky.html#volne-hledani"));

    // How much history each database keeps, and how long the trash keeps a
    // deleted person.
    m_historyFrame = named(new QGroupBox(QStringLiteral(" Historie změn a koš "), this), QStringLiteral("Frame4"));
    m_historyFrame->setGeometry(12, 514, 506, 58);
    m_historyFrame->setProperty("helpPage", QStringLiteral("historie.html#nastaveni"));
    // Makes one number box with its label to the left and a gap of 4 pixels. For the trash days
    // the label spans 290 to 416 and the box 420 to 494, inside the frame's width of 506.
    const auto spin = [this](const QString& name, const QString& caption, int least, int most, int x, int labelWidth,
                             const QString& tip) {
        auto* label = new QLabel(caption, m_historyFrame);
        label->setGeometry(x, 24, labelWidth, 24);
        auto* box = named(new QSpinBox(m_historyFrame), name);
        box->setRange(least, most);
        box->setGeometry(x + labelWidth + 4, 22, 74, 28);
        box->setToolTip(tip);
        box->setAccessibleName(tip);
        // The buddy makes the label's marked letter work: Alt+K moves the focus to the box for the
        // steps.
        label->setBuddy(box);
        // The label is known only inside this lambda, so it gets its role here and not in the list
        // further down.
        WindowColours::setRole(label, ColourRole::Setting);
        return box;
    };
    // The three ranges repeat those of HistorieKroku, HistorieMB and KosDny in the table of
    // settings.cpp. They have to change together: a number allowed here but refused by load would
    // come back as the default after the next start.
    m_historyStepsBox = spin(QStringLiteral("SpinKroky"), QStringLiteral("&Kroků:"), 1, 100000, 12, 56,
                             QStringLiteral("Nejvíce kroků historie každé databáze"));
    m_historyMegabytesBox = spin(QStringLiteral("SpinMB"), QStringLiteral("M&B:"), 1, 100000, 160, 36,
                                 QStringLiteral("Nejvíce megabajtů historie každé databáze"));
    m_trashDaysBox = spin(QStringLiteral("SpinKos"), QStringLiteral("&Dní v koši:"), 0, 36500, 290, 126,
                          QStringLiteral("Kolik dní zůstane vymazaná osoba v koši (0: dokud koš nevysypete)"));

    // The window in its own colours; what lies on its background in the
    // colours of a settings window.
    WindowColours::setRole(this, ColourRole::Background);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_coloursFrame, m_startFrame, m_iconsFrame, m_sexIconBox, m_lastDatabaseBox,
                                         m_photoNamesBox, m_autoSaveBox, m_retryBox, m_photoSizeBox, m_looseSearchBox,
                                         m_czechOption, m_worldOption, m_maleLabel, m_femaleLabel, m_historyFrame})
        WindowColours::setRole(w, ColourRole::Setting);
    for (int i = 1; i <= 6; ++i)
        WindowColours::setRole(m_iconPairOptions[static_cast<size_t>(i)], ColourRole::Setting);

    m_okButton = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"), QRect(528, 576, 115, 32));
    m_backButton = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"), QRect(658, 576, 115, 32));
    m_backButton->setDefault(false);

    connect(m_backgroundButton, &QPushButton::clicked, this, &SettingsWindow::chooseBackground);
    connect(m_textButton, &QPushButton::clicked, this, &SettingsWindow::chooseTextColour);
    connect(m_originalColoursButton, &QPushButton::clicked, this, &SettingsWindow::originalColours);
    connect(m_systemColoursButton, &QPushButton::clicked, this, &SettingsWindow::systemColours);
    // OK is connected to storeAndClose and not straight to accept, which would close the window
    // without storing anything.
    connect(m_okButton, &QPushButton::clicked, this, &SettingsWindow::storeAndClose);
    connect(m_backButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses "&OK" (or the focused button), Esc "&Zpět".
    installWindowKeys(this, {.defaultButton = m_okButton, .closeButton = m_backButton});
}

// Fills every control first and connects it afterwards, because setChecked and setValue send the
// same signals as the user does. Connected earlier, filling the icon options could already call
// chooseIconPair. Call this once only: a second call would connect every control again.
void SettingsWindow::showValues()
{
    (m_pending.startWithCzech ? m_czechOption : m_worldOption)->setChecked(true);
    m_sexIconBox->setChecked(m_pending.showSexIcon);
    m_lastDatabaseBox->setChecked(m_pending.startWithLastDatabase);
    m_photoNamesBox->setChecked(m_pending.photoNamesFromPerson);
    m_autoSaveBox->setChecked(m_pending.editorSavesAtOnce);
    m_retryBox->setChecked(m_pending.retryShortenedName);
    m_photoSizeBox->setChecked(m_pending.checkPhotoSize);
    m_looseSearchBox->setChecked(m_pending.looseSearch);
    // The bound keeps the index off the null slot 0 and inside the array: a pair of 0 checks
    // option 1, a pair of 9 checks option 6. Only the display is bounded; the setting itself is
    // not changed here.
    m_iconPairOptions[static_cast<size_t>(qBound(1, m_pending.iconPair(), 6))]->setChecked(true);
    m_historyStepsBox->setValue(m_pending.historySteps);
    m_historyMegabytesBox->setValue(m_pending.historyMegabytes);
    m_trashDaysBox->setValue(m_pending.trashDays);

    // From now on each control tells the pending values.
    connect(m_sexIconBox, &QCheckBox::toggled, this, [this](bool on) {
        m_pending.showSexIcon = on;
        // applyRules reads the pending value and not the check box, so the value has to be set
        // before the call.
        applyRules();
    });
    connect(m_lastDatabaseBox, &QCheckBox::toggled, this, [this](bool on) {
        m_pending.startWithLastDatabase = on;
        applyRules();
    });
    // One connection is enough for both start options: checking the other one unchecks this one,
    // which sends false.
    connect(m_czechOption, &QRadioButton::toggled, this, [this](bool on) { m_pending.startWithCzech = on; });
    connect(m_photoNamesBox, &QCheckBox::toggled, this, [this](bool on) { m_pending.photoNamesFromPerson = on; });
    connect(m_autoSaveBox, &QCheckBox::toggled, this, [this](bool on) { m_pending.editorSavesAtOnce = on; });
    connect(m_retryBox, &QCheckBox::toggled, this, [this](bool on) { m_pending.retryShortenedName = on; });
    connect(m_photoSizeBox, &QCheckBox::toggled, this, [this](bool on) { m_pending.checkPhotoSize = on; });
    connect(m_looseSearchBox, &QCheckBox::toggled, this, [this](bool on) { m_pending.looseSearch = on; });
    // Qt reports the number while it is being typed, so typing 250 into an emptied box passes 2
    // and 25 on the way.
    connect(m_historyStepsBox, &QSpinBox::valueChanged, this, [this](int v) { m_pending.historySteps = v; });
    connect(m_historyMegabytesBox, &QSpinBox::valueChanged, this, [this](int v) { m_pending.historyMegabytes = v; });
    connect(m_trashDaysBox, &QSpinBox::valueChanged, this, [this](int v) { m_pending.trashDays = v; });
    for (int i = 1; i <= 6; ++i)
        connect(m_iconPairOptions[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Going from pair 2 to pair 5 toggles both options. Without this test, option 2 would
            // choose its own pair again as it goes off.
            if (on)
                m_pending.chooseIconPair(i);
        });
}

// Disabling the icon frame disables everything inside it, the options and the pictures alike. The
// start options are switched one by one, because the check box that governs them lies in the same
// frame: with the whole frame disabled it could not be unchecked again. Disabled options keep
// their checked state.
void SettingsWindow::applyRules()
{
    m_iconsFrame->setEnabled(m_pending.iconPairsEnabled());
    m_czechOption->setEnabled(m_pending.startOptionsEnabled());
    m_worldOption->setEnabled(m_pending.startOptionsEnabled());
}

// Takes the scheme from the pending values and not from Settings, so a choice is visible before
// OK. PendingSettings sends no signals, so each method that changes its colours has to call this
// itself.
void SettingsWindow::showPendingColours()
{
    WindowColours::setWindowScheme(this, m_pending.colourScheme());
}

// A false result means that the colour did not change, as after a cancelled chooser or a refused
// colour, so there is nothing to repaint.
void SettingsWindow::chooseBackground()
{
    if (m_pending.chooseBackground())
        showPendingColours();
}

void SettingsWindow::chooseTextColour()
{
    if (m_pending.chooseText())
        showPendingColours();
}

// Sets both colours without asking, so there is no result to check and the repaint follows in
// every case.
void SettingsWindow::originalColours()
{
    m_pending.originalColours();
    showPendingColours();
}

void SettingsWindow::systemColours()
{
    m_pending.systemColours();
    showPendingColours();
}

// The values are stored before accept, so code waiting for the dialog's result finds the settings
// already updated.
void SettingsWindow::storeAndClose()
{
    m_pending.store();
    accept();
}

// Resets the pointer each time the window is activated, not just at the first showing. The event
// still goes on to QDialog, which needs it for its own handling.
bool SettingsWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        restoreNormalPointer();
    return QDialog::event(e);
}
