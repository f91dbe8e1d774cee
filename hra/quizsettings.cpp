#include "hra/quizsettings.h"

#include <limits>

#include "common/settingsstore.h"

namespace {

qint32 readColour(const SettingsStore& store, const QString& key, qint32 defaultValue)
{
    const qint64 v = store.readNumber(kHadolinSection, key, defaultValue);
    // A colour is a 32-bit value; system references are stored negative.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<quint32>::max())
        return defaultValue;
    return static_cast<qint32>(static_cast<quint32>(v));
}

} // namespace

void QuizSettings::load(const SettingsStore& store)
{
    const QuizSettings defaults;
    Pozadi = readColour(store, QStringLiteral("Pozadi"), defaults.Pozadi);
    Pismo = readColour(store, QStringLiteral("Pismo"), defaults.Pismo);
    StartObeDatabaze = store.readFlag(kHadolinSection, QStringLiteral("StartObeDatabaze"), defaults.StartObeDatabaze);
    StartCssr = store.readFlag(kHadolinSection, QStringLiteral("StartCssr"), defaults.StartCssr);
    StartHra = store.readFlag(kHadolinSection, QStringLiteral("StartHra"), defaults.StartHra);
    const qint64 game = store.readNumber(kHadolinSection, QStringLiteral("CisloHry"), defaults.CisloHry);
    CisloHry = (game >= 1 && game <= 3) ? static_cast<int>(game) : 1;
    Obrazek = store.readFlag(kHadolinSection, QStringLiteral("Obrazek"), defaults.Obrazek);
    const QString web = store.readText(kHadolinSection, QStringLiteral("Web"), defaults.Web).trimmed();
    Web = web.isEmpty() ? defaults.Web : web;
}

void QuizSettings::saveDialogKeys(SettingsStore& store) const
{
    store.writeNumber(kHadolinSection, QStringLiteral("Pozadi"), Pozadi);
    store.writeNumber(kHadolinSection, QStringLiteral("Pismo"), Pismo);
    store.writeFlag(kHadolinSection, QStringLiteral("StartObeDatabaze"), StartObeDatabaze);
    store.writeFlag(kHadolinSection, QStringLiteral("StartCssr"), StartCssr);
    store.writeFlag(kHadolinSection, QStringLiteral("Obrazek"), Obrazek);
    store.writeFlag(kHadolinSection, QStringLiteral("StartHra"), StartHra);
    store.sync();
}

void QuizSettings::saveGameNumber(SettingsStore& store) const
{
    store.writeNumber(kHadolinSection, QStringLiteral("CisloHry"), CisloHry);
    store.sync();
}
