/*
 * Answers a database's search address and builds the form and the link address that lead to it.
 * searchPage() checks the mode and the text length, takes the database snapshot from the view,
 * searches through the program's engine and turns the outcome into a redirect or a page with
 * notices and persons. Messages meant for a dialog are recorded in a WebDialogs made for the
 * request and printed as notices. The table and its engine are shared between requests, while the
 * dialogs, the search request and the outcome belong to one call. The form's options and the check
 * of the mode both rest on kModes.
 */
#include "web/searchpage.h"

#include "almanor/search/searchengine.h"
#include "almanor/search/searchinput.h"
#include "common/textutil.h"
#include "web/html.h"
#include "web/nameindex.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/personlist.h"
#include "web/photocatalog.h"
#include "web/siteview.h"
#include "web/webdialogs.h"

using Html::escape;

namespace {

using M = SearchMode;

struct PageMode {
    SearchMode mode;
    // UTF-8, with the menu's padding still in it, so both the form and the result page trim it
    // before showing it.
    const char* caption; // the menu item's caption
    int maxLength;       // of what the form sends with it
};

// The searches of the menus, as the menu "&Vyhledat" and "&Obrázky" list them.
const PageMode kModes[] = {
    {M::NameBeginning, "Hledat v databázi podle jména ", InputLimits::Text},
    {M::InName, "Hledat uprostřed jména           ", InputLimits::Name},
    {M::InActivity, "Hledat v oboru", InputLimits::Text},
    {M::BirthDate, "Hledat podle data narození ", InputLimits::Date},
    {M::DeathDate, "Hledat podle data úmrtí", InputLimits::Date},
    {M::InText, "Hledat v textu", InputLimits::Text},
    {M::Women, "Zobrazit pouze  ženy", InputLimits::Text},
    {M::Men, "Zobrazit pouze muže", InputLimits::Text},
    {M::Living, "Všechny žijící osoby", InputLimits::Text},
    {M::LivingOlder, "Všechny žijící osoby starší než...", InputLimits::Number},
    {M::LivingYounger, "Všechny žijící osoby mladší než...", InputLimits::Number},
    {M::BornInYear, "Osoby, které se narodily v roce...    ", InputLimits::Number},
    {M::DiedInYear, "Osoby, které zemřely v roce...     ", InputLimits::Number},
    {M::IncompleteBirth, "Neúplné datum narození              ", InputLimits::Text},
    {M::EmptyBirth, "Prázdné datum narození ", InputLimits::Text},
    {M::IncompleteDeath, "Neúplné datum úmrtí", InputLimits::Text},
    {M::EmptyNote, "Prázdná poznámka", InputLimits::Text},
    {M::ShortNote, "Krátká poznámka", InputLimits::Number},
    {M::Photo, "Osobnosti s fotem     ", InputLimits::Text},
    {M::NoPhoto, "Osobnosti bez fota", InputLimits::Text},
};

// Finds the row of a mode by running through kModes. A nullptr means that the pages do not offer
// the mode, and searchPage() then answers 400.
const PageMode* pageMode(SearchMode mode)
{
    for (const PageMode& m : kModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

} // namespace

QString linkSearchPath(PersonDatabase db, const QString& target)
{
    // The window searches a link's target in capital letters.
    return u'/' + databaseKey(db) + QStringLiteral("/hledat?dotaz=") + Html::urlComponent(target.toUpper());
}

// Builds the form from kModes, with the given mode selected and the typed text put back, so that a
// search can be changed and sent again. It uses GET, which gives each search an address of its
// own.
QString menuSearchForm(PersonDatabase db, SearchMode mode, const QString& query, bool loose)
{
    QString html = QStringLiteral("<form class=\"menu\" action=\"/") + databaseKey(db)
        + QStringLiteral("/hledat\" method=\"get\">\n<label for=\"rezim\">Jak hledat</label>\n"
                         "<select id=\"rezim\" name=\"rezim\">\n");
    for (const PageMode& m : kModes)
        html += QStringLiteral("<option value=\"") + QString::number(modeNumber(m.mode)) + u'"'
            + (m.mode == mode ? QStringLiteral(" selected") : QString()) + u'>'
            + escape(QString::fromUtf8(m.caption).trimmed()) + QStringLiteral("</option>\n");
    // One text box serves all the modes, so its maxlength is the general text limit. The tighter
    // limits for names, dates and numbers are checked by searchPage() once the mode is known.
    html += QStringLiteral("</select>\n<label for=\"text\">Co hledat (jméno, obor, text, datum nebo číslo)</label>\n"
                           "<input id=\"text\" name=\"dotaz\" value=\"")
        + escape(query) + QStringLiteral("\" maxlength=\"") + QString::number(InputLimits::Text)
        + QStringLiteral("\">\n<label class=\"volba\"><input type=\"checkbox\" name=\"volne\" value=\"1\"")
        + (loose ? QStringLiteral(" checked") : QString())
        + QStringLiteral("> Hledat i bez diakritiky a podle začátků slov</label>\n"
                         "<button type=\"submit\">Hledat</button>\n</form>\n");
    return html;
}

WebResponse searchPage(const SiteView& folder, PersonDatabase db, const WebRequest& request)
{
    // Without "rezim" this is the name search, which is why linkSearchPath() and the pager links
    // of a name search can leave the parameter out.
    SearchMode mode = M::NameBeginning;
    if (request.has(QStringLiteral("rezim"))) {
        bool ok = false;
        const std::optional<SearchMode> asked = searchModeOf(request.value(QStringLiteral("rezim")).toInt(&ok));
        // Three refusals in one: the value is not a number, the number is no mode, or the mode has
        // no row in kModes. The last one matters for the dereference below.
        if (!ok || !asked || !pageMode(*asked))
            return errorPage(400, QStringLiteral("Takový způsob hledání neznám."));
        mode = *asked;
    }
    // Never null here: the mode has either just been found by pageMode() or is NameBeginning,
    // which has a row in kModes.
    const PageMode& how = *pageMode(mode);
    const QString typed = request.value(QStringLiteral("dotaz"));
    // The limit depends on the mode, and a text of exactly maxLength still passes. The browser's
    // maxlength cannot replace this check, since an address can be typed by hand.
    if (typed.size() > how.maxLength)
        return errorPage(
            400,
            QStringLiteral("Hledaný text je příliš dlouhý: nejvýše ")
                + czechCount(how.maxLength, QStringLiteral("znak"), QStringLiteral("znaky"), QStringLiteral("znaků"))
                + u'.');
    const bool loose = request.value(QStringLiteral("volne")) == u"1";

    const DatabaseView& database = folder.database(db);
    Page page;
    page.database = db;
    page.title = QStringLiteral("Výsledek hledání v databázi");
    // The frame gets the text back only for a name search; a date or a number typed for another
    // mode is not passed on as a name.
    page.query = mode == M::NameBeginning ? typed : QString();
    page.loose = loose;
    if (!database.problem().isEmpty())
        page.notices << database.problem();
    Services* s = database.services();
    // No file has been read yet, so there is nothing to search. The page still goes out as a
    // normal answer, with the database's problem as its notice. names() must not be called in this
    // state.
    if (!s) {
        page.body = QStringLiteral("<h1>Výsledek hledání v databázi</h1>\n");
        return WebResponse::html(renderPage(page));
    }
    // Only the loose text search needs these folded texts; the loose names and activities were
    // folded when the table was prepared. It has to come before the search, which would otherwise
    // fill the shared copy while other requests read it.
    if (loose && mode == M::InText)
        database.table()->prepareLooseSearch(); // the texts folded once, for every request

    // The request's own dialogs: the form's text answers the input boxes.
    WebDialogs dialogs;
    dialogs.answer = typed;
    Dialogs& told = dialogs;
    SearchEngine& engine = s->engine();
    // As the program searches with its default settings and a saved table;
    // the loose search as the form asks.
    std::optional<SearchOutcome> outcome;
    if (mode == M::NameBeginning) {
        const QString query = trimBlanks(typed).toUpper();
        if (query.isEmpty()) {
            told.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        } else {
            // The blank after "ová" matters: "NOVÁ JANA" brings the notice, "NOVÁ" alone does not.
            // Only the question's first line, up to the carriage return, is shown, and the search
            // runs all the same.
            if (db == PersonDatabase::svet && query.toLower().contains(QStringLiteral("ová ")))
                page.notices << SearchCommandTexts::ovaQuestion().section(u'\r', 0, 0).trimmed();
            SearchRequest r;
            r.mode = M::NameBeginning;
            r.query = query;
            r.loose = loose;
            outcome = engine.search(r);
        }
    } else {
        // The other modes ask for their value through the dialogs, which answer with the typed
        // text. When the result is not ready, no search runs and outcome stays empty.
        const AskedSearch asked =
            SearchInput(dialogs, s->session().active(), engine.today().year).ask(mode, SearchRequest());
        if (asked.ready) {
            SearchRequest r = asked.request;
            r.loose = loose;
            outcome = engine.search(r);
        }
    }
    // What the program would tell about the outcome.
    if (outcome && !outcome->message.isEmpty())
        told.message(outcome->message, MsgButtons::Ok, outcome->icon);
    // Must come after the outcome's message has been told, or that message would be missing from
    // the page.
    page.notices << dialogs.notices();
    // Neither a search nor a message: the notices would not say why, so the question of the input
    // box is shown instead.
    if (!outcome && dialogs.messages().isEmpty())
        for (const RecordingDialogs::Request& r : dialogs.requests)
            if (r.kind == RecordingDialogs::Kind::Input)
                page.notices << r.text.trimmed(); // what the command asks for

    QList<int> found;
    if (outcome && outcome->end == SearchOutcome::End::Found)
        found = outcome->found;
    // A single person is opened directly, but only when there is nothing to tell, because a
    // redirect would lose the notices.
    if (found.size() == 1 && page.notices.isEmpty())
        return WebResponse::redirect(personPath(db, personAddressOf(s->table(), database.names(), found.first())));

    const QString caption = QString::fromUtf8(how.caption).trimmed();
    QString html = QStringLiteral("<h1>Výsledek hledání v databázi</h1>\n<p class=\"pocty\">") + escape(caption);
    // A name search shows the query as the engine reports it, the other modes the text as typed.
    // An empty text leaves the quotation out.
    if (!trimBlanks(typed).isEmpty())
        html += QStringLiteral(": <q>") + escape(mode == M::NameBeginning && outcome ? outcome->query : typed)
            + QStringLiteral("</q>");
    html += QStringLiteral(" · Vybráno: <strong>") + QString::number(found.size()) + QStringLiteral("</strong></p>\n");
    if (!found.isEmpty()) {
        // The pager's links repeat the whole search, leaving out the values that are defaults
        // anyway.
        QString href = u'/' + databaseKey(db) + QStringLiteral("/hledat?dotaz=") + Html::urlComponent(typed);
        if (mode != M::NameBeginning)
            href += QStringLiteral("&rezim=") + QString::number(modeNumber(mode));
        if (loose)
            href += QStringLiteral("&volne=1");
        const int pages = pageCount(found.size());
        const int pageNumber = pageWithin(request.value(QStringLiteral("strana")), found.size());
        // The offset counts persons from 0: page 1 starts at 0, page 3 at twice kPersonsPerPage.
        // The same pager stands above and below the list.
        html += pagerHtml(href, pageNumber, pages)
            + personListHtml(database, folder.photos(), found, (pageNumber - 1) * qsizetype(kPersonsPerPage),
                             kPersonsPerPage)
            + pagerHtml(href, pageNumber, pages);
    }
    html += QStringLiteral("<h2>Hledat jinak</h2>\n") + menuSearchForm(db, mode, typed, loose);
    page.body = html;
    return WebResponse::html(renderPage(page));
}
