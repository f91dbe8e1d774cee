#include "almanor/editing/photostore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "almanor/database/databasesession.h"
#include "almanor/database/history.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/editing/photonaming.h"
#include "common/cp1250.h"
#include "common/dialogs.h"
#include "common/filewritelock.h"
#include "common/personfile.h"
#include "common/safefile.h"
#include "common/textutil.h"

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Folder, table, session and dialogs are kept as references, so they must outlive the store.
PhotoStore::PhotoStore(const ProgramFolder& folder, const PersonTable& table, const DatabaseSession& session,
                       Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_table(table)
    , m_session(session)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("PhotoStore"));
    connect(&session, &DatabaseSession::saved, this, &PhotoStore::databaseSaved);
}

QString PhotoStore::folder() const
{
    return m_folder.picturesFolder();
}

QString PhotoStore::pathOf(const QString& name) const
{
    if (!photoNameProblem(name).isEmpty())
        return {};
    return QDir(folder()).filePath(name);
}

bool PhotoStore::exists(const QString& name) const
{
    const QString path = pathOf(name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool PhotoStore::isSameFile(const QString& filePath, const QString& name) const
{
    const QString path = pathOf(name);
    if (path.isEmpty() || filePath.isEmpty())
        return false;
    const QFileInfo a(filePath);
    const QFileInfo b(path);
    // A missing file has an empty canonical path, so two different missing files would compare
    // equal; their cleaned absolute paths are compared instead.
    if (!a.exists() || !b.exists())
        return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
    return a.canonicalFilePath() == b.canonicalFilePath();
}

bool PhotoStore::askOverwrite() const
{
    return m_dialogs.message(QStringLiteral("Tento obrázek již v databázi existuje.") + u'\n'
                                 + QStringLiteral("Chcete jej přepsat"),
                             MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No)
        == MsgAnswer::Yes;
}

bool PhotoStore::put(const QString& name, const QByteArray& bytes, bool replace)
{
    const QString path = pathOf(name);
    const QString keeps = QStringLiteral("\nOsoba si ponechává dosavadní fotografii.");
    if (path.isEmpty()) {
        m_dialogs.message(QStringLiteral("Jméno obrázku „") + name + QStringLiteral("“ nelze použít: ")
                              + photoNameProblem(name) + u'.' + keeps,
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    QDir().mkpath(folder());
    // Whether the name is free is seen with the file's lock held: no other
    // writer can take the name between the look and the write.
    FileWriteLock lock(path);
    if (!lock.acquire()) {
        m_dialogs.message(fileBusyMessage(path, lock.holder()) + keeps, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!replace && QFileInfo::exists(path)) {
        m_dialogs.message(QStringLiteral("Ve složce Pictures už je soubor ") + name
                              + QStringLiteral(", fotografie jej nepřepíše.") + keeps,
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // The file it replaces is kept by the history first.
    const QString before = m_history && QFileInfo::exists(path) ? m_history->keepPhotoBefore(name) : QString();
    const SafeWriteResult written = writeFileSafely(lock, bytes);
    if (!written) {
        m_dialogs.message(safeWriteMessage(path, written) + keeps, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (m_history)
        m_history->photoWritten(name, before);
    return true;
}

std::optional<QByteArray> PhotoStore::read(const QString& name) const
{
    const QString path = pathOf(name);
    QFile file(path);
    // A refused name is never opened, so its message shows the bare name and no system error text.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_dialogs.message(QStringLiteral("Fotografii ") + shown(path.isEmpty() ? name : path)
                              + QStringLiteral(" nejde přečíst")
                              + (path.isEmpty() ? QString() : QStringLiteral(" (") + file.errorString() + u')')
                              + QStringLiteral(".\nOsoba si ponechává dosavadní fotografii."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return file.readAll();
}

bool PhotoStore::namedInFile(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true; // cannot tell: keep the photo
    const QByteArray bytes = file.readAll();
    // A partial read could miss the name, so it counts as naming the photo.
    if (file.error() != QFileDevice::NoError)
        return true;
    if (firstUnencodableCp1250(name) >= 0)
        return false; // the file cannot hold such a name
    // Most photos are named nowhere in the file: one pass over the bytes
    // tells. Only a name found somewhere is looked for among the photo names.
    const QByteArray encoded = encodeCp1250(name);
    if (bytes.indexOf(encoded) < 0)
        return false;
    // A byte match proves little: "novak.jpg" also occurs inside "jnovak.jpg" or in a person's
    // text. Only a whole, trimmed photo field counts.
    const PersonFileContent content = readPersonFile(bytes);
    for (const PersonRecord& p : content.persons)
        if (trimBlanks(QStringView(p.PhotoFile)) == name)
            return true;
    return false;
}

// The first holder found wins, and the order matters to release: ActiveFile comes last, so it
// means that nothing but the old content of that file still holds the photo. Persons count from 1,
// so an except of 0 leaves nobody out.
PhotoStore::Naming PhotoStore::whoNames(const QString& name, int except) const
{
    // The box survives a switch of the database: a person carried in it
    // takes its photo along whatever happens to the person it came from.
    if (m_table.transferBoxFilled() && trimBlanks(QStringView(m_table.transferBox().PhotoFile)) == name)
        return Naming::TransferBox;
    const int last = m_table.count();
    for (int i = 1; i <= last; ++i)
        if (i != except && trimBlanks(QStringView(m_table.at(i).PhotoFile)) == name)
            return Naming::Memory;
    // Only the active database is in memory; the other one has to be read from its file.
    const PersonDatabase other = m_session.active() == PersonDatabase::csr ? PersonDatabase::svet : PersonDatabase::csr;
    if (namedInFile(m_folder.databasePath(other), name))
        return Naming::OtherFile;
    // Without unsaved changes the file holds the same persons as the table just searched, so
    // reading it would add nothing.
    if (m_session.unsaved() && namedInFile(m_session.activeFilePath(), name))
        return Naming::ActiveFile;
    return Naming::Nobody;
}

bool PhotoStore::isNamed(const QString& name) const
{
    return whoNames(name) != Naming::Nobody;
}

bool PhotoStore::isNamedBeyondTable(const QString& name) const
{
    if (m_table.transferBoxFilled() && trimBlanks(QStringView(m_table.transferBox().PhotoFile)) == name)
        return true;
    const PersonDatabase other = m_session.active() == PersonDatabase::csr ? PersonDatabase::svet : PersonDatabase::csr;
    return namedInFile(m_folder.databasePath(other), name);
}

bool PhotoStore::isNamed(const QString& name, int except) const
{
    return whoNames(name, except) != Naming::Nobody;
}

void PhotoStore::release(const QString& name)
{
    if (name.isEmpty() || pathOf(name).isEmpty())
        return;
    switch (whoNames(name)) {
    case Naming::Nobody: removeFile(name); break;
    case Naming::ActiveFile:
        if (!m_pending.contains(name))
            m_pending << name;
        // Kept with the step that lets it go, not with whatever step is the
        // newest at the save (again when that step is gone meanwhile).
        if (m_history && !m_history->keepsRemovedPhoto(m_keptAhead.value(name), name)) {
            const QString key = m_history->keepPhotoBeforeRemoval(name);
            if (key.isEmpty())
                m_keptAhead.remove(name);
            else
                m_keptAhead.insert(name, key);
        }
        break;
    case Naming::TransferBox:
    case Naming::Memory:
    case Naming::OtherFile: break;
    }
}

void PhotoStore::removeFile(const QString& name)
{
    const QString path = pathOf(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (m_history && m_history->keepRemovedPhoto(name))
        return;          // in the history folder: an undo brings it back
    QFile::remove(path); // a file that cannot go stays; nobody is harmed by it
}

void PhotoStore::databaseSaved()
{
    // The active database's file now holds what memory holds.
    const QStringList pending = std::exchange(m_pending, {});
    const QHash<QString, QString> keptAhead = std::exchange(m_keptAhead, {});
    for (const QString& name : pending) {
        if (whoNames(name) != Naming::Nobody)
            continue;
        if (m_history && m_history->keepsRemovedPhoto(keptAhead.value(name), name))
            QFile::remove(pathOf(name)); // the step that let it go keeps it
        else
            removeFile(name);
    }
}
