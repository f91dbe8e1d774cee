/*
 * Makes persons for the benchmarks from a seeded generator, so the same count and seed draw the
 * same data in each run. makePersons() works in three passes: it drafts names, dates, activities
 * and photo names, then writes the texts, which link to other drafts, then sorts and moves the
 * records out. One Random goes through the first two passes, so a draw added, dropped or moved
 * changes what comes after it. persons() and fileBytes() keep the default set and its file form
 * for the whole run, and ProgramFolder writes such bytes into a folder that the program can open.
 */
#include "bench/synthetic.h"

#include <QCollatorSortKey>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

#include "almanor/database/czechcollator.h"
#include "almanor/settings/settings.h"

namespace synthetic {
namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        // The state only counts up by a fixed odd step; the mixing works on a copy and never feeds
        // back. A seed of 0 therefore works like any other.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0..n-1
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }
    // Both ends count: between(1, 12) is 1 + below(12). hi must not lie under lo, as hi = lo - 1
    // would make below() divide by zero.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // true with the given percentage
    bool percent(int p) { return below(100) < p; }
    // 0..n-1, the lower indices more often (the common names stand first)
    int skewed(int n)
    {
        // The smaller of two draws is index i with the chance (2(n - i) - 1) / n². Of 60 names the
        // first gets 119/3600, about 3.3 %, and the last 1/3600, where a single draw would give
        // each 1/60.
        const int a = below(n), b = below(n);
        return std::min(a, b);
    }

private:
    quint64 m_state;
};

// Surnames: man's form | woman's form.
constexpr std::array kSurnames = {
    u"Novák|Nováková",
    u"Svoboda|Svobodová",
    u"Novotný|Novotná",
    u"Dvořák|Dvořáková",
    u"Černý|Černá",
    u"Procházka|Procházková",
    u"Kučera|Kučerová",
    u"Veselý|Veselá",
    u"Horák|Horáková",
    u"Němec|Němcová",
    u"Marek|Marková",
    u"Pospíšil|Pospíšilová",
    u"Pokorný|Pokorná",
    u"Hájek|Hájková",
    u"Král|Králová",
    u"Jelínek|Jelínková",
    u"Růžička|Růžičková",
    u"Beneš|Benešová",
    u"Fiala|Fialová",
    u"Sedláček|Sedláčková",
    u"Doležal|Doležalová",
    u"Zeman|Zemanová",
    u"Kolář|Kolářová",
    u"Navrátil|Navrátilová",
    u"Čermák|Čermáková",
    u"Vaněk|Vaňková",
    u"Urban|Urbanová",
    u"Blažek|Blažková",
    u"Kříž|Křížová",
    u"Kovář|Kovářová",
    u"Kratochvíl|Kratochvílová",
    u"Bartoš|Bartošová",
    u"Vlček|Vlčková",
    u"Polák|Poláková",
    u"Musil|Musilová",
    u"Kopecký|Kopecká",
    u"Šimek|Šimková",
    u"Konečný|Konečná",
    u"Malý|Malá",
    u"Holub|Holubová",
    u"Čech|Čechová",
    u"Štěpánek|Štěpánková",
    u"Kadlec|Kadlecová",
    u"Staněk|Staňková",
    u"Dostál|Dostálová",
    u"Soukup|Soukupová",
    u"Šťastný|Šťastná",
    u"Mareš|Marešová",
    u"Moravec|Moravcová",
    u"Sýkora|Sýkorová",
    u"Tichý|Tichá",
    u"Valenta|Valentová",
    u"Vávra|Vávrová",
    u"Matoušek|Matoušková",
    u"Bláha|Bláhová",
    u"Říha|Říhová",
    u"Ševčík|Ševčíková",
    u"Bureš|Burešová",
    u"Hruška|Hrušková",
    u"Mašek|Mašková",
    u"Pavlík|Pavlíková",
    u"Dušek|Dušková",
    u"Janda|Jandová",
    u"Hrubý|Hrubá",
    u"Mach|Machová",
    u"Chalupa|Chalupová",
    u"Chmelař|Chmelařová",
    u"Charvát|Charvátová",
    u"Chládek|Chládková",
    u"Chvátal|Chvátalová",
    u"Cibulka|Cibulková",
    u"Čapek|Čapková",
    u"Žák|Žáková",
    u"Žižka|Žižková",
    u"Šafařík|Šafaříková",
    u"Škoda|Škodová",
    u"Šindelář|Šindelářová",
    u"Řezníček|Řezníčková",
    u"Ryba|Rybová",
    u"Zelenka|Zelenková",
    u"Ondráček|Ondráčková",
    u"Ďurica|Ďuricová",
    u"Ábel|Ábelová",
    u"Urbánek|Urbánková",
    u"Adámek|Adámková",
    u"Bednář|Bednářová",
    u"Dvorský|Dvorská",
    u"Effenberger|Effenbergerová",
    u"Fišer|Fišerová",
    u"Gregor|Gregorová",
    u"Havlíček|Havlíčková",
    u"Ibl|Iblová",
    u"Kubíček|Kubíčková",
    u"Lukeš|Lukešová",
    u"Nedvěd|Nedvědová",
    u"Opletal|Opletalová",
    u"Petrů|Petrů",
    u"Quast|Quastová",
    u"Toman|Tomanová",
    u"Uher|Uhrová",
    u"Vondráček|Vondráčková",
    u"Wagner|Wagnerová",
    u"Wolf|Wolfová",
    u"Xander|Xanderová",
    u"Zajíc|Zajícová",
    u"Zedník|Zedníková",
    u"Ludvík|Ludvíková",
    u"Kohout|Kohoutová",
    u"Hudec|Hudcová",
    u"Tůma|Tůmová",
    u"Ťoupalík|Ťoupalíková",
    u"Nešpor|Nešporová",
    u"Oliva|Olivová",
    u"Pešek|Pešková",
    u"Sládek|Sládková",
    u"Tesař|Tesařová",
    u"Vodička|Vodičková",
    u"Gabriel|Gabrielová",
    u"Ečer|Ečerová",
    u"Hlinka|Hlinková",
    u"Kováč|Kováčová",
    u"Horváth|Horváthová",
    u"Baláž|Balážová",
    u"Tóth|Tóthová",
    u"Lukáč|Lukáčová",
    u"Ľupták|Ľuptáková",
    u"Úlehla|Úlehlová",
    u"Ondruš|Ondrušová",
    u"Yanko|Yanková",
};

