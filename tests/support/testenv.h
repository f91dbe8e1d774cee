/*
 * Gives a test its own temporary directory, scripted dialogs and a settings store in that
 * directory, which is deleted together with the object.
 */
#pragma once
// A fresh program folder and settings store for each test.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/settingsstore.h"
#include "tests/support/scripteddialogs.h"

struct TestEnv {
    // Declared before store, because members are initialized in this order and the store's path
    // comes from dir.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> store;

    explicit TestEnv(const QString& application = QStringLiteral("ALMANOR 230"))
        : store(std::make_unique<SettingsStore>(application, dir.filePath(QStringLiteral("settings.ini"))))
    {
        QDir(dir.path()).mkpath(QStringLiteral("Pictures"));
        QDir(dir.path()).mkpath(QStringLiteral("data"));
    }
    QString folder() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        // A failed open passes silently; readFile then gives an empty array, as for an empty file.
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
