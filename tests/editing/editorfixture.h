#pragma once
// What the editor tests share: a program folder with a loaded database, a
// host that records what the editor writes into the main window, and JPEG
// files of a given size.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QStringList>
#include <memory>

#include "almanor/editing/recordeditor.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "common/recordrules.h"
#include "common/textutil.h"
#include "common/windowrunner.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"

// What the main window shows around the editor: the record view's photo as
// the editor opens, and after a store what the view shows of the person
// stored (its name, age, sex and photo, read as the window reads them);
// the record view's name and birth date go to the navigation, as the
// window's do.
struct ShownView {
    bool viewPhotoShown = false;
    QImage viewPhoto;
    QStringList calls; // "stored as new", "stored", "recent persons"
    QString shownName, shownAge, shownPhotoFile, shownSex;
};

// A JPEG of the given size at path (a plain colour, a few hundred bytes).
inline bool writeJpeg(const QString& path, QSize size, QColor colour = QColor(0x55, 0x88, 0xaa))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QImageWriter writer(path, "jpeg");
    return writer.write(image);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct EditorFixture : ServicesFixture {
    ShownView host;
    WindowRunner runner; // the editor window's modal windows

    // persons of the Czech and Slovak database (loaded), of the world database (a file only)
    explicit EditorFixture(const QList<PersonRecord>& persons = {}, const QList<PersonRecord>& world = {})
    {
        env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(persons));
        if (!world.isEmpty())
            env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(world));
        settings.load(*env.store);
        session.load(session.activeFilePath());
        QObject::connect(&recent, &RecentPersons::changed, &recent,
                         [this] { host.calls << QStringLiteral("recent persons"); });
    }

    QString pictures() const { return folder.picturesFolder(); }
    QString picture(const QString& name) const { return QDir(pictures()).filePath(name); }
    bool hasPicture(const QString& name) const { return QFile::exists(picture(name)); }
    // A photo in Pictures; the record view shows it when shown is true.
    void photo(const QString& name, QSize size = {220, 290}, QColor colour = QColor(0x55, 0x88, 0xaa))
    {
        writeJpeg(picture(name), size, colour);
    }
    // A file to choose from outside the program folder.
    QString outside(const QString& name, QSize size = {220, 290}, QColor colour = QColor(0xaa, 0x55, 0x33))
    {
        QDir(env.folder()).mkpath(QStringLiteral("elsewhere"));
        const QString path = env.path(QStringLiteral("elsewhere/") + name);
        writeJpeg(path, size, colour);
        return path;
    }
    // The person at pos is shown in the record view (with its photo when the
    // file can be read) and is the current person: the navigation goes to its
    // entry of the result list, or shows it alone.
    void show(int pos)
    {
        if (const int entry = static_cast<int>(navigation.results().indexOf(pos)) + 1; entry > 0) {
            navigation.setPosition(entry);
            navigation.goToResult();
        } else {
            navigation.showPerson(pos);
        }
        const PersonRecord& p = table.at(pos);
        const QString file = trimBlanks(p.PhotoFile);
        host.viewPhoto = file.isEmpty() ? QImage() : QImage(picture(file));
        host.viewPhotoShown = !host.viewPhoto.isNull();
    }
    // The record view after a store shows the person at pos.
    void stored(int pos, bool asNew)
    {
        const PersonRecord& p = table.at(pos);
        host.calls << (asNew ? QStringLiteral("stored as new") : QStringLiteral("stored"));
        host.shownName = trimBlanks(p.Name);
        host.shownAge = ageText(p);
        host.shownSex = p.Sex;
        host.shownPhotoFile = trimBlanks(p.PhotoFile);
        host.viewPhoto = host.shownPhotoFile.isEmpty() ? QImage() : QImage(picture(host.shownPhotoFile));
        host.viewPhotoShown = !host.viewPhoto.isNull();
    }
    std::unique_ptr<RecordEditor> editor(EditorMode mode)
    {
        auto e = std::make_unique<RecordEditor>(app.editing(), mode, host.viewPhotoShown ? host.viewPhoto : QImage());
        QObject::connect(e.get(), &RecordEditor::personStored, e.get(),
                         [this](int pos, bool asNew) { stored(pos, asNew); });
        e->askDuplicate = [this](int pos) {
            asked << pos;
            return answers.isEmpty() ? DuplicateAnswer::Back : answers.takeFirst();
        };
        return e;
    }
    // The persons of the table, 1..table.count().
    QStringList names() const
    {
        QStringList out;
        for (int i = 1; i <= table.count(); ++i)
            out << table.at(i).Name;
        return out;
    }
    int find(const QString& name) const
    {
        for (int i = 1; i <= table.count(); ++i)
            if (table.at(i).Name == name)
                return i;
        return 0;
    }
    // The persons of the active database's file.
    QList<PersonRecord> saved() const { return readPersonFile(env.readFile(QStringLiteral("csr230.dat"))).persons; }

    QList<DuplicateAnswer> answers; // for askDuplicate, in order
    QList<int> asked;               // the positions askDuplicate was shown
};

// Fields of a person to type.
inline EditorFields typed(const QString& name, const QString& birth = {}, const QString& death = {},
                          EditorSex sex = EditorSex::Male, const QString& text = {})
{
    EditorFields f;
    f.name = name;
    f.birth = birth;
    f.death = death;
    f.sex = sex;
    f.text = text;
    return f;
}
