/*
 * Moves the options between the Settings fields and the store by way of one table, in which each
 * row ties a key to a member pointer and to the kind of its value. The kind decides how a value is
 * read, checked and written, so load and save hold no code for single options. load walks the
 * whole table; save looks up one key and writes its field. A new option needs a field in Settings
 * and a row here, and also an entry in the window's key list if that window writes it.
 */
#include "almanor/settings/settings.h"

#include <variant>

#include "common/settingsstore.h"

namespace {

// How an option is stored: a flag, a colour (32 bits), the sex icon pair
// (1..6) or a text.
struct Flag {
    bool Settings::*member;
};
struct Colour {
    qint32 Settings::*member;
};
struct IconPair {
    int Settings::*member;
};
struct Text {
    QString Settings::*member;
};
// A whole number that is accepted from least to most, both ends included.
struct Count {
    int Settings::*member;
    int least;
    int most;
};

// Every option with the key it is stored under in "NASTAV".
struct StoredOption {
    const char* key;
    std::variant<Flag, Colour, IconPair, Text, Count> member;
};

// A key may stand here only once: save stops at the first row that matches.
const StoredOption kStoredOptions[] = {
    {"Panel", Flag{&Settings::anniversariesAtStart}},
    {"Auto", Flag{&Settings::editorSavesAtOnce}},
    {"Start", Flag{&Settings::lastDatabaseCzech}},
    {"StartPanel", Flag{&Settings::startMaximized}},
    {"AutoJmenoFoto", Flag{&Settings::photoNamesFromPerson}},
    {"Pozadi", Colour{&Settings::backgroundColour}},
    {"Pismo", Colour{&Settings::captionColour}},
    {"Sex", Flag{&Settings::showSexIcon}},
    {"Ikony", IconPair{&Settings::sexIconPair}},
    {"Chyba", Flag{&Settings::retryShortenedName}},
    {"VelikostFotek", Flag{&Settings::checkPhotoSize}},
    {"StartPodminka", Flag{&Settings::startWithLastDatabase}},
    {"StartCssr", Flag{&Settings::startWithCzech}},
    {"VolneHledani", Flag{&Settings::looseSearch}},
    {"Web", Text{&Settings::webAddress}},
    {"SlozkaDat", Text{&Settings::lastDataFolder}},
    {"HistorieKroku", Count{&Settings::historySteps, 1, 100000}},
    {"HistorieMB", Count{&Settings::historyMegabytes, 1, 100000}},
    {"KosDny", Count{&Settings::trashDays, 0, 36500}},
};

// The keys the settings window writes, in the order it writes them.
const char* const kSettingsWindowKeys[] = {
    "Auto",          "AutoJmenoFoto", "Pozadi",    "Pismo",        "Sex",           "Ikony",      "Chyba",
    "VelikostFotek", "StartPodminka", "StartCssr", "VolneHledani", "HistorieKroku", "HistorieMB", "KosDny"};

// Joins several lambdas into one callable, so that std::visit picks the branch by the kind of the
// option. A kind without a branch does not compile.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

void Settings::load(const SettingsStore& s)
{
    // A fresh object supplies the defaults, so a repeated load falls back on them and not on
    // values loaded before.
    const Settings d;
    const QString& sec = kAlmanorSection;
    for (const StoredOption& option : kStoredOptions) {
        const QString key = QString::fromLatin1(option.key);
        std::visit(Overloaded{[&](Flag f) { this->*f.member = s.readFlag(sec, key, d.*f.member); },
                              [&](Colour c) {
                                  // Colours are 32-bit; anything wider is not a colour.
                                  const qint64 v = s.readNumber(sec, key, d.*c.member);
                                  // The unsigned range is accepted as well and keeps its bits:
                                  // 4294967295 becomes -1, while 4294967296 gives the default.
                                  this->*c.member = (v >= INT32_MIN && v <= UINT32_MAX)
                                      ? static_cast<qint32>(static_cast<quint32>(v))
                                      : d.*c.member;
                              },
                              [&](IconPair p) {
                                  const qint64 v = s.readNumber(sec, key, d.*p.member);
                                  this->*p.member = (v >= 1 && v <= 6) ? static_cast<int>(v) : 1;
                              },
                              [&](Text t) {
                                  const QString v = s.readText(sec, key, d.*t.member).trimmed();
                                  // Blank text counts as missing, so an entry of spaces gives the
                                  // default.
                                  this->*t.member = v.isEmpty() ? d.*t.member : v;
                              },
                              [&](Count c) {
                                  const qint64 v = s.readNumber(sec, key, d.*c.member);
                                  // A number out of range is not clamped: 0 for HistorieKroku
                                  // gives the default 1000, not 1.
                                  this->*c.member = (v >= c.least && v <= c.most) ? static_cast<int>(v) : d.*c.member;
                              }},
                   option.member);
    }
}

void Settings::save(SettingsStore& s, const QString& key) const
{
    const QString& sec = kAlmanorSection;
    for (const StoredOption& option : kStoredOptions) {
        if (key != QLatin1String(option.key))
            continue;
        std::visit(Overloaded{[&](Flag f) { s.writeFlag(sec, key, this->*f.member); },
                              [&](Colour c) { s.writeNumber(sec, key, this->*c.member); },
                              [&](IconPair p) { s.writeNumber(sec, key, this->*p.member); },
                              [&](Text t) { s.writeText(sec, key, this->*t.member); },
                              [&](Count c) { s.writeNumber(sec, key, this->*c.member); }},
                   option.member);
        return;
    }
    // Reached only when no row has the key. A build with assertions stops here; without them
    // nothing is written.
    Q_ASSERT_X(false, "Settings::save", "unknown key");
}

// Each listed key needs a row in the table, because save finds the field there. Panel, Start,
// StartPanel, Web and SlozkaDat are not in the list, so this call leaves their stored values
// untouched.
void Settings::saveSettingsWindowKeys(SettingsStore& s) const
{
    for (const char* key : kSettingsWindowKeys)
        save(s, QString::fromLatin1(key));
}
