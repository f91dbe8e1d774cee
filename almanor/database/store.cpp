#include "database/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/personfile.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/collation.h"

namespace {

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void GrowPersonTable(AppState& s)
{
    s.Persons.resize(s.PersonCount + 6);
    s.ResultList.resize(s.PersonCount + 4);
    s.PanelList.resize(s.PersonCount + 4);
}

bool LoadDatabase(AppState& s, const QString& path)
{
    s.setBackupCommandEnabled(false);
    if (!QFileInfo::exists(path)) {
        s.dialogs.message(
            QStringLiteral("Databaze ") + shownPath(path)
                + QStringLiteral(" není v adresáři programu. Nejde ji načíst. Použijte prosím, záložní soubor"),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        s.dialogs.message(QStringLiteral("Databázi ") + shownPath(path) + QStringLiteral(" nejde přečíst (")
                              + file.errorString() + QStringLiteral("). Databáze nebyla načtena."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // The file is read through a mapping of its pages when the system allows
    // it (no copy of a file that may be tens of megabytes); otherwise whole.
    // The mapping ends when the file is closed at the end of this function.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : file.readAll();

    const qsizetype firstEnd = bytes.indexOf('\n');
    const int announced = readAnnouncedCount(firstEnd < 0 ? bytes : bytes.left(firstEnd));
    if (announced > kMaxPersons) {
        s.dialogs.message(QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" ohlašuje ")
                              + QString::number(announced)
                              + QStringLiteral(" osob, program jich pojme nejvýše 32 762. Databáze nebyla načtena."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }

    // Nothing can fail from here on: positions 1.. are emptied before the
    // new persons are read, so the old table's memory serves the new one.
    s.PersonCount = 0;
    s.PhotoCount = 0;
    for (int i = 1; i < s.Persons.size(); ++i)
        s.Persons[i] = PersonRecord();

    Q_EMIT s.progressStarted(announced + 1);
    PersonFileContent content = readPersonFile(bytes, [&s](int pos) { Q_EMIT s.progressMoved(pos); });

    const int count = static_cast<int>(content.persons.size());
    PersonRecord transferBox = s.Persons.size() > 0 ? std::move(s.Persons[0]) : PersonRecord();
    s.Persons.resize(0); // the collation keys of the old names go too
    s.PersonCount = count;
    GrowPersonTable(s);
    s.Persons[0] = std::move(transferBox);
    for (int i = 0; i < count; ++i)
        s.Persons[i + 1] = std::move(content.persons[i]);
    s.PhotoCount = content.photoCount;
    Q_EMIT s.progressFinished();

    s.setBackupCommandEnabled(true);
    s.LetterIndex = BuildLetterIndex(s.Persons, s.PersonCount);
    Q_EMIT s.tableReplaced();

    if (content.truncated()) {
        s.dialogs.message(QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" je poškozená: ohlašuje ")
                              + QString::number(content.announced) + QStringLiteral(" osob, ale úplných je v ní jen ")
                              + QString::number(count) + QStringLiteral(". Načteno bylo ") + QString::number(count)
                              + QStringLiteral(" osob."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return true;
}

bool WriteDatabaseFile(AppState& s, const QString& path)
{
    const int count = qMax(0, qMin(s.PersonCount, s.Persons.size() - 1));
    const PersonRecord* first = s.Persons.records().constData() + 1;
    // Encoded and written piece by piece: the file is never held whole in memory.
    const SafeWriteResult result = writeFileSafely(
        path, [first, count](const SafeWriteSink& write) { return writePersonFile(first, count, write); },
        s.tempFilePath());
    if (!result) {
        s.dialogs.message(safeWriteMessage(path, result), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool SaveDatabase(AppState& s)
{
    if (!WriteDatabaseFile(s, s.ActiveFilePath))
        return false; // the save commands stay enabled, the changes stay marked
    s.setSaveCommandsEnabled(false);
    RefindCurrent(s);
    s.DatabaseChanged = false;
    return true;
}

bool SaveBackup(AppState& s)
{
    const QString name =
        s.ActiveDatabase == PersonDatabase::csr ? QStringLiteral("csr230.bak") : QStringLiteral("svet230.bak");
    const MsgAnswer a = s.dialogs.message(QStringLiteral("Záloha bude uložena do souboru ") + name,
                                          MsgButtons::OkCancel, MsgIcon::Information);
    if (a != MsgAnswer::Ok)
        return false;
    return WriteDatabaseFile(s, s.backupPath());
}

bool RestoreBackup(AppState& s)
{
    if (!SettleUnsavedChanges(s))
        return false;

    const QString path = s.backupPath();
    QString when;
    int count = 0;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        count = readAnnouncedCount(file.readLine(64));
        const QDateTime t = QFileInfo(path).lastModified();
        when = QStringLiteral("%1.%2.%3 %4")
                   .arg(t.date().day())
                   .arg(t.date().month())
                   .arg(t.date().year())
                   .arg(t.time().toString(QStringLiteral("H:mm:ss")));
    }
    const MsgAnswer a = s.dialogs.message(QStringLiteral("Chcete nahrát záložní soubor?") + u'\n' + u'\n'
                                              + QStringLiteral("datum vzniku:   ") + when + u'\n'
                                              + QStringLiteral("počet položek:  ") + QString::number(count),
                                          MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    if (!LoadDatabase(s, path)) // builds the letter index of the restored table
        return false;
    MarkChanged(s);
    return true;
}

void MarkChanged(AppState& s)
{
    s.DatabaseChanged = true;
    s.setSaveCommandsEnabled(true);
}

MsgAnswer AskSaveChanges(AppState& s)
{
    return s.dialogs.message(QStringLiteral("Obsah databáze byl změněn. ") + u'\n' + QStringLiteral("Mám ji uložit ?"),
                             MsgButtons::YesNoCancel, MsgIcon::Exclamation, QStringLiteral("Konec programu"));
}

bool SettleUnsavedChanges(AppState& s)
{
    if (!s.DatabaseChanged)
        return true;
    switch (AskSaveChanges(s)) {
    case MsgAnswer::Yes: return SaveDatabase(s);
    case MsgAnswer::No: s.DatabaseChanged = false; return true;
    default: return false;
    }
}

void RefindCurrent(AppState& s)
{
    const auto [rawName, rawBirth] = s.shownNameAndBirth();
    const QString name = trimBlanks(rawName);
    const QString birth = trimBlanks(rawBirth);
    s.SearchQuery = name;
    for (int i = 1; i <= s.PersonCount; ++i) {
        if (NameOrder(trimBlanks(QStringView(s.Persons[i].Name)), name) == 0
            && NameOrder(trimBlanks(QStringView(s.Persons[i].BirthDate)), birth) == 0) {
            s.CurrentIndex = i;
            return;
        }
    }
}
