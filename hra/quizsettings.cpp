/*
 * Moves the quiz's options between the fields of QuizSettings and the kHadolinSection part of a
 * SettingsStore. Loading checks what it reads, so a colour beyond 32 bits or an unknown game
 * number does not reach the fields. Saving is split into three groups, each ending in sync(), so
 * one occasion of saving leaves the keys of the others as they are.
 */
#include "hra/quizsettings.h"

#include <limits>

#include "common/settingsstore.h"

namespace {

// The key each option is stored under in "NASTAV".
namespace StoredKey {
const QString backgroundColour = QStringLiteral("Pozadi");
const QString textColour = QStringLiteral("Pismo");
const QString readBothDatabases = QStringLiteral("StartObeDatabaze");
const QString startWithCzech = QStringLiteral("StartCssr");
const QString startWithLastGame = QStringLiteral("StartHra");
const QString lastGame = QStringLiteral("CisloHry");
const QString onlyWithPhoto = QStringLiteral("Obrazek");
const QString webAddress = QStringLiteral("Web");
const QString lastDataFolder = QStringLiteral("SlozkaDat");
} // namespace StoredKey

// Reads 64 bits wide so that a colour written as a signed or as an unsigned number can be judged
// before it is narrowed.
qint32 readColour(const SettingsStore& store, const QString& key, qint32 defaultValue)
{
    const qint64 v = store.readNumber(kHadolinSection, key, defaultValue);
    // A colour is a 32-bit value; system references are stored negative.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<quint32>::max())
        return defaultValue;
    // The step through quint32 keeps the bit pattern: 2147483663 and -2147483633 both give
    // -2147483633.
    return static_cast<qint32>(static_cast<quint32>(v));
}

} // namespace

void QuizSettings::load(const SettingsStore& store)
{
    // Fallbacks come from a fresh object, not from the present fields, so loading again does not
    // carry old values over.
    const QuizSettings defaults;
    backgroundColour = readColour(store, StoredKey::backgroundColour, defaults.backgroundColour);
    textColour = readColour(store, StoredKey::textColour, defaults.textColour);
    readBothDatabases = store.readFlag(kHadolinSection, StoredKey::readBothDatabases, defaults.readBothDatabases);
    startWithCzech = store.readFlag(kHadolinSection, StoredKey::startWithCzech, defaults.startWithCzech);
    startWithLastGame = store.readFlag(kHadolinSection, StoredKey::startWithLastGame, defaults.startWithLastGame);
    const qint64 game = store.readNumber(kHadolinSection, StoredKey::lastGame, defaults.lastGame);
    // The range is tested before the cast: 4294967298 would narrow to 2, but gives 1 here.
    lastGame = (game >= 1 && game <= 3) ? static_cast<int>(game) : 1;
    onlyWithPhoto = store.readFlag(kHadolinSection, StoredKey::onlyWithPhoto, defaults.onlyWithPhoto);
    const QString web = store.readText(kHadolinSection, StoredKey::webAddress, defaults.webAddress).trimmed();
    // An address of blanks alone counts as missing.
    webAddress = web.isEmpty() ? defaults.webAddress : web;
    lastDataFolder = store.readText(kHadolinSection, StoredKey::lastDataFolder, {});
}

void QuizSettings::saveDialogKeys(SettingsStore& store) const
{
    store.writeNumber(kHadolinSection, StoredKey::backgroundColour, backgroundColour);
    store.writeNumber(kHadolinSection, StoredKey::textColour, textColour);
    store.writeFlag(kHadolinSection, StoredKey::readBothDatabases, readBothDatabases);
    store.writeFlag(kHadolinSection, StoredKey::startWithCzech, startWithCzech);
    store.writeFlag(kHadolinSection, StoredKey::onlyWithPhoto, onlyWithPhoto);
    store.writeFlag(kHadolinSection, StoredKey::startWithLastGame, startWithLastGame);
    store.sync();
}

void QuizSettings::saveGameNumber(SettingsStore& store) const
{
    store.writeNumber(kHadolinSection, StoredKey::lastGame, lastGame);
    store.sync();
}

void QuizSettings::saveDataFolder(SettingsStore& store) const
{
    store.writeText(kHadolinSection, StoredKey::lastDataFolder, lastDataFolder);
    store.sync();
}
