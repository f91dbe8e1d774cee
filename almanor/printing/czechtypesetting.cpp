/*
 * Marks where Czech text may and must not break at the end of a line. typesetCzech walks the text,
 * binds one-letter words to what follows and passes each other run of letters to
 * hyphenateCzechWord. That function splits the word into sounds, finds the vowels that carry
 * syllables, and chooses a division among the consonants between each two of them. Divisions too
 * near an end of the word or next to certain prefixes are then dropped.
 */
#include "almanor/printing/czechtypesetting.h"

#include <QList>

namespace {

constexpr int kMinBefore = 2; // letters before a division
constexpr int kMinAfter = 3;  // letters after it

bool isVowel(QChar c)
{
    static const QString vowels = QStringLiteral("aáeéěiíoóuúůyýäöüôŕĺ");
    return vowels.contains(c);
}

// One sound of a word: a vowel (or a diphthong, a syllabic r or l) or a
// consonant (ch is one), with the letters it takes.
struct Sound {
    // Counted in letters of the word, not in sounds; the two differ after a ch or a diphthong.
    int start = 0;
    int length = 1;
    bool vowel = false;
    QString text;
};

// The consonant pairs that begin Czech words (stra, zná, tvůj, kniha), so a
// syllable may begin with them.
bool beginsWords(const QString& pair)
{
    // Pairs of sounds, not of letters, which is why entries with ch have three letters: "chr" is
    // ch with r, "sch" is s with ch.
    static const QStringList pairs = {
        // a stop or fricative with r, ř or l
        QStringLiteral("pr"), QStringLiteral("br"), QStringLiteral("tr"), QStringLiteral("dr"), QStringLiteral("kr"),
        QStringLiteral("gr"), QStringLiteral("fr"), QStringLiteral("vr"), QStringLiteral("hr"), QStringLiteral("chr"),
        QStringLiteral("pl"), QStringLiteral("bl"), QStringLiteral("kl"), QStringLiteral("gl"), QStringLiteral("fl"),
        QStringLiteral("vl"), QStringLiteral("hl"), QStringLiteral("chl"), QStringLiteral("sl"), QStringLiteral("zl"),
        QStringLiteral("šl"), QStringLiteral("žl"), QStringLiteral("čl"), QStringLiteral("ml"), QStringLiteral("př"),
        QStringLiteral("bř"), QStringLiteral("tř"), QStringLiteral("dř"), QStringLiteral("kř"), QStringLiteral("hř"),
        QStringLiteral("chř"), QStringLiteral("vř"), QStringLiteral("mř"), QStringLiteral("sr"), QStringLiteral("cr"),
        // s, z, š, ž before another consonant
        QStringLiteral("sk"), QStringLiteral("sp"), QStringLiteral("st"), QStringLiteral("sv"), QStringLiteral("sm"),
        QStringLiteral("sn"), QStringLiteral("sch"), QStringLiteral("zn"), QStringLiteral("zd"), QStringLiteral("zb"),
        QStringLiteral("zm"), QStringLiteral("šk"), QStringLiteral("šp"), QStringLiteral("št"), QStringLiteral("šv"),
        QStringLiteral("šm"), QStringLiteral("šn"), QStringLiteral("žd"), QStringLiteral("žn"), QStringLiteral("žv"),
        // the others
        QStringLiteral("tv"), QStringLiteral("dv"), QStringLiteral("kv"), QStringLiteral("čt"), QStringLiteral("hv"),
        QStringLiteral("mn"), QStringLiteral("ps"), QStringLiteral("pt"), QStringLiteral("kn"), QStringLiteral("hn"),
        QStringLiteral("gn"), QStringLiteral("tk"), QStringLiteral("dn"), QStringLiteral("cv"), QStringLiteral("ct")};
    return pairs.contains(pair);
}

QList<Sound> soundsOf(const QString& lower)
{
    QList<Sound> sounds;
    for (int i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        const QChar next = i + 1 < lower.size() ? lower[i + 1] : QChar();
        // The pair is taken as one sound and the second letter skipped, so no division can fall
        // inside it.
        if (c == u'c' && next == u'h') {
            sounds.append({i, 2, false, QStringLiteral("ch")});
            ++i;
        } else if ((c == u'o' || c == u'a' || c == u'e') && next == u'u') {
            sounds.append({i, 2, true, lower.mid(i, 2)});
            ++i;
        } else {
            sounds.append({i, 1, isVowel(c), QString(c)});
        }
    }
    // r and l between consonants carry the syllable.
    for (int k = 1; k + 1 < sounds.size(); ++k) {
        // The first and the last sound are not tested, so the r that ends "vítr" stays a
        // consonant. A letter turned into a vowel here counts as one when its right neighbour is
        // tested.
        Sound& s = sounds[k];
        if ((s.text == u"r" || s.text == u"l") && !sounds[k - 1].vowel && !sounds[k + 1].vowel)
            s.vowel = true;
    }
    return sounds;
}

bool isCapitalsOnly(const QString& word)
{
    int capitals = 0;
    for (const QChar c : word)
        capitals += c.isUpper();
    return capitals > 1 && capitals == word.size();
}

} // namespace

