/*
 * Moves photo files between a folder of pictures, where they go by name, and a folder of kept
 * files, where they go by generated key. Names pass through photoPath() and keys through
 * keptPath(); either answers with an empty path for one it refuses, which the other methods take
 * as no file. keepCopy() and keepMove() fill the kept folder, put() brings a kept file back, and
 * holds() and sameKept() compare bytes. The object remembers only the two folder paths, so each
 * answer comes from the disk as it is at that moment.
 */
#include "almanor/history/keptphotos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#include "common/safefile.h"

namespace {

QString randomPart()
{
    // sizeof counts the closing zero too, hence the minus one: bounded(36) gives 0 to 35, always a
    // letter or digit.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return s;
}

// A key holds only letters, digits, dots, dashes and underscores and never
// leads out of the folder.
bool isSafeKey(const QString& key)
{
    // Refusing a leading dot rules out "." and ".."; the slash falls to the loop below.
    if (key.isEmpty() || key.size() > 200 || key.startsWith(u'.'))
        return false;
    for (const QChar c : key)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_'))
            return false;
    return true;
}

// A copy of its own, never a second name of the same file: a program that
// writes a photo in place (an image editor, cp) must change neither the
// history's copy nor what an undo compares against.
bool copyFile(const QString& from, const QString& to)
{
    return QFile::copy(from, to);
}

bool sameBytes(const QString& a, const QString& b)
{
    // Files of different sizes are told apart without reading them, the others in pieces of 65536
    // bytes. A file that cannot be opened counts as different.
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 16);
        if (x != fb.read(x.size()))
            return false;
    }
    return true;
}

} // namespace

KeptPhotos::KeptPhotos(QString keptFolder, QString picturesFolder)
    : m_folder(std::move(keptFolder))
    , m_pictures(std::move(picturesFolder))
{
}

QString KeptPhotos::keptPath(const QString& key) const
{
    return isSafeKey(key) ? QDir(m_folder).filePath(key) : QString();
}

QString KeptPhotos::photoPath(const QString& name) const
{
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        return {};
    return QDir(m_pictures).filePath(name);
}

QString KeptPhotos::newKey(const QString& database, const QString& name) const
{
    QString tail;
    // Other characters become underscores, so "Čapek 1.jpg" gives "_apek_1.jpg"; right(80) cuts
    // from the front to keep the extension. The database name goes in unchanged, so it must itself
    // pass isSafeKey(), and with 88 characters added after it may have at most 112.
    for (const QChar c : name)
        tail += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'.' || c == u'-' || c == u'_' ? c : u'_';
    return database + u'-' + randomPart() + u'-' + tail.right(80);
}

QString KeptPhotos::keepCopy(const QString& database, const QString& name) const
{
    const QString from = photoPath(name);
    if (from.isEmpty() || !QFileInfo(from).isFile())
        return {};
    QDir().mkpath(m_folder);
    // Only a key already taken leads to another attempt; a copy that fails ends the search.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString key = newKey(database, name);
        const QString to = keptPath(key);
        if (QFileInfo::exists(to))
            continue;
        return copyFile(from, to) ? key : QString();
    }
    return {};
}

QString KeptPhotos::keepMove(const QString& database, const QString& name) const
{
    const QString from = photoPath(name);
    if (from.isEmpty() || !QFileInfo(from).isFile())
        return {};
    QDir().mkpath(m_folder);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString key = newKey(database, name);
        const QString to = keptPath(key);
        if (QFileInfo::exists(to))
            continue;
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return key;
        // Another disk: a copy, then the photo goes.
        if (QFile::copy(from, to) && QFile::remove(from))
            return key;
        // Either the copy failed or the photo could not be removed. Deleting the copy leaves the
        // photo in Pictures alone, as the empty answer tells the caller.
        QFile::remove(to);
        return {};
    }
    return {};
}

bool KeptPhotos::put(const QString& key, const QString& name) const
{
    const QString target = photoPath(name);
    if (target.isEmpty())
        return false;
    // An empty key stands for no photo, so a photo already gone is a success.
    if (key.isEmpty()) {
        if (!QFileInfo::exists(target))
            return true;
        return QFile::remove(target);
    }
    const QString from = keptPath(key);
    if (from.isEmpty() || !QFileInfo(from).isFile())
        return false;
    QDir().mkpath(m_pictures);
    // A temporary name of the writers' form beside the photo, then the rename.
    const QString temp = QDir(m_pictures).filePath(u'.' + name + u'.' + randomPart() + QStringLiteral(".tmp"));
    if (!copyFile(from, temp))
        return false;
    // The C rename replaces an existing photo, which QFile::rename would refuse to do. The
    // temporary file lies in the same folder, so no copy between disks is needed here.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool KeptPhotos::holds(const QString& key, const QString& name) const
{
    const QString target = photoPath(name);
    if (target.isEmpty())
        return false;
    const bool there = QFileInfo(target).isFile();
    if (key.isEmpty())
        return !there;
    const QString kept = keptPath(key);
    if (!there || kept.isEmpty() || !QFileInfo(kept).isFile())
        return false;
    return sameBytes(target, kept);
}

bool KeptPhotos::sameKept(const QString& a, const QString& b) const
{
    // Equal keys are the same without a look at the disk, even when the kept file is gone.
    if (a == b)
        return true;
    if (a.isEmpty() || b.isEmpty() || !exists(a) || !exists(b))
        return false;
    return sameBytes(keptPath(a), keptPath(b));
}

bool KeptPhotos::exists(const QString& key) const
{
    const QString path = keptPath(key);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

qint64 KeptPhotos::sizeOf(const QString& key) const
{
    const QString path = keptPath(key);
    return path.isEmpty() ? 0 : QFileInfo(path).size();
}

void KeptPhotos::drop(const QString& key) const
{
    const QString path = keptPath(key);
    if (!path.isEmpty())
        QFile::remove(path);
}
