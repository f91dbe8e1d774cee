#pragma once
// A database file loaded into services of its own, for the commands that
// answer as the program would (search, the calendar) and those that work on
// its history (history, undo, trash...). The settings are the defaults, from
// a scratch store: the user's settings stay untouched. The commands that only
// read the file leave its history alone.
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "common/recordingdialogs.h"
#include "common/settingsstore.h"

class Services;

class LoadedDatabase {
public:
    LoadedDatabase();
    ~LoadedDatabase();
    // 0 when the file is loaded; otherwise the exit code to end with, after
    // telling err why not. withHistory: the file is the active database of
    // its folder, with its history, its lock held from the read to the end.
    int load(const QString& file, QTextStream& err, bool withHistory = false);
    Services& services() { return *m_services; }
    // What the program would have shown (the commands tell it on stderr).
    RecordingDialogs& dialogs() { return m_dialogs; }

private:
    QTemporaryDir m_scratch;
    SettingsStore m_store;
    RecordingDialogs m_dialogs;
    std::unique_ptr<Services> m_services;
};