// The order sets the frequency, because skewed() draws from this list: a name moved to the front
// becomes the most common one.
constexpr std::array kMen = {
    u"Jan",      u"Josef",     u"Jiří",      u"Petr",      u"Pavel",     u"Jaroslav", u"Martin",    u"Tomáš",
    u"Miroslav", u"František", u"Zdeněk",    u"Václav",    u"Karel",     u"Milan",    u"Michal",    u"Vladimír",
    u"Lukáš",    u"David",     u"Jakub",     u"Ladislav",  u"Stanislav", u"Antonín",  u"Bohumil",   u"Bedřich",
    u"Vojtěch",  u"Vítězslav", u"Oldřich",   u"Břetislav", u"Čestmír",   u"Ctibor",   u"Dobroslav", u"Emil",
    u"Eduard",   u"Ferdinand", u"Hynek",     u"Ignác",     u"Jindřich",  u"Kamil",    u"Leoš",      u"Ludvík",
    u"Matěj",    u"Mikuláš",   u"Ondřej",    u"Přemysl",   u"Radek",     u"Rudolf",   u"Řehoř",     u"Šimon",
    u"Štěpán",   u"Teodor",    u"Viktor",    u"Vilém",     u"Zbyněk",    u"Ota",      u"Augustin",  u"Alois",
    u"Arnošt",   u"Bořivoj",   u"Svatopluk", u"Kryštof",
};

