// The photos of a record: choosing a file (filter, decoding, the size
// question), the photo stored under its name, renamed only when the name
// changed, removed only once nobody names it (in either database, after the
// save), the overwrite question, a failed copy, and the photo count.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/editing/photostore.h"
#include "almanor/search/navigation.h"
#include "tests/editing/editorfixture.h"

namespace {

// Compared character by character, with the line break.
const QString kOverwrite = QStringLiteral("Tento obrázek již v databázi existuje.\nChcete jej přepsat");
const QString kRemove = QStringLiteral("Pozor obrázek bude odstaněn za souboru PICTURES, mám pokračovat?");

// Hidden files are listed too, so that a temporary file left behind, with its leading dot, would
// spoil the comparison. Folders are left out, and sorting by name gives a fixed order for
// comparing with a list.
QStringList picturesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Each test builds a fixture of its own with its own persons and photos, so the tests do not
// depend on their order. They follow a photo from the chooser through preview and acceptance to
// ok(), and then look at the record, the Pictures folder and the saved database.
class TestPhotos : public QObject {
    Q_OBJECT
private slots:
    void chooseChecksTheSize_data();
    void chooseChecksTheSize();
    void chooseRefusesWhatIsNoJpeg_data();
    void chooseRefusesWhatIsNoJpeg();
    void photoIsUpright();

    void newPersonWithPhoto();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void fileInsidePictures();
    void keptPhotoRenamedOnlyWhenTheNameChanged_data();
    void keptPhotoRenamedOnlyWhenTheNameChanged();
    void newPhotoReplacesTheOldOneOnlyOnceInPlace();
    void removeThenBackDeletesNothing();
    void removeDeletesOnlyWhatNobodyNames_data();
    void removeDeletesOnlyWhatNobodyNames();
    void removalWaitsForTheSave();
    void failedCopyKeepsTheOldPhoto();
    void missingPhotoKeepsItsName_data();
    void missingPhotoKeepsItsName();
    void keptPhotoIsNeverRenamedOntoAnotherFile_data();
    void keptPhotoIsNeverRenamedOntoAnotherFile();
    void overwrittenPersonLeavesItsPhotoFile_data();
    void overwrittenPersonLeavesItsPhotoFile();
    void overwriteInEditModeStoresOverTheEditedPerson();
    void unsafePhotoNameIsRefused();
    void storeWritesThroughATemporaryFile();
    void rightAfterARestart();
};

// A person typed with a photo chosen from outside and accepted.
static std::unique_ptr<RecordEditor> withAcceptedPhoto(EditorFixture& f, EditorMode mode, const QString& file,
                                                       QSize size = {220, 290})
{
    auto editor = f.editor(mode);
    // The planned text is the path the file chooser will hand back, so it must be in place before
    // choosePhoto() is called.
    f.env.dialogs.planText(f.outside(file, size));
    // Choosing only gives a preview; acceptPhoto() makes it the photo of the editor. If the choice
    // was refused or declined there is nothing to accept, and the caller gets the editor without a
    // new photo.
    if (editor->choosePhoto() == RecordEditor::Choice::Previewed)
        editor->acceptPhoto();
    return editor;
}

// Sizes from 200 to 240 wide and from 270 to 310 high pass without a question, which is the usual
// 220 x 290 with 20 pixels either way. The rows stand on both limits and one pixel beyond them.
void TestPhotos::chooseChecksTheSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sizeCheck");
    QTest::addColumn<bool>("asked");
    QTest::newRow("usual") << QSize(220, 290) << true << false;
    QTest::newRow("smallest") << QSize(200, 270) << true << false;
    QTest::newRow("largest") << QSize(240, 310) << true << false;
    // Only the width is out of range, by one pixel, so one wrong dimension is enough to bring up
    // the question.
    QTest::newRow("one too wide") << QSize(241, 290) << true << true;
    QTest::newRow("one too low") << QSize(220, 269) << true << true;
    // 800 x 600 is far outside the range, but with the setting off nobody is asked.
    QTest::newRow("check off") << QSize(800, 600) << false << false;
}

