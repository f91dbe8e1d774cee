/*
 * Words a search request in Czech for the heading of a printed result list. The mode picks the
 * sentence: searches for typed text add the query in quotes, searches by a number put the
 * parameter inside the sentence, and the rest are fixed. Nothing is stored and the request is not
 * changed.
 */
#include "almanor/printing/searchtitle.h"

#include "almanor/search/searchengine.h"
#include "common/textutil.h"

QString searchListTitle()
{
    return QStringLiteral("Výsledek hledání v databázi");
}

QString searchDescription(const SearchRequest& r)
{
    using M = SearchMode;
    const QString query = trimBlanks(r.query);
    const QString quoted = QStringLiteral("„") + query + QStringLiteral("“");
    const QString number = trimBlanks(r.parameter);
    // The query malíř gives "Hledat v oboru: „malíř“"; a query of blanks was trimmed to nothing
    // and leaves the caption without its colon.
    const auto asked = [&quoted, &query](const QString& what) {
        return query.isEmpty() ? what : what + QStringLiteral(": ") + quoted;
    };
    switch (r.mode) {
    case M::NameBeginning: return asked(QStringLiteral("Hledat v databázi podle jména"));
    case M::InName: return asked(QStringLiteral("Hledat uprostřed jména"));
    case M::InActivity: return asked(QStringLiteral("Hledat v oboru"));
    case M::InText: return asked(QStringLiteral("Hledat v textu"));
    case M::BirthDate: return asked(QStringLiteral("Hledat podle data narození"));
    case M::DeathDate: return asked(QStringLiteral("Hledat podle data úmrtí"));
    case M::Women: return QStringLiteral("Zobrazit pouze ženy");
    case M::Men: return QStringLiteral("Zobrazit pouze muže");
    case M::Living: return QStringLiteral("Všechny žijící osoby");
    // The parameter goes in as trimmed text, not converted to a number, so it prints as it was
    // entered.
    case M::LivingOlder: return QStringLiteral("Všechny žijící osoby starší než %1 let").arg(number);
    case M::LivingYounger: return QStringLiteral("Všechny žijící osoby mladší než %1 let").arg(number);
    case M::BornInYear: return QStringLiteral("Osoby, které se narodily v roce %1").arg(number);
    case M::DiedInYear: return QStringLiteral("Osoby, které zemřely v roce %1").arg(number);
    case M::IncompleteBirth: return QStringLiteral("Neúplné datum narození");
    case M::EmptyBirth: return QStringLiteral("Prázdné datum narození");
    case M::IncompleteDeath: return QStringLiteral("Neúplné datum úmrtí");
    case M::EmptyNote: return QStringLiteral("Prázdná poznámka");
    case M::ShortNote: return QStringLiteral("Krátká poznámka, kratší než %1 znaků").arg(number);
    case M::Photo: return QStringLiteral("Osobnosti s fotem");
    case M::NoPhoto: return QStringLiteral("Osobnosti bez fota");
    // The letter panel has no wording and falls to the empty string, which searchResultList takes
    // as the sign to print the count alone.
    case M::LetterPanel: break;
    }
    return QString();
}
