// libFuzzer target for the news file novinky230.dat: any bytes read without a
// crash or a hang, the records never exceed the file, and the summary's
// numbers stay consistent with the header.
#include "fuzz/fuzzharness.h"

#include "almanor/database/newsfile.h"

void checkInput(const FuzzInput& input)
{
    const QByteArrayView bytes = input.bytes();
    int last = 0;
    const NewsTable news = readNewsFile(bytes, [&last](int position) {
        require(position % 200 == 0 && position > last);
        last = position;
    });
    // A record takes at least seven field lines of two bytes each.
    require(news.newsCount() <= static_cast<int>(input.size() / 14) + 1);
    require(newsCountBound(bytes) >= 0);
    (void)news.problems();
    const NewsSummary summary = summaryOf(news);
    require(summary.csrTotal + summary.svetTotal == summary.total);
}