// An accepted photo comes first, so that a declined second choice has something to leave intact.
void TestPhotos::chooseChecksTheSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, sizeCheck);
    QFETCH(bool, asked);
    EditorFixture f;
    f.settings.checkPhotoSize = sizeCheck;
    // 220 x 290 by default, within the limits, so this first choice brings no question in any row.
    auto editor = withAcceptedPhoto(f, EditorMode::New, QStringLiteral("prvni.jpg"));
    QVERIFY(editor->newPhotoAccepted());
    const QImage first = editor->thumbnail();

    const QString path = f.outside(QStringLiteral("druha.jpg"), size);
    f.env.dialogs.planText(path);
    // Planned for each row, but used only where the size question really comes up.
    f.env.dialogs.plan(MsgAnswer::No);
    const RecordEditor::Choice choice = editor->choosePhoto();
    // Entry 0 is the chooser for the first photo, entry 1 the chooser for this one.
    QCOMPARE(f.env.dialogs.requests[1].filter, kPhotoFilter);
    QCOMPARE(f.env.dialogs.requests[1].kind, RecordingDialogs::Kind::OpenFile);
    if (asked) {
        QCOMPARE(choice, RecordEditor::Choice::Declined);
        QCOMPARE(f.env.dialogs.last().text,
                 QStringLiteral("Obvyklá velikost fotek v programu je 220 x 290 pixlů. Vaše fotka má velikost: %1 x %2 "
                                "pixlů.\nMám ji přesto vložit do databáze?")
                     .arg(size.width())
                     .arg(size.height()));
        QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No);
        // The previous state unchanged.
        QCOMPARE(editor->preview().size(), QSize(220, 290));
        // The declined picture has replaced neither the preview nor the accepted thumbnail.
        QCOMPARE(editor->thumbnail(), first);
        // A declined file is not kept for later, so it has to be chosen anew to be answered with
        // Yes.
        f.env.dialogs.planText(path);
        f.env.dialogs.plan(MsgAnswer::Yes);
        QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
    } else {
        QCOMPARE(choice, RecordEditor::Choice::Previewed);
        // The chooser has been opened twice by now, yet the count is 0: messages() holds the
        // message boxes and leaves the file choosers out.
        QCOMPARE(f.env.dialogs.messages().size(), 0);
    }
    // The preview has the full size of the file, not that of the thumbnail.
    QCOMPARE(editor->preview().size(), size);
    // Cancelling the chooser changes nothing.
    f.env.dialogs.planText(QString());
    // An empty path from the chooser stands for Cancel.
    QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Cancelled);
    QVERIFY(editor->hasPreview());
}

// The content decides, not the ending: the test writes each of these byte strings to a file named
// foto.jpg. The column "problem" holds the words that follow the file name in the message.
void TestPhotos::chooseRefusesWhatIsNoJpeg_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::newRow("text") << QByteArray("not a photo at all") << QStringLiteral("není to obrázek JPEG");
    QByteArray png;
    {
        // A sound picture of the usual size, so that its format is the only possible reason for
        // the refusal.
        QImage image(220, 290, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "PNG");
    }
    QTest::newRow("png named jpg") << png << QStringLiteral("není to obrázek JPEG");
    QByteArray broken;
    {
        QImage image(220, 290, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer b(&broken);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "JPG");
    }
    // Forty bytes keep the opening of a JPEG file, so it is still recognised as one, but the
    // picture itself is gone. That is why this row expects another reason than the first two.
    broken.truncate(40);
    QTest::newRow("cut short") << broken << QStringLiteral("obrázek je poškozený");
}

void TestPhotos::chooseRefusesWhatIsNoJpeg()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    EditorFixture f;
    f.env.writeFile(QStringLiteral("foto.jpg"), content);
    auto editor = f.editor(EditorMode::New);
    f.env.dialogs.planText(f.env.path(QStringLiteral("foto.jpg")));
    QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Refused);
    const QString message = f.env.dialogs.last().text;
    // Only the beginning is compared, which leaves the rest of the message free. On failure the
    // whole message is printed.
    QVERIFY2(message.startsWith(QStringLiteral("Soubor „foto.jpg“ nelze vložit jako fotografii: ") + problem),
             qPrintable(message));
    QVERIFY(!editor->hasPreview());
}

void TestPhotos::photoIsUpright()
{
    // A landscape picture marked "rotate 90°" is a portrait photo.
    EditorFixture f;
    // The pixels lie on their side, 290 wide and 220 high.
    QImage image(290, 220, QImage::Format_RGB32);
    image.fill(Qt::green);
    QImageWriter writer(f.env.path(QStringLiteral("otoceny.jpg")), "jpeg");
    // For JPEG the writer notes the rotation in the file and leaves the pixels as they are. If the
    // reader ignored the note, the width of 290 would exceed the limit of 240 and bring up the
    // size question.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(image));
    auto editor = f.editor(EditorMode::New);
    f.env.dialogs.planText(f.env.path(QStringLiteral("otoceny.jpg")));
    QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed); // 220 x 290: no size question
    QCOMPARE(editor->preview().size(), QSize(220, 290));
}

