// Photos read at the size they are shown: the EXIF orientation, the tile
// size, damaged and missing files; the loader hands thumbnails over on the
// GUI thread, keeps them in its cache by file name, length and change time,
// and drops the reads of a cancelled batch.
#include <QFile>
#include <QtTest>

#include "almanor/photos/photodecoder.h"
#include "almanor/photos/thumbnailloader.h"
#include "almanor/photos/tilesize.h"
#include "tests/photos/photofixture.h"

namespace {

QSize half(QSize natural)
{
    return natural / 2;
}

} // namespace

class TestThumbnails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode()
    {
        TestEnv env;
        const QString upright = env.path(QStringLiteral("Pictures/a.jpg"));
        QVERIFY(writeJpeg(upright, QSize(220, 290)));
        DecodedPhoto d = decodePhoto(upright, &tilePixels);
        QVERIFY(d.ok());
        QCOMPARE(d.natural, QSize(220, 290));
        QCOMPARE(d.image.size(), QSize(59, 78));
        // Twice the pixels on a screen of pixel ratio 2.
        QCOMPARE(decodePhoto(upright, &tilePixels, 2.0).image.size(), QSize(118, 156));
        QCOMPARE(decodePhoto(upright, nullptr).image.size(), QSize(220, 290));

        // Taken sideways: stored 290 x 220 with the tag that turns it upright.
        const QString sideways = env.path(QStringLiteral("Pictures/b.jpg"));
        QVERIFY(writeJpeg(sideways, QSize(290, 220), QColor(200, 160, 120), QImageIOHandler::TransformationRotate90));
        d = decodePhoto(sideways, &half);
        QCOMPARE(d.natural, QSize(220, 290));
        QCOMPARE(d.image.size(), QSize(110, 145));
        // The dark band stored at the top now stands at the right.
        QVERIFY(qGray(d.image.pixel(105, 70)) < 40);
        QVERIFY(qGray(d.image.pixel(5, 70)) > 100);
    }

    void unreadable()
    {
        TestEnv env;
        const QString damaged = env.path(QStringLiteral("Pictures/damaged.jpg"));
        writeDamaged(damaged);
        QVERIFY(!decodePhoto(damaged, &tilePixels).ok());
        QVERIFY(!decodePhoto(env.path(QStringLiteral("Pictures/none.jpg")), &tilePixels).ok());
        env.writeFile(QStringLiteral("Pictures/empty.jpg"), QByteArray());
        QVERIFY(!decodePhoto(env.path(QStringLiteral("Pictures/empty.jpg")), &tilePixels).ok());
        // The first bytes of a real photo only.
        QVERIFY(writeJpeg(env.path(QStringLiteral("whole.jpg")), QSize(220, 290)));
        env.writeFile(QStringLiteral("Pictures/cut.jpg"), env.readFile(QStringLiteral("whole.jpg")).left(60));
        QVERIFY(!decodePhoto(env.path(QStringLiteral("Pictures/cut.jpg")), &tilePixels).ok());
    }

    // Not in the cache: nothing at once, the thumbnail later on the GUI
    // thread; then from the cache at once. A file changed under its name is
    // read anew; a missing file gives an unreadable thumbnail at once.
    void loaderAndCache()
    {
        TestEnv env;
        ThumbnailLoader loader;
        const QString path = env.path(QStringLiteral("Pictures/a.jpg"));
        QVERIFY(writeJpeg(path, QSize(220, 290)));
        ThumbnailLoader::Batch batch;
        QObject receiver;
        QList<Thumbnail> got;
        QThread* thread = nullptr;
        const auto done = [&](const Thumbnail& t) {
            got << t;
            thread = QThread::currentThread();
        };
        QVERIFY(!loader.request(path, &tilePixels, 1.0, batch, &receiver, done));
        QCOMPARE(loader.pending(), 1);
        QVERIFY(got.isEmpty());
        QTRY_COMPARE(got.size(), 1);
        QCOMPARE(thread, QThread::currentThread());
        QCOMPARE(got[0].image.size(), QSize(59, 78));
        QCOMPARE(loader.pending(), 0);

        std::optional<Thumbnail> hit = loader.request(path, &tilePixels, 1.0, batch, &receiver, done);
        QVERIFY(hit && hit->ok());
        QCOMPARE(hit->natural, QSize(220, 290));
        // Another rule or pixel ratio is another thumbnail.
        QVERIFY(!loader.request(path, &half, 1.0, batch, &receiver, done));
        QVERIFY(!loader.request(path, &tilePixels, 2.0, batch, &receiver, done));
        QTRY_COMPARE(got.size(), 3);

        // The file replaced by a larger photo (another length).
        QVERIFY(writeJpeg(path, QSize(440, 580), Qt::blue));
        QVERIFY(!loader.request(path, &tilePixels, 1.0, batch, &receiver, done));
        QTRY_COMPARE(got.size(), 4);
        QCOMPARE(got.last().natural, QSize(440, 580));

        hit = loader.request(env.path(QStringLiteral("Pictures/none.jpg")), &tilePixels, 1.0, batch, &receiver, done);
        QVERIFY(hit && !hit->ok());

        // A damaged file: unreadable, and kept so (not read again).
        const QString damaged = env.path(QStringLiteral("Pictures/damaged.jpg"));
        writeDamaged(damaged);
        QVERIFY(!loader.request(damaged, &tilePixels, 1.0, batch, &receiver, done));
        QTRY_COMPARE(got.size(), 5);
        QVERIFY(!got.last().ok());
        hit = loader.request(damaged, &tilePixels, 1.0, batch, &receiver, done);
        QVERIFY(hit && !hit->ok());
    }

    // A read that ends before request() returns is still handed over only
    // afterwards: a window counts the tiles it waits for after the call.
    void handedOverAfterTheRequest()
    {
        TestEnv env;
        ThumbnailLoader loader;
        ThumbnailLoader::Batch batch;
        QObject receiver;
        bool inside = false;
        int early = 0;
        int calls = 0;
        for (int i = 0; i < 60; ++i) {
            const QString path = env.path(QStringLiteral("Pictures/t%1.jpg").arg(i));
            QVERIFY(writeJpeg(path, QSize(2, 3)));
            inside = true;
            const bool atOnce = loader
                                    .request(path, &half, 1.0, batch, &receiver,
                                             [&](const Thumbnail&) {
                                                 ++calls;
                                                 early += inside ? 1 : 0;
                                             })
                                    .has_value();
            // Workers left idle now and then take the next read up at once.
            QThread::usleep(i % 2 ? 2000 : 0);
            inside = false;
            QVERIFY(!atOnce);
        }
        QTRY_COMPARE(calls, 60);
        QCOMPARE(early, 0);
    }

    // A cancelled batch and a receiver gone get nothing; the reads of a
    // cancelled batch that had not begun are not made.
    void cancelled()
    {
        TestEnv env;
        ThumbnailLoader loader;
        QStringList paths;
        for (int i = 0; i < 40; ++i) {
            paths << env.path(QStringLiteral("Pictures/p%1.jpg").arg(i));
            QVERIFY(writeJpeg(paths.last(), QSize(220, 290)));
        }
        ThumbnailLoader::Batch old;
        int calls = 0;
        QObject receiver;
        for (const QString& p : paths)
            loader.request(p, &tilePixels, 1.0, old, &receiver, [&](const Thumbnail&) { ++calls; });
        old.cancel();
        QSignalSpy idle(&loader, &ThumbnailLoader::idle);
        QVERIFY(idle.wait(5000));
        QCOMPARE(calls, 0);
        QVERIFY(loader.cache().count() < paths.size());

        auto gone = std::make_unique<QObject>();
        ThumbnailLoader::Batch batch;
        QVERIFY(!loader.request(env.path(QStringLiteral("Pictures/p39.jpg")), &half, 1.0, batch, gone.get(),
                                [&](const Thumbnail&) { ++calls; }));
        gone.reset();
        QVERIFY(idle.wait(5000));
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(TestThumbnails)
#include "test_thumbnails.moc"
