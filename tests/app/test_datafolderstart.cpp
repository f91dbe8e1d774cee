// The start of almanor and of Hra on a program folder that can be written
// at one start and not at the next: each start on another data folder than
// the last one says so once, naming both folders and why this one is used.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "almanor/app/almanorapp.h"
#include "almanor/app/startup.h"
#include "almanor/settings/settings.h"
#include "common/datafolder.h"
#include "common/personfile.h"
#include "common/settingsstore.h"
#include "hra/quizgame.h"
#include "hra/quizsettings.h"
#include "hra/quizstate.h"
#include "tests/support/person.h"
#include "tests/support/scripteddialogs.h"

namespace {

class FixedRandom final : public RandomSource {
public:
    double next() override { return 0.0; }
};

// One start of a program on the chosen folder, as its main() makes it; the
// messages it showed.
using ProgramStart = std::function<QStringList(const DataFolderChoice&, SettingsStore&)>;

QStringList startAlmanor(const DataFolderChoice& folder, SettingsStore& store)
{
    ScriptedDialogs dialogs;
    AlmanorApp app(folder.folder, dialogs, store);
    Startup start(app, folder);
    start.run();
    return dialogs.messages();
}

QStringList startHra(const DataFolderChoice& folder, SettingsStore& store)
{
    ScriptedDialogs dialogs;
    FixedRandom random;
    QuizState state(folder.folder, dialogs, store, random);
    state.readSettings();
    state.tellDataFolderChange(folder);
    return dialogs.messages();
}

// A folder that cannot be written is one without the owner's write
// permission; root, who may write anywhere, sees the same.
bool ownerMayWrite(const QString& folder)
{
    return QFileInfo(folder).permission(QFileDevice::WriteOwner);
}

void setWritable(const QString& folder, bool writable)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    if (writable)
        permissions |= QFileDevice::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

} // namespace

Q_DECLARE_METATYPE(ProgramStart)

class TestDataFolderStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aChangeOfFolderIsTold_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<ProgramStart>("start");
        QTest::newRow("almanor") << kAlmanorApplication << ProgramStart(startAlmanor);
        QTest::newRow("Hra") << kHadolinApplication << ProgramStart(startHra);
    }
    void aChangeOfFolderIsTold()
    {
        QFETCH(QString, application);
        QFETCH(ProgramStart, start);
        QTemporaryDir program, user, settings;
        const QString mine = user.filePath(QStringLiteral("almanor"));
        {
            QFile f(program.filePath(QStringLiteral("csr230.dat")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(writePersonFile({person(QStringLiteral("Čapek Karel"))}));
        }
        SettingsStore store(application, settings.filePath(QStringLiteral("settings.ini")));
        const QString programPath = QDir::toNativeSeparators(program.path());
        const QString minePath = QDir::toNativeSeparators(mine);

        struct Step {
            bool writable;       // the program folder may be written
            QString folder;      // the data folder of the start
            QStringList mustSay; // all in the one message; none: no message
        };
        const Step steps[] = {
            // The first start remembers its folder without a word.
            {true, program.path(), {}},
            {true, program.path(), {}},
            // The program folder cannot be written: its data are copied into
            // the user's own folder.
            {false,
             mine,
             {minePath, programPath, QStringLiteral("Do složky programu %1 nelze zapisovat").arg(programPath),
              QStringLiteral("Data ze složky %1 do ní byla právě zkopírována.").arg(programPath)}},
            {false, mine, {}},
            // Writable again: its data are used, the user folder's changes stay there.
            {true,
             program.path(),
             {programPath, minePath, QStringLiteral("Je to složka programu"),
              QStringLiteral("Změny uložené ve složce %1 se zde neukážou").arg(minePath)}},
            // Read-only once more: the user folder's older data, nothing copied.
            {false,
             mine,
             {minePath, programPath, QStringLiteral("nelze zapisovat"),
              QStringLiteral("Změny uložené ve složce %1 se zde neukážou").arg(programPath)}},
        };
        int n = 0;
        for (const Step& step : steps) {
            ++n;
            setWritable(program.path(), step.writable);
            const DataFolderChoice folder = chooseDataFolder(program.path(), {}, mine, ownerMayWrite);
            setWritable(program.path(), true);
            QVERIFY2(folder.problem.isEmpty(), qPrintable(folder.problem));
            QCOMPARE(folder.folder, step.folder);
            const QStringList messages = start(folder, store);
            if (step.mustSay.isEmpty()) {
                QVERIFY2(messages.isEmpty(),
                         qPrintable(QStringLiteral("start %1: %2").arg(n).arg(messages.join(u'|'))));
                continue;
            }
            QCOMPARE(messages.size(), 1);
            for (const QString& part : step.mustSay)
                QVERIFY2(messages.first().contains(part),
                         qPrintable(QStringLiteral("start %1 lacks \"%2\" in: %3").arg(n).arg(part, messages.first())));
            // The folder used now is named before the folder of the last start.
            QVERIFY(messages.first().indexOf(QDir::toNativeSeparators(step.folder))
                    < messages.first().indexOf(step.folder == mine ? programPath : minePath));
        }
    }
};

QTEST_MAIN(TestDataFolderStart)
#include "test_datafolderstart.moc"
