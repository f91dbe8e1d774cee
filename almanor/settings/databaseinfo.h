#pragma once
// What the information window shows about the data files: for each of the
// four database files its person count, size and last change, and the
// number of photos in Pictures.
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

struct DatabaseFileInfo {
    QString fileName;           // "csr230.dat"
    bool exists = false;        // the other values only when the file exists
    std::optional<int> persons; // the count its first line announces; none when the file cannot be read
    qint64 size = 0;            // bytes
    QDateTime modified;         // last change
};

struct DatabaseInfo {
    // csr230.dat, csr230.bak, svet230.dat, svet230.bak
    std::array<DatabaseFileInfo, 4> files;
    int photos = 0; // "*.jpg" files in Pictures
};

// At most this many bytes of a file are read for its count line.
inline constexpr qint64 kCountLineLimit = 256;

// Reads the values of the files in a program folder (NactiUdaje). Only the
// first line of each file is read, and of it at most kCountLineLimit bytes.
DatabaseInfo readDatabaseInfo(const QString& folder);

// "15. 12. 2026 10:04:31"
QString czechDateTime(const QDateTime& time);
// "21 713 408 B"
QString czechByteSize(qint64 bytes);