// Follows one photo the whole way: copied into Pictures under the typed name, entered in the
// record, counted, saved and shown.
void TestPhotos::newPersonWithPhoto()
{
    EditorFixture f({person(QStringLiteral("Adam Jan"), {.photo = "adam.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("adam.jpg"));
    QCOMPARE(f.table.photoCount(), 1);
    auto editor = withAcceptedPhoto(f, EditorMode::New, QStringLiteral("Foto.JPG"));
    EditorFields in = typed(QStringLiteral("Šťastný Jiří"), QStringLiteral("1.1.1950"));
    in.photoName = QStringLiteral("stastny_jiri"); // as "Vložit jmeno " proposes it
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    const int pos = f.find(QStringLiteral("Šťastný Jiří"));
    // The typed name had no ending, so ".jpg" is added, in small letters even though the chosen
    // file ended in ".JPG".
    QCOMPARE(f.table.at(pos).PhotoFile, QStringLiteral("stastny_jiri.jpg"));
    // Stored byte for byte: the picture is copied, not decoded and written again, which would cost
    // quality.
    QCOMPARE(fileBytes(f.picture(QStringLiteral("stastny_jiri.jpg"))),
             fileBytes(f.env.path(QStringLiteral("elsewhere/Foto.JPG"))));
    QCOMPARE(f.table.photoCount(), 2);
    // No save is called here, since ok() saves at once unless the setting editorSavesAtOnce is
    // off. Table positions count from 1 and the saved list from 0, hence pos - 1.
    QCOMPARE(f.saved().at(pos - 1).PhotoFile, QStringLiteral("stastny_jiri.jpg"));
    // The record view shows the stored photo; the editor keeps it as its own.
    QVERIFY(f.host.viewPhotoShown);
    QCOMPARE(f.host.shownPhotoFile, QStringLiteral("stastny_jiri.jpg"));
    QCOMPARE(editor->startPhoto(), QStringLiteral("stastny_jiri.jpg"));
    QVERIFY(f.env.dialogs.messages().isEmpty());
}

// The third row leaves the ending out. It is added before the folder is looked at, so "jiny" meets
// jiny.jpg just the same.
void TestPhotos::overwriteQuestion_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("No") << QStringLiteral("jiny.jpg") << MsgAnswer::No;
    QTest::newRow("Yes") << QStringLiteral("jiny.jpg") << MsgAnswer::Yes;
    QTest::newRow("typed without the ending, Yes") << QStringLiteral("jiny") << MsgAnswer::Yes;
}

// A new person wants a photo name that a file in Pictures already has. The test tells the outcomes
// apart by the bytes of that file.
void TestPhotos::overwriteQuestion()
{
    QFETCH(QString, field);
    QFETCH(MsgAnswer, answer);
    EditorFixture f({person(QStringLiteral("Jiný Karel"), {.photo = "jiny.jpg", .sex = "muz"})});
    // A black picture, whose bytes serve as the mark of the old file.
    f.photo(QStringLiteral("jiny.jpg"), {220, 290}, Qt::black);
    const QByteArray before = fileBytes(f.picture(QStringLiteral("jiny.jpg")));
    auto editor = withAcceptedPhoto(f, EditorMode::New, QStringLiteral("novy.jpg"));
    EditorFields in = typed(QStringLiteral("Nový Jan"));
    in.photoName = field;
    f.env.dialogs.plan(answer);
    const OkEnd end = editor->ok(in);
    QCOMPARE(f.env.dialogs.messages(), QStringList{kOverwrite});
    QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No);
    if (answer == MsgAnswer::Yes) {
        // Yes replaces the file under the same name, even though Jiný Karel was entered with that
        // photo.
        QCOMPARE(end, OkEnd::Stored);
        QCOMPARE(fileBytes(f.picture(QStringLiteral("jiny.jpg"))),
                 fileBytes(f.env.path(QStringLiteral("elsewhere/novy.jpg"))));
    } else {
        // No refuses the whole ok() and not just the photo: no person is added, and the file keeps
        // its bytes.
        QCOMPARE(end, OkEnd::Refused);
        QCOMPARE(f.table.count(), 1);
        QCOMPARE(fileBytes(f.picture(QStringLiteral("jiny.jpg"))), before);
    }
}

// The chosen file may already lie in Pictures. Then it matters whether the typed name leads back
// to the same file or to a different one.
void TestPhotos::fileInsidePictures()
{
    EditorFixture f({person(QStringLiteral("Jiný Karel"), {.photo = "jiny.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("jiny.jpg"));
    // In the folder, but named by no person yet.
    f.photo(QStringLiteral("volny.jpg"), {220, 290}, Qt::yellow);
    // The file itself under its own name: nothing to ask, nothing written.
    {
        auto editor = f.editor(EditorMode::New);
        f.env.dialogs.planText(f.picture(QStringLiteral("volny.jpg")));
        QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
        editor->acceptPhoto();
        EditorFields in = typed(QStringLiteral("Volný Petr"));
        in.photoName = QStringLiteral("volny");
        // A rewrite with the same bytes would escape a comparison of contents, so the time of the
        // last change is taken as well.
        const QDateTime written = QFileInfo(f.picture(QStringLiteral("volny.jpg"))).lastModified();
        QCOMPARE(editor->ok(in), OkEnd::Stored);
        QVERIFY(f.env.dialogs.messages().isEmpty());
        QCOMPARE(QFileInfo(f.picture(QStringLiteral("volny.jpg"))).lastModified(), written);
        QCOMPARE(f.table.at(f.find(QStringLiteral("Volný Petr"))).PhotoFile, QStringLiteral("volny.jpg"));
    }
    // A file of the folder under another person's name: asked.
    {
        auto editor = f.editor(EditorMode::New);
        f.env.dialogs.planText(f.picture(QStringLiteral("volny.jpg")));
        QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
        editor->acceptPhoto();
        EditorFields in = typed(QStringLiteral("Další Pavel"));
        // The chosen file is volny.jpg and the name asked for is that of another existing file, so
        // storing would overwrite a photo and the question must come.
        in.photoName = QStringLiteral("jiny.jpg");
        f.env.dialogs.plan(MsgAnswer::No);
        QCOMPARE(editor->ok(in), OkEnd::Refused);
        QCOMPARE(f.env.dialogs.last().text, kOverwrite);
    }
}

// "karel" and "karel.jpg" mean the same file, so only the third row is a real change of name.
void TestPhotos::keptPhotoRenamedOnlyWhenTheNameChanged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("unchanged") << QStringLiteral("karel.jpg") << QStringLiteral("karel.jpg");
    QTest::newRow("the same without the ending") << QStringLiteral("karel") << QStringLiteral("karel.jpg");
    QTest::newRow("renamed") << QStringLiteral("capek_karel") << QStringLiteral("capek_karel.jpg");
}

void TestPhotos::keptPhotoRenamedOnlyWhenTheNameChanged()
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .photo = "karel.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("karel.jpg"));
    const QByteArray bytes = fileBytes(f.picture(QStringLiteral("karel.jpg")));
    const QDateTime written = QFileInfo(f.picture(QStringLiteral("karel.jpg"))).lastModified();
    // In edit mode the editor opens on the shown person, so the person has to be shown before the
    // editor is made.
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    QVERIFY(editor->thumbnailShown());
    QVERIFY(editor->canRemovePhoto());
    EditorFields in = editor->openingFields();
    QCOMPARE(in.photoName, QStringLiteral("karel.jpg"));
    in.photoName = field;
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.at(1).PhotoFile, stored);
    // One file in the folder, under the expected name: the photo was renamed and not copied, or
    // the old file would still be listed.
    QCOMPARE(picturesIn(f.pictures()), QStringList{stored});
    QCOMPARE(fileBytes(f.picture(stored)), bytes);
    // For an unchanged name the file must not have been touched at all, and its time of change
    // shows that.
    if (stored == QStringLiteral("karel.jpg"))
        QCOMPARE(QFileInfo(f.picture(stored)).lastModified(), written);
    QCOMPARE(f.table.photoCount(), 1);
}

// An edited person gets another photo under another name. Once the new file is in place and the
// record saved, nobody names stara.jpg any more and it goes.
void TestPhotos::newPhotoReplacesTheOldOneOnlyOnceInPlace()
{
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.photo = "stara.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("stara.jpg"));
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    f.env.dialogs.planText(f.outside(QStringLiteral("nova.jpg")));
    QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
    editor->acceptPhoto();
    EditorFields in = editor->openingFields();
    in.photoName = QStringLiteral("capek_karel");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.at(1).PhotoFile, QStringLiteral("capek_karel.jpg"));
    // Exactly one file remains: the old one is deleted, and no temporary file is left over.
    QCOMPARE(picturesIn(f.pictures()), QStringList{QStringLiteral("capek_karel.jpg")});
    QCOMPARE(f.table.photoCount(), 1);
}

// Removing a photo is at first a matter of the editor alone. Nothing is deleted until ok(), so
// leaving the editor must find the file, the record and the session as they were.
void TestPhotos::removeThenBackDeletesNothing()
{
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.photo = "karel.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("karel.jpg"));
    f.show(1);
    {
        auto editor = f.editor(EditorMode::Edit);
        // After a No the thumbnail stays and the photo can still be removed, which the second
        // attempt needs.
        f.env.dialogs.plan(MsgAnswer::No);
        QVERIFY(!editor->removePhoto());
        QVERIFY(editor->thumbnailShown());
        f.env.dialogs.plan(MsgAnswer::Yes);
        QVERIFY(editor->removePhoto());
        QCOMPARE(f.env.dialogs.last().text, kRemove);
        QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No);
        QVERIFY(!editor->thumbnailShown());
        // With the photo gone from the editor there is nothing more to remove, so the command is
        // no longer offered.
        QVERIFY(!editor->canRemovePhoto());
    } // "&Zpět"
    // The editor went out of scope without ok(), so the removal was dropped along with it.
    QVERIFY(f.hasPicture(QStringLiteral("karel.jpg")));
    QCOMPARE(f.table.at(1).PhotoFile, QStringLiteral("karel.jpg"));
    QVERIFY(!f.session.unsaved());
}

// Before a file is deleted, the photo fields of the user's own table and of the world database are
// both searched for its name. A row expects the deletion only when neither has it.
void TestPhotos::removeDeletesOnlyWhatNobodyNames_data()
{
    QTest::addColumn<QList<PersonRecord>>("others");
    QTest::addColumn<QList<PersonRecord>>("world");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("nobody else") << QList<PersonRecord>{} << QList<PersonRecord>{} << true;
    // The blanks around the name are deliberate: " karel.jpg " still counts as naming the file, so
    // it must stay.
    QTest::newRow("another person") << QList<PersonRecord>{person(QStringLiteral("Čapek Josef"),
                                                                  {.photo = " karel.jpg ", .sex = "muz"})}
                                    << QList<PersonRecord>{} << false;
    QTest::newRow("the world database") << QList<PersonRecord>{}
                                        << QList<PersonRecord>{person(QStringLiteral("Capek Karel"),
                                                                      {.photo = "karel.jpg", .text = "karel.jpg"})}
                                        << false;
    // The name in a text of the other database is no photo of it.
    QTest::newRow("only a text names it")
        << QList<PersonRecord>{}
        << QList<PersonRecord>{person(QStringLiteral("Capek Karel"), {.photo = "jiny.jpg", .text = "viz karel.jpg"})}
        << true;
}

void TestPhotos::removeDeletesOnlyWhatNobodyNames()
{
    QFETCH(QList<PersonRecord>, others);
    QFETCH(QList<PersonRecord>, world);
    QFETCH(bool, deleted);
    QList<PersonRecord> persons = others;
    // Put in front of the others, as show(1) below is meant to open this person.
    persons.prepend(person(QStringLiteral("Čapek Karel"), {.photo = "karel.jpg", .sex = "muz"}));
    EditorFixture f(persons, world);
    f.photo(QStringLiteral("karel.jpg"));
    const int photos = f.table.photoCount();
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(editor->removePhoto());
    EditorFields in = editor->openingFields();
    // Once the photo is removed, the name handed to ok() is empty as well, so the record ends
    // without a photo.
    in.photoName.clear();
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    // Looked up by name, since storing may have moved him: Čapek Josef sorts before Čapek Karel.
    QCOMPARE(f.table.at(f.find(QStringLiteral("Čapek Karel"))).PhotoFile, QString());
    QCOMPARE(f.table.photoCount(), photos - 1);
    // The deletion has already happened when ok() returns, because the record is saved at once
    // here; removalWaitsForTheSave() shows the other case.
    QCOMPARE(f.hasPicture(QStringLiteral("karel.jpg")), !deleted);
    // The view shows no photo even where the file stays for somebody else.
    QVERIFY(!f.host.viewPhotoShown);
}

void TestPhotos::removalWaitsForTheSave()
{
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.photo = "karel.jpg", .sex = "muz"})});
    // Now ok() changes only the table in memory and leaves the database file behind.
    f.settings.editorSavesAtOnce = false;
    f.photo(QStringLiteral("karel.jpg"));
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(editor->removePhoto());
    EditorFields in = editor->openingFields();
    in.photoName.clear();
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    // The file on disk still names the photo: it stays until the save.
    QVERIFY(f.hasPicture(QStringLiteral("karel.jpg")));
    // The store remembers the name instead of deleting the file. If the program ended without
    // saving, the database file would still name a photo that exists.
    QCOMPARE(f.photos.pendingRemovals(), QStringList{QStringLiteral("karel.jpg")});
    // The save carries out the waiting removals, and the list is empty afterwards.
    QVERIFY(f.session.save());
    QVERIFY(!f.hasPicture(QStringLiteral("karel.jpg")));
    QVERIFY(f.photos.pendingRemovals().isEmpty());
}

