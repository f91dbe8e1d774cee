#include "almanor/editing/recordeditor.h"

#include <QFileInfo>
#include <QImageReader>

#include "almanor/database/collation.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/historystep.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/database/recentpersons.h"
#include "almanor/editing/editorrun.h"
#include "almanor/editing/photonaming.h"
#include "almanor/editing/photostore.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/settings/settings.h"
#include "common/emptylines.h"
#include "common/personfile.h"
#include "common/recordrules.h"
#include "common/textutil.h"

namespace {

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

} // namespace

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
    m_photo.start(m_opening.photoName, shownPhoto);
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

QStringList RecordEditor::duplicateLines(const QString& name) const
{
    return nameSuggestions(m_services.engine, trimBlanks(name).toUpper());
}

// ---------------------------------------------------------------- the photo

RecordEditor::Choice RecordEditor::choosePhoto()
{
    const QString path = m_services.dialogs.openFile(QStringLiteral("Vybrat foto"), QString(), kPhotoFilter);
    if (path.isEmpty())
        return Choice::Cancelled;
    QString problem;
    std::optional<PhotoDraft::File> file = PhotoDraft::read(path, problem);
    if (!file) {
        ask(QStringLiteral("Soubor „") + QFileInfo(path).fileName() + QStringLiteral("“ nelze vložit jako fotografii: ")
                + problem + u'.',
            MsgButtons::Ok, MsgIcon::Exclamation);
        return Choice::Refused;
    }
    if (m_services.settings.checkPhotoSize) {
        const int w = file->image.width();
        const int h = file->image.height();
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
    m_photo.preview(std::move(*file));
    return Choice::Previewed;
}

bool RecordEditor::removePhoto()
{
    const MsgAnswer a = ask(QStringLiteral("Pozor obrázek bude odstaněn za souboru PICTURES, mám pokračovat?"),
                            MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    m_photo.markForRemoval();
    return true;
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
    m_fromTransferBox = true;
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
        QString problem;
        if (std::optional<PhotoDraft::File> carried = PhotoDraft::read(store.pathOf(photo), problem))
            m_photo.acceptFromTransferBox(std::move(*carried));
    }
    const QString sex = trimBlanks(box.Sex);
    if (sex == QStringLiteral("muz"))
        f.sex = EditorSex::Male;
    else if (sex == QStringLiteral("zena"))
        f.sex = EditorSex::Female;
    return true;
}

// ---------------------------------------------------------------- OK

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
    if (m_photo.thumbnailShown() && in.photoName.isEmpty()) {
        ask(QStringLiteral("Chybí jméno obrázku, nelze uložit data") + u'\n'
                + QStringLiteral("Doplňte jej ve tvaru  *.jpg "),
            MsgButtons::Ok, MsgIcon::Information);
        return OkEnd::Refused;
    }
    PhotoDraft::Plan plan = m_photo.plan(in.photoName, m_services.photos);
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
    if (plan.asks && m_photo.acceptedFromTransferBox()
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
                + u'\n' + QStringLiteral("Zadejte prosím jiné jméno obrázku, nebo ponechte dosavadní „")
                + m_photo.startPhoto() + QStringLiteral("“."),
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
    // 6. The duplicate question, 7. the store.
    int pos = 0;
    const bool asNew = m_mode == EditorMode::New;
    if (const std::optional<OkEnd> stop = asNew ? placeNewPerson(values, pos) : placeEditedPerson(values, pos))
        return *stop;
    LinkCarry carried;
    if (!asNew)
        if (const std::optional<OkEnd> stop = askCarryLinks(values, carried))
            return *stop;
    const int stored = store(pos, asNew && pos != 0, values, plan, carried);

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

std::optional<OkEnd> RecordEditor::placeNewPerson(const PersonRecord& in, int& pos)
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
    pos = answer == DuplicateAnswer::Add ? 0 : found;
    return std::nullopt;
}

std::optional<OkEnd> RecordEditor::placeEditedPerson(const PersonRecord& in, int& pos)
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
    pos = m_index;
    return std::nullopt;
}

std::optional<OkEnd> RecordEditor::askCarryLinks(const PersonRecord& values, LinkCarry& carried) const
{
    const EditorServices& s = m_services;
    if (trimBlanks(QStringView(s.table.at(m_index).Name)) == values.Name)
        return std::nullopt;
    // The links lead where a click's search finds: over the whole table
    // while it has unsaved changes.
    const SearchScope scope = s.session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch;
    carried = LinkCarry::plan(s.links, {{m_index, values.Name}}, scope);
    if (carried.isEmpty())
        return std::nullopt;
    const MsgAnswer a = ask(carried.question(s.table), MsgButtons::YesNoCancel, MsgIcon::Question);
    if (a == MsgAnswer::Yes)
        return std::nullopt;
    carried = {};
    if (a == MsgAnswer::No)
        return std::nullopt;
    return OkEnd::Refused;
}

int RecordEditor::store(int pos, bool overwritten, const PersonRecord& values, const PhotoDraft::Plan& plan,
                        const LinkCarry& carried)
{
    const EditorServices& s = m_services;
    const bool added = pos == 0;
    // The store, its photo and its sort are one step of the history.
    const StepKind kind = storeKind(added, overwritten);
    HistoryStep step(s.session.journal(), kind, storeSummary(kind, values.Name));
    m_fromTransferBox = false;
    PersonRecord person = added ? PersonRecord() : s.table.at(pos);
    writeFields(person, values);
    QStringList released;
    m_photo.store(person, plan, overwritten, s.photos, released);
    if (!carried.isEmpty())
        s.table.replaceField(&PersonRecord::Text, carried.holders, carried.texts);
    if (added)
        pos = s.table.add(person);
    else
        s.table.replace(pos, person);

    pos = sortKeepingPlaces(pos);
    step.end();
    const bool asNew = m_mode == EditorMode::New;
    Q_EMIT personStored(pos, asNew);
    if (added)
        s.navigation.holdPerson(pos);
    DatabaseSession& session = s.session;
    session.markChanged();
    if (s.settings.editorSavesAtOnce)
        session.save();
    if (asNew)
        s.run.countAdded();
    else
        s.run.countEdited();
    settleAfterStore(pos, released);
    return pos;
}

StepKind RecordEditor::storeKind(bool added, bool overwritten) const
{
    if (m_fromTransferBox && (added || overwritten))
        return StepKind::TransferBox;
    if (overwritten)
        return StepKind::Overwrite;
    return added ? StepKind::NewPerson : StepKind::Edit;
}

QString RecordEditor::storeSummary(StepKind kind, const QString& name)
{
    return stepKindName(kind) + QStringLiteral(" „") + trimBlanks(name) + QStringLiteral("“");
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
    const QString photo = trimBlanks(p.PhotoFile);
    m_photo.start(photo, loadStoredPhoto(photo));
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
