// libFuzzer target for memory.dat, the list of recent persons: any bytes give
// twenty trimmed entries, which write back to 2000 bytes and read as the same.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "database/recentpersonsfile.h"

namespace {

// Stops at a broken promise, naming it.
void requireThat(bool condition, const char* what, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, line, what);
    std::abort();
}
#define require(condition) requireThat((condition), #condition, __LINE__)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList entries = RecentPersonsFromBytes(bytes);
    require(entries.size() == kRecentEntries);
    for (const QString& e : entries) {
        require(e.size() <= kRecentEntryBytes);
        require(!e.startsWith(u' ') && !e.endsWith(u' '));
        (void)recentMenuCaption(1, e);
        (void)recentEntryShown(e);
    }
    const QByteArray written = RecentPersonsFileBytes(entries);
    require(written.size() == kRecentEntries * kRecentEntryBytes);
    require(RecentPersonsFromBytes(written) == entries);
    return 0;
}