// When the new photo cannot be written, the person must keep the old one: both the name in the
// record and the file. The rest of the input is stored nevertheless.
void TestPhotos::failedCopyKeepsTheOldPhoto()
{
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.photo = "karel.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("karel.jpg"));
    // A folder stands where the new photo would go: it cannot be replaced.
    QDir(f.pictures()).mkpath(QStringLiteral("novy.jpg/uvnitr"));
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    f.env.dialogs.planText(f.outside(QStringLiteral("nova.jpg")));
    QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
    editor->acceptPhoto();
    EditorFields in = editor->openingFields();
    in.photoName = QStringLiteral("novy");
    // The folder novy.jpg counts as something already there, so the overwrite question comes
    // before the attempt that fails.
    f.env.dialogs.plan(MsgAnswer::Yes); // replace it
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    const QStringList messages = f.env.dialogs.messages();
    // First the question, then the report of the failure.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], kOverwrite);
    QVERIFY2(messages[1].endsWith(QStringLiteral("Osoba si ponechává dosavadní fotografii.")), qPrintable(messages[1]));
    QCOMPARE(f.table.at(1).PhotoFile, QStringLiteral("karel.jpg"));
    QVERIFY(f.hasPicture(QStringLiteral("karel.jpg")));
    QCOMPARE(f.table.photoCount(), 1);
    // The temporary file is cleared away after a failure too.
    QVERIFY(!f.hasPicture(QStringLiteral(".almanor-foto.tmp")));
}

