/*
 * Turns a search mode into a finished search. run picks the method for the mode; that method asks
 * for a text or number where one is needed, checks it and stores mode, query and parameter in the
 * navigation, from which the search is then made, so they must be set before runSearch. An empty
 * result means that no search ran, yet a prompt given up or refused has already changed the
 * navigation's mode and query. The searches by sex, age, year and incomplete data go through
 * filterRun, which adds the busy pointer.
 */
#include "search/searchcommands.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "database/databasesession.h"
#include "search/navigation.h"
#include "search/valnumber.h"

namespace {

using M = SearchMode;

struct Prompt {
    QString text;
    QString title;
};

Prompt fieldPrompt(SearchMode mode)
{
    switch (mode) {
    case M::InName:
        return {QStringLiteral("Napište jméno nebo jeho libovolnou část, kterou hledáte. Program nerozlišuje VELKÁ a "
                               "malá písmena."),
                QStringLiteral(" Hledat uprostřed jména ")};
    case M::InActivity:
        return {QStringLiteral("Napište obor nebo jeho část, které hledáte. Program nerozlišuje VELKÁ a malá písmena."),
                QStringLiteral(" Hledat v oboru ")};
    // InText comes here, the third of the modes run sends to searchInField.
    default:
        return {QStringLiteral("Napište položku, kterou hledáte v Textu. Program nerozlišuje VELKÁ a malá písmena."),
                QStringLiteral(" Hledat v textu ")};
    }
}

Prompt datePrompt(SearchMode mode)
{
    if (mode == M::BirthDate)
        return {QStringLiteral("Napište datum narození nebo jeho část. Jako např. 28.3.1955 nebo jenom 28.3."),
                QStringLiteral(" Hledat osobnost podle data narození ")};
    return {QStringLiteral("Napište datum úmrtí nebo jeho část. Jako např. 2.3.1995 nebo jenom 2.3."),
            QStringLiteral(" Hledat osobnost podle data úmrtí ")};
}

const QString kYearPrompt = QStringLiteral("Zadejte rok, pro který budeme vyhledávat. Může to max. letošní rok a musí "
                                           "to být číslo celé a kladné. Číslo zadejte ve tvaru rrrr ");

Prompt livingPrompt(SearchMode mode)
{
    // Living needs no number and never asks for a prompt, so the default below serves DiedInYear.
    switch (mode) {
    case M::LivingOlder:
        return {QStringLiteral("Zadejte spodní hranici věku osob, které hledáte. Program najde všechny nad touto "
                               "hranicí. Musí to být číslo celé a kladné. Maximálně lze zadat 130 let. "),
                QStringLiteral("Vyhledat starší osoby než...")};
    case M::LivingYounger:
        return {QStringLiteral("Zadejte horní hranici věku osob, které hledáte. Program najde všechny pod touto "
                               "hranicí. Musí to být číslo celé a kladné. Maximálně lze zadat 130 let. "),
                QStringLiteral("Vyhledat osoby mladší než...")};
    case M::BornInYear: return {kYearPrompt, QStringLiteral("Zadejte rok narození")};
    default: return {kYearPrompt, QStringLiteral("Zadejte rok úmrtí")};
    }
}

const Prompt kShortNotePrompt{QStringLiteral("Zadejte minimální počet znamů v poznámce, kterou chcete najít "),
                              QStringLiteral("Hledat krátkou poznámku...")};

} // namespace

QString SearchCommandTexts::ovaQuestion()
{
    return QStringLiteral("V databázi svět, jsou ženská jména psána bez české koncovky  -ová.  ") + u'\r'
        + QStringLiteral("Mám pokračovat v prohledávání databáze? ");
}

SearchCommands::SearchCommands(SearchEngine& engine, Navigation& navigation, const DatabaseSession& session,
                               Dialogs& dialogs, Hooks hooks)
    : m_engine(engine)
    , m_navigation(navigation)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_hooks(std::move(hooks))
{
}

std::optional<SearchOutcome> SearchCommands::run(SearchMode mode)
{
    switch (mode) {
    case M::InName:
    case M::InActivity:
    case M::InText: return searchInField(mode);
    case M::BirthDate:
    case M::DeathDate: return searchDate(mode);
    case M::Photo:
    case M::NoPhoto: return photos(mode);
    case M::Women:
    case M::Men: return sex(mode);
    case M::Living:
    case M::LivingOlder:
    case M::LivingYounger:
    case M::BornInYear:
    case M::DiedInYear: return living(mode);
    case M::IncompleteBirth:
    case M::EmptyBirth:
    case M::IncompleteDeath:
    case M::EmptyNote:
    case M::ShortNote: return incompleteData(mode);
    // These two modes are not started from here: nothing is asked and the navigation stays
    // untouched. Naming them instead of writing a default lets a compiler warn about a new mode
    // left out of the switch.
    case M::NameBeginning:
    case M::LetterPanel: break;
    }
    return std::nullopt;
}

// The question is put only in the svet database and only for a name with "ová" followed by a
// blank, in any case of letters: "Nováková Jana" asks, "Novák Jan" does not. In the other cases
// the search may go on at once; after the question only Yes allows it.
bool SearchCommands::ovaQuestionAllows(const QString& answer)
{
    if (m_session.active() != PersonDatabase::svet
        || !trimBlanks(answer).toLower().contains(QStringLiteral("ová "), Qt::CaseInsensitive))
        return true;
    return m_dialogs.message(SearchCommandTexts::ovaQuestion(), MsgButtons::YesNo, MsgIcon::Information, QString(),
                             MsgAnswer::No)
        == MsgAnswer::Yes;
}

