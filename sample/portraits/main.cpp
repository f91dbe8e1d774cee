// portrait-gen OUTDIR FILE.csv [FILE.csv...]
//
// Draws the portrait of every person whose `photo` column names a file and
// writes it as a JPEG of 220 x 290 pixels into OUTDIR. The CSV files have the
// header name,activity,birth,death,photo,text,sex (more columns are ignored).
// Only plain file names ending in .jpg are written; a name with a path in it
// is refused, so nothing is ever written outside OUTDIR.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

#include "common/csv.h"
#include "sample/portraits/portrait.h"

namespace {

// Turns the photo names in person CSV files into JPEG portraits. readJobs collects the rows of all
// files into one list, and only when every file has been read does main create the folder, paint
// each job, encode it and hand the bytes to writeFile. An unreadable file or a failed write ends
// the run with 1, while a refused or repeated photo name is reported and skipped. The optional
// contact sheet is put together afterwards from the images kept in memory.
QTextStream& err()
{
    // Built at the first call and shared by all messages; the Qt::endl closing each message
    // flushes it.
    static QTextStream s(stderr);
    return s;
}

struct Job {
    PortraitSubject subject;
    QString source; // file:line, for messages
};

// Appends to jobs, so calls for several files add up. False means the file as a whole was
// unusable; a row with an empty or refused photo name is left out and the result stays true.
bool readJobs(const QString& path, QList<Job>& jobs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "portrait-gen: cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    const CsvParseResult csv = parseCsv(QString::fromUtf8(file.readAll()));
    if (!csv.error.isEmpty()) {
        err() << "portrait-gen: " << path << ":" << csv.errorLine << ": " << csv.error << Qt::endl;
        return false;
    }
    if (csv.records.isEmpty()) {
        err() << "portrait-gen: " << path << ": no header line" << Qt::endl;
        return false;
    }
    // Columns are found by their exact names, so their order is free. Only photo is required; the
    // others become -1 when absent, and field() then yields an empty text.
    const QStringList header = csv.records.first();
    const int photo = header.indexOf(QStringLiteral("photo"));
    const int sex = header.indexOf(QStringLiteral("sex"));
    const int activity = header.indexOf(QStringLiteral("activity"));
    const int birth = header.indexOf(QStringLiteral("birth"));
    const int death = header.indexOf(QStringLiteral("death"));
    if (photo < 0) {
        err() << "portrait-gen: " << path << ": the header has no photo column" << Qt::endl;
        return false;
    }
    // A record may be shorter than the header: column 5 of a record with 4 fields gives an empty
    // string instead of an index out of range.
    auto field = [](const QStringList& record, int column) {
        return column >= 0 && column < record.size() ? record[column].trimmed() : QString();
    };
    for (int i = 1; i < csv.records.size(); ++i) {
        const QStringList& r = csv.records[i];
        const QString name = field(r, photo);
        if (name.isEmpty())
            continue;
        const QString where = path + u':' + QString::number(csv.lineOfRecord.value(i));
        if (!isPlainPhotoName(name)) {
            err() << "portrait-gen: " << where << ": skipped photo name \"" << name
                  << "\" (a plain file name ending in .jpg is needed)" << Qt::endl;
            continue;
        }
        Job job;
        job.subject.photoFile = name;
        job.subject.sex = field(r, sex);
        job.subject.activity = field(r, activity);
        job.subject.birthYear = yearOfDate(field(r, birth));
        job.subject.deathYear = yearOfDate(field(r, death));
        job.source = where;
        jobs.append(job);
    }
    return true;
}

// QSaveFile writes to a temporary file that replaces path at commit(), so a failed write leaves an
// existing portrait as it was. The conditions run left to right: commit() is reached only once all
// bytes were accepted.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        err() << "portrait-gen: cannot write " << path << ": " << out.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image plugins; nothing needs a display
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws a stylised portrait for every photo named in the CSV files."));
    parser.addHelpOption();
    QCommandLineOption sheet(QStringLiteral("sheet"),
                             QStringLiteral("Also write a contact sheet of all portraits (PNG) to <file>."),
                             QStringLiteral("file"));
    parser.addOption(sheet);
    parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder for the JPEG files."));
    parser.addPositionalArgument(QStringLiteral("csv"), QStringLiteral("Person CSV files."), QStringLiteral("csv..."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() < 2) {
        err() << "portrait-gen: usage: portrait-gen [--sheet FILE.png] OUTDIR FILE.csv [FILE.csv...]" << Qt::endl;
        return 2;
    }

    QList<Job> jobs;
    for (int i = 1; i < args.size(); ++i)
        if (!readJobs(args[i], jobs))
            return 1;

    QDir out(args[0]);
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err() << "portrait-gen: cannot create " << out.path() << Qt::endl;
        return 1;
    }

    QHash<QString, QString> seen; // lower-case file name -> where first named
    QList<QImage> drawn;
    int written = 0;
    for (const Job& job : jobs) {
        // Names that differ only in case are one file on some file systems, and the seed ignores
        // case too. After A1.jpg a row naming a1.jpg is skipped, so the sex, dates and activity of
        // the first row count.
        const QString key = job.subject.photoFile.toLower();
        if (seen.contains(key)) {
            err() << "portrait-gen: " << job.source << ": " << job.subject.photoFile << " already drawn for "
                  << seen.value(key) << Qt::endl;
            continue;
        }
        seen.insert(key, job.source);
        const QImage image = paintPortrait(job.subject);
        if (!writeFile(out.filePath(job.subject.photoFile), encodePortraitJpeg(image)))
            return 1;
        drawn.append(image);
        ++written;
    }

    if (parser.isSet(sheet) && !drawn.isEmpty()) {
        const int columns = 10, scale = 2;
        const int w = kPortraitWidth / scale, h = kPortraitHeight / scale;
        // Rounds up so that a part-filled last row gets its space: 23 portraits give (23 + 9) / 10
        // = 3 rows. With cells of 110 x 145 the sheet is then 1100 x 435, and portrait 12 lands in
        // column 2 of row 1, at 220, 145.
        const int rows = int((drawn.size() + columns - 1) / columns);
        QImage contact(columns * w, rows * h, QImage::Format_RGB32);
        // A new QImage has undefined pixels; the fill also shows in the unused cells of the last
        // row.
        contact.fill(Qt::darkGray);
        QPainter p(&contact);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < drawn.size(); ++i)
            p.drawImage(QRect((i % columns) * w, (i / columns) * h, w, h), drawn[i]);
        // Painting has to be finished before the image is saved; the painter itself lives on to
        // the end of the block.
        p.end();
        contact.save(parser.value(sheet), "PNG");
    }

    QTextStream(stdout) << written << " portraits written to " << QDir::toNativeSeparators(out.path()) << Qt::endl;
    return 0;
}