// With no file to move, the name is just text in the record: it can stay, be emptied or be
// corrected. The third row gets its ".jpg" even though no such file exists either.
void TestPhotos::missingPhotoKeepsItsName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::newRow("untouched") << QStringLiteral("chybi.jpg") << QStringLiteral("chybi.jpg");
    QTest::newRow("emptied") << QString() << QString();
    QTest::newRow("corrected") << QStringLiteral("nalezena") << QStringLiteral("nalezena.jpg");
}

void TestPhotos::missingPhotoKeepsItsName()
{
    QFETCH(QString, field);
    QFETCH(QString, stored);
    EditorFixture f({person(QStringLiteral("Bílá Marie"), {.photo = "chybi.jpg", .sex = "zena"})});
    f.show(1); // the file is missing: the view shows no photo
    QVERIFY(!f.host.viewPhotoShown);
    auto editor = f.editor(EditorMode::Edit);
    QVERIFY(!editor->thumbnailShown());
    // The command to remove a photo depends on a photo being there, not on the name in the record.
    QVERIFY(!editor->canRemovePhoto());
    EditorFields in = editor->openingFields();
    QCOMPARE(in.photoName, QStringLiteral("chybi.jpg"));
    in.photoName = field;
    // Another field is changed as well, so the record is really stored even in the row that leaves
    // the name alone.
    in.activity = QStringLiteral("zpěvačka");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.at(1).PhotoFile, stored);
    // The count goes by the names in the records and not by the files: it is 1 here although the
    // photo is missing.
    QCOMPARE(f.table.photoCount(), stored.isEmpty() ? 0 : 1);
    QVERIFY(f.env.dialogs.messages().isEmpty());
}

