#include "search/searchcommands.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "search/valnumber.h"

namespace {

namespace M = SearchModes;

struct Prompt {
    QString text;
    QString title;
};

Prompt fieldPrompt(int mode)
{
    switch (mode) {
    case M::InName:
        return {QStringLiteral("Napište jméno nebo jeho libovolnou část, kterou hledáte. Program nerozlišuje VELKÁ a "
                               "malá písmena."),
                QStringLiteral(" Hledat uprostřed jména ")};
    case M::InActivity:
        return {QStringLiteral("Napište obor nebo jeho část, které hledáte. Program nerozlišuje VELKÁ a malá písmena."),
                QStringLiteral(" Hledat v oboru ")};
    default:
        return {QStringLiteral("Napište položku, kterou hledáte v Textu. Program nerozlišuje VELKÁ a malá písmena."),
                QStringLiteral(" Hledat v textu ")};
    }
}

Prompt datePrompt(int mode)
{
    if (mode == M::BirthDate)
        return {QStringLiteral("Napište datum narození nebo jeho část. Jako např. 28.3.1955 nebo jenom 28.3."),
                QStringLiteral(" Hledat osobnost podle data narození ")};
    return {QStringLiteral("Napište datum úmrtí nebo jeho část. Jako např. 2.3.1995 nebo jenom 2.3."),
            QStringLiteral(" Hledat osobnost podle data úmrtí ")};
}

const QString kYearPrompt = QStringLiteral("Zadejte rok, pro který budeme vyhledávat. Může to max. letošní rok a musí "
                                           "to být číslo celé a kladné. Číslo zadejte ve tvaru rrrr ");

Prompt livingPrompt(int mode)
{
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

SearchCommands::SearchCommands(AppState& state, Hooks hooks)
    : m_state(state)
    , m_engine(SearchEngine::of(state))
    , m_hooks(std::move(hooks))
{
}

std::optional<SearchOutcome> SearchCommands::run(int mode)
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
    default: return std::nullopt;
    }
}

bool SearchCommands::ovaQuestionAllows(const QString& answer)
{
    if (m_state.ActiveDatabase != PersonDatabase::svet
        || !trimBlanks(answer).toLower().contains(QStringLiteral("ová "), Qt::CaseInsensitive))
        return true;
    return m_state.dialogs.message(SearchCommandTexts::ovaQuestion(), MsgButtons::YesNo, MsgIcon::Information,
                                   QString(), MsgAnswer::No)
        == MsgAnswer::Yes;
}

void SearchCommands::badNumber()
{
    m_state.dialogs.message(SearchCommandTexts::BadNumber, MsgButtons::Ok, MsgIcon::Information);
}

std::optional<SearchOutcome> SearchCommands::searchInField(int mode)
{
    m_state.SearchMode = mode;
    const Prompt p = fieldPrompt(mode);
    const QString answer = m_state.dialogs.inputLine(p.text, p.title, QString(),
                                                     mode == M::InName ? InputLimits::Name : InputLimits::Text);
    m_state.SearchQuery = answer;
    if (mode == M::InName && !ovaQuestionAllows(answer))
        return std::nullopt;
    if (answer.isEmpty())
        return std::nullopt;
    if (answer.size() <= 2) {
        m_state.dialogs.message(SearchCommandTexts::TooShort, MsgButtons::Ok, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return m_engine.SubstringSearch();
}

std::optional<SearchOutcome> SearchCommands::searchDate(int mode)
{
    m_state.SearchMode = mode;
    m_state.SearchQuery.clear();
    const Prompt p = datePrompt(mode);
    m_state.SearchQuery = m_state.dialogs.inputLine(p.text, p.title, QString(), InputLimits::Date);
    if (trimBlanks(m_state.SearchQuery).isEmpty()) {
        m_state.dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return std::nullopt;
    }
    m_state.ResultPosition = 1;
    const SearchOutcome out = m_engine.RunSearch();
    if (m_hooks.closeResultPanel)
        m_hooks.closeResultPanel();
    return out;
}

SearchOutcome SearchCommands::photos(int mode)
{
    // With a photo the query stays what it was: the mode compares none.
    m_state.SearchMode = mode;
    m_state.ResultPosition = 1;
    if (mode == M::NoPhoto)
        m_state.SearchQuery = PlaceholderQuery;
    return m_engine.RunSearch();
}

SearchOutcome SearchCommands::sex(int mode)
{
    m_state.SearchQuery = PlaceholderQuery;
    m_state.SearchMode = mode;
    return filterRun();
}

std::optional<SearchOutcome> SearchCommands::living(int mode)
{
    m_state.SearchQuery = PlaceholderQuery;
    m_state.SearchMode = mode;
    if (mode == M::LivingOlder || mode == M::LivingYounger) {
        const Prompt p = livingPrompt(mode);
        const QString answer = m_state.dialogs.inputLine(p.text, p.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        const double age = nearestWhole(valNumber(answer));
        if (age < 1 || age > 130) {
            badNumber();
            return std::nullopt;
        }
        m_state.SearchParameter = QString::number(static_cast<int>(age));
    } else if (mode == M::BornInYear || mode == M::DiedInYear) {
        const Prompt p = livingPrompt(mode);
        const int thisYear = m_engine.today().year;
        const QString answer =
            m_state.dialogs.inputLine(p.text, p.title, QString::number(thisYear), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        const double number = valNumber(answer);
        if (number > 3000 || number < 0)
            return std::nullopt;
        const double year = nearestWhole(number);
        if (year > thisYear || answer.size() > 4 || year <= 0) {
            badNumber();
            return std::nullopt;
        }
        m_state.SearchParameter = QString::number(static_cast<int>(year));
    }
    return filterRun();
}

std::optional<SearchOutcome> SearchCommands::incompleteData(int mode)
{
    m_state.SearchQuery = PlaceholderQuery;
    m_state.SearchMode = mode;
    if (mode == M::ShortNote) {
        const QString answer =
            m_state.dialogs.inputLine(kShortNotePrompt.text, kShortNotePrompt.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return std::nullopt;
        const double number = valNumber(answer);
        if (number > 32000)
            return std::nullopt;
        const double length = nearestWhole(number);
        if (length <= 0) {
            m_state.dialogs.message(SearchCommandTexts::AboveOne, MsgButtons::Ok, MsgIcon::Information);
            return std::nullopt;
        }
        m_state.SearchParameter = QString::number(static_cast<int>(length));
    }
    return filterRun();
}

SearchOutcome SearchCommands::filterRun()
{
    if (m_state.ResultList.size() < m_state.table.count() + 1)
        m_state.ResultList.resize(m_state.table.count() + 1);
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(true);
    const SearchOutcome out = m_engine.RunSearch();
    if (m_hooks.busyPointer)
        m_hooks.busyPointer(false);
    return out;
}