constexpr std::array kWomen = {
    u"Marie",    u"Jana",    u"Eva",       u"Anna",     u"Hana",      u"Věra",      u"Alena",     u"Lenka",
    u"Kateřina", u"Lucie",   u"Jaroslava", u"Ludmila",  u"Helena",    u"Zdeňka",    u"Božena",    u"Milada",
    u"Olga",     u"Dagmar",  u"Jiřina",    u"Libuše",   u"Vlasta",    u"Blanka",    u"Dana",      u"Irena",
    u"Ivana",    u"Jitka",   u"Markéta",   u"Michaela", u"Pavla",     u"Petra",     u"Šárka",     u"Tereza",
    u"Veronika", u"Zuzana",  u"Barbora",   u"Běla",     u"Dobromila", u"Emilie",    u"Františka", u"Gabriela",
    u"Jarmila",  u"Kamila",  u"Magdalena", u"Naděžda",  u"Otýlie",    u"Radka",     u"Růžena",    u"Soňa",
    u"Taťána",   u"Vendula", u"Žofie",     u"Anežka",   u"Bohumila",  u"Drahomíra", u"Ema",       u"Johana",
    u"Klára",    u"Květa",   u"Nela",      u"Ilona",
};

// Fields of activity: man's form | woman's form.
constexpr std::array kActivities = {
    u"spisovatel|spisovatelka",
    u"básník|básnířka",
    u"hudební skladatel|hudební skladatelka",
    u"malíř|malířka",
    u"sochař|sochařka",
    u"herec|herečka",
    u"zpěvák|zpěvačka",
    u"operní pěvec|operní pěvkyně",
    u"dirigent|dirigentka",
    u"houslista|houslistka",
    u"klavírista|klavíristka",
    u"režisér|režisérka",
    u"architekt|architektka",
    u"fotograf|fotografka",
    u"lékař|lékařka",
    u"chemik|chemička",
    u"fyzik|fyzička",
    u"matematik|matematička",
    u"astronom|astronomka",
    u"historik|historička",
    u"filozof|filozofka",
    u"politik|politička",
    u"diplomat|diplomatka",
    u"vynálezce|vynálezkyně",
    u"podnikatel|podnikatelka",
    u"cestovatel|cestovatelka",
    u"hokejista|hokejistka",
    u"atlet|atletka",
    u"fotbalista|fotbalistka",
    u"tenista|tenistka",
    u"kněz|řeholnice",
    u"pedagog|pedagožka",
    u"novinář|novinářka",
    u"překladatel|překladatelka",
    u"grafik a ilustrátor|grafička a ilustrátorka",
    u"botanik|botanička",
    u"zoolog|zooložka",
    u"konstruktér|konstruktérka",
    u"kameraman|kameramanka",
    u"tanečník|tanečnice",
    u"textař|textařka",
    u"generál|odbojářka",
    u"mecenáš|mecenáška",
    u"kníže|kněžna",
};

// In the case that follows "v", since sentence() puts them in unchanged. BM_WebSearchText looks
// for Praze as a word found in many texts, so that entry has to stay.
constexpr std::array kPlaces = {
    u"Praze",           u"Brně",        u"Olomouci", u"Plzni",          u"Českých Budějovicích",
    u"Hradci Králové",  u"Pardubicích", u"Jihlavě",  u"Táboře",         u"Písku",
    u"Kutné Hoře",      u"Litomyšli",   u"Náchodě",  u"Třebíči",        u"Znojmě",
    u"Opavě",           u"Ostravě",     u"Liberci",  u"Ústí nad Labem", u"Chrudimi",
    u"Kroměříži",       u"Prostějově",  u"Přerově",  u"Domažlicích",    u"Klatovech",
    u"Žatci",           u"Mělníku",     u"Berouně",  u"Kladně",         u"Slaném",
    u"Bratislavě",      u"Košicích",    u"Nitře",    u"Trnavě",         u"Žilině",
    u"Banské Bystrici", u"Prešově",     u"Levoči",   u"Martině",        u"Vídni",
};

// In the accusative, because %S stands after Vystudoval or Vystudovala.
constexpr std::array kSchools = {
    u"Univerzitu Karlovu",    u"České vysoké učení technické", u"Akademii výtvarných umění",
    u"pražskou konzervatoř",  u"Masarykovu univerzitu",        u"Vysokou školu zemědělskou",
    u"Univerzitu Komenského", u"Uměleckoprůmyslovou školu",    u"filozofickou fakultu",
    u"lékařskou fakultu",     u"Vysokou školu ekonomickou",    u"reálné gymnázium",
    u"varhanickou školu",     u"vojenskou akademii",
};

