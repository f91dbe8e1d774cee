#include "almanor/editing/findreplace.h"

#include <QByteArrayMatcher>
#include <QStringMatcher>
#include <optional>

#include "almanor/database/collation.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/historystep.h"
#include "almanor/database/persontable.h"
#include "almanor/editing/markupedit.h"
#include "almanor/links/linkcarry.h"
#include "almanor/search/navigation.h"
#include "common/cp1250.h"
#include "common/czechdate.h"
#include "common/emptylines.h"
#include "common/personfile.h"
#include "common/personrecord.h"
#include "common/textutil.h"

namespace {

const QString kUnchanged = QStringLiteral("\nDatabáze zůstala beze změny.");

// The messages of the window.
const QString kNoSearchText =
    QStringLiteral("Není zadán vstupní řetezec, který se bude hledat! Není možno pokračovat.");
const QString kNoReplacement =
    QStringLiteral("Není zadán řetezec, kterým se bude nahrazovat hledaný výraz! Není možno pokračovat.");
const QString kNothingFound = QStringLiteral("V databázi není žádný výraz podle zadaného klíče, musíte změnit klíč. "
                                             "Program zde rozlišuje malá a VELKÁ písmena. ");

// Whether a text holds a character of the link or bold markup.
bool hasMarkupChar(QStringView text)
{
    for (const QChar c : text)
        if (c == u'{' || c == u'|' || c == u'}' || c == QChar(0x00B6))
            return true;
    return false;
}

// A date the program reads: empty, a year alone, or day.month.year.
bool isReadableDate(QStringView value)
{
    const QStringView t = trimBlanks(value);
    if (t.isEmpty())
        return true;
    if (t.size() <= 4) {
        bool digits = true;
        for (const QChar c : t)
            digits = digits && c >= u'0' && c <= u'9';
        if (digits)
            return true;
    }
    return parseCzechDate(t).has_value();
}

// Steps 1 and 2: the plan of a request without its text, or nothing.
std::optional<ReplacePlan> inputProblem(const ReplaceRequest& r)
{
    ReplacePlan p;
    p.icon = MsgIcon::Exclamation;
    if (r.find.isEmpty()) { // blanks alone are a search text
        p.outcome = ReplacePlan::Outcome::NoSearchText;
        p.message = kNoSearchText;
        return p;
    }
    if (!r.remove && r.with.isEmpty()) {
        p.outcome = ReplacePlan::Outcome::NoReplacement;
        p.message = kNoReplacement;
        return p;
    }
    return std::nullopt;
}

// Why the new value of a person's field cannot be stored; empty when it can.
QString refusalOf(const PersonRecord& person, ReplaceField field, const QString& former, const QString& value,
                  bool markupMayChange)
{
    const auto name = [&person] { return trimBlanks(person.Name); };
    const auto who = [&name] {
        return QStringLiteral("Nahrazení nelze provést: u osoby „") + name() + QStringLiteral("“ ");
    };
    switch (field) {
    case ReplaceField::Name:
        if (trimBlanks(QStringView(value)).isEmpty())
            return QStringLiteral("Nahrazení nelze provést: osoba „") + name()
                + QStringLiteral("“ by přišla o jméno, pole „Příjmení a jméno“ by zůstalo prázdné.") + kUnchanged;
        break;
    case ReplaceField::BirthDate:
    case ReplaceField::DeathDate:
        if (isReadableDate(former) && !isReadableDate(value))
            return who() + QStringLiteral("by se datum ")
                + (field == ReplaceField::BirthDate ? QStringLiteral("narození") : QStringLiteral("úmrtí"))
                + QStringLiteral(" „") + trimBlanks(former) + QStringLiteral("“ změnilo na „") + trimBlanks(value)
                + QStringLiteral("“, které program nepřečte jako datum.") + kUnchanged;
        break;
    case ReplaceField::Text:
        if (markupMayChange && markupIsSound(former) && !markupIsSound(value))
            return who()
                + QStringLiteral("by se v poznámce porušil odkaz nebo tučné písmo (znaky { | } ¶ označují odkazy a "
                                 "tučný text).")
                + kUnchanged;
        break;
    case ReplaceField::Activity: break;
    }
    // The shared guard of every writer, on the changed field alone: what
    // stood in the other fields before is no concern of the replacement.
    const int fileField = field == ReplaceField::Name ? 1
        : field == ReplaceField::Activity             ? 2
        : field == ReplaceField::BirthDate            ? 3
        : field == ReplaceField::DeathDate            ? 4
                                                      : 6;
    if (const std::optional<UnwritableValue> bad = findUnwritableValue(fileField, value))
        return QStringLiteral("Nahrazení nelze provést: ") + unwritableValueText(*bad, person.Name) + u'.' + kUnchanged;
    return {};
}

// "1 285 osob": the count with its thousands apart.
QString personsCount(qsizetype n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return digits + u' ' + czechPlural(n, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

QString replaceSummary(const ReplaceRequest& r, qsizetype changed)
{
    const QString count = QStringLiteral(" (") + personsCount(changed) + u')';
    if (r.remove)
        return QStringLiteral("Smazat „") + r.find + QStringLiteral("“") + count;
    return QStringLiteral("Nahradit „") + r.find + QStringLiteral("“ → „") + r.with + QStringLiteral("“") + count;
}

} // namespace

FindReplace::FindReplace(const EditorServices& services)
    : m_services(services)
{
}

namespace {

// The string of a field other than the text.
QString PersonRecord::*memberOf(ReplaceField field)
{
    switch (field) {
    case ReplaceField::Activity: return &PersonRecord::Activity;
    case ReplaceField::BirthDate: return &PersonRecord::BirthDate;
    case ReplaceField::DeathDate: return &PersonRecord::DeathDate;
    case ReplaceField::Text:
    case ReplaceField::Name: break;
    }
    return &PersonRecord::Name;
}

} // namespace

QString FindReplace::fieldOf(const PersonRecord& p, ReplaceField field)
{
    return field == ReplaceField::Text ? p.Text.toString() : p.*memberOf(field);
}

void FindReplace::setField(PersonRecord& p, ReplaceField field, const QString& value)
{
    if (field == ReplaceField::Text)
        p.Text = value;
    else
        p.*memberOf(field) = value;
}

ReplacePlan FindReplace::plan(const PersonTable& table, const ReplaceRequest& request)
{
    if (std::optional<ReplacePlan> problem = inputProblem(request))
        return *problem;
    const QString with = request.remove ? QString() : request.with;
    ReplacePlan p;
    const QStringMatcher matcher(request.find, Qt::CaseSensitive);
    // Where neither text holds a markup character, the markup characters of
    // every text stay the same, in the same order: no link or bold can break.
    const bool markupMayChange = hasMarkupChar(request.find) || hasMarkupChar(with);
    // Texts kept in Windows-1250 are searched as bytes: a text the code page
    // holds cannot hold a find text it lacks.
    const bool inText = request.field == ReplaceField::Text;
    const bool findPacks = firstUnencodableCp1250(request.find) < 0;
    const QByteArray findBytes = findPacks ? encodeCp1250(request.find) : QByteArray();
    const QByteArrayMatcher bytesMatcher(findBytes);
    // Where both texts are Windows-1250 and no markup can change, a kept
    // text is replaced in its bytes, one byte a character as the string
    // would be; a line it would open with the field mark (‡) goes the long
    // way, through the writers' guard.
    const bool replaceBytes = inText && findPacks && firstUnencodableCp1250(with) < 0 && !markupMayChange;
    const QByteArray withBytes = replaceBytes ? encodeCp1250(with) : QByteArray();
    const char fieldMark = encodeCp1250(QStringLiteral("‡")).front();
    const int last = table.count();
    for (int i = 1; i <= last; ++i) {
        const PackedText& text = table.at(i).Text;
        if (inText && text.isPacked()) {
            if (!findPacks || bytesMatcher.indexIn(text.bytes()) < 0)
                continue;
            if (replaceBytes) {
                QByteArray value = text.bytes().toByteArray();
                value.replace(findBytes, withBytes);
                if (!value.contains(fieldMark)) {
                    const int emptyLines = dropEmptyLines(value);
                    // A change of the leading or trailing blanks alone is no change.
                    if (trimBlanks(QByteArrayView(value)) != trimBlanks(text.bytes())) {
                        p.positions << i;
                        p.texts << PackedText::fromCp1250(std::move(value));
                        p.emptyLines += emptyLines;
                    }
                    continue;
                }
            }
        }
        const QString former = fieldOf(table.at(i), request.field);
        if (matcher.indexIn(former) < 0)
            continue;
        // QString::replace goes from left to right and never looks into
        // what it has put in: "a" by "aa" ends.
        QString value = former;
        value.replace(request.find, with, Qt::CaseSensitive);
        // The empty lines it leaves go, as the database file cannot keep them.
        const int emptyLines = dropEmptyLines(value);
        // A change of the leading or trailing blanks alone is no change.
        if (trimBlanks(QStringView(value)) == trimBlanks(QStringView(former)))
            continue;
        if (const QString refusal = refusalOf(table.at(i), request.field, former, value, markupMayChange);
            !refusal.isEmpty()) {
            ReplacePlan refused;
            refused.outcome = ReplacePlan::Outcome::Refused;
            refused.message = refusal;
            refused.icon = MsgIcon::Exclamation;
            return refused;
        }
        p.positions << i;
        p.emptyLines += emptyLines;
        if (inText)
            p.texts << PackedText(value);
        else
            p.values << value;
    }
    if (p.positions.isEmpty()) {
        p.outcome = ReplacePlan::Outcome::NothingFound;
        p.message = kNothingFound;
        p.icon = MsgIcon::Information;
        return p;
    }
    p.outcome = ReplacePlan::Outcome::Ready;
    p.summary = replaceSummary(request, p.positions.size());
    return p;
}

int FindReplace::apply(const EditorServices& s, ReplaceField field, const ReplacePlan& plan)
{
    if (plan.outcome != ReplacePlan::Outcome::Ready)
        return 0;
    // The whole run, with the sort after names, is one step of the history.
    HistoryStep step(s.session.journal(), StepKind::Replace, plan.summary);
    if (field == ReplaceField::Text)
        s.table.replaceField(&PersonRecord::Text, plan.positions, plan.texts);
    else
        s.table.replaceField(memberOf(field), plan.positions, plan.values);
    if (!plan.linkHolders.isEmpty())
        s.table.replaceField(&PersonRecord::Text, plan.linkHolders, plan.linkTexts);
    DatabaseSession& session = s.session;
    Navigation& navigation = s.navigation;
    session.markChanged();
    if (field != ReplaceField::Name)
        return static_cast<int>(plan.positions.size());

    // The shown person is found again where the sort moved it.
    const int shown = (s.table.contains(navigation.current()) && !trimBlanks(navigation.shownName()).isEmpty())
        ? navigation.current()
        : 0;
    const QList<int> movedTo = s.table.sort();
    step.end();
    const int found = shown ? movedTo[shown] : 0;

    // The navigation holds the shown person alone.
    navigation.reset();
    if (found) {
        navigation.holdPerson(found);
        navigation.setPosition(1);
    } else {
        navigation.clearResults();
    }
    return static_cast<int>(plan.positions.size());
}

void FindReplace::busy(bool on) const
{
    if (busyPointer)
        busyPointer(on);
}

bool FindReplace::askCarryLinks(ReplacePlan& p) const
{
    QList<Rename> renames;
    for (qsizetype k = 0; k < p.positions.size(); ++k)
        renames.append({p.positions[k], p.values[k]});
    // The links lead where a click's search finds: over the whole table
    // while it has unsaved changes.
    const SearchScope scope = m_services.session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch;
    const LinkCarry carry = LinkCarry::plan(m_services.links, renames, scope);
    if (carry.isEmpty())
        return true;
    busy(false);
    const MsgAnswer a =
        m_services.dialogs.message(carry.question(m_services.table), MsgButtons::YesNoCancel, MsgIcon::Question);
    if (a == MsgAnswer::Cancel)
        return false;
    if (a == MsgAnswer::Yes) {
        p.linkHolders = carry.holders;
        p.linkTexts = carry.texts;
    }
    busy(true);
    return true;
}

FindReplace::End FindReplace::run(const ReplaceRequest& request)
{
    m_replaced = 0;
    Dialogs& d = m_services.dialogs;
    // 1., 2. The search text and the replacement.
    if (const std::optional<ReplacePlan> problem = inputProblem(request)) {
        d.message(problem->message, MsgButtons::Ok, problem->icon);
        return End::Refused;
    }
    // 3. The question.
    const QString question = request.remove
        ? QStringLiteral("Chcete opravdu smazat všechna slova podle zadaného klíče?")
        : QStringLiteral("Chcete opravdu přepsat všechna slova podle zadaného klíče?");
    if (d.message(question, MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No) != MsgAnswer::Yes)
        return End::Declined;
    // 4., 5. and the refusals: nothing changes before the whole replacement is known.
    busy(true);
    ReplacePlan p = plan(m_services.table, request);
    if (p.outcome != ReplacePlan::Outcome::Ready) {
        busy(false);
        d.message(p.message, MsgButtons::Ok, p.icon);
        return p.outcome == ReplacePlan::Outcome::NothingFound ? End::NothingFound : End::Refused;
    }
    // Empty lines the replacement would leave: the file cannot keep them,
    // and the user decides before anything changes.
    if (p.emptyLines > 0) {
        busy(false);
        const QString asked = QStringLiteral("Nahrazením ")
            + czechPlural(p.emptyLines, QStringLiteral("vznikne"), QStringLiteral("vzniknou"),
                          QStringLiteral("vznikne"))
            + QStringLiteral(" v údajích ") + emptyLinesText(p.emptyLines)
            + QStringLiteral(". Databázový soubor prázdné řádky neuchová, údaje se proto uloží bez nich.") + u'\n'
            + QStringLiteral("Mám nahrazení přesto provést?");
        if (d.message(asked, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No) != MsgAnswer::Yes)
            return End::Declined;
        busy(true);
    }
    // Links that would lose the persons renamed.
    if (request.field == ReplaceField::Name && !askCarryLinks(p))
        return End::Declined;
    // 6. The replacement (and the sort after names).
    m_replaced = apply(m_services, request.field, p);
    busy(false);
    // 7. The save question, with the empty lines the file would not keep.
    QString done = QStringLiteral("Všechna data byla změněna podle zadaného klíče.") + u'\n'
        + QStringLiteral("Bylo přepsáno: ") + QString::number(m_replaced) + QStringLiteral(" položek.");
    if (p.emptyLines > 0)
        done += u'\n' + QStringLiteral("Prázdné řádky, které nahrazení vytvořilo (") + emptyLinesText(p.emptyLines)
            + QStringLiteral("), databázový soubor neuchová, proto se z údajů vypustily.");
    const MsgAnswer save = d.message(done + u'\n' + u'\n' + QStringLiteral("Mám uložit databázi?"), MsgButtons::YesNo,
                                     MsgIcon::Information);
    if (save == MsgAnswer::Yes) {
        busy(true);
        // The person shown stays shown and current through the save.
        if (m_services.session.save())
            m_services.navigation.refindShown();
        busy(false);
    }
    return End::Replaced;
}
