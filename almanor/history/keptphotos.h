#pragma once
// The photo files the history keeps ("historie/fotky"): the former file of
// a photo a step replaced or removed, the new file a step wrote, the photo
// of a person in the trash. A kept file is a copy of its own (never a second
// name of the same file, which a program writing the photo in place would
// change too); a removed photo is moved there whole. Putting a kept file back into Pictures goes through a
// temporary name and a rename, so the photo's name holds the old file or
// the kept one, whole. No kept file is ever in Pictures itself: the photo
// lists, the mosaic, the quiz and almanor-web never see it.
#include <QString>

class KeptPhotos {
public:
    KeptPhotos(QString keptFolder, QString picturesFolder);

    const QString& folder() const { return m_folder; }
    QString keptPath(const QString& key) const;
    QString photoPath(const QString& name) const;

    // A new key for a photo name of a database: "csr230-k3Xq9a-capek.jpg".
    QString newKey(const QString& database, const QString& name) const;
    // Keeps a copy of the photo file name of Pictures under a new key; empty
    // when there is no such file or it cannot be kept.
    QString keepCopy(const QString& database, const QString& name) const;
    // Moves the photo file name of Pictures to a new key; empty when there
    // is no such file or it cannot be moved.
    QString keepMove(const QString& database, const QString& name) const;
    // The photo name holds the kept file key again (empty key: no file).
    bool put(const QString& key, const QString& name) const;
    // Whether the photo name holds what key holds (empty: no file at all).
    bool holds(const QString& key, const QString& name) const;
    bool exists(const QString& key) const;
    // Whether two keys stand for the same photo: the same key (both empty:
    // no file), or two kept files of the same bytes.
    bool sameKept(const QString& a, const QString& b) const;
    qint64 sizeOf(const QString& key) const;
    void drop(const QString& key) const;

private:
    QString m_folder;
    QString m_pictures;
};
