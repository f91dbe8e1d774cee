/*
 * Asks the user for what a search command needs, checks the answer and turns it into a request.
 * ask() copies the earlier request and chooses a path by mode: the photo and sex searches are
 * completed on the spot, while those for a text, a date, an age or year and incomplete data have
 * their own helpers. Each path returns through ready() or stopped(), and the caller must look at
 * that flag, since a stopped request can already carry the new mode and query. Typed numbers are
 * read by valNumber() and rounded by nearestWhole().
 */
#include "almanor/search/searchinput.h"

#include "almanor/database/programfolder.h"
#include "almanor/search/valnumber.h"
#include "common/dialogs.h"
#include "common/textutil.h"

namespace {

using M = SearchMode;

struct Prompt {
    QString text;
    QString title;
};

// Any mode but InName and InActivity gets the prompt for the text, so a new substring mode needs
// its own case here.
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

// Living itself asks for nothing and must not come here: the default case would give it the prompt
// for the year of death.
Prompt livingPrompt(SearchMode mode)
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

AskedSearch stopped(const SearchRequest& request)
{
    return {request, false};
}

AskedSearch ready(const SearchRequest& request)
{
    return {request, true};
}

} // namespace

QString SearchCommandTexts::ovaQuestion()
{
    return QStringLiteral("V databázi svět, jsou ženská jména psána bez české koncovky  -ová.  ") + u'\r'
        + QStringLiteral("Mám pokračovat v prohledávání databáze? ");
}

SearchInput::SearchInput(Dialogs& dialogs, PersonDatabase active, int thisYear)
    : m_dialogs(dialogs)
    , m_active(active)
    , m_thisYear(thisYear)
{
}

AskedSearch SearchInput::ask(SearchMode mode, const SearchRequest& from)
{
    // A copy is changed, so the caller's request stays as it was. What a mode leaves alone is
    // carried over: after a search for persons older than 80, the search for women still holds the
    // parameter 80.
    SearchRequest request = from;
    switch (mode) {
    case M::InName:
    case M::InActivity:
    case M::InText: return inField(mode, request);
    case M::BirthDate:
    case M::DeathDate: return date(mode, request);
    case M::Photo:
    case M::NoPhoto:
        // With a photo the query stays what it was: the mode compares none.
        request.mode = mode;
        if (mode == M::NoPhoto)
            request.query = PlaceholderQuery;
        return ready(request);
    case M::Women:
    case M::Men:
        request.query = PlaceholderQuery;
        request.mode = mode;
        return ready(request);
    case M::Living:
    case M::LivingOlder:
    case M::LivingYounger:
    case M::BornInYear:
    case M::DiedInYear: return living(mode, request);
    case M::IncompleteBirth:
    case M::EmptyBirth:
    case M::IncompleteDeath:
    case M::EmptyNote:
    case M::ShortNote: return incomplete(mode, request);
    // These two have no input here and come back not ready, with the request unchanged. The switch
    // has no default, so a compiler that checks enum switches can point out a mode added later.
    case M::NameBeginning:
    case M::LetterPanel: break;
    }
    return stopped(request);
}

bool SearchInput::ovaQuestionAllows(const QString& answer)
{
    // The blank is part of what is looked for: "ková a" brings up the question, "ková" does not.
    // The other databases pass without being asked.
    if (m_active != PersonDatabase::svet
        || !trimBlanks(answer).toLower().contains(QStringLiteral("ová "), Qt::CaseInsensitive))
        return true;
    return m_dialogs.message(SearchCommandTexts::ovaQuestion(), MsgButtons::YesNo, MsgIcon::Information, QString(),
                             MsgAnswer::No)
        == MsgAnswer::Yes;
}

void SearchInput::badNumber()
{
    m_dialogs.message(SearchCommandTexts::BadNumber, MsgButtons::Ok, MsgIcon::Information);
}

AskedSearch SearchInput::inField(SearchMode mode, SearchRequest request)
{
    request.mode = mode;
    const Prompt p = fieldPrompt(mode);
    request.query =
        m_dialogs.inputLine(p.text, p.title, QString(), mode == M::InName ? InputLimits::Name : InputLimits::Text);
    if (mode == M::InName && !ovaQuestionAllows(request.query))
        return stopped(request);
    // An empty answer ends without a message, one or two characters with one; three, blanks
    // included, are enough.
    if (request.query.isEmpty())
        return stopped(request);
    if (request.query.size() <= 2) {
        m_dialogs.message(SearchCommandTexts::TooShort, MsgButtons::Ok, MsgIcon::Exclamation);
        return stopped(request);
    }
    return ready(request);
}

AskedSearch SearchInput::date(SearchMode mode, SearchRequest request)
{
    request.mode = mode;
    const Prompt p = datePrompt(mode);
    request.query = m_dialogs.inputLine(p.text, p.title, QString(), InputLimits::Date);
    // Only the test uses the trimmed text; the query stays as typed. It is not parsed here, so a
    // part of a date such as 28.3. goes on as it is.
    if (trimBlanks(request.query).isEmpty()) {
        m_dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return stopped(request);
    }
    return ready(request);
}

AskedSearch SearchInput::living(SearchMode mode, SearchRequest request)
{
    request.query = PlaceholderQuery;
    request.mode = mode;
    if (mode == M::LivingOlder || mode == M::LivingYounger) {
        const Prompt p = livingPrompt(mode);
        const QString answer = m_dialogs.inputLine(p.text, p.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return stopped(request);
        // Leading digits are enough, so "80 let" gives 80. A half goes to the even neighbour:
        // 130.5 becomes 130 and is taken, 0.5 becomes 0 and is refused, as is an answer with no
        // digits.
        const double age = nearestWhole(valNumber(answer));
        if (age < 1 || age > 130) {
            badNumber();
            return stopped(request);
        }
        request.parameter = QString::number(static_cast<int>(age));
    } else if (mode == M::BornInYear || mode == M::DiedInYear) {
        const Prompt p = livingPrompt(mode);
        const QString answer = m_dialogs.inputLine(p.text, p.title, QString::number(m_thisYear), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return stopped(request);
        const double number = valNumber(answer);
        // Tested before rounding and without a message: with 2024 as the latest year, 3500 just
        // ends the command, while 2999 gets as far as badNumber().
        if (number > 3000 || number < 0)
            return stopped(request);
        const double year = nearestWhole(number);
        // The length is that of the answer as typed, not of the number read: 1955.4 rounds to 1955
        // but has six characters and is refused.
        if (year > m_thisYear || answer.size() > 4 || year <= 0) {
            badNumber();
            return stopped(request);
        }
        request.parameter = QString::number(static_cast<int>(year));
    }
    return ready(request);
}

AskedSearch SearchInput::incomplete(SearchMode mode, SearchRequest request)
{
    request.query = PlaceholderQuery;
    request.mode = mode;
    if (mode == M::ShortNote) {
        const QString answer =
            m_dialogs.inputLine(kShortNotePrompt.text, kShortNotePrompt.title, QString(), InputLimits::Number);
        if (trimBlanks(answer).isEmpty())
            return stopped(request);
        const double number = valNumber(answer);
        // This limit on the number as read also keeps the cast to int below in range: "1e9" fits
        // the input box but stops here.
        if (number > 32000)
            return stopped(request);
        const double length = nearestWhole(number);
        if (length <= 0) {
            m_dialogs.message(SearchCommandTexts::AboveOne, MsgButtons::Ok, MsgIcon::Information);
            return stopped(request);
        }
        request.parameter = QString::number(static_cast<int>(length));
    }
    return ready(request);
}
