/*
 * Opens and reads input files, turning each failure into a Czech message on err and a false or
 * empty result. Both readers go through openForReading first; readWhole then fills one buffer,
 * while readDatabaseFile feeds the open file to a PersonFileReader.
 */
#include "tools/databasefile.h"

#include <QFileInfo>

#include "common/personfile.h"

const QStringList& personColumns()
{
    static const QStringList columns{QStringLiteral("name"),  QStringLiteral("activity"), QStringLiteral("birth"),
                                     QStringLiteral("death"), QStringLiteral("photo"),    QStringLiteral("text"),
                                     QStringLiteral("sex")};
    return columns;
}

bool openForReading(QFile& f, QTextStream& err)
{
    // isFile is also false for a folder, so a folder's path gets the message that the file does
    // not exist.
    if (!QFileInfo(f.fileName()).isFile()) {
        err << "Soubor " << f.fileName() << " neexistuje.\n";
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        err << "Soubor " << f.fileName() << " nejde přečíst: " << f.errorString() << "\n";
        return false;
    }
    return true;
}

bool readWhole(const QString& path, QByteArray& bytes, QTextStream& err)
{
    QFile f(path);
    if (!openForReading(f, err))
        return false;
    // Read into a buffer of the file's size (readAll would grow one to half
    // as much again).
    bytes = QByteArray(f.size(), Qt::Uninitialized);
    // One read may give less than asked: of 1000 bytes, 600 may come first and 400 in the next
    // round, written at data() + got.
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = f.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            err << "Soubor " << path << " nejde přečíst: " << f.errorString() << "\n";
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    // Had the file shrunk, the tail of the buffer would be uninitialised bytes; this cuts it to
    // what was read.
    bytes.truncate(got);
    if (!f.atEnd())
        bytes += f.readAll(); // it grew meanwhile
    return true;
}

std::optional<PersonFileContent> readDatabaseFile(const QString& path, QTextStream& err,
                                                  PersonFileReader::Values values)
{
    QFile f(path);
    if (!openForReading(f, err))
        return std::nullopt;
    PersonFileReader reader({}, kMaxPersons, {}, values);
    if (!reader.readDevice(f)) {
        err << "Soubor " << path << " nejde přečíst: " << f.errorString() << "\n";
        return std::nullopt;
    }
    return reader.finish();
}
