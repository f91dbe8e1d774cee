#include "almanor/editing/recordeditor.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include "almanor/database/collation.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/database/recentpersons.h"
#include "almanor/editing/editorrun.h"
#include "almanor/editing/photonaming.h"
#include "almanor/editing/photostore.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/settings/settings.h"
#include "common/emptylines.h"
#include "common/personfile.h"
#include "common/recordrules.h"
#include "common/textutil.h"

namespace {

// A chosen photo file larger than this is not read.
constexpr qint64 kMaxPhotoBytes = 64LL * 1024 * 1024;

QString editorText(const QString& stored)
{
    QString text = trimBlanks(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString storedText(const QString& editor)
{
    QString text = editor;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// The text the user changed in the editor, stored: the part before the
// first changed character and the part after the last one come from the
// stored text as they were (a lone CR, which the editor shows as a line
// break, stays a CR there); only what the user changed takes the file's
// line breaks.
QString storedText(const QString& source, const QString& editor)
{
    const QString stored = trimBlanks(source);
    const QString shown = editorText(stored);
    // The place in stored that stands for position at of shown: a CR LF is
    // one character of shown, every other character one for one.
    const auto storedAt = [&stored](qsizetype at) {
        qsizetype i = 0;
        for (qsizetype k = 0; k < at && i < stored.size(); ++k)
            i += stored[i] == u'\r' && i + 1 < stored.size() && stored[i + 1] == u'\n' ? 2 : 1;
        return i;
    };
    qsizetype prefix = 0;
    const qsizetype common = qMin(shown.size(), editor.size());
    while (prefix < common && shown[prefix] == editor[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && shown[shown.size() - 1 - suffix] == editor[editor.size() - 1 - suffix])
        ++suffix;
    // A line break is never split: the changed part starts and ends whole.
    const qsizetype from = storedAt(prefix);
    const qsizetype to = storedAt(shown.size() - suffix);
    return stored.left(from) + storedText(editor.mid(prefix, editor.size() - prefix - suffix)) + stored.mid(to);
}

// The text stored again: trimmed of blanks, every other byte as it was.
PackedText trimmedText(const PackedText& text)
{
    if (text.isPacked())
        return PackedText::fromCp1250(trimBlanks(text.bytes()).toByteArray());
    return PackedText(trimBlanks(text.wide()).toString());
}

// The fields of a person as the editor shows them: trimmed, the sex "muz"
// (any case) as Male and any other as Female.
EditorFields fieldsOf(const PersonRecord& p)
{
    EditorFields f;
    f.name = trimBlanks(p.Name);
    f.activity = trimBlanks(p.Activity);
    f.birth = trimBlanks(p.BirthDate);
    f.death = trimBlanks(p.DeathDate);
    f.text = editorText(p.Text);
    f.photoName = trimBlanks(p.PhotoFile);
    f.sex = trimBlanks(p.Sex).compare(QStringLiteral("muz"), Qt::CaseInsensitive) == 0 ? EditorSex::Male
                                                                                       : EditorSex::Female;
    return f;
}

QString storedSex(EditorSex sex)
{
    return sex == EditorSex::Male ? QStringLiteral("muz") : QStringLiteral("zena");
}

struct Decoded {
    QImage image;
    QString problem; // Czech words, empty when decoded
};

// Decodes a JPEG upright (as its orientation mark says).
Decoded decodeJpeg(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (reader.format() != "jpeg")
        return {{}, QStringLiteral("není to obrázek JPEG")};
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("obrázek je poškozený (") + reader.errorString() + u')'};
    return {image, {}};
}

} // namespace

// What storing does with the photo, decided before anything is stored.
struct RecordEditor::PhotoPlan {
    enum class Kind {
        None,     // no photo: the person's photo name becomes empty
        NewPhoto, // the accepted file goes in under the target name
        Rename,   // the kept starting photo gets the target name
        Keep,     // the photo name stays as it is
        Remove,   // the starting photo is removed
        SetName,  // a photo the view could not show: only its name changes
    };
    Kind kind = Kind::None;
    QString target;          // the person's photo name after a store that went well
    bool asks = false;       // a file of the target name would be replaced
    bool nameTaken = false;  // Rename: a file of the target name is there already
    bool replace = false;    // and the user allowed it
    bool writeNeeded = true; // NewPhoto: false when the accepted file is the target itself
    bool checkName() const
    {
        return kind == Kind::NewPhoto || kind == Kind::Rename || (kind == Kind::SetName && !target.isEmpty());
    }
};

// The busy pointer for as long as OK runs; off while a question is asked.
class RecordEditor::BusyScope {
public:
    explicit BusyScope(const RecordEditor& editor)
        : m_editor(editor)
    {
        set(true);
    }
    ~BusyScope() { set(false); }

private:
    void set(bool on)
    {
        m_editor.m_busy = on;
        if (m_editor.busyPointer)
            m_editor.busyPointer(on);
    }
    const RecordEditor& m_editor;
};

RecordEditor::RecordEditor(const EditorServices& services, EditorMode mode, const QImage& shownPhoto, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_mode(mode)
{
    m_services.run.setMode(mode);
    if (mode != EditorMode::Edit)
        return;
    m_index = services.navigation.current();
    if (m_index < 1 || m_index > services.table.count())
        return;
    const PersonRecord& p = services.table.at(m_index);
    m_opening = fieldsOf(p);
    m_sourceText = p.Text;
    // The photo name stays in the field also when the view could not show
    // the photo: a store keeps it unless the user changes it.
    m_startPhoto = m_opening.photoName;
    if (!m_startPhoto.isEmpty() && !shownPhoto.isNull()) {
        m_startImage = shownPhoto;
        m_startShown = !m_startImage.isNull();
        m_thumbnailShown = m_startShown;
    }
}

RecordEditor::~RecordEditor()
{
    m_services.run.setMode(EditorMode::None);
}

MsgAnswer RecordEditor::ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                            std::optional<MsgAnswer> preselected) const
{
    const bool busy = m_busy;
    if (busy && busyPointer)
        busyPointer(false);
    const MsgAnswer a = m_services.dialogs.message(text, buttons, icon, QString(), preselected);
    if (busy && busyPointer)
        busyPointer(true);
    return a;
}

// ---------------------------------------------------------------- while typing

bool RecordEditor::hasFemaleEnding(const QString& name)
{
    for (const QString& ending :
         {QStringLiteral("ová "), QStringLiteral("ská "), QStringLiteral("ná "), QStringLiteral("cká ")})
        if (name.contains(ending))
            return true;
    return false;
}

bool RecordEditor::isCorrectDate(const QString& value)
{
    return value.size() >= 6 && parseCzechDate(value).has_value();
}

bool RecordEditor::keepDate(const QString& value) const
{
    const QString v = trimBlanks(value);
    if (v.isEmpty() || isCorrectDate(v))
        return true;
    return ask(QStringLiteral("Datum : ") + v + QStringLiteral("    nemá korektní tvar") + u'\n'
                   + QStringLiteral("Mám jej ponechat?"),
               MsgButtons::YesNo, MsgIcon::Information, MsgAnswer::No)
        == MsgAnswer::Yes;
}

std::optional<QStringList> RecordEditor::duplicateLines(const QString& name) const
{
    return m_services.engine.nameSuggestions(trimBlanks(name).toUpper());
}

// ---------------------------------------------------------------- the photo

RecordEditor::Choice RecordEditor::choosePhoto()
{
    const QString path = m_services.dialogs.openFile(QStringLiteral("Vybrat foto"), QString(), kPhotoFilter);
    if (path.isEmpty())
        return Choice::Cancelled;
    const QString fileName = QFileInfo(path).fileName();
    const auto refuse = [&](const QString& problem) {
        ask(QStringLiteral("Soubor „") + fileName + QStringLiteral("“ nelze vložit jako fotografii: ") + problem + u'.',
            MsgButtons::Ok, MsgIcon::Exclamation);
        return Choice::Refused;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("nejde jej přečíst (") + file.errorString() + u')');
    if (file.size() > kMaxPhotoBytes)
        return refuse(QStringLiteral("je větší než 64 MB"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("nejde jej přečíst (") + file.errorString() + u')');
    Decoded decoded = decodeJpeg(bytes);
    if (decoded.image.isNull())
        return refuse(decoded.problem);

    if (m_services.settings.checkPhotoSize) {
        const int w = decoded.image.width();
        const int h = decoded.image.height();
        if (w < 200 || w > 240 || h < 270 || h > 310) {
            const MsgAnswer a =
                ask(QStringLiteral("Obvyklá velikost fotek v programu je 220 x 290 pixlů. Vaše fotka má "
                                   "velikost: ")
                        + QString::number(w) + QStringLiteral(" x ") + QString::number(h) + QStringLiteral(" pixlů.")
                        + u'\n' + QStringLiteral("Mám ji přesto vložit do databáze?"),
                    MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No);
            if (a != MsgAnswer::Yes)
                return Choice::Declined;
        }
    }
    m_preview = {path, bytes, std::move(decoded.image)};
    return Choice::Previewed;
}

QString RecordEditor::previewFileName() const
{
    return QFileInfo(m_preview.path).fileName();
}

QString RecordEditor::acceptedFileName() const
{
    return QFileInfo(m_accepted.path).fileName();
}

void RecordEditor::clearPreview()
{
    m_preview = {};
}

void RecordEditor::acceptPhoto()
{
    if (!hasPreview())
        return;
    m_accepted = m_preview;
    m_newAccepted = true;
    m_acceptedFromBox = false;
    m_removalMark = false;
    m_thumbnailShown = true;
}

bool RecordEditor::removePhoto()
{
    const MsgAnswer a = ask(QStringLiteral("Pozor obrázek bude odstaněn za souboru PICTURES, mám pokračovat?"),
                            MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    m_thumbnailShown = false;
    m_newAccepted = false;
    m_acceptedFromBox = false;
    m_accepted = {};
    m_removalMark = true;
    return true;
}

void RecordEditor::hideThumbnail()
{
    m_thumbnailShown = false;
}

const QImage& RecordEditor::thumbnail() const
{
    static const QImage none;
    if (!m_thumbnailShown)
        return none;
    return m_newAccepted ? m_accepted.image : m_startImage;
}

bool RecordEditor::canRemovePhoto() const
{
    return (m_newAccepted || m_startShown) && !m_removalMark;
}

// ---------------------------------------------------------------- the transfer box

bool RecordEditor::transferBoxFilled() const
{
    return m_services.table.transferBoxFilled();
}

bool RecordEditor::takeFromTransferBox(EditorFields& f)
{
    if (!m_services.table.transferBoxFilled())
        return false;
    if (!trimBlanks(f.name).isEmpty() || !trimBlanks(f.activity).isEmpty()) {
        const MsgAnswer a = ask(QStringLiteral("Pozor! Chcete přepsat stávající údaje daty ze schránky?"),
                                MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    const PersonRecord& box = m_services.table.transferBox();
    f.name = trimBlanks(box.Name);
    f.activity = trimBlanks(box.Activity);
    f.birth = trimBlanks(box.BirthDate);
    f.death = trimBlanks(box.DeathDate);
    f.text = editorText(box.Text);
    m_sourceText = box.Text;
    // The photo of the box, when its file is in Pictures, comes along as an
    // accepted photo: stored under its own name it stays that same file.
    const QString photo = trimBlanks(box.PhotoFile);
    const PhotoStore& store = m_services.photos;
    if (store.exists(photo)) {
        f.photoName = photo;
        QFile file(store.pathOf(photo));
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPhotoBytes) {
            PhotoFile carried{file.fileName(), file.readAll(), {}};
            carried.image = decodeJpeg(carried.bytes).image;
            if (!carried.image.isNull()) {
                m_accepted = std::move(carried);
                m_newAccepted = true;
                m_acceptedFromBox = true;
                m_removalMark = false;
                m_thumbnailShown = true;
            }
        }
    }
    const QString sex = trimBlanks(box.Sex);
    if (sex == QStringLiteral("muz"))
        f.sex = EditorSex::Male;
    else if (sex == QStringLiteral("zena"))
        f.sex = EditorSex::Female;
    return true;
}

// ---------------------------------------------------------------- OK

RecordEditor::PhotoPlan RecordEditor::planPhoto(const QString& field) const
{
    using K = PhotoPlan::Kind;
    PhotoPlan plan;
    const QString f = trimBlanks(field);
    const PhotoStore& store = m_services.photos;
    if (m_thumbnailShown && m_newAccepted) {
        plan.kind = K::NewPhoto;
        plan.target = photoTargetName(f);
        const bool itself = store.isSameFile(m_accepted.path, plan.target);
        plan.writeNeeded = !itself;
        plan.asks = !itself && store.exists(plan.target);
    } else if (m_thumbnailShown && !m_startPhoto.isEmpty()) {
        plan.target = f == m_startPhoto ? m_startPhoto : photoTargetName(f);
        plan.kind = plan.target == m_startPhoto ? K::Keep : K::Rename;
        plan.nameTaken = plan.kind == K::Rename && store.exists(plan.target);
    } else if (m_removalMark) {
        plan.kind = K::Remove;
    } else if (!m_startPhoto.isEmpty() && !m_startShown) {
        // A photo the record names but the view could not show (a missing
        // file): its name stays unless the user changed it.
        if (f == m_startPhoto) {
            plan.kind = K::Keep;
            plan.target = m_startPhoto;
        } else {
            plan.kind = K::SetName;
            plan.target = f.isEmpty() ? QString() : photoTargetName(f);
        }
    }
    return plan;
}

OkEnd RecordEditor::ok(const EditorFields& raw)
{
    BusyScope busy(*this);
    EditorFields in = raw;
    for (QString* v : {&in.name, &in.activity, &in.birth, &in.death, &in.text, &in.photoName})
        *v = trimBlanks(*v);

    // 1. A name.
    if (in.name.isEmpty()) {
        ask(QStringLiteral("Položka bez jména není přípustná"), MsgButtons::Ok, MsgIcon::Exclamation);
        return OkEnd::Refused;
    }
    // 2. The same year of birth and death.
    if (!in.birth.isEmpty() && in.birth.right(4) == in.death.right(4)) {
        const MsgAnswer a =
            ask(QStringLiteral("Je zadáno shodné datum narození i úmrtí") + u'\n' + QStringLiteral("Mám pokračovat ?"),
                MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return OkEnd::Refused;
    }
    // 3. The sex.
    if (in.sex == EditorSex::None) {
        ask(QStringLiteral("Zvolte prosím pohlaví. "), MsgButtons::Ok, MsgIcon::Exclamation);
        return OkEnd::Refused;
    }
    // 4. A shown photo needs a name.
    if (m_thumbnailShown && in.photoName.isEmpty()) {
        ask(QStringLiteral("Chybí jméno obrázku, nelze uložit data") + u'\n'
                + QStringLiteral("Doplňte jej ve tvaru  *.jpg "),
            MsgButtons::Ok, MsgIcon::Information);
        return OkEnd::Refused;
    }
    PhotoPlan plan = planPhoto(in.photoName);
    // The photo name must stay inside the photo folder.
    if (plan.checkName()) {
        if (const QString problem = photoNameProblem(plan.target); !problem.isEmpty()) {
            ask(QStringLiteral("Jméno obrázku „") + plan.target + QStringLiteral("“ nelze použít: ") + problem + u'.'
                    + u'\n' + QStringLiteral("Opravte je prosím."),
                MsgButtons::Ok, MsgIcon::Exclamation);
            return OkEnd::Refused;
        }
    }
    // The values as they are stored. What the database file cannot hold is
    // refused before anything is stored.
    PersonRecord values = valuesOf(in);
    {
        PersonRecord candidate = values;
        candidate.PhotoFile = plan.target;
        if (const std::optional<UnwritableValue> bad = findUnwritableValue(candidate)) {
            ask(QStringLiteral("Údaje nelze uložit: ") + unwritableValueText(*bad, in.name) + u'.' + u'\n'
                    + QStringLiteral("Opravte prosím tento údaj."),
                MsgButtons::Ok, MsgIcon::Exclamation);
            return OkEnd::Refused;
        }
    }
    // The transfer box's photo is some person's file in Pictures already: it
    // never takes the place of another person's photo.
    if (plan.asks && m_acceptedFromBox
        && m_services.photos.isNamed(plan.target, m_mode == EditorMode::Edit ? m_index : 0)) {
        ask(QStringLiteral("Ve složce Pictures je už obrázek „") + plan.target
                + QStringLiteral("“ jiné osoby. Fotografie ze schránky jej nepřepíše.") + u'\n'
                + QStringLiteral("Ponechte prosím jméno obrázku ze schránky, nebo zadejte jiné."),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return OkEnd::Refused;
    }
    // A kept photo is never renamed onto another file of the folder.
    if (plan.nameTaken) {
        ask(QStringLiteral("Fotografii nelze přejmenovat na „") + plan.target
                + QStringLiteral("“: ve složce Pictures už soubor tohoto jména je a přejmenování jej nepřepíše.")
                + u'\n' + QStringLiteral("Zadejte prosím jiné jméno obrázku, nebo ponechte dosavadní „") + m_startPhoto
                + QStringLiteral("“."),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return OkEnd::Refused;
    }
    // Empty lines the database file cannot keep: stored without them, when
    // the user wants it so.
    if (!keepWithoutEmptyLines(values))
        return OkEnd::Refused;
    // 5. A file of the photo's name would be replaced.
    if (plan.asks) {
        if (!m_services.photos.askOverwrite())
            return OkEnd::Refused;
        plan.replace = true;
    }
    // 6., 7. The store.
    int stored = 0;
    std::optional<OkEnd> stop;
    if (m_mode == EditorMode::New) {
        stop = storeNew(values, plan, stored);
    } else {
        stop = Edit(values, plan, stored);
    }
    if (stop)
        return *stop;

    // 8. The age (the record view shows it with the stored person).
    const PersonRecord& p = m_services.table.at(stored);
    bool correct = false;
    if (!personAge(p.BirthDate, p.DeathDate).plausible)
        correct = ask(QStringLiteral("Věk osobnosti je mimo obvyklou mez, chcete zkontrolovat datum narození a úmrtí?"),
                      MsgButtons::YesNo, MsgIcon::Information)
            == MsgAnswer::Yes;
    // 9. The list of recent persons.
    m_services.recent.push(values.Name);

    workOnStored(stored);
    return correct ? OkEnd::StoredStayOpen : OkEnd::Stored;
}

std::optional<OkEnd> RecordEditor::storeNew(const PersonRecord& in, const PhotoPlan& plan, int& stored)
{
    const EditorServices& s = m_services;
    int found = 0;
    DuplicateAnswer answer = DuplicateAnswer::Add;
    for (int i = 1; i <= s.table.count(); ++i) {
        const PersonRecord& p = s.table.at(i);
        if (trimBlanks(QStringView(p.Name)) == in.Name && trimBlanks(QStringView(p.BirthDate)) == in.BirthDate) {
            found = i;
            answer = askDuplicate ? askDuplicate(i) : DuplicateAnswer::Back;
            break;
        }
    }
    if (answer == DuplicateAnswer::Back)
        return OkEnd::Back;
    if (answer == DuplicateAnswer::Cancel)
        return OkEnd::Cancelled;
    if (answer == DuplicateAnswer::Add && s.table.count() >= kMaxPersons) {
        ask(QStringLiteral("Databáze je plná: pojme nejvýše 32 762 osob. Novou osobu nelze přidat."), MsgButtons::Ok,
            MsgIcon::Exclamation);
        return OkEnd::Refused;
    }

    const bool added = answer == DuplicateAnswer::Add;
    PersonRecord person = added ? PersonRecord() : s.table.at(found);
    writeFields(person, in);
    QStringList released;
    storePhoto(person, plan, !added, released);
    int pos = found;
    if (added)
        pos = s.table.add(person);
    else
        s.table.replace(pos, person);

    pos = sortKeepingPlaces(pos);
    Q_EMIT personStored(pos, true);
    if (added)
        s.navigation.holdPerson(pos);
    DatabaseSession& session = s.session;
    session.markChanged();
    if (s.settings.editorSavesAtOnce)
        session.save();
    s.run.countAdded();
    settleAfterStore(pos, released);
    stored = pos;
    return std::nullopt;
}

std::optional<OkEnd> RecordEditor::Edit(const PersonRecord& in, const PhotoPlan& plan, int& stored)
{
    const EditorServices& s = m_services;
    if (m_index < 1 || m_index > s.table.count())
        return OkEnd::Cancelled; // nobody to store over
    // Every other person of the name is asked about in turn. Add and
    // Overwrite both go on with the scan and leave that person as it is: the
    // input is stored over the edited person.
    for (int i = 1; i <= s.table.count(); ++i) {
        if (i == m_index || trimBlanks(QStringView(s.table.at(i).Name)) != in.Name)
            continue;
        const DuplicateAnswer a = askDuplicate ? askDuplicate(i) : DuplicateAnswer::Back;
        if (a == DuplicateAnswer::Back)
            return OkEnd::Back;
        if (a == DuplicateAnswer::Cancel)
            return OkEnd::Cancelled;
    }

    int pos = m_index;
    PersonRecord person = s.table.at(pos);
    writeFields(person, in);
    QStringList released;
    storePhoto(person, plan, false, released);
    s.table.replace(pos, person);

    pos = sortKeepingPlaces(pos);
    Q_EMIT personStored(pos, false);
    DatabaseSession& session = s.session;
    session.markChanged();
    if (s.settings.editorSavesAtOnce)
        session.save();
    s.run.countEdited();
    settleAfterStore(pos, released);
    stored = pos;
    return std::nullopt;
}

PersonRecord RecordEditor::valuesOf(const EditorFields& in) const
{
    PersonRecord p;
    p.Name = in.name;
    p.Activity = in.activity;
    p.BirthDate = in.birth;
    p.DeathDate = in.death;
    // A text the user left as the editor showed it is stored as it came, byte
    // for byte: its line breaks too, which the editor shows all alike.
    if (in.text == editorText(m_sourceText))
        p.Text = trimmedText(m_sourceText);
    else
        p.Text = storedText(m_sourceText, in.text);
    p.Sex = storedSex(in.sex);
    return p;
}

bool RecordEditor::keepWithoutEmptyLines(PersonRecord& values) const
{
    PersonRecord kept = values;
    int lines = 0;
    for (QString* v : {&kept.Name, &kept.Activity, &kept.BirthDate, &kept.DeathDate})
        lines += dropEmptyLines(*v);
    QString text = kept.Text;
    if (const int textLines = dropEmptyLines(text)) {
        kept.Text = text;
        lines += textLines;
    }
    if (lines == 0)
        return true;
    const MsgAnswer a = ask(QStringLiteral("V zadaných údajích ")
                                + czechPlural(lines, QStringLiteral("je"), QStringLiteral("jsou"), QStringLiteral("je"))
                                + u' ' + emptyLinesText(lines)
                                + QStringLiteral(". Databázový soubor prázdné řádky neuchová, osoba se uloží bez nich.")
                                + u'\n' + QStringLiteral("Mám osobu přesto uložit?"),
                            MsgButtons::YesNo, MsgIcon::Question, MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    values = kept;
    return true;
}

void RecordEditor::writeFields(PersonRecord& p, const PersonRecord& values)
{
    p.Name = values.Name;
    p.Activity = values.Activity;
    p.BirthDate = values.BirthDate;
    p.DeathDate = values.DeathDate;
    p.Text = values.Text;
    p.Sex = values.Sex;
}

void RecordEditor::storePhoto(PersonRecord& p, const PhotoPlan& plan, bool overwritten, QStringList& released)
{
    using K = PhotoPlan::Kind;
    PhotoStore& store = m_services.photos;
    const QString former = trimBlanks(p.PhotoFile);
    // The person being edited lets go of the photo it no longer names (the
    // file goes once nobody names it). A person overwritten after the
    // duplicate question takes the photo the editor has, or none; the file of
    // its former photo stays in Pictures.
    const auto take = [&](const QString& name) {
        p.PhotoFile = name;
        if (!overwritten && !former.isEmpty() && former != name)
            released << former;
    };
    switch (plan.kind) {
    case K::NewPhoto:
        // The old photo goes only once the new one is in place; a failed
        // copy leaves the person with the photo it had.
        if (!plan.writeNeeded || store.put(plan.target, m_accepted.bytes, plan.replace))
            take(plan.target);
        break;
    case K::Rename:
        // A rename never replaces a file (OK refuses a name that is taken).
        if (const std::optional<QByteArray> bytes = store.read(m_startPhoto);
            bytes && store.put(plan.target, *bytes, false)) {
            take(plan.target);
            released << m_startPhoto;
        }
        break;
    case K::Keep:
        if (overwritten)
            take(plan.target);
        break;
    case K::Remove:
        take(QString());
        if (!overwritten)
            released << m_startPhoto;
        break;
    case K::SetName:
        p.PhotoFile = plan.target; // a file the view could not show is left alone
        break;
    case K::None:
        p.PhotoFile.clear(); // the photo left with "&Nová data": its file stays
        break;
    }
}

int RecordEditor::sortKeepingPlaces(int pos)
{
    // The navigation's positions follow the persons by themselves.
    const QList<int> movedTo = m_services.table.sort();
    return pos >= 1 && pos < movedTo.size() ? movedTo[pos] : pos;
}

void RecordEditor::settleAfterStore(int pos, const QStringList& released)
{
    const EditorServices& s = m_services;
    // The record view shows the stored person, and the current person is that
    // very person (finding it again by its name and birth date would take the first
    // of two equal ones); its name is the search text.
    s.navigation.showStored(pos);
    PhotoStore& store = s.photos;
    for (const QString& name : released)
        store.release(name);
}

void RecordEditor::workOnStored(int pos)
{
    m_mode = EditorMode::Edit;
    m_services.run.setMode(EditorMode::Edit);
    m_index = pos;
    const PersonRecord& p = m_services.table.at(pos);
    m_opening = fieldsOf(p);
    m_sourceText = p.Text;
    m_startPhoto = trimBlanks(p.PhotoFile);
    m_startImage = loadStoredPhoto(m_startPhoto);
    m_startShown = !m_startImage.isNull();
    m_thumbnailShown = m_startShown;
    m_accepted = {};
    m_preview = {};
    m_newAccepted = false;
    m_acceptedFromBox = false;
    m_removalMark = false;
}

QImage RecordEditor::loadStoredPhoto(const QString& photoFile) const
{
    const std::optional<QString> path = safePhotoPath(m_services.folder.picturesFolder(), photoFile);
    if (!path)
        return {};
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    return reader.read();
}