// It makes no difference whether a person names the target file or whether the ending was typed.
// That the file exists is enough to refuse.
void TestPhotos::keptPhotoIsNeverRenamedOntoAnotherFile_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("another person's photo") << QStringLiteral("benes_edvard");
    QTest::newRow("with the ending") << QStringLiteral("benes_edvard.jpg");
    QTest::newRow("a file nobody names") << QStringLiteral("volny");
}

// Renaming Čapek's kept photo onto a name a file of Pictures has: refused
// with the reason, no file touched, the editor still open on the input.
void TestPhotos::keptPhotoIsNeverRenamedOntoAnotherFile()
{
    QFETCH(QString, field);
    EditorFixture f({person(QStringLiteral("Beneš Edvard"), {.photo = "benes_edvard.jpg", .sex = "muz"}),
                     person(QStringLiteral("Čapek Karel"), {.photo = "capek.jpg", .sex = "muz"})});
    // Three colours give three different contents, so the bytes show if one file has taken the
    // place of another.
    f.photo(QStringLiteral("benes_edvard.jpg"), {220, 290}, Qt::black);
    f.photo(QStringLiteral("capek.jpg"), {220, 290}, Qt::white);
    f.photo(QStringLiteral("volny.jpg"), {220, 290}, Qt::yellow);
    // Name and content of each file beforehand. The map keeps its keys sorted, so keys() can be
    // compared directly with the sorted listing of the folder.
    QMap<QString, QByteArray> before;
    for (const QString& name : picturesIn(f.pictures()))
        before[name] = fileBytes(f.picture(name));
    const QList<PersonRecord> persons = f.table.records();
    f.show(2);
    auto editor = f.editor(EditorMode::Edit);
    EditorFields in = editor->openingFields();
    in.photoName = field;
    f.env.dialogs.plan(MsgAnswer::Yes); // were it asked whether to replace the file
    QCOMPARE(editor->ok(in), OkEnd::Refused);
    // The message gives the name with its ending, also when it was typed without one.
    const QString target = field.endsWith(QStringLiteral(".jpg")) ? field : field + QStringLiteral(".jpg");
    QCOMPARE(f.env.dialogs.messages(),
             QStringList{QStringLiteral("Fotografii nelze přejmenovat na „") + target
                         + QStringLiteral("“: ve složce Pictures už soubor tohoto jména je a přejmenování jej "
                                          "nepřepíše.\nZadejte prosím jiné jméno obrázku, nebo ponechte dosavadní "
                                          "„capek.jpg“.")});
    for (const QString& name : picturesIn(f.pictures()))
        QCOMPARE(fileBytes(f.picture(name)), before.value(name));
    QCOMPARE(picturesIn(f.pictures()), before.keys());
    QCOMPARE(f.table.records(), persons);
    QVERIFY(!f.session.unsaved());
    // The editor goes on: a free name renames the photo.
    in.photoName = QStringLiteral("capek_karel");
    // The same editor is used again after the refusal, which must therefore not have used up or
    // altered its photo.
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.at(2).PhotoFile, QStringLiteral("capek_karel.jpg"));
    QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), before.value(QStringLiteral("capek.jpg")));
    QCOMPARE(fileBytes(f.picture(QStringLiteral("benes_edvard.jpg"))),
             before.value(QStringLiteral("benes_edvard.jpg")));
}

// Covers an old photo that only the overwritten person names, one shared with a second person, and
// one followed by a new photo. In each row the old file has to survive.
void TestPhotos::overwrittenPersonLeavesItsPhotoFile_data()
{
    QTest::addColumn<bool>("sharedWithAnother");
    QTest::addColumn<bool>("newPhoto");
    QTest::newRow("its own photo, no new one") << false << false;
    QTest::newRow("a shared photo, no new one") << true << false;
    QTest::newRow("its own photo, a new one") << false << true;
}

