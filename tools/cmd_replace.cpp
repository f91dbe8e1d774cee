// almanor-db replace: the find-and-replace of the window "Nahradit v
// databázi" over a database file, on the same code, saved the same safe way.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "almanor/app/services.h"
#include "almanor/editing/findreplace.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tools/subcommand.h"

namespace {

std::optional<ReplaceField> fieldNamed(const QString& name)
{
    // The index in this list is cast to the enum, so the names must stay in the order of the
    // enumerators: "birth" is found at 2 and becomes the enumerator with value 2. An unknown or
    // empty name gives nullopt.
    static const QStringList names{QStringLiteral("name"), QStringLiteral("activity"), QStringLiteral("birth"),
                                   QStringLiteral("death"), QStringLiteral("text")};
    const qsizetype i = names.indexOf(name);
    if (i < 0)
        return std::nullopt;
    return static_cast<ReplaceField>(i);
}

void tellMessages(const RecordingDialogs& dialogs, QTextStream& err)
{
    for (const QString& message : dialogs.messages())
        err << message << "\n";
}

} // namespace

int runReplace(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString& file = args.file();
    const std::optional<ReplaceField> field = fieldNamed(args.value(QStringLiteral("--field")));
    const bool remove = args.has(QStringLiteral("--delete"));
    const bool dryRun = args.has(QStringLiteral("--dry-run"));
    if (!field || !args.has(QStringLiteral("--find")) || args.has(QStringLiteral("--with")) == remove)
        return kWrongUsage;
    if (!QFileInfo(file).isFile()) {
        err << "Soubor " << file << " neexistuje.\n";
        return 1;
    }

    // The file stands for the active database of a program folder: its own
    // folder, where the temporary file of the save goes too.
    const QFileInfo info(file);
    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    Services services(info.absolutePath(), dialogs, store, Services::HistoryUse::KeptWhole);
    services.session().setActiveFile(info.absoluteFilePath());
    // The file's lock from the read to the write: no other writer between.
    if (!dryRun && !services.session().holdActiveFile()) {
        tellMessages(dialogs, err);
        return 1;
    }
    if (!services.session().load(services.session().activeFilePath()) || !dialogs.requests.isEmpty()) {
        // Not read, or read damaged: a file the program would ask about is
        // left as it is.
        tellMessages(dialogs, err);
        err << "Soubor " << file << " zůstal beze změny.\n";
        return 1;
    }

    ReplaceRequest request;
    request.field = *field;
    request.find = args.value(QStringLiteral("--find"));
    request.with = args.value(QStringLiteral("--with"));
    request.remove = remove;
    const ReplacePlan plan = FindReplace::plan(services.table(), request);
    if (plan.outcome != ReplacePlan::Outcome::Ready) {
        err << plan.message << "\n";
        return 1;
    }
    if (!dryRun) {
        FindReplace::apply(services.editing(), *field, plan);
        if (!services.session().save()) {
            tellMessages(dialogs, err);
            err << "Soubor " << file << " zůstal beze změny.\n";
            return 1;
        }
    }
    out << "{\"replaced\": " << plan.positions.size() << ", \"positions\": [";
    for (qsizetype k = 0; k < plan.positions.size(); ++k)
        out << (k ? ", " : "") << plan.positions[k];
    out << "], \"emptyLinesDropped\": " << plan.emptyLines << "}\n";
    return 0;
}