QString hyphenateCzechWord(const QString& word)
{
    // A word under five letters has no place that leaves two letters before and three after:
    // "kolo" comes back as it is.
    if (word.size() < kMinBefore + kMinAfter || isCapitalsOnly(word))
        return word;
    // A soft hyphen is not a letter, so a word that already holds one is returned unchanged.
    for (const QChar c : word)
        if (!c.isLetter())
            return word;
    const QString lower = word.toLower();
    const QList<Sound> sounds = soundsOf(lower);

    // A prefix before a vowel is one syllable with no division next to it.
    int noDivisionUntil = 0;
    // In "bezohledný" the syllables give divisions at 2, 4 and 7. The limit becomes 4, which drops
    // the first two, and the word is divided as bezohle-dný.
    for (const QString& prefix : {QStringLiteral("roz"), QStringLiteral("bez")})
        if (lower.startsWith(prefix) && lower.size() > prefix.size() && isVowel(lower[prefix.size()]))
            noDivisionUntil = static_cast<int>(prefix.size()) + 1;

    QList<int> divisions; // letter positions a new syllable starts at
    int previousVowel = -1;
    for (int k = 0; k < sounds.size(); ++k) {
        if (!sounds[k].vowel)
            continue;
        if (previousVowel >= 0) {
            // With no consonant between two vowels onset stays 0 and no division is made.
            const int consonants = k - previousVowel - 1;
            int onset = 0; // consonants that begin the next syllable
            if (consonants == 1) {
                onset = 1;
            } else if (consonants >= 2) {
                // In "kontrola" the consonants n, t, r lie between the first two vowels. "tr" is
                // in the table, so two of them go to the next syllable and the division falls at
                // 3: kon-trola. A pair not in the table gives only its last consonant.
                const QString lastTwo = sounds[k - 2].text + sounds[k - 1].text;
                onset = beginsWords(lastTwo) ? 2 : 1;
            }
            if (onset > 0)
                divisions << sounds[k - onset].start;
        }
        previousVowel = k;
    }

    QString out;
    out.reserve(word.size() + divisions.size());
    int from = 0;
    for (const int at : divisions) {
        // The division at 6 in "kontrola" would leave two letters after it; 6 exceeds 8 - 3, so it
        // is dropped.
        if (at < kMinBefore || at > word.size() - kMinAfter || at <= noDivisionUntil)
            continue;
        // The pieces are cut from word, not from the lowercase copy, to keep the capitals.
        out += QStringView(word).mid(from, at - from);
        out += kSoftHyphen;
        from = at;
    }
    out += QStringView(word).mid(from);
    return out;
}

QString typesetCzech(const QString& text)
{
    static const QString oneLetterWords = QStringLiteral("ksvzouaiKSVZOUAI");
    QString out;
    out.reserve(text.size() + text.size() / 4);
    int i = 0;
    while (i < text.size()) {
        if (!text[i].isLetter()) {
            out += text[i++];
            continue;
        }
        int end = i;
        while (end < text.size() && text[end].isLetter())
            ++end;
        const QString word = text.mid(i, end - i);
        // The scan takes letters in whole runs, so what can fail this test is a number before the
        // letter: the a in "5a " is not bound.
        const bool startsAlone = i == 0 || !text[i - 1].isLetterOrNumber();
        if (word.size() == 1 && startsAlone && oneLetterWords.contains(word[0]) && end < text.size()
            && text[end] == u' ') {
            out += word;
            out += kNoBreakSpace;
            // The blank is passed over because the no-break space stands in its place. A
            // one-letter word right after it is tested in turn, so in "a v lese" both blanks are
            // replaced.
            i = end + 1;
            continue;
        }
        out += hyphenateCzechWord(word);
        i = end;
    }
    return out;
}
