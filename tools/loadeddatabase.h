#pragma once
// A database file loaded into services of its own, for the commands that
// answer as the program would (search, the calendar). The settings are the
// defaults, from a scratch store: the user's settings stay untouched.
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
    // telling err why not.
    int load(const QString& file, QTextStream& err);
    Services& services() { return *m_services; }

private:
    QTemporaryDir m_scratch;
    SettingsStore m_store;
    RecordingDialogs m_dialogs;
    std::unique_ptr<Services> m_services;
};