void SearchCommands::badNumber()
{
    m_dialogs.message(SearchCommandTexts::BadNumber, MsgButtons::Ok, MsgIcon::Information);
}

std::optional<SearchOutcome> SearchCommands::searchInField(SearchMode mode)
{
    m_navigation.setMode(mode);
    const Prompt p = fieldPrompt(mode);
    const QString answer =
        m_dialogs.inputLine(p.text, p.title, QString(), mode == M::InName ? InputLimits::Name : InputLimits::Text);
    // The answer becomes the query before it is checked, so an empty, short or declined one stays
    // there although no search runs.
    m_navigation.setQuery(answer);
    if (mode == M::InName && !ovaQuestionAllows(answer))
        return std::nullopt;
    if (answer.isEmpty())
        return std::nullopt;
    // The length is that of the answer as typed, blanks included: two characters bring the
    // message, three are searched.
    if (answer.size() <= 2) {
        m_dialogs.message(SearchCommandTexts::TooShort, MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return runSearch();
}

std::optional<SearchOutcome> SearchCommands::searchDate(SearchMode mode)
{
    m_navigation.setMode(mode);
    m_navigation.setQuery(QString());
    const Prompt p = datePrompt(mode);
    m_navigation.setQuery(m_dialogs.inputLine(p.text, p.title, QString(), InputLimits::Date));
    // Unlike the text searches, an empty answer is reported here, and one of blanks alone counts
    // as empty.
    if (trimBlanks(m_navigation.query()).isEmpty()) {
        m_dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return std::nullopt;
    }
    // The entry is set to 1 only once a date was given, so an abandoned prompt leaves the position
    // as it was.
    m_navigation.setPosition(1);
    const SearchOutcome out = runSearch();
    // The panel is closed after the search whatever its outcome. A hook may be unset, so it is
    // tested before the call.
    if (m_hooks.closeResultPanel)
        m_hooks.closeResultPanel();
    return out;
}

SearchOutcome SearchCommands::photos(SearchMode mode)
{
    // With a photo the query stays what it was: the mode compares none.
    m_navigation.setMode(mode);
    m_navigation.setPosition(1);
    if (mode == M::NoPhoto)
        m_navigation.setQuery(PlaceholderQuery);
    return runSearch();
}

SearchOutcome SearchCommands::sex(SearchMode mode)
{
    m_navigation.setQuery(PlaceholderQuery);
    m_navigation.setMode(mode);
    return filterRun();
}

std::optional<SearchOutcome> SearchCommands::living(SearchMode mode)
{
    // Query and mode are written before any prompt. If the answer is then refused they stay
    // changed, while the parameter keeps its earlier value.
    m_navigation.setQuery(PlaceholderQuery);
    m_navigation.setMode(mode);
    if (mode == M::LivingOlder || mode == M::LivingYounger) {
        const Prompt p = livingPrompt(mode);
        const QString answer = m_dialogs.inputLine(p.text, p.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        // Rounding comes before the range check: a value of 130.4 becomes 130 and passes, 0.3
        // becomes 0 and is refused.
        const double age = nearestWhole(valNumber(answer));
        if (age < 1 || age > 130) {
            badNumber();
            return std::nullopt;
        }
        m_navigation.setParameter(QString::number(static_cast<int>(age)));
    } else if (mode == M::BornInYear || mode == M::DiedInYear) {
        const Prompt p = livingPrompt(mode);
        // The engine's current year is both the answer offered and the latest year accepted.
        const int thisYear = m_engine.today().year;
        const QString answer = m_dialogs.inputLine(p.text, p.title, QString::number(thisYear), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        const double number = valNumber(answer);
        // Numbers this far out end the command without a message; the check below reports the
        // rest. If this year were 2020, 3500 would end silently, while 2100 and 0 would bring the
        // bad number message.
        if (number > 3000 || number < 0)
            return std::nullopt;
        const double year = nearestWhole(number);
        // The length is taken from the typed text, not from the value: 1955 passes, but 01955 is
        // refused for its five characters.
        if (year > thisYear || answer.size() > 4 || year <= 0) {
            badNumber();
            return std::nullopt;
        }
        m_navigation.setParameter(QString::number(static_cast<int>(year)));
    }
    return filterRun();
}

std::optional<SearchOutcome> SearchCommands::incompleteData(SearchMode mode)
{
    m_navigation.setQuery(PlaceholderQuery);
    m_navigation.setMode(mode);
    if (mode == M::ShortNote) {
        const QString answer =
            m_dialogs.inputLine(kShortNotePrompt.text, kShortNotePrompt.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        const double number = valNumber(answer);
        // Above 32000 the command ends silently, whereas a number that rounds to 0 or less gets a
        // message. So 32000 is searched, 32001 is dropped without a word and 0.3 is reported.
        if (number > 32000)
            return std::nullopt;
        const double length = nearestWhole(number);
        if (length <= 0) {
            m_dialogs.message(SearchCommandTexts::AboveOne, MsgButtons::Ok, MsgIcon::Information);
            return std::nullopt;
        }
        m_navigation.setParameter(QString::number(static_cast<int>(length)));
    }
    return filterRun();
}

SearchOutcome SearchCommands::runSearch()
{
    // The leading :: reaches the free function, which the member of the same name hides inside the
    // class. It also shows the outcome, so callers only pass the result on.
    return ::runSearch(m_engine, m_navigation);
}

SearchOutcome SearchCommands::filterRun()
{
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(true);
    // The outcome is shown inside this call, so the pointer stays busy until that is done. No
    // return may come between the two hook calls, or the pointer would stay busy.
    const SearchOutcome out = runSearch();
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(false);
    return out;
}