// In the same case as kPlaces and also passed through locative(): Škodových závodech gets "ve",
// Národním divadle keeps "v".
constexpr std::array kInstitutions = {
    u"Národním divadle",
    u"Národním muzeu",
    u"Akademii věd",
    u"České filharmonii",
    u"Československém rozhlase",
    u"Barrandovských ateliérech",
    u"Škodových závodech",
    u"Národní galerii",
    u"Národní knihovně",
    u"Ústavu pro jazyk český",
    u"Slovenském národním divadle",
    u"Zemském archivu",
    u"Vojenském historickém ústavu",
    u"Státní opeře",
    u"Klementinu",
    u"Moravském zemském muzeu",
};

// %W sets a title between two ¶ marks, so a title must not contain that mark itself.
constexpr std::array kWorks = {
    u"Dům u tří lip",
    u"Stříbrný vítr nad Vltavou",
    u"Návrat do Lhoty",
    u"Zimní sonáta",
    u"O čtyřech ročních dobách",
    u"Tiché ráno",
    u"Město v mlze",
    u"Kronika rodu Šťastných",
    u"Ptáci nad Šumavou",
    u"Sonety z Moravy",
    u"Deník z cest",
    u"Hvězdy nad Tatrami",
    u"Most přes Ohři",
    u"Ohnivé léto",
    u"Zahrada za zdí",
    u"Kamenný mlýn",
    u"Pražské nokturno",
    u"Řeka času",
    u"Žluté kvítí",
    u"Černé jezero",
    u"Píseň o zemi",
    u"Poslední mlynář",
    u"Večery v Chrudimi",
    u"Léto na Vysočině",
    u"Čtyři kroky k nebi",
};

constexpr std::array kFamilies = {
    u"učitele",  u"sedláka",     u"lékaře",   u"obchodníka", u"úředníka",  u"kováře",      u"mlynáře",
    u"krejčího", u"železničáře", u"advokáta", u"varhaníka",  u"továrníka", u"hostinského", u"horníka",
};

// Sentences of a person's text. [man|woman] picks the form by sex; %P place,
// %F family, %S school, %I institution, %W work (in bold), %Y year within the
// person's life, %L link to another person of the database.
constexpr std::array kSentences = {
    u"[Narodil|Narodila] se v %P v rodině %F.",
    u"[Vystudoval|Vystudovala] %S a poté [působil|působila] v %I.",
    u"[Jeho|Její] nejznámějším dílem je %W z roku %Y.",
    u"[Spolupracoval|Spolupracovala] s osobnostmi, jako byli %L nebo %L.",
    u"V roce %Y [získal|získala] ¶státní cenu¶ za celoživotní dílo.",
    u"[Byl|Byla] [dlouholetým členem|dlouholetou členkou] Akademie věd a [čestným občanem|čestnou občankou] svého "
    u"rodiště.",
    u"Od roku %Y [žil|žila] v %P, kde [vyučoval|vyučovala] na místním gymnáziu.",
    u"Velký vliv na [něj|ni] měl [jeho|její] učitel %L.",
    u"[Jeho|Její] dílo %W bylo přeloženo do více než dvaceti jazyků.",
    u"Za okupace [byl|byla] [vězněn|vězněna] v Terezíně a po válce se [vrátil|vrátila] domů.",
    u"Po roce %Y [nesměl|nesměla] veřejně vystupovat a [pracoval|pracovala] jako [topič|uklízečka].",
    u"[Proslavil|Proslavila] se především jako %A, ale [věnoval|věnovala] se také překladům a publicistice.",
    u"[Jeho|Jejím] přítelem byl %L.",
    u"O [jeho|jejím] životě vypráví dokumentární film %W (%Y).",
    u"Mezi [jeho|její] žáky patřil %L.",
    u"V letech %Y až %Y [podnikl|podnikla] cesty po Evropě a Severní Americe.",
    u"[Jeho|Její] pamětní deska je umístěna na rodném domě v %P.",
    u"Podrobnosti viz heslo %L.",
    u"[Byl|Byla] [ženatý|vdaná] a [měl|měla] tři děti.",
    u"Kritika přijala %W zpočátku chladně, dnes však patří ke klasice.",
    u"V %I [uspořádal|uspořádala] v roce %Y ¶první samostatnou výstavu¶.",
    u"[Jeho|Její] korespondence s %L vyšla knižně pod názvem %W.",
};