// New mode, "Přepsat": the person found takes the input and the photo of
// the editor, or none; the file of its former photo stays in Pictures.
void TestPhotos::overwrittenPersonLeavesItsPhotoFile()
{
    QFETCH(bool, sharedWithAnother);
    QFETCH(bool, newPhoto);
    QList<PersonRecord> persons{person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .photo = "novak.jpg"})};
    if (sharedWithAnother)
        persons << person(QStringLiteral("Novák Josef"), {.photo = "novak.jpg"});
    EditorFixture f(persons);
    f.photo(QStringLiteral("novak.jpg"));
    const QByteArray before = fileBytes(f.picture(QStringLiteral("novak.jpg")));
    // Persons with a photo, not files: the shared row starts at 2 although there is one file.
    const int photos = f.table.photoCount();
    auto editor =
        newPhoto ? withAcceptedPhoto(f, EditorMode::New, QStringLiteral("jan.jpg")) : f.editor(EditorMode::New);
    f.answers = {DuplicateAnswer::Overwrite};
    // The same name and date of birth as the person already there, so ok() finds a duplicate and
    // asks; the planned answer is to overwrite.
    EditorFields in = typed(QStringLiteral("Novák Jan"), QStringLiteral("1.1.1900"));
    if (newPhoto)
        in.photoName = QStringLiteral("novak_jan");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.count(), persons.size());
    QCOMPARE(f.table.at(1).PhotoFile, newPhoto ? QStringLiteral("novak_jan.jpg") : QString());
    // Without a new photo the person loses the one he had, so 1 becomes 0, or 2 becomes 1 in the
    // shared row. With a new one the number stays.
    QCOMPARE(f.table.photoCount(), newPhoto ? photos : photos - 1);
    QVERIFY(f.hasPicture(QStringLiteral("novak.jpg")));
    QCOMPARE(fileBytes(f.picture(QStringLiteral("novak.jpg"))), before);
    // Nothing is waiting either, so a later save will not delete the file after all.
    QVERIFY(f.photos.pendingRemovals().isEmpty());
}

// Editing A under the name of B, answered "Přepsat": B stays as it was with
// its photo, A takes the input with its own photo renamed, no file goes.
void TestPhotos::overwriteInEditModeStoresOverTheEditedPerson()
{
    // Kept aside as a whole record, to prove later that the other person was not changed in any
    // field.
    const PersonRecord bures =
        person(QStringLiteral("Bureš Jan"), {.birth = "2.2.1902", .photo = "bures.jpg", .sex = "muz"});
    EditorFixture f(
        {person(QStringLiteral("Adam Jan"), {.birth = "1.1.1901", .photo = "adam.jpg", .sex = "muz"}), bures});
    f.photo(QStringLiteral("adam.jpg"));
    f.photo(QStringLiteral("bures.jpg"));
    f.show(1);
    f.answers = {DuplicateAnswer::Overwrite};
    auto editor = f.editor(EditorMode::Edit);
    EditorFields in = editor->openingFields();
    // Only the name is changed to that of the other person; the date of birth stays 1.1.1901. The
    // name alone already brings up the question about a duplicate.
    in.name = QStringLiteral("Bureš Jan");
    in.photoName = QStringLiteral("bures_jan");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    // The question was asked once, about the person at position 2.
    QCOMPARE(f.asked, QList<int>{2});
    QCOMPARE(f.table.count(), 2);
    // Both persons now have the same name, and their order is left open, so they are told apart by
    // date of birth. With two persons the positions add up to 3: if the other one is at 1, the
    // edited one is at 3 - 1 = 2.
    const int other = f.table.at(1).BirthDate == bures.BirthDate ? 1 : 2;
    QCOMPARE(f.table.at(other), bures);
    const PersonRecord& edited = f.table.at(3 - other);
    QCOMPARE(edited.Name, QStringLiteral("Bureš Jan"));
    QCOMPARE(edited.BirthDate, QStringLiteral("1.1.1901"));
    QCOMPARE(edited.PhotoFile, QStringLiteral("bures_jan.jpg"));
    // The shown person is the edited one, wherever the sorting has put it.
    QCOMPARE(f.navigation.current(), 3 - other);
    // adam.jpg has become bures_jan.jpg, and bures.jpg is still beside it.
    QCOMPARE(picturesIn(f.pictures()), (QStringList{QStringLiteral("bures.jpg"), QStringLiteral("bures_jan.jpg")}));
    QCOMPARE(f.table.photoCount(), 2);
}

void TestPhotos::unsafePhotoNameIsRefused()
{
    EditorFixture f;
    auto editor = withAcceptedPhoto(f, EditorMode::New, QStringLiteral("x.jpg"));
    EditorFields in = typed(QStringLiteral("Nový Jan"));
    // With the ending added, this name would lead out of Pictures into the folder above. The slash
    // alone is reason enough to refuse it.
    in.photoName = QStringLiteral("../csr230");
    QCOMPARE(editor->ok(in), OkEnd::Refused);
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Jméno obrázku „../csr230.jpg“ nelze použít: obsahuje lomítko.\n"
                            "Opravte je prosím."));
    // Looks in the very place where the photo would have landed.
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr230.jpg"))));
    QCOMPARE(f.table.count(), 0);
}

