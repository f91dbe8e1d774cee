/*
 * Holds working copies of the settings while they are edited, so that the changes reach Settings
 * and the store only when store() is called; dropping the object discards them. The icon pair is
 * the exception: chooseIconPair writes it into Settings at once, and only its saving waits for
 * store(). The two colour choosers check each new colour against the other pending one.
 */
#include "almanor/settings/pendingsettings.h"

#include "almanor/settings/settings.h"
#include "common/colors.h"
#include "common/dialogs.h"
#include "common/settingsstore.h"

namespace {

constexpr qint32 kOriginalBackground = 8421376; // &H808000
constexpr qint32 kOriginalText = 16777215;      // white

} // namespace

// The two start options are read from the store, not from Settings; without a stored value they
// are false and true.
PendingSettings::PendingSettings(Settings& settings, SettingsStore& store, Dialogs& dialogs)
    : background(settings.backgroundColour)
    , text(settings.captionColour)
    , showSexIcon(settings.showSexIcon)
    , startWithLastDatabase(store.readFlag(kAlmanorSection, QStringLiteral("StartPodminka"), false))
    , startWithCzech(store.readFlag(kAlmanorSection, QStringLiteral("StartCssr"), true))
    , photoNamesFromPerson(settings.photoNamesFromPerson)
    , editorSavesAtOnce(settings.editorSavesAtOnce)
    , retryShortenedName(settings.retryShortenedName)
    , checkPhotoSize(settings.checkPhotoSize)
    , looseSearch(settings.looseSearch)
    , historySteps(settings.historySteps)
    , historyMegabytes(settings.historyMegabytes)
    , trashDays(settings.trashDays)
    , m_settings(settings)
    , m_store(store)
    , m_dialogs(dialogs)
{
}

// The colours are compared after conversion, because different stored numbers can give the same
// colour on screen.
bool PendingSettings::sameColour(qint32 a, qint32 b)
{
    return colorFromStored(a).rgb() == colorFromStored(b).rgb();
}

// False means nothing changed, after a cancel as well as after a refusal. The comparison uses the
// pending text colour, which may itself be an unsaved choice.
bool PendingSettings::chooseBackground()
{
    const auto chosen = m_dialogs.chooseColor(colorFromStored(background), QStringLiteral("Pozadí"));
    if (!chosen)
        return false;
    const qint32 value = storedFromColor(*chosen);
    if (sameColour(value, text)) {
        m_dialogs.message(QStringLiteral("Zadaná barva pozadí je totožná, jako barva písma. Tuto hodnotu nejde zadat"),
                          MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    background = value;
    return true;
}

bool PendingSettings::chooseText()
{
    const auto chosen = m_dialogs.chooseColor(colorFromStored(text), QStringLiteral("Písmo"));
    if (!chosen)
        return false;
    const qint32 value = storedFromColor(*chosen);
    if (sameColour(value, background)) {
        m_dialogs.message(QStringLiteral("Zadaná barva písma je totožná, jako barva pozadí. Tuto hodnotu nejde zadat"),
                          MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    text = value;
    return true;
}

void PendingSettings::originalColours()
{
    background = kOriginalBackground;
    text = kOriginalText;
}

// Both colours are replaced together, without the comparison the choosers make.
void PendingSettings::systemColours()
{
    background = kSystemButtonFace;
    text = 0;
}

void PendingSettings::chooseIconPair(int pair)
{
    // A pair outside 1 to 6 is ignored and the current one stays.
    if (pair >= 1 && pair <= 6)
        m_settings.sexIconPair = pair;
}

int PendingSettings::iconPair() const
{
    return m_settings.sexIconPair;
}

// save() gets only a key, so each value must be in Settings before its put; the other way round,
// the old value would be saved.
void PendingSettings::store()
{
    auto put = [this](const char* key) { m_settings.save(m_store, QString::fromLatin1(key)); };
    m_settings.backgroundColour = background;
    m_settings.captionColour = text;
    m_settings.showSexIcon = showSexIcon;
    put("Pozadi");
    put("Pismo");
    put("Sex");
    m_settings.startWithLastDatabase = startWithLastDatabase;
    m_settings.startWithCzech = startWithCzech;
    put("StartPodminka");
    put("StartCssr");
    m_settings.photoNamesFromPerson = photoNamesFromPerson;
    put("AutoJmenoFoto");
    m_settings.editorSavesAtOnce = editorSavesAtOnce;
    put("Auto");
    m_settings.retryShortenedName = retryShortenedName;
    put("Chyba");
    m_settings.checkPhotoSize = checkPhotoSize;
    put("VelikostFotek");
    m_settings.looseSearch = looseSearch;
    put("VolneHledani");
    m_settings.historySteps = historySteps;
    m_settings.historyMegabytes = historyMegabytes;
    m_settings.trashDays = trashDays;
    put("HistorieKroku");
    put("HistorieMB");
    put("KosDny");
    // No assignment comes before this key, since chooseIconPair has already put the pair into
    // Settings.
    put("Ikony");
    // One sync at the end covers all the keys written above.
    m_store.sync();
}
