#pragma once
// What one request reads of the data folder: both databases as they were
// when it began (their snapshots), the photos and the day it counts to. A
// page made from a view depends on nothing else, so it may be made on any
// thread, and a save that comes meanwhile changes nothing of it.
#include "common/czechdate.h"
#include "common/safefile.h"
#include "web/serveddatabase.h"

class PhotoCatalog;

class SiteView {
public:
    SiteView(DatabaseView csr, DatabaseView svet, PhotoCatalog& photos, CzechDate today, FileStamp pictures)
        : m_csr(std::move(csr))
        , m_svet(std::move(svet))
        , m_photos(&photos)
        , m_today(today)
        , m_pictures(pictures)
    {
    }

    const DatabaseView& database(PersonDatabase db) const { return db == PersonDatabase::csr ? m_csr : m_svet; }
    // The photos: the catalogue may be asked from any thread.
    PhotoCatalog& photos() const { return *m_photos; }
    CzechDate today() const { return m_today; }
    // The stamp of the Pictures folder (it changes when a photo comes or goes).
    const FileStamp& pictures() const { return m_pictures; }

private:
    DatabaseView m_csr;
    DatabaseView m_svet;
    PhotoCatalog* m_photos;
    CzechDate m_today;
    FileStamp m_pictures;
};