// Splits at the first bar: "Němec|Němcová" gives Němcová for a woman and Němec for a man. A text
// without a bar comes back whole for both.
QString pick(const char16_t* pair, bool woman)
{
    const QString s = QString::fromUtf16(pair);
    const qsizetype bar = s.indexOf(u'|');
    return woman ? s.mid(bar + 1) : s.left(bar);
}

template <typename Array> QString any(Random& rnd, const Array& a)
{
    return QString::fromUtf16(a[static_cast<size_t>(rnd.below(static_cast<int>(a.size())))]);
}

// Keeps what the text needs and the record can't give back: the name in two parts for the visible
// text of a link, the sex even where the record leaves it empty, and the years as numbers.
struct Draft {
    QString surname;
    QString firstNames;
    bool woman = false;
    int birthYear = 0;
    // Also 0 when nothing is known of the dates, so a test of this field alone does not tell the
    // living from the undated.
    int deathYear = 0; // 0: living
    PersonRecord record;
};

int monthLength(int month)
{
    // February has 28 days whatever the year, so a drawn date is valid without a leap year test.
    // month must be 1 to 12.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

QString dateText(Random& rnd, int year, bool yearOnly)
{
    if (yearOnly)
        return QString::number(year);
    const int month = rnd.between(1, 12);
    const int day = rnd.between(1, monthLength(month));
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

QString asciiFolded(const QString& s)
{
    QString out;
    // Form D splits á into a and a combining accent; the accent is no letter or number and drops
    // out, as do spaces. "Nováková Marie" becomes "NovakovaMarie".
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            out += c;
    return out;
}

// A place after "v": "ve" before the letters that need it (ve Vídni, ve Zlíně).
QString locative(QString& out, const QString& place)
{
    // Changes out itself, before the caller appends the returned place. With out ending in " v "
    // and the place Vídni, the e goes in before the last space and gives "ve Vídni"; with Praze
    // out stays as it is.
    if (out.endsWith(u" v") || out.endsWith(u" v ")) {
        static const QString kVe = QStringLiteral("VvFfSsŠšZzŽž");
        if (!place.isEmpty() && kVe.contains(place[0]))
            out.insert(out.size() - (out.endsWith(u' ') ? 1 : 0), u'e');
    }
    return place;
}

// Expands [man|woman] choices and the % slots of one sentence.
QString sentence(Random& rnd, const Draft& d, const std::vector<Draft>& all)
{
    const QString tmpl = any(rnd, kSentences);
    QString out;
    // Events start at the age of 15. Without a birth year the range is 1900 to 1970.
    const int yearFrom = d.birthYear ? d.birthYear + 15 : 1900;
    // The range ends with the death, or for the living after 70 years but not past 2024: born in
    // 2005 gives 2020 to 2024. The max keeps it from being empty, which between() can't take.
    const int yearTo = std::max(yearFrom, d.deathYear ? d.deathYear : std::min(2024, yearFrom + 70));
    for (qsizetype i = 0; i < tmpl.size(); ++i) {
        const QChar c = tmpl[i];
        if (c == u'[') {
            // The chosen form is copied as plain text, so a % slot inside the brackets would not
            // be expanded. Each [ needs its | and ]: without a ] the index becomes -1 and the loop
            // starts the sentence again without end.
            const qsizetype bar = tmpl.indexOf(u'|', i);
            const qsizetype close = tmpl.indexOf(u']', bar);
            out += d.woman ? tmpl.mid(bar + 1, close - bar - 1) : tmpl.mid(i + 1, bar - i - 1);
            i = close;
        } else if (c == u'%' && i + 1 < tmpl.size()) {
            switch (tmpl[++i].unicode()) {
            case u'P': out += locative(out, any(rnd, kPlaces)); break;
            case u'F': out += any(rnd, kFamilies); break;
            case u'S': out += any(rnd, kSchools); break;
            case u'I': out += locative(out, any(rnd, kInstitutions)); break;
            case u'W': out += u'¶' + any(rnd, kWorks) + u'¶'; break;
            case u'Y': out += QString::number(rnd.between(yearFrom, yearTo)); break;
            // Only the first activity, up to the comma that makePersons() puts before a second
            // one. The activity must be set before the text is made.
            case u'A': out += d.record.Activity.section(u',', 0, 0); break;
            case u'L': {
                // Any draft can come up, the person itself included. Only name fields are read
                // here, so it doesn't matter whether the other text exists yet. Jan Novák gives
                // {Jan Novák|Novák Jan}.
                const Draft& other = all[static_cast<size_t>(rnd.below(static_cast<int>(all.size())))];
                const QString first = other.firstNames.section(u' ', 0, 0);
                // Visible text as the reader says it; the target is the
                // other person's name, now and then in lower case.
                QString target = other.record.Name;
                if (rnd.percent(15))
                    target = target.toLower();
                out += u'{' + first + u' ' + other.surname + u'|' + target + u'}';
                break;
            }
            // An unknown slot stays in the text with its % sign, and so does a % at the very end.
            default:
                out += c;
                out += tmpl[i];
                break;
            }
        } else {
            out += c;
        }
    }
    return out;
}

QString personText(Random& rnd, const Draft& d, const std::vector<Draft>& all)
{
    // A lower limit, not the exact length: whole sentences are added until it is reached, so the
    // last one usually runs past it. The reserve leaves room for that.
    const int wanted = rnd.between(200, 900);
    const bool twoParagraphs = rnd.percent(33);
    bool broke = false;
    QString text;
    text.reserve(wanted + 200);
    while (text.size() < wanted) {
        if (!text.isEmpty()) {
            // The one break replaces the space before the first sentence that starts beyond the
            // middle: with 600 wanted, once the text is over 300. If a single sentence leads from
            // below the middle to the end, there is no break.
            if (twoParagraphs && !broke && text.size() > wanted / 2) {
                text += u"\r\n";
                broke = true;
            } else {
                text += u' ';
            }
        }
        text += sentence(rnd, d, all);
    }
    // Comes after the length is reached, so it makes the text longer still. For those without a
    // death year no percentage is drawn.
    if (d.deathYear && rnd.percent(40)) {
        text += d.woman ? QStringLiteral(" Zemřela v ") : QStringLiteral(" Zemřel v ");
        text += locative(text, any(rnd, kPlaces)) + u'.';
    }
    return text;
}

} // namespace

QList<PersonRecord> makePersons(int count, quint32 seed)
{
    // The seed changes only the low 32 bits of the start value, so different seeds give different
    // start values.
    Random rnd(0xA1A0230000000000ULL ^ seed);
    std::vector<Draft> drafts(static_cast<size_t>(std::max(0, count)));

    // Names, sexes, dates, activities and photos first: the texts link to them.
    for (Draft& d : drafts) {
        // The sex comes first, as the surname, the first names and the activity all depend on it.
        d.woman = rnd.percent(42);
        d.surname = pick(kSurnames[static_cast<size_t>(rnd.skewed(static_cast<int>(kSurnames.size())))], d.woman);
        const auto firstName = [&] {
            return d.woman
                ? QString::fromUtf16(kWomen[static_cast<size_t>(rnd.skewed(static_cast<int>(kWomen.size())))])
                : QString::fromUtf16(kMen[static_cast<size_t>(rnd.skewed(static_cast<int>(kMen.size())))]);
        };
        d.firstNames = firstName();
        if (rnd.percent(15))
            d.firstNames += u' ' + firstName();
        PersonRecord& r = d.record;
        r.Name = d.surname + u' ' + d.firstNames;
        // About 3 in 100 records carry no sex, though their names, activity and text still follow
        // d.woman.
        r.Sex = rnd.percent(3) ? QString() : (d.woman ? QStringLiteral("zena") : QStringLiteral("muz"));

        r.Activity = pick(kActivities[static_cast<size_t>(rnd.below(static_cast<int>(kActivities.size())))], d.woman);
        if (rnd.percent(20))
            r.Activity += QStringLiteral(", ")
                + pick(kActivities[static_cast<size_t>(rnd.below(static_cast<int>(kActivities.size())))], d.woman);

        // 60 % are born from 1850 to 2005, 30 % from 1700 to 1849 and 10 % from 1100 to 1699.
        const int era = rnd.below(100);
        d.birthYear = era < 60 ? rnd.between(1850, 2005) : era < 90 ? rnd.between(1700, 1849) : rnd.between(1100, 1699);
        const bool living = d.birthYear > 1925 && rnd.percent(50);
        if (!living) {
            // The cut at 2024 can leave too short a life. Someone born in 2005 would die at 19 and
            // counts as living instead; someone born in 2004 dies in 2024 at 20 and stays dead.
            d.deathYear = std::min(2024, d.birthYear + rnd.between(25, 95));
            if (d.deathYear < d.birthYear + 20)
                d.deathYear = 0;
        }
        // Both date texts stay empty here. Clearing the years as well keeps personText() from
        // adding a place of death.
        if (rnd.percent(1)) {
            d.birthYear = 0; // nothing known of the dates
            d.deathYear = 0;
        } else {
            const bool yearOnly = rnd.percent(5);
            r.BirthDate = dateText(rnd, d.birthYear, yearOnly);
            // A year alone for the death appears only with a year alone for the birth, and then in
            // 70 % of cases; the others pair a bare year of birth with a full date of death.
            if (d.deathYear)
                r.DeathDate = dateText(rnd, d.deathYear, yearOnly && rnd.percent(70));
        }
        // Only the name of a photo: no picture is made, and ProgramFolder leaves Pictures empty.
        // Persons of the same name share one file name.
        if (rnd.percent(20))
            r.PhotoFile = asciiFolded(r.Name) + QStringLiteral(".jpg");
    }
    // The texts read drafts while its records are being filled, which works because only Text is
    // assigned and the vector no longer grows.
    for (Draft& d : drafts)
        d.record.Text = personText(rnd, d, drafts);

    // Name order; equal names keep the order in which they were made.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(drafts.size());
    // One key for each name, made once, spares the collator a full comparison at every step of the
    // sort. keys[i] belongs to drafts[i], so the sort moves indices and leaves both vectors in
    // place.
    for (const Draft& d : drafts)
        keys.push_back(czechCollator().sortKey(d.record.Name));
    std::vector<int> order(drafts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) < 0;
    });

    QList<PersonRecord> out;
    out.reserve(count);
    // order holds each index once, so no record is moved from twice. The drafts are of no use
    // after this loop.
    for (int i : order)
        out.append(std::move(drafts[static_cast<size_t>(i)].record));
    return out;
}

// Made at the first call and kept to the end of the program, so the reference stays valid. A
// benchmark that should not time the making has to call this before its loop.
const QList<PersonRecord>& persons()
{
    static const QList<PersonRecord> all = makePersons();
    return all;
}

// The first call also makes persons(), and both then stay in memory.
const QByteArray& fileBytes()
{
    static const QByteArray bytes = writePersonFile(persons());
    return bytes;
}

ProgramFolder::ProgramFolder(const QByteArray& csrBytes, const QByteArray& svetBytes)
{
    QDir dir(m_dir.path());
    dir.mkpath(QStringLiteral("Pictures"));
    dir.mkpath(QStringLiteral("data"));
    // A file that can't be opened or takes fewer bytes than given ends the program, so no
    // benchmark runs over a partial folder. f closes at the end of each call, so the data is
    // written out before the constructor returns.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("synthetic: cannot write %s", qPrintable(f.fileName()));
    };
    write(QStringLiteral("csr230.dat"), csrBytes);
    // Without bytes for svet no file is made at all, rather than an empty one; the csr file is
    // written in either case.
    if (!svetBytes.isEmpty())
        write(QStringLiteral("svet230.dat"), svetBytes);
}

} // namespace synthetic