// Works on the store directly, without an editor. The third argument of put() says whether an
// existing file may be replaced; the result says whether the bytes were stored.
void TestPhotos::storeWritesThroughATemporaryFile()
{
    EditorFixture f;
    PhotoStore& store = f.photos;
    f.photo(QStringLiteral("a.jpg"), {220, 290}, Qt::black);
    const QByteArray before = fileBytes(f.picture(QStringLiteral("a.jpg")));
    QVERIFY(!store.put(QStringLiteral("a.jpg"), QByteArray("new"), false)); // never replaced unasked
    QCOMPARE(fileBytes(f.picture(QStringLiteral("a.jpg"))), before);
    // The bytes are no picture and are stored all the same: whether a file is a JPEG is checked
    // when it is chosen, not here.
    QVERIFY(store.put(QStringLiteral("a.jpg"), QByteArray("new"), true));
    QCOMPARE(fileBytes(f.picture(QStringLiteral("a.jpg"))), QByteArray("new"));
    // Without leave to replace, a name that is still free is stored as usual.
    QVERIFY(store.put(QStringLiteral("b.jpg"), QByteArray("b"), false));
    // The listing includes hidden files, so this also shows that no temporary file was left in the
    // folder.
    QCOMPARE(picturesIn(f.pictures()), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // Leave to replace does not help a name with a slash; it is refused before anything is
    // written.
    QVERIFY(!store.put(QStringLiteral("../b.jpg"), QByteArray("b"), true));
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("b.jpg"))));
}

// Add a person with a photo, rename a photo, remove another; a fresh start
// on the same folder finds the persons and Pictures as they were left.
void TestPhotos::rightAfterARestart()
{
    EditorFixture f({person(QStringLiteral("Čapek Karel"), {.photo = "karel.jpg", .sex = "muz"}),
                     person(QStringLiteral("Havel Václav"), {.photo = "havel.jpg", .sex = "muz"})});
    f.photo(QStringLiteral("karel.jpg"));
    f.photo(QStringLiteral("havel.jpg"));
    {
        // Each step has a block of its own, so that its editor is gone before the next one opens.
        auto editor = withAcceptedPhoto(f, EditorMode::New, QStringLiteral("IMG_0001.JPG"));
        EditorFields in =
            typed(QStringLiteral("Dvořák Antonín"), QStringLiteral("8.9.1841"), QStringLiteral("1.5.1904"));
        in.photoName = QStringLiteral("dvorak_antonin");
        QCOMPARE(editor->ok(in), OkEnd::Stored);
    }
    {
        f.show(f.find(QStringLiteral("Čapek Karel")));
        auto editor = f.editor(EditorMode::Edit);
        EditorFields in = editor->openingFields();
        in.photoName = QStringLiteral("capek_karel");
        QCOMPARE(editor->ok(in), OkEnd::Stored);
    }
    {
        // Found by name, because adding Dvořák has moved Havel from position 2 to 3.
        f.show(f.find(QStringLiteral("Havel Václav")));
        auto editor = f.editor(EditorMode::Edit);
        f.env.dialogs.plan(MsgAnswer::Yes);
        QVERIFY(editor->removePhoto());
        EditorFields in = editor->openingFields();
        in.photoName.clear();
        QCOMPARE(editor->ok(in), OkEnd::Stored);
    }
    // A second set of services with dialogs of its own, on the same folder. Its table is filled by
    // load() alone, so what it shows must have come from the disk.
    RecordingDialogs quiet;
    Services restarted(f.env.folder(), quiet, *f.env.store);
    QVERIFY(restarted.session().load(restarted.session().activeFilePath()));
    QCOMPARE(restarted.table().count(), 3);
    // Čapek and Dvořák have a photo, Havel no longer.
    QCOMPARE(restarted.table().photoCount(), 2);
    QStringList photos;
    // The table counts from 1, so the loop includes count() itself.
    for (int i = 1; i <= restarted.table().count(); ++i)
        photos << restarted.table().at(i).Name + u'=' + restarted.table().at(i).PhotoFile;
    // Name and photo are joined into one string, so a photo given to the wrong person shows up at
    // once. Nothing after the equals sign means no photo.
    QCOMPARE(photos,
             (QStringList{QStringLiteral("Čapek Karel=capek_karel.jpg"),
                          QStringLiteral("Dvořák Antonín=dvorak_antonin.jpg"), QStringLiteral("Havel Václav=")}));
    // karel.jpg was renamed and havel.jpg deleted, as nobody named it after the save.
    QCOMPARE(picturesIn(f.pictures()),
             (QStringList{QStringLiteral("capek_karel.jpg"), QStringLiteral("dvorak_antonin.jpg")}));
}

// The test class is declared in this source file, so the moc output has to be included below it;
// main() comes from the macro.
QTEST_MAIN(TestPhotos)
#include "test_photos.moc"
