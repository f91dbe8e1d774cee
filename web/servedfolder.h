#pragma once
// The data folder the web server reads: both databases and the photos.
// The settings are the program's defaults, kept in a scratch store of the
// server's own (the user's settings are neither read nor written).
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "almanor/app/services.h"
#include "common/czechdate.h"
#include "web/photocatalog.h"
#include "web/serveddatabase.h"
#include "web/siteview.h"

class SettingsStore;

class ServedFolder {
public:
    explicit ServedFolder(QString folder);
    ~ServedFolder();
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    const QString& folder() const { return m_folder; }
    ServedDatabase& database(PersonDatabase db) { return db == PersonDatabase::csr ? *m_csr : *m_svet; }
    PhotoCatalog& photos() { return m_photos; }
    // Both databases as one request reads them, those it reads brought up to
    // their files first (the others as they were last brought up).
    SiteView view(const QList<PersonDatabase>& reads = {PersonDatabase::csr, PersonDatabase::svet});

    // Today, or the day set for tests and benchmarks.
    CzechDate today() const;
    void setToday(std::optional<CzechDate> day);

private:
    QString m_folder;
    QTemporaryDir m_scratch;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<ServedDatabase> m_csr;
    std::unique_ptr<ServedDatabase> m_svet;
    PhotoCatalog m_photos;
    std::optional<CzechDate> m_today;
    mutable CzechDate m_todayKept;
    mutable qint64 m_todaySeen = 0; // ms since the epoch, 0: never
    // The stamp of Pictures, looked at again after a while.
    FileStamp m_pictures;
    qint64 m_picturesSeen = 0; // ms since the epoch, 0: never
};
