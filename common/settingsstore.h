#pragma once
// The per-user settings store: texts by application, section and key. Flags
// are stored as the words True and False, numbers in decimal.
#include <QString>
#include <memory>
#include <optional>

class QSettings;

class SettingsStore {
public:
    // The user's own store of an application ("ALMANOR 230", "Hadolin").
    explicit SettingsStore(const QString& application);
    // A store kept in the given file (tests, portable use).
    SettingsStore(const QString& application, const QString& iniFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const QString& application() const { return m_application; }

    QString readText(const QString& section, const QString& key, const QString& defaultValue) const;
    void writeText(const QString& section, const QString& key, const QString& value);

    // An unreadable value gives the default.
    bool readFlag(const QString& section, const QString& key, bool defaultValue) const;
    void writeFlag(const QString& section, const QString& key, bool value);
    qint64 readNumber(const QString& section, const QString& key, qint64 defaultValue) const;
    void writeNumber(const QString& section, const QString& key, qint64 value);

    void sync();

    static QString flagText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    static std::optional<bool> parseFlag(const QString& text);
    static std::optional<qint64> parseNumber(const QString& text);

private:
    QString m_application;
    std::unique_ptr<QSettings> m_settings;
};
