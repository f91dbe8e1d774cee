#include "settings/settingswindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/twips.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "settings/settings.h"

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* b = named(new QPushButton(caption, parent), name);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

template <typename T> T* makeChoice(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* c = named(new T(caption, parent), name);
    c->setGeometry(geometry);
    return c;
}

} // namespace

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
    setFixedSize(twipsToPixels(11805), twipsToPixels(9465));
}

void SettingsWindow::buildControls(const IconPicture& icons)
{
    m_Frame1 = named(new QGroupBox(QStringLiteral(" Nastavit barvy "), this), QStringLiteral("Frame1"));
    m_Frame1->setGeometry(12, 10, 362, 112);
    m_ComPozadi = makeButton(m_Frame1, QStringLiteral("ComPozadi"), QStringLiteral("Pozadí"), QRect(14, 28, 160, 30));
    m_ComPismo = makeButton(m_Frame1, QStringLiteral("ComPismo"), QStringLiteral("Písmo"), QRect(188, 28, 160, 30));
    m_ComOriginal = makeButton(m_Frame1, QStringLiteral("ComOriginal"), QStringLiteral("Původní nastavení"),
                               QRect(14, 68, 160, 30));
    m_Command1 = makeButton(m_Frame1, QStringLiteral("Command1"), QStringLiteral("Systémové nastavení"),
                            QRect(188, 68, 160, 30));

    m_Frame2 = named(new QGroupBox(QStringLiteral(" Spuštění programu "), this), QStringLiteral("Frame2"));
    m_Frame2->setGeometry(386, 10, 389, 112);
    m_Check2 = makeChoice<QCheckBox>(m_Frame2, QStringLiteral("Check2"),
                                     QStringLiteral("Na spuštění použít naposledy otevřenou databázi"),
                                     QRect(14, 26, 368, 22));
    m_Option1 = makeChoice<QRadioButton>(m_Frame2, QStringLiteral("Option1"),
                                         QStringLiteral("Jako první vždy spusti databázi Česko - Slovenska "),
                                         QRect(34, 54, 348, 22));
    m_Option2 =
        makeChoice<QRadioButton>(m_Frame2, QStringLiteral("Option2"),
                                 QStringLiteral("Jako první vždy spusti databázi svět"), QRect(34, 80, 348, 22));

    m_Check1 = makeChoice<QCheckBox>(this, QStringLiteral("Check1"),
                                     QStringLiteral("Zobrazit ikonu o pohlaví osobnosti na panelu   "),
                                     QRect(24, 134, 740, 22));

    // Six columns: the option of the pair, its male icon, its female icon.
    m_Frame3 = named(new QGroupBox(QStringLiteral(" Nastavení ikon "), this), QStringLiteral("Frame3"));
    m_Frame3->setGeometry(12, 162, 763, 190);
    m_maleLabel = named(new QLabel(QStringLiteral(" Ikona pro muže "), m_Frame3), QStringLiteral("Label1"));
    m_maleLabel->setGeometry(14, 66, 120, 40);
    m_femaleLabel = named(new QLabel(QStringLiteral(" Ikona pro ženy "), m_Frame3), QStringLiteral("Label2"));
    m_femaleLabel->setGeometry(14, 126, 120, 40);
    auto* pairs = new QButtonGroup(this);
    for (int i = 1; i <= 6; ++i) {
        const int x = 150 + (i - 1) * 100;
        QRadioButton* option =
            makeChoice<QRadioButton>(m_Frame3, indexedName("Option3", i), {}, QRect(x + 25, 30, 20, 22));
        const QString tip = QStringLiteral("Dvojice ikon %1").arg(i);
        option->setToolTip(tip);
        option->setAccessibleName(tip);
        pairs->addButton(option, i);
        m_Option3[static_cast<size_t>(i)] = option;
        auto* male = named(new QLabel(m_Frame3), indexedName("Picture1", i));
        male->setGeometry(x + 14, 66, 40, 40);
        male->setAlignment(Qt::AlignCenter);
        male->setPixmap(icons ? icons(i, true) : QPixmap());
        male->setAccessibleName(QStringLiteral("Ikona pro muže, dvojice %1").arg(i));
        auto* female = named(new QLabel(m_Frame3), indexedName("Picture2", i));
        female->setGeometry(x + 14, 126, 40, 40);
        female->setAlignment(Qt::AlignCenter);
        female->setPixmap(icons ? icons(i, false) : QPixmap());
        female->setAccessibleName(QStringLiteral("Ikona pro ženy, dvojice %1").arg(i));
    }

    m_Check3 =
        makeChoice<QCheckBox>(this, QStringLiteral("Check3"),
                              QStringLiteral("Při vkládání obrázku automaticky vložit název obrázku jako příjmení "
                                             "a jméno osobnosti (doporučeno)"),
                              QRect(24, 368, 750, 22));
    m_Check4 = makeChoice<QCheckBox>(
        this, QStringLiteral("Check4"),
        QStringLiteral("Při změně v databázích, provést automatické uložení databáze (doporučeno)"),
        QRect(24, 398, 750, 22));
    m_Check5 = makeChoice<QCheckBox>(this, QStringLiteral("Check5"),
                                     QStringLiteral("Pokusit se o automatické dohledávání jména jeho zkrácením"),
                                     QRect(24, 428, 750, 22));
    m_Check6 =
        makeChoice<QCheckBox>(this, QStringLiteral("Check6"),
                              QStringLiteral("Kontolovat automaticky velikost vložených fotek a doporučit jejich "
                                             "změnu pokud přesahují příliš rozměr 220 x 290"),
                              QRect(24, 458, 750, 22));
    m_Check7 =
        makeChoice<QCheckBox>(this, QStringLiteral("Check7"),
                              QStringLiteral("Hledat i bez diakritiky a podle začátků slov"), QRect(24, 488, 750, 22));
    m_Check7->setToolTip(QStringLiteral("Jméno, obor i text se najdou i bez háčků a čárek; u jména stačí začátky "
                                        "slov v libovolném pořadí, např. „dvorak ant“ najde Dvořáka Antonína."));
    m_Check7->setProperty("helpPage", QStringLiteral("doplnky.html#volne-hledani"));

    // The window in its own colours; what lies on its background in the
    // colours of a settings window.
    WindowColours::setRole(this, ColourRole::Background);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_Frame1, m_Frame2, m_Frame3, m_Check1, m_Check2, m_Check3, m_Check4, m_Check5,
                                         m_Check6, m_Check7, m_Option1, m_Option2, m_maleLabel, m_femaleLabel})
        WindowColours::setRole(w, ColourRole::Setting);
    for (int i = 1; i <= 6; ++i)
        WindowColours::setRole(m_Option3[static_cast<size_t>(i)], ColourRole::Setting);

    m_CommOK = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"), QRect(528, 576, 115, 32));
    m_ComZpet = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"), QRect(658, 576, 115, 32));
    m_ComZpet->setDefault(false);

    connect(m_ComPozadi, &QPushButton::clicked, this, &SettingsWindow::choosePozadi);
    connect(m_ComPismo, &QPushButton::clicked, this, &SettingsWindow::choosePismo);
    connect(m_ComOriginal, &QPushButton::clicked, this, &SettingsWindow::originalColours);
    connect(m_Command1, &QPushButton::clicked, this, &SettingsWindow::systemColours);
    connect(m_CommOK, &QPushButton::clicked, this, &SettingsWindow::storeAndClose);
    connect(m_ComZpet, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsWindow::showValues()
{
    (m_pending.StartCssr ? m_Option1 : m_Option2)->setChecked(true);
    m_Check1->setChecked(m_pending.Sex);
    m_Check2->setChecked(m_pending.StartPodminka);
    m_Check3->setChecked(m_pending.AutoJmenoFoto);
    m_Check4->setChecked(m_pending.Auto);
    m_Check5->setChecked(m_pending.Chyba);
    m_Check6->setChecked(m_pending.VelikostFotek);
    m_Check7->setChecked(m_pending.VolneHledani);
    m_Option3[static_cast<size_t>(qBound(1, m_pending.iconPair(), 6))]->setChecked(true);

    // From now on each control tells the pending values.
    connect(m_Check1, &QCheckBox::toggled, this, [this](bool on) {
        m_pending.Sex = on;
        applyRules();
    });
    connect(m_Check2, &QCheckBox::toggled, this, [this](bool on) {
        m_pending.StartPodminka = on;
        applyRules();
    });
    connect(m_Option1, &QRadioButton::toggled, this, [this](bool on) { m_pending.StartCssr = on; });
    connect(m_Check3, &QCheckBox::toggled, this, [this](bool on) { m_pending.AutoJmenoFoto = on; });
    connect(m_Check4, &QCheckBox::toggled, this, [this](bool on) { m_pending.Auto = on; });
    connect(m_Check5, &QCheckBox::toggled, this, [this](bool on) { m_pending.Chyba = on; });
    connect(m_Check6, &QCheckBox::toggled, this, [this](bool on) { m_pending.VelikostFotek = on; });
    connect(m_Check7, &QCheckBox::toggled, this, [this](bool on) { m_pending.VolneHledani = on; });
    for (int i = 1; i <= 6; ++i)
        connect(m_Option3[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_pending.chooseIconPair(i);
        });
}

void SettingsWindow::applyRules()
{
    m_Frame3->setEnabled(m_pending.iconPairsEnabled());
    m_Option1->setEnabled(m_pending.startOptionsEnabled());
    m_Option2->setEnabled(m_pending.startOptionsEnabled());
}

void SettingsWindow::showPendingColours()
{
    WindowColours::setWindowScheme(this, m_pending.colourScheme());
}

void SettingsWindow::choosePozadi()
{
    if (m_pending.chooseBackground())
        showPendingColours();
}

void SettingsWindow::choosePismo()
{
    if (m_pending.chooseText())
        showPendingColours();
}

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

void SettingsWindow::storeAndClose()
{
    m_pending.store();
    accept();
}

bool SettingsWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        restoreNormalPointer();
    return QDialog::event(e);
}
