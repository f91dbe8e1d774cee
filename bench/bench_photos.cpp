// The photo windows on a large photo folder: a mosaic page of 100 tiles read
// from 5 000 JPEG portraits of 220 x 290 (made here, in the program folder's
// Pictures), cold (the thumbnail cache emptied before each page) and from
// the cache; and the photo list's reading and sorting of 10 000 file names.
//
// Targets (2 cores): BM_MosaicPage under 150 ms, BM_MosaicPageCached under
// 10 ms, BM_PhotoFolderList under 50 ms.
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

#include "almanor/photos/mosaicwindow.h"
#include "almanor/photos/photofolder.h"
#include "almanor/photos/thumbnailloader.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

constexpr int kPhotos = 5000;

// A portrait of 220 x 290: a background, a head and shoulders in colours
// that vary with the seed, encoded once per seed.
QByteArray portraitJpeg(int seed)
{
    QImage image(220, 290, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 290);
    back.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 60, 230));
    back.setColorAt(1, QColor::fromHsv((seed * 37 + 40) % 360, 90, 120));
    p.fillRect(image.rect(), back);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((seed * 53) % 360, 120, 90));
    p.drawEllipse(QRectF(20, 190, 180, 160));
    p.setBrush(QColor(230 - seed % 40, 190 - seed % 30, 160));
    p.drawEllipse(QRectF(65, 60, 90, 115));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// 5 000 persons, every one with a photo of its own file.
struct PhotoFolderState {
    std::unique_ptr<synthetic::LoadedState> loaded;
    PhotoFolderState()
    {
        QList<PersonRecord> persons = synthetic::makePersons(kPhotos, 7);
        for (int i = 0; i < persons.size(); ++i)
            persons[i].PhotoFile = QStringLiteral("foto_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        loaded = std::make_unique<synthetic::LoadedState>(writePersonFile(persons));
        QList<QByteArray> portraits;
        for (int seed = 0; seed < 24; ++seed)
            portraits << portraitJpeg(seed);
        const QDir pictures(loaded->app.folder().picturesFolder());
        for (int i = 0; i < persons.size(); ++i) {
            QFile f(pictures.filePath(persons[i].PhotoFile));
            if (f.open(QIODevice::WriteOnly))
                f.write(portraits[i % portraits.size()]);
        }
    }
    AlmanorApp& app() { return loaded->app; }
};

PhotoFolderState& photoFolder()
{
    static PhotoFolderState s;
    return s;
}

// A mosaic of 10 x 10 tiles.
std::unique_ptr<MosaicWindow> hundredTiles(AlmanorApp& app)
{
    auto w = std::make_unique<MosaicWindow>(app.table(), app.folder(), app.mosaic(), app.thumbnails(), app.navigation(),
                                            app.dialogs());
    w->resize(700, 920);
    return w;
}

void waitForPage(MosaicWindow& w)
{
    if (w.pageComplete())
        return;
    QEventLoop loop;
    QObject::connect(&w, &MosaicWindow::pageCompleted, &loop, &QEventLoop::quit);
    loop.exec();
}

// Page after page, each read from the files (the cache emptied before).
void BM_MosaicPage(benchmark::State& st)
{
    AlmanorApp& s = photoFolder().app();
    ThumbnailLoader& loader = s.thumbnails();
    const std::unique_ptr<MosaicWindow> w = hundredTiles(s);
    w->onActivated();
    waitForPage(*w);
    for (auto _ : st) {
        st.PauseTiming();
        loader.cache().clear();
        st.ResumeTiming();
        if (w->findChild<QWidget*>(QStringLiteral("Com_vpred"))->isEnabled())
            w->nextPage();
        else
            w->firstPage();
        waitForPage(*w);
    }
    st.counters["tiles"] = static_cast<double>(w->shownPositions().size());
}
BENCHMARK(BM_MosaicPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page again, every tile from the cache.
void BM_MosaicPageCached(benchmark::State& st)
{
    AlmanorApp& s = photoFolder().app();
    const std::unique_ptr<MosaicWindow> w = hundredTiles(s);
    w->onActivated();
    waitForPage(*w);
    for (auto _ : st) {
        w->firstPage();
        waitForPage(*w);
    }
    st.counters["tiles"] = static_cast<double>(w->shownPositions().size());
}
BENCHMARK(BM_MosaicPageCached)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10 000 names of persons as photo files (diacritics, capitals, the
// extension in either case) among a few other files.
void BM_PhotoFolderList(benchmark::State& st)
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const QList<PersonRecord>& persons = synthetic::persons();
        for (int i = 0; i < 10000; ++i) {
            QString name = persons[(i * 7919) % persons.size()].Name.trimmed();
            name.replace(u' ', u'_');
            name += QStringLiteral("_%1").arg(i) + (i % 10 == 0 ? QStringLiteral(".JPG") : QStringLiteral(".jpg"));
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
            if (i % 100 == 0)
                QFile(dir.filePath(QStringLiteral("poznamka_%1.txt").arg(i))).open(QIODevice::WriteOnly);
        }
        return true;
    }();
    Q_UNUSED(made);
    qsizetype count = 0;
    for (auto _ : st) {
        const QStringList names = photoFolderListing(dir.path());
        count = names.size();
        benchmark::DoNotOptimize(count);
    }
    st.counters["files"] = static_cast<double>(count);
}
BENCHMARK(BM_PhotoFolderList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
