// libFuzzer target for the news file novinky230.dat: any bytes read without a
// crash or a hang, the records never exceed the file, and the summary's
// numbers stay consistent with the header.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "database/newsfile.h"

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
    int last = 0;
    const NewsTable news = readNewsFile(bytes, [&last](int position) {
        require(position % 200 == 0 && position > last);
        last = position;
    });
    // A record takes at least seven field lines of two bytes each.
    require(news.NewsCount() <= static_cast<int>(size / 14) + 1);
    require(newsCountBound(bytes) >= 0);
    (void)news.problems();
    const NewsSummary summary = summaryOf(news);
    require(summary.csrTotal + summary.svetTotal == summary.total);
    return 0;
}
