/*
 * Sets up what one test needs on disk: a temporary folder with its subfolders, dialogs answered
 * from a plan, and a settings store whose file lies in that same folder. Tests write and read
 * files by names relative to the folder, then ask for leftovers to learn whether a writer cleaned
 * up after itself.
 */
#pragma once
// A fresh program folder and settings store for each test.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "common/safefile.h"
#include "common/settingsstore.h"
#include "tests/support/scripteddialogs.h"

struct TestEnv {
    // Must stay declared before store, whose file path is taken from it; members are destroyed in
    // reverse, so the folder goes last.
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
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What writers leave only while they write: temporary files and locks,
    // in the folder, Pictures and data (names relative to the folder).
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& sub : {QString(), QStringLiteral("Pictures/"), QStringLiteral("data/")}) {
            const QDir d(path(sub));
            // Lock names begin with a dot, so on Unix QDir::Hidden is needed to list them.
            for (const QString& name :
                 d.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
                if (isTemporaryFileName(name) || (name.startsWith(u'.') && name.endsWith(QStringLiteral(".lock"))))
                    found << sub + name;
        }
        return found;
    }
};
