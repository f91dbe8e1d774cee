#include "almanor/lists/recordtable.h"

#include <QFileInfo>

#include "common/cp1250.h"
#include "common/filewritelock.h"

namespace listfile {

static QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

static ListFileResult unreadable(const QString& datPath, const QString& reason)
{
    return {false,
            QStringLiteral("Seznam %1 nejde přečíst (%2).\n"
                           "Okno ukáže jen údaje pevně dané v programu a seznam nepůjde měnit.")
                .arg(shown(datPath), reason)};
}

ListFileResult readAll(const QString& dataFolder, const QString& datPath, int recordLength, QByteArray& bytes,
                       FileStamp& stamp)
{
    bytes.clear();
    stamp = FileStamp();
    // A missing data folder is made, so that entries can be added at once.
    QDir().mkpath(dataFolder);
    QFile file(datPath);
    if (!QFileInfo::exists(datPath)) {
        // A missing list simply has no entries yet; it is created empty. When
        // even that is impossible, saving will say why.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
        stamp = fileStampOf(datPath);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(datPath, file.errorString());
    stamp = fileStampOf(file); // the very file read

    const qint64 whole = file.size() / recordLength * recordLength;
    bytes = file.read(whole);
    if (bytes.size() != whole) {
        bytes.clear();
        return unreadable(datPath, file.errorString());
    }
    return {};
}

ListFileResult writeAll(const QString& dataFolder, const QString& datPath, const QByteArray& bytes, FileStamp& stamp)
{
    QDir().mkpath(dataFolder);
    // The list as this window read it is written only over the same file:
    // what another program stored in the meantime is never lost.
    FileWriteLock lock(datPath);
    if (!lock.acquire())
        return {false, fileBusyRefusal(datPath, lock.holder())};
    if (fileStampOf(datPath) != stamp)
        return {false,
                QStringLiteral("Seznam %1 mezitím změnil jiný program. Údaj se neuložil, aby se jeho změny "
                               "neztratily.\nZavřete prosím okno seznamu, otevřete ho znovu a změnu zopakujte.")
                    .arg(shown(datPath))};
    const SafeWriteResult r = writeFileSafely(lock, bytes);
    if (!r)
        return {false, safeWriteMessage(datPath, r)};
    stamp = fileStampOf(datPath);
    return {};
}

QString refusedBecauseUnreadable(const QString& datPath)
{
    return QStringLiteral("Seznam %1 se nepodařilo přečíst, proto ho nejde měnit. Údaj nejde uložit.")
        .arg(shown(datPath));
}

QString unwritableEntryMessage(const QString& datPath, const QString& entryName, const UnwritableEntryField& bad)
{
    return QStringLiteral("Soubor %1 nejde uložit: u záznamu „%2“ obsahuje pole „%3“ ")
               .arg(shown(datPath), entryName, bad.field)
        + unencodableCharacterText(bad.character)
        + QStringLiteral(".\nOpravte prosím tento údaj. Původní soubor zůstal beze změny.");
}

} // namespace listfile
