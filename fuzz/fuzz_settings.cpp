// libFuzzer target for the stored settings: any text as the value of any key
// reads as a value in its range (or the default), and the text forms read
// back as what they were made from.
#include "fuzz/fuzzharness.h"

#include <QTemporaryDir>

#include "almanor/settings/settings.h"
#include "common/settingsstore.h"

namespace {

const char* const kKeys[] = {"Panel", "Auto",  "Start", "StartPanel",    "AutoJmenoFoto", "Pozadi",   "Pismo",
                             "Sex",   "Ikony", "Chyba", "VelikostFotek", "StartPodminka", "StartCssr"};

} // namespace

void checkInput(const FuzzInput& input)
{
    const QString text = input.text();
    if (const auto flag = SettingsStore::parseFlag(text))
        require(SettingsStore::parseFlag(SettingsStore::flagText(*flag)) == flag);
    if (const auto number = SettingsStore::parseNumber(text))
        require(SettingsStore::parseNumber(QString::number(*number)) == number);

    static QTemporaryDir dir;
    SettingsStore store(kAlmanorApplication, dir.filePath(QStringLiteral("settings.ini")));
    const QString key = QString::fromLatin1(kKeys[static_cast<size_t>(input.size()) % (sizeof kKeys / sizeof *kKeys)]);
    store.writeText(kAlmanorSection, key, text);
    Settings s;
    s.load(store);
    require(s.sexIconPair >= 1 && s.sexIconPair <= 6);
    // Written back in its own form, every value reads as it was.
    Settings again;
    s.save(store, key);
    again.load(store);
    require(again.sexIconPair == s.sexIconPair && again.backgroundColour == s.backgroundColour
            && again.captionColour == s.captionColour && again.anniversariesAtStart == s.anniversariesAtStart);
}
