#pragma once
// The photo folder as the quiz sees it. A photo name is a plain file name
// inside Pictures: a name holding a path separator or ".." is refused, so no
// name from a database file reaches outside the folder.
#include <QHash>
#include <QSet>
#include <QString>

// True for a trimmed, non-empty name without '/', '\\' or "..".
bool isSafePhotoName(const QString& photoFile);

class PhotoShelf {
public:
    explicit PhotoShelf(QString picturesFolder);

    // Lists the folder again (photos may come and go while the quiz runs).
    void rescan();
    // Full path of a person's photo, or empty when the name is refused or
    // no such file lies in the folder. The database files come from a system
    // whose file names ignore case, so a name that differs only in case from
    // a file in the folder finds that file.
    QString pathOf(const QString& photoFile) const;
    bool has(const QString& photoFile) const { return !pathOf(photoFile).isEmpty(); }
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
    QHash<QString, QString> m_files; // lower-case name -> name on disk
    QSet<QString> m_exact;           // names on disk
};
