// almanor-db links: the links of the persons' texts, found by the program's
// index of the links as the window finds them: the links that lead to one
// person (--to, the person named by its name and, among namesakes, its birth
// date), those that lead to nobody (--broken) and those whose target finds
// several persons (--ambiguous), as one JSON list. A link leads where the
// name search a click on it makes finds, over the file as saved.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/links/linkindex.h"
#include "common/textutil.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

namespace {

// The person of a name (its letter case aside) and, when given, a birth date;
// 0 after telling err why none is.
int personNamed(const PersonTable& table, const QString& name, const QString& birth, QTextStream& err)
{
    QList<int> found;
    for (int pos = 1; pos <= table.count(); ++pos) {
        const PersonRecord& p = table.at(pos);
        if (trimBlanks(p.Name).compare(trimBlanks(name), Qt::CaseInsensitive) == 0
            && (birth.isEmpty() || trimBlanks(p.BirthDate) == trimBlanks(birth)))
            found << pos;
    }
    if (found.size() == 1)
        return found[0];
    if (found.isEmpty()) {
        err << "Osoba „" << trimBlanks(name) << "“"
            << (birth.isEmpty() ? QString() : QStringLiteral(" narozená ") + trimBlanks(birth))
            << " v databázi není.\n";
        return 0;
    }
    QStringList births;
    for (int pos : found)
        births << trimBlanks(table.at(pos).BirthDate);
    err << "Jméno „" << trimBlanks(name) << "“ má v databázi "
        << czechCount(found.size(), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
        << " (narozené " << births.join(QStringLiteral(", ")) << "); vyberte jednu volbou --birth.\n";
    return 0;
}

} // namespace

int runLinks(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const bool to = args.has(QStringLiteral("--to"));
    const bool broken = args.has(QStringLiteral("--broken"));
    const bool ambiguous = args.has(QStringLiteral("--ambiguous"));
    if (int(to) + int(broken) + int(ambiguous) != 1 || (args.has(QStringLiteral("--birth")) && !to))
        return kWrongUsage;
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    const Services& s = loaded.services();
    LinksRequest request;
    request.scope = SearchScope::LetterStretch;
    if (to) {
        request.kind = LinksRequest::Kind::ToPerson;
        request.person =
            personNamed(s.table(), args.value(QStringLiteral("--to")), args.value(QStringLiteral("--birth")), err);
        if (!request.person)
            return 1;
    } else {
        request.kind = broken ? LinksRequest::Kind::Broken : LinksRequest::Kind::Ambiguous;
    }
    out << linksJson(s.links(), request);
    return 0;
}
