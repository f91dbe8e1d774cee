// almanor-synthetic-folder DIR [--photos SAMPLE_PICTURES]: a data folder of
// the largest size for almanor-web's load script: both databases of
// 32 762 synthetic persons (seeds 1 and 2) and a photo for every photo name
// in them, copied in turn from the given pictures (drawn plainly without).
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextStream>

#include "bench/synthetic.h"
#include "common/personfile.h"
#include "common/textutil.h"

namespace {

// False when the file cannot be opened or fewer bytes are taken than given; an existing file is
// emptied first.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The buffer writes straight into bytes, so the JPEG comes back without touching the disk.
QByteArray plainPhoto()
{
    QImage image(220, 290, QImage::Format_RGB32);
    image.fill(QColor(0x8f, 0xa6, 0xc4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

// Exit code 2 means wrong arguments, 1 a folder or file that could not be written. Files written
// before a failure stay where they are.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString folder, pictures;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // A trailing --photos has no value, fails this test, starts with a dash and so ends in the
        // usage message. A second folder ends there too.
        if (args[i] == u"--photos" && i + 1 < args.size())
            pictures = args[++i];
        else if (folder.isEmpty() && !args[i].startsWith(u'-'))
            folder = args[i];
        else {
            err << "Použití: almanor-synthetic-folder SLOŽKA [--photos SLOŽKA_S_FOTKAMI]\n";
            return 2;
        }
    }
    if (folder.isEmpty()) {
        err << "Použití: almanor-synthetic-folder SLOŽKA [--photos SLOŽKA_S_FOTKAMI]\n";
        return 2;
    }
    QDir dir(folder);
    // Creates the target folder itself on the way; folders that already exist count as success.
    if (!dir.mkpath(QStringLiteral("Pictures"))) {
        err << "Složku " << folder << " nejde vytvořit.\n";
        return 1;
    }

    QList<QByteArray> sources;
    if (!pictures.isEmpty())
        for (const QString& name : QDir(pictures).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            QFile f(QDir(pictures).filePath(name));
            if (f.open(QIODevice::ReadOnly))
                sources << f.readAll();
        }
    // From here the list has at least one picture, which the modulo in the copying loop relies on.
    if (sources.isEmpty())
        sources << plainPhoto();

    // One set for both databases: a photo name that occurs in both, or at several persons, gives
    // one file.
    QSet<QString> photos;
    int persons = 0;
    for (const auto& [file, seed] : {std::pair{"csr230.dat", 1u}, std::pair{"svet230.dat", 2u}}) {
        const QList<PersonRecord> all = synthetic::makePersons(synthetic::kPersons, seed);
        if (!write(dir.filePath(QLatin1String(file)), writePersonFile(all))) {
            err << "Soubor " << file << " nejde zapsat.\n";
            return 1;
        }
        persons += static_cast<int>(all.size());
        for (const PersonRecord& p : all)
            if (!trimBlanks(p.PhotoFile).isEmpty())
                photos.insert(trimBlanks(p.PhotoFile));
    }
    // The iteration order of a QSet can change from run to run; sorting gives each name the same
    // picture every time.
    QStringList names(photos.begin(), photos.end());
    names.sort();
    // With 3 pictures, names 0, 1, 2, 3 get pictures 0, 1, 2, 0.
    for (qsizetype k = 0; k < names.size(); ++k)
        if (!write(dir.filePath(QStringLiteral("Pictures/") + names[k]), sources[k % sources.size()])) {
            err << "Fotku " << names[k] << " nejde zapsat.\n";
            return 1;
        }
    out << "Zapsáno osob: " << persons << ", fotek: " << names.size() << " do " << dir.absolutePath() << "\n";
    return 0;
}
