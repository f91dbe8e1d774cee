// almanor-screenshots PROGRAM_FOLDER OUTPUT_FOLDER
//
// Opens the main window on the databases of a program folder, shows a few
// persons and saves pictures of the windows as PNG files: the main window of
// both databases, the magnifier, the record editor with its duplicate
// question, the photo mosaic, the timeline, the statistics, the find-and-
// replace window and the splash window. Run under a display
// (scripts/screenshots.sh uses Xvfb).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "almanor/app/almanorapp.h"
#include "almanor/app/startup.h"
#include "almanor/editing/editorwindow.h"
#include "almanor/mainwindow/magnifier.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/splash.h"
#include "almanor/photos/mosaicwindow.h"
#include "almanor/printing/printouts.h"
#include "almanor/search/navigation.h"
#include "common/qtdialogs.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "common/windowcolours.h"

namespace {

void settle(int ms = 150)
{
    for (int i = 0; i < ms / 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

int find(const PersonTable& table, const QString& name)
{
    for (int i = 1; i <= table.count(); ++i)
        if (trimBlanks(table.at(i).Name) == name)
            return i;
    return 0;
}

bool save(QWidget* w, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    const bool ok = w->grab().save(path);
    QTextStream(stdout) << (ok ? "saved " : "FAILED ") << path << Qt::endl;
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: almanor-screenshots PROGRAM_FOLDER OUTPUT_FOLDER [csr-name] [svet-name]\n";
        return 2;
    }
    const QString folder = args.at(1);
    const QString out = args.at(2);
    const QString csrName = args.size() > 3 ? args.at(3) : QStringLiteral("Čapek Karel");
    const QString svetName = args.size() > 4 ? args.at(4) : QStringLiteral("Curie Marie");
    QDir().mkpath(out);

    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    QtDialogs dialogs(QStringLiteral("Almanor"));
    AlmanorApp program(folder, dialogs, store);
    Settings& settings = program.settings();
    settings.load(store);
    settings.startMaximized = false;
    settings.anniversariesAtStart = false;
    WindowColours::setScheme(settings.colourScheme());

    bool ok = true;
    {
        SplashWindow splash;
        splash.show();
        settle();
        ok &= save(&splash, out, QStringLiteral("splash.png"));
    }

    const std::unique_ptr<MainWindow> made = Startup::makeMainWindow(program);
    MainWindow& w = *made;
    w.applyLoadState();
    w.loadStartDatabase();
    w.show();
    w.activateWindow();
    settle(300);

    // As a user finds a person: the surname typed into the name box, "Hledej",
    // then forward to the wanted one.
    const auto control = [&w](const char* name) { return w.findChild<QWidget*>(QString::fromUtf8(name)); };
    auto* nameBox = qobject_cast<QLineEdit*>(control("Text1"));
    auto* shown = qobject_cast<QLineEdit*>(control("Text4(0)"));
    auto* search = qobject_cast<QAbstractButton*>(control("ComOk"));
    auto* forward = qobject_cast<QAbstractButton*>(control("Com_vpred"));
    const QString surname = csrName.section(u' ', 0, 0);
    nameBox->setFocus();
    nameBox->setText(surname);
    settle();
    if (search->isEnabled()) {
        search->click();
        settle();
        for (int i = 0; i < 20 && shown->text() != csrName && forward->isEnabled(); ++i) {
            forward->click();
            settle(50);
        }
    }
    if (shown->text() != csrName) {
        program.navigation().showPerson(qMax(1, find(program.table(), csrName)));
    }
    settle();
    ok &= save(&w, out, QStringLiteral("main-person.png"));

    program.runner().setModalHandler([&](QDialog& dialog) {
        dialog.show();
        settle(300);
        ok &= save(&dialog, out, QStringLiteral("magnifier.png"));
        dialog.hide();
    });
    w.openMagnifier();

    // The record editor on the person shown, its list of duplicate names
    // while the name is typed, the photo frame, and the duplicate question;
    // left with "&Zpět", so nothing is stored.
    program.runner().setModalHandler([&](QDialog& dialog) {
        auto* editor = qobject_cast<EditorWindow*>(&dialog);
        if (!editor) {
            dialog.show();
            settle(300);
            ok &= save(&dialog, out, QStringLiteral("duplicate.png"));
            dialog.hide();
            return;
        }
        editor->show();
        settle(300);
        ok &= save(editor, out, QStringLiteral("editor.png"));
        auto* name = editor->findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
        name->setText(csrName.left(3));
        settle();
        ok &= save(editor, out, QStringLiteral("editor-duplicates.png"));
        name->setText(csrName);
        editor->openPhotoFrame();
        settle();
        ok &= save(editor, out, QStringLiteral("editor-photo.png"));
        editor->closePhotoFrame();
        editor->askDuplicate(program.navigation().current());
        editor->leaveEditor();
    });
    w.pressToolbarButton(QStringLiteral("edit"));
    // A new person being typed.
    program.runner().setModalHandler([&](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("Nováková Jana"));
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->setText(QStringLiteral("herečka"));
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1(3)"))->setText(QStringLiteral("1.2.1970"));
        settle(300);
        ok &= save(&dialog, out, QStringLiteral("editor-new.png"));
        dialog.reject();
    });
    w.pressToolbarButton(QStringLiteral("novy"));
    // The photo mosaic of the same database, once every tile is drawn.
    program.runner().setModalHandler([&](QDialog& dialog) {
        dialog.show();
        auto* mosaic = qobject_cast<MosaicWindow*>(&dialog);
        for (int i = 0; i < 250 && mosaic && !mosaic->pageComplete(); ++i)
            settle(20);
        settle(200);
        ok &= save(&dialog, out, QStringLiteral("mosaic.png"));
        dialog.hide();
    });
    w.pressToolbarButton(QStringLiteral("sachy"));

    w.switchToWorld();
    int index = find(program.table(), svetName);
    if (index == 0)
        index = qMin(1, program.table().count());
    program.navigation().showPerson(index);
    settle();
    ok &= save(&w, out, QStringLiteral("main-world.png"));

    // The statistics of the database, the find-and-replace window and the
    // timeline of a search's persons, each picture taken once it is drawn.
    const auto picture = [&](const char* item, const char* file) {
        program.runner().setModalHandler([&, file](QDialog& dialog) {
            dialog.show();
            settle(400);
            ok &= save(&dialog, out, QString::fromUtf8(file));
            dialog.hide();
        });
        if (QAction* a = w.action(QString::fromUtf8(item)); a && a->isEnabled())
            a->trigger();
    };
    picture("miStatistika", "statistics.png");
    picture("mi_nahradit", "replace.png");

    // The result panel of a letter button.
    qobject_cast<QAbstractButton*>(control("znak(98)"))->click();
    settle();
    if (control("Picture13")->isVisible()) {
        ok &= save(&w, out, QStringLiteral("result-panel.png"));
        qobject_cast<QAbstractButton*>(control("ComZpet"))->click();
    }

    // The timeline of the persons a name search found.
    nameBox->setFocus();
    nameBox->setText(QStringLiteral("B"));
    settle();
    search->click();
    settle();
    Q_EMIT w.menu(QStringLiteral("menu_vyhledat"))->aboutToShow(); // the item follows the result set
    picture("miCasovaOsa", "timeline.png");

    // The anniversaries of a day with its print commands, and the print
    // preview of a person as the print dialog's preview shows it.
    picture("mi_vyroci", "anniversaries.png");
    w.switchToCzech();
    settle();
    if (const int capek = find(program.table(), csrName)) {
        QPrinter printer(QPrinter::HighResolution);
        const Printouts::Document page = program.printouts().person(capek);
        QtDialogs::preparePrinter(printer, page.title);
        QPrintPreviewDialog preview(&printer, &w);
        preview.setWindowTitle(QStringLiteral("Náhled tisku – ") + page.title);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&page](QPrinter* target) { page.paint(*target); });
        preview.resize(900, 900);
        preview.show();
        settle(600);
        ok &= save(&preview, out, QStringLiteral("print-preview.png"));
    }

    return ok ? 0 : 1;
}
