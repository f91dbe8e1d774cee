/*
 * Keeps settings as texts in an ini file through QSettings, which addresses an entry as
 * section/key. Flags and numbers are turned into text and go through readText and writeText, so
 * there is one path to the file; the parse functions turn a text back or report that it is
 * unreadable.
 */
#include "common/settingsstore.h"

#include <QSettings>

SettingsStore::SettingsStore(const QString& application)
    : m_application(application)
    , m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application))
{
}

SettingsStore::SettingsStore(const QString& application, const QString& iniFile)
    : m_application(application)
    , m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::readText(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant v = m_settings->value(section + u'/' + key);
    // Only a missing entry gives the default here; an entry stored empty is valid and comes back
    // as an empty text.
    if (!v.isValid())
        return defaultValue;
    // A value the ini reader split at commas comes back as a list.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.toString();
}

void SettingsStore::writeText(const QString& section, const QString& key, const QString& value)
{
    m_settings->setValue(section + u'/' + key, value);
}

std::optional<bool> SettingsStore::parseFlag(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Other texts count by their number: "0" is false, "-1" and "5" are true, "yes" is no flag.
    if (const auto n = parseNumber(t))
        return *n != 0;
    return std::nullopt;
}

std::optional<qint64> SettingsStore::parseNumber(const QString& text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is unreadable; so are an empty text and a number
    // beyond 64 bits.
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

bool SettingsStore::readFlag(const QString& section, const QString& key, bool defaultValue) const
{
    return parseFlag(readText(section, key, flagText(defaultValue))).value_or(defaultValue);
}

void SettingsStore::writeFlag(const QString& section, const QString& key, bool value)
{
    writeText(section, key, flagText(value));
}

qint64 SettingsStore::readNumber(const QString& section, const QString& key, qint64 defaultValue) const
{
    return parseNumber(readText(section, key, QString::number(defaultValue))).value_or(defaultValue);
}

void SettingsStore::writeNumber(const QString& section, const QString& key, qint64 value)
{
    writeText(section, key, QString::number(value));
}

void SettingsStore::sync()
{
    m_settings->sync();
}
