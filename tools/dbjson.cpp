/*
 * Builds the JSON answers as text, piece by piece, so line breaks and blanks are part of the
 * result. The option readers return nothing and fill problem when a text can't be used, and leave
 * problem alone otherwise. The answer builders work on services that may have served an earlier
 * call. searchJson therefore sets the state it depends on before it runs, and both it and tipJson
 * empty the recorded dialogs first, so the message they report is their own.
 */
#include "tools/dbjson.h"

#include <QStringList>

#include "common/recordingdialogs.h"
#include "common/textutil.h"
#include "core/services.h"
#include "search/calendar.h"
#include "search/jubilees.h"
#include "search/navigation.h"
#include "search/searchengine.h"
#include "tools/dbcommands.h"

namespace {

// The name is put in by the last arg(), so a name that itself contains "%1" or "%2" stays as it
// is.
QString personJson(const Services& s, int pos)
{
    return QStringLiteral("{\"position\": %1, \"name\": %2}")
        .arg(pos)
        .arg(jsonString(trimBlanks(s.table().at(pos).Name)));
}

// Only the last message is reported, even if several were shown; with none the answer carries an
// empty string, not null.
QString lastMessage(const RecordingDialogs& dialogs)
{
    const QStringList shown = dialogs.messages();
    return shown.isEmpty() ? QString() : shown.last();
}

} // namespace

QString personsJson(const Services& s, const QList<int>& positions, const QString& indent)
{
    if (positions.isEmpty())
        return QStringLiteral("[]");
    QStringList lines;
    // The first bracket gets no indent because it follows a key on the same line. With an indent
    // of two blanks the persons stand at four and the closing bracket at two.
    for (int pos : positions)
        lines << indent + QStringLiteral("  ") + personJson(s, pos);
    return QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + u'\n' + indent + u']';
}

std::optional<SearchMode> readSearchMode(const QString& text, QString& problem)
{
    bool ok = false;
    // toInt() gives 0 for a text that is no number, and 0 is a mode of its own. Without the test
    // of ok, "abc" or an empty text would run as mode 0.
    const std::optional<SearchMode> mode = searchModeOf(text.toInt(&ok));
    if (ok && mode && isScannedSearchMode(*mode))
        return mode;
    // An empty mode never equals LetterPanel, so an unknown number such as 99 falls through to the
    // general message.
    if (ok && mode == SearchMode::LetterPanel)
        problem = QStringLiteral("Režim 4 (písmena abecedy) se neprohledává.");
    else
        problem = QStringLiteral("Neznámý režim hledání: ") + text
            + QStringLiteral(" (známé jsou 0, 1, 2, 3, 5, 12 až 18, 30 až 32 a 40 až 44).");
    return std::nullopt;
}

std::optional<CzechDate> readDayOption(const QString& text, int year, QString& problem)
{
    const std::optional<CzechDate> read = otherDay(text, year);
    if (!read)
        problem = CalendarTexts::BadDate;
    return read;
}

std::optional<int> readYearOption(const QString& text, QString& problem)
{
    bool ok = false;
    // Blanks around the number are accepted. No range is applied here: 0 and negative years pass,
    // and a caller that needs bounds sets them itself, as jubileesPage does.
    const int year = text.trimmed().toInt(&ok);
    if (ok)
        return year;
    problem = QStringLiteral("Rok ") + text + QStringLiteral(" není celé číslo.");
    return std::nullopt;
}

