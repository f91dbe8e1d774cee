// The print: one person's pages with a photo and a text of 2 000
// characters, and the pages of a list of 2 000 persons, each drawn into a
// PDF document in memory, as "Uložit jako PDF..." and almanor-db print make
// them (the file's write apart).
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include "almanor/printing/listpages.h"
#include "almanor/printing/personpages.h"
#include "almanor/printing/printedperson.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/searchengine.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

const PrintFooter kFooter{QStringLiteral("Almanor – Česko a Slovensko"), CzechDate{15, 12, 2026}};

// Draws pages into a PDF document held in memory; its size in bytes.
template <typename Paint> qsizetype pdfInMemory(const Paint& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        paint(pdf);
    }
    return bytes.size();
}

void BM_PersonPdf(benchmark::State& st)
{
    // A person of the synthetic database, its text made 2 000 characters
    // long with its markup, and a photo of the sample's size (220 x 290).
    PersonRecord p = synthetic::persons().at(1000);
    QString text = p.Text;
    while (text.size() < 2000)
        text += QStringLiteral(" ") + QString(synthetic::persons().at(1001 + text.size() % 500).Text);
    p.Text = text.left(2000);
    PrintedPerson printed = PrintedPerson::of(p, QString(), kFooter.printed);
    QImage photo(220, 290, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    printed.photo = photo;
    printed.photoTwips = QSizeF(3300, 4350);
    qsizetype bytes = 0;
    int pages = 0;
    for (auto _ : st) {
        bytes = pdfInMemory([&](QPagedPaintDevice& d) { pages = PersonPages::paint(d, printed, kFooter); });
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["pages"] = pages;
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PersonPdf)->Unit(benchmark::kMillisecond);

void BM_ListPdf(benchmark::State& st)
{
    static synthetic::LoadedState loaded;
    const PersonTable& table = loaded.app.table();
    QList<int> found;
    const int step = table.count() / 2000;
    for (int pos = 1; found.size() < 2000; pos += step)
        found << pos;
    SearchRequest request;
    request.mode = SearchMode::InActivity;
    request.query = QStringLiteral("spisovatel");
    qsizetype bytes = 0;
    int pages = 0;
    for (auto _ : st) {
        // The list as its command makes it, then its pages.
        const PrintedList list = searchResultList(table, request, found);
        bytes = pdfInMemory([&](QPagedPaintDevice& d) { pages = ListPages::paint(d, list, kFooter); });
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["pages"] = pages;
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ListPdf)->Unit(benchmark::kMillisecond);

} // namespace
