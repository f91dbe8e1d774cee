#pragma once
// Czech typesetting of a text to print: where a word may be divided at the
// end of a line and where a line must not end. A division is marked by a
// soft hyphen (U+00AD), which the text layout turns into a hyphen only when
// it breaks the line there; a one-letter preposition or conjunction is
// bound to the word after it by a no-break space. No widgets.
#include <QString>

inline constexpr QChar kSoftHyphen = QChar(0x00AD);
inline constexpr QChar kNoBreakSpace = QChar(0x00A0);

// The places a Czech word of letters may be divided, by its syllables: a
// single consonant goes to the next syllable (ko-lo), of two or more the
// next syllable takes those that can begin a Czech word (se-stra, za-zně-lo),
// but at most two (kon-tro-la); ch is one consonant, ou, au and eu one
// vowel, r and l between consonants a vowel (čtvr-tek, Vl-ta-va); two vowels
// side by side are never divided, nor the prefixes roz- and bez- before a
// vowel. At least two letters stay before a division and three after it; a
// word of capitals only (an abbreviation) is not divided. Gives the word
// with soft hyphens at the places.
QString hyphenateCzechWord(const QString& word);

// The text with every word of letters hyphenated and a no-break space after
// every one-letter word (k, s, v, z, o, u, a, i in either case) that a blank
// follows. Nothing else changes: every character of the text stays in its
// order, so a position of the text can be found in the result by counting
// the soft hyphens before it.
QString typesetCzech(const QString& text);
