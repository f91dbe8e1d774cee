#pragma once
// The photo folder Pictures, shared by both databases, as every photo
// operation of the program uses it. A photo enters the folder through a
// temporary file in the folder and a rename, so a file of its name is either
// the old one or the new one, whole. A file is replaced only when the caller
// says so (after the overwrite question). A photo leaves the folder only when
// no person of either database names it any more and the transfer box does
// not hold it; while the only person naming it is in the active database's
// file and that file is about to be rewritten (unsaved changes), the removal
// waits for the next save. A photo the box held and nobody names once the box
// takes another person stays in the folder. With a history, a file replaced
// or removed is kept there (undo puts it back), never deleted.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class DatabaseSession;
class Dialogs;
class History;
class PersonTable;
class ProgramFolder;

class PhotoStore : public QObject {
    Q_OBJECT
public:
    PhotoStore(const ProgramFolder& folder, const PersonTable& table, const DatabaseSession& session, Dialogs& dialogs,
               QObject* parent = nullptr);

    // The history of the active database keeps every photo file a change
    // replaces or removes (nullptr: none kept, as without a history).
    void setHistory(History* history) { m_history = history; }

    QString folder() const;
    // The file of a photo name in the folder; empty when the name could lead
    // outside it (photoNameProblem).
    QString pathOf(const QString& name) const;
    bool exists(const QString& name) const;
    // Whether filePath is the very file the photo name stands for.
    bool isSameFile(const QString& filePath, const QString& name) const;

    // "Tento obrázek již v databázi existuje. Chcete jej přepsat" (Yes/No,
    // No preselected): true for Yes.
    bool askOverwrite() const;

    // Writes bytes as the photo name, through a temporary file in the
    // folder. An existing file of that name is replaced only when replace is
    // true. A failure is told to the user (the old file stays) and gives false.
    bool put(const QString& name, const QByteArray& bytes, bool replace);
    // The bytes of a photo of the folder; a failure is told and gives nothing.
    std::optional<QByteArray> read(const QString& name) const;

    // Whether anybody holds the photo: the transfer box, the persons of the
    // active table in memory, those of the other database's file, and while
    // the active table has unsaved changes those of the active database's
    // file.
    bool isNamed(const QString& name) const;
    // The same, leaving out the person at except (1..count) of the
    // active table (the one about to be stored over).
    bool isNamed(const QString& name, int except) const;
    // Whether the transfer box or the other database's file names it.
    bool isNamedBeyondTable(const QString& name) const;
    // The photo is no longer named by the person that named it: delete the
    // file once nobody names it (at once, or after the next save of the
    // active database). A name that could lead outside the folder is never
    // touched.
    void release(const QString& name);
    // Photos whose removal waits for the next save.
    const QStringList& pendingRemovals() const { return m_pending; }

private:
    enum class Naming { Nobody, TransferBox, Memory, OtherFile, ActiveFile };
    Naming whoNames(const QString& name, int except = 0) const;
    // Whether a person of the database file at path names the photo. A file
    // that exists but cannot be read counts as naming it.
    static bool namedInFile(const QString& path, const QString& name);
    void removeFile(const QString& name);
    void databaseSaved();

    const ProgramFolder& m_folder;
    const PersonTable& m_table;
    const DatabaseSession& m_session;
    Dialogs& m_dialogs;
    History* m_history = nullptr;
    QStringList m_pending;
    QHash<QString, QString> m_keptAhead; // pending removals the history has kept already: their keys
};
