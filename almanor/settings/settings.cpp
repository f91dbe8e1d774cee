#include "settings/settings.h"

#include "common/settingsstore.h"

void Settings::load(const SettingsStore& s)
{
    const Settings d;
    const QString& sec = kAlmanorSection;
    Panel = s.readFlag(sec, QStringLiteral("Panel"), d.Panel);
    Auto = s.readFlag(sec, QStringLiteral("Auto"), d.Auto);
    Start = s.readFlag(sec, QStringLiteral("Start"), d.Start);
    StartPanel = s.readFlag(sec, QStringLiteral("StartPanel"), d.StartPanel);
    AutoJmenoFoto = s.readFlag(sec, QStringLiteral("AutoJmenoFoto"), d.AutoJmenoFoto);
    const qint64 pozadi = s.readNumber(sec, QStringLiteral("Pozadi"), d.Pozadi);
    const qint64 pismo = s.readNumber(sec, QStringLiteral("Pismo"), d.Pismo);
    // Colours are 32-bit; anything wider is not a colour.
    Pozadi =
        (pozadi >= INT32_MIN && pozadi <= UINT32_MAX) ? static_cast<qint32>(static_cast<quint32>(pozadi)) : d.Pozadi;
    Pismo = (pismo >= INT32_MIN && pismo <= UINT32_MAX) ? static_cast<qint32>(static_cast<quint32>(pismo)) : d.Pismo;
    Sex = s.readFlag(sec, QStringLiteral("Sex"), d.Sex);
    const qint64 ikony = s.readNumber(sec, QStringLiteral("Ikony"), d.Ikony);
    Ikony = (ikony >= 1 && ikony <= 6) ? static_cast<int>(ikony) : 1;
    Chyba = s.readFlag(sec, QStringLiteral("Chyba"), d.Chyba);
    VelikostFotek = s.readFlag(sec, QStringLiteral("VelikostFotek"), d.VelikostFotek);
    StartPodminka = s.readFlag(sec, QStringLiteral("StartPodminka"), d.StartPodminka);
    StartCssr = s.readFlag(sec, QStringLiteral("StartCssr"), d.StartCssr);
    VolneHledani = s.readFlag(sec, QStringLiteral("VolneHledani"), d.VolneHledani);
    const QString web = s.readText(sec, QStringLiteral("Web"), d.Web).trimmed();
    Web = web.isEmpty() ? d.Web : web;
}

void Settings::save(SettingsStore& s, const QString& key) const
{
    const QString& sec = kAlmanorSection;
    auto flag = [&](bool v) { s.writeFlag(sec, key, v); };
    auto number = [&](qint64 v) { s.writeNumber(sec, key, v); };
    if (key == u"Panel")
        flag(Panel);
    else if (key == u"Auto")
        flag(Auto);
    else if (key == u"Start")
        flag(Start);
    else if (key == u"StartPanel")
        flag(StartPanel);
    else if (key == u"AutoJmenoFoto")
        flag(AutoJmenoFoto);
    else if (key == u"Pozadi")
        number(Pozadi);
    else if (key == u"Pismo")
        number(Pismo);
    else if (key == u"Sex")
        flag(Sex);
    else if (key == u"Ikony")
        number(Ikony);
    else if (key == u"Chyba")
        flag(Chyba);
    else if (key == u"VelikostFotek")
        flag(VelikostFotek);
    else if (key == u"StartPodminka")
        flag(StartPodminka);
    else if (key == u"StartCssr")
        flag(StartCssr);
    else if (key == u"VolneHledani")
        flag(VolneHledani);
    else if (key == u"Web")
        s.writeText(sec, key, Web);
    else
        Q_ASSERT_X(false, "Settings::save", "unknown key");
}

void Settings::saveSettingsWindowKeys(SettingsStore& s) const
{
    for (const char* key : {"Auto", "AutoJmenoFoto", "Pozadi", "Pismo", "Sex", "Ikony", "Chyba", "VelikostFotek",
                            "StartPodminka", "StartCssr", "VolneHledani"})
        save(s, QString::fromLatin1(key));
}