QString searchJson(Services& services, RecordingDialogs& dialogs, const SearchOptions& options)
{
    // Messages of an earlier call would otherwise be reported as this search's when it shows none.
    dialogs.requests.clear();
    // These three are written on each call, even with default values, because the services keep
    // them: a loose search would otherwise make the next one loose too.
    services.settings().retryShortenedName = options.retry;
    services.settings().looseSearch = options.loose;
    services.session().setUnsaved(options.changed);
    Navigation& navigation = services.navigation();
    navigation.setMode(options.mode);
    navigation.setQuery(options.query);
    navigation.setParameter(options.parameter);
    navigation.setPosition(1);

    SearchEngine& engine = services.engine();
    // Mode 1 searches as the name box does: loosely with the loose search.
    SearchRequest request = navigation.request();
    if (options.mode == SearchMode::NameBeginning)
        request.nameRule = engine.typedNameRule();
    const SearchOutcome outcome = engine.search(request);
    // The outcome has to be handed to navigation before the answer is put together, since the
    // results below are read back from there and not from outcome.
    navigation.show(outcome);

    QString out;
    out += QStringLiteral("{\n  \"query\": ") + jsonString(navigation.query()) + QStringLiteral(",\n")
        + QStringLiteral("  \"similar\": ") + (outcome.similar ? QLatin1String("true") : QLatin1String("false"))
        + QStringLiteral(",\n") + QStringLiteral("  \"message\": ") + jsonString(lastMessage(dialogs))
        + QStringLiteral(",\n") + QStringLiteral("  \"results\": [");
    // Results are counted from 1, so the comma goes before each one from the second on.
    for (int k = 1; k <= navigation.resultCount(); ++k) {
        const int pos = navigation.resultAt(k);
        out += (k > 1 ? QStringLiteral(",\n") : QStringLiteral("\n")) + QStringLiteral("    {\"position\": ")
            + QString::number(pos) + QStringLiteral(", \"name\": ")
            + jsonString(trimBlanks(services.table().at(pos).Name)) + u'}';
    }
    // With no results the bracket closes on the line that opened it, giving [] as personsJson
    // does.
    out += navigation.resultCount() > 0 ? QStringLiteral("\n  ]\n}\n") : QStringLiteral("]\n}\n");
    return out;
}

QString dayJson(Services& services, const CzechDate& day)
{
    const QString query = dayMonthQuery(day);
    const DayAnniversaries found = findDayAnniversaries(services.engine(), services.navigation(), query);
    return QStringLiteral("{\n  \"date\": ") + jsonString(query) + QStringLiteral(",\n  \"births\": ")
        + personsJson(services, found.births, QStringLiteral("  ")) + QStringLiteral(",\n  \"deaths\": ")
        + personsJson(services, found.deaths, QStringLiteral("  ")) + QStringLiteral("\n}\n");
}

QString jubileesJson(Services& services, int year)
{
    const JubileeIndex::Lists lists = services.jubilees().lists(year);
    QString out = QStringLiteral("{\n  \"year\": ") + QString::number(year) + QStringLiteral(",\n  \"lists\": {");
    // The key of each list is the number of years that belongs to index k, so the keys follow the
    // order of the index.
    for (int k = 0; k < JubileeIndex::kLists; ++k)
        out += (k ? QStringLiteral(",\n") : QStringLiteral("\n")) + QStringLiteral("    \"")
            + QString::number(JubileeIndex::yearsOf(k)) + QStringLiteral("\": ")
            + personsJson(services, lists[static_cast<size_t>(k)], QStringLiteral("    "));
    out += QStringLiteral("\n  }\n}\n");
    return out;
}

QString tipJson(Services& services, RecordingDialogs& dialogs, const CzechDate& day)
{
    dialogs.requests.clear();
    const QString query = dayMonthQuery(day);
    const int pos = pickTipOfTheDay(services.engine(), services.navigation(), services.dialogs(), query);
    // Position 0 means that no person was picked, and the answer then has null for the person;
    // table positions start at 1.
    return QStringLiteral("{\n  \"date\": ") + jsonString(query) + QStringLiteral(",\n  \"person\": ")
        + (pos ? personJson(services, pos) : QStringLiteral("null")) + QStringLiteral(",\n  \"message\": ")
        + jsonString(lastMessage(dialogs)) + QStringLiteral("\n}\n");
}
