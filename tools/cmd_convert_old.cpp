// almanor-db convert-old: an older version's file (records of 400 bytes)
// converted into a database file in name order, on the program's own code.
// A database it replaces (--force) keeps that as one step of its history.
#include <QFileInfo>
#include <QTemporaryDir>

#include "almanor/app/services.h"
#include "almanor/database/oldversion.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/recordingdialogs.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "tools/historyjson.h"
#include "tools/subcommand.h"

int runConvertOld(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString& oldPath = args.file();
    const QString target = args.value(QStringLiteral("-o"));
    const bool force = args.has(QStringLiteral("--force"));
    // The target's lock from the look at it to the write, and its history.
    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    Services services(QFileInfo(target).absolutePath(), dialogs, store, Services::HistoryUse::KeptWhole);
    DatabaseSession& session = services.session();
    if (!session.holdFile(target)) {
        tellMessages(dialogs, err);
        return 1;
    }
    const OldConversion c = convertOldFile(oldPath);
    if (QFileInfo::exists(target) && !force) {
        // An older file without persons would empty the database: the
        // refusal says so.
        const std::optional<int> held =
            c.problem.isEmpty() && c.persons.isEmpty() ? personCountOf(target) : std::optional<int>(0);
        if (!held)
            err << "Starší soubor " << oldPath << " neobsahuje žádnou osobu a databázi " << target
                << " nejde přečíst; prázdnou databází ji nahradí jen volba --force.\n";
        else if (*held > 0)
            err << "Starší soubor " << oldPath << " neobsahuje žádnou osobu, kdežto databáze " << target << " obsahuje "
                << czechCount(*held, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"))
                << "; prázdnou databází ji nahradí jen volba --force.\n";
        else
            err << "Soubor " << target << " už existuje; přepíše se jen s volbou --force.\n";
        return 1;
    }
    if (!c.problem.isEmpty()) {
        err << "Soubor " << oldPath << " nejde převést: " << c.problem << ".\n";
        return 1;
    }
    if (QFileInfo::exists(target))
        services.history().expectWrite(
            target, StepKind::Conversion,
            QStringLiteral("Převod ze souboru ") + QFileInfo(oldPath).fileName() + QStringLiteral(" (")
                + czechCount(c.persons.size(), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
                + u')');
    if (!session.writePersons(target, c.persons.constData(), static_cast<int>(c.persons.size()))) {
        tellMessages(dialogs, err);
        return 1;
    }
    out << "{\"read\": " << c.read << ", \"written\": " << c.persons.size()
        << ", \"textsWithEmptyLines\": " << c.textsWithEmptyLines
        << ", \"textsWithZeroBytes\": " << c.textsWithZeroBytes << "}\n";
    return 0;
}
