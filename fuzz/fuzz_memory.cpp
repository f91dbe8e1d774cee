// libFuzzer target for memory.dat, the list of recent persons: any bytes give
// twenty trimmed entries, which write back to 2000 bytes and read as the same.
#include "fuzz/fuzzharness.h"

#include "almanor/database/recentpersonsfile.h"

void checkInput(const FuzzInput& input)
{
    const QByteArrayView bytes = input.bytes();
    const QStringList entries = recentPersonsFromBytes(bytes);
    require(entries.size() == kRecentEntries);
    for (const QString& e : entries) {
        require(e.size() <= kRecentEntryBytes);
        require(!e.startsWith(u' ') && !e.endsWith(u' '));
        (void)recentMenuCaption(1, e);
        (void)recentEntryShown(e);
    }
    const QByteArray written = recentPersonsFileBytes(entries);
    require(written.size() == kRecentEntries * kRecentEntryBytes);
    require(recentPersonsFromBytes(written) == entries);
}
