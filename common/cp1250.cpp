/*
 * Converts text between code page bytes and UTF-16 through two tables: a constant one indexed by
 * byte, and its inverse, built from it on first use. The functions returning a QString or
 * QByteArray size the buffer and leave the work to the Into functions, which write to memory of
 * the caller. With SSE2, blocks of plain ASCII skip the tables; the scalar loops take what is
 * left, or the whole text without SSE2, with the same result. Encoding always gives one byte per
 * UTF-16 unit, so lengths are known before the work starts.
 */
#include "common/cp1250.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Indexed by the byte. The reverse table is filled from this one, so a changed entry changes both
// directions. The values must stay distinct: of two equal ones only the higher byte would be found
// when encoding.
constexpr std::array<char16_t, 256> kToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D,
    0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019, 0x001A, 0x001B,
    0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5,
    0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143,
    0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED,
    0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171,
    0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct ReverseTable {
    // For every character its byte in the low half; the characters the
    // code page lacks have the byte '?' and kMissing set, so that one look-up
    // gives both.
    static constexpr quint16 kMissing = 0x100;
    // One entry for every char16_t value, so look-ups need no range check. The entries have 16
    // bits because the flag lies above the byte.
    std::array<quint16, 0x10000> entries{};
    ReverseTable()
    {
        // The fill must come first. A character left at 0x13F gives the byte 0x3F ('?') with the
        // flag; the loop then overwrites the real '?' with plain 0x3F, so a question mark in the
        // text is not taken for a missing character.
        entries.fill(kMissing | '?');
        for (int b = 0; b < 256; ++b)
            entries[kToUnicode[b]] = static_cast<quint16>(b);
    }
    // Surrogates are not in the decoding table, so both halves of a pair count as missing.
    bool mappable(char16_t ch) const { return !(entries[ch] & kMissing); }
};

const ReverseTable& reverseTable()
{
    // Built by the first call; C++ makes this initialisation happen once even with several
    // threads, and the table is only read afterwards.
    static const ReverseTable table;
    return table;
}

} // namespace

char16_t cp1250ToUnicode(unsigned char byte)
{
    return kToUnicode[byte];
}

// When the result is false, byte keeps its former value.
bool unicodeToCp1250(char16_t ch, unsigned char& byte)
{
    const ReverseTable& table = reverseTable();
    if (!table.mappable(ch))
        return false;
    byte = static_cast<unsigned char>(table.entries[ch]);
    return true;
}

void decodeCp1250Into(char16_t* dst, QByteArrayView bytes)
{
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Bytes below 0x80 are their own characters: widen 16 at a time, then
    // look up the few bytes of the upper half.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Interleaving with zero bytes puts each byte in the low half of a 16-bit unit: 0x41
        // becomes 0x0041. The upper eight bytes follow in the next store.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(chunk, zero));
        // The mask has one bit for each byte of 0x80 or more, and high &= high - 1 clears the
        // lowest set bit, so the loop runs once per such byte. For the bytes 41 E8 only bit 1 is
        // set, and dst[i + 1] becomes 0x010D.
        for (unsigned high = static_cast<unsigned>(_mm_movemask_epi8(chunk)); high; high &= high - 1) {
            const int at = std::countr_zero(high);
            dst[i + at] = kToUnicode[src[i + at]];
        }
    }
    // Most values are short (names, dates): 8 more at a time.
    for (; i + 8 <= n; i += 8) {
        // Loads exactly 8 bytes, so nothing beyond the end of bytes is read; the store below
        // writes their 8 characters, 16 bytes.
        const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(chunk, zero));
        for (unsigned high = static_cast<unsigned>(_mm_movemask_epi8(chunk)) & 0xFF; high; high &= high - 1) {
            const int at = std::countr_zero(high);
            dst[i + at] = kToUnicode[src[i + at]];
        }
    }
#endif
    for (; i < n; ++i)
        dst[i] = kToUnicode[src[i]];
}

QString decodeCp1250(QByteArrayView bytes)
{
    // The characters may start uninitialised because decodeCp1250Into writes each of them.
    QString out(bytes.size(), Qt::Uninitialized);
    decodeCp1250Into(reinterpret_cast<char16_t*>(out.data()), bytes);
    return out;
}

void appendCp1250(QByteArray& out, QStringView text)
{
    // The old length is taken before the resize and the pointer after it, since resizing can move
    // the data.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    encodeCp1250Into(out.data() + start, text);
}

// The whole text is encoded even when a character is missing; the result tells of it only at the
// end. Empty text gives true.
bool encodeCp1250Into(char* out, QStringView text)
{
    const qsizetype n = text.size();
    auto* dst = reinterpret_cast<unsigned char*>(out);
    const quint16* const table = reverseTable().entries.data();
    const char16_t* src = text.utf16();
    quint16 seen = 0; // the entries looked up, or-ed: kMissing tells of a '?'
    qsizetype i = 0;
#if defined(__SSE2__)
    // Characters below 0x80 are their own bytes: 16 at a time are narrowed
    // at once; a group with any other character goes through the table.
    const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
        // Or-ing the two halves lets one test cover 16 characters: a bit above 0x7F in either half
        // survives the mask. 0x010D leaves 0x0100, so its group goes through the table.
        const __m128i high = _mm_and_si128(_mm_or_si128(lo, hi), highBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, zero)) == 0xFFFF) {
            // The narrowing saturates at 255, but the test above has limited the values to 0x7F,
            // so they pass unchanged.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        } else {
            for (int j = 0; j < 16; ++j) {
                const quint16 e = table[src[i + j]];
                dst[i + j] = static_cast<unsigned char>(e);
                // Collecting the flags avoids a branch per character. U+674E looks up 0x13F: '?'
                // is written and the 0x100 stays in seen.
                seen |= e;
            }
        }
    }
#endif
    for (; i < n; ++i) {
        const quint16 e = table[src[i]];
        dst[i] = static_cast<unsigned char>(e);
        seen |= e;
    }
    return !(seen & ReverseTable::kMissing);
}

// Uses the same table as the encoder, so -1 means that encodeCp1250Into would return true for the
// same text. For a surrogate pair the position is that of its first half.
qsizetype firstUnencodableCp1250(QStringView text)
{
    const qsizetype n = text.size();
    const ReverseTable& reverse = reverseTable();
    const char16_t* src = text.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
        const __m128i high = _mm_and_si128(_mm_or_si128(lo, hi), highBits);
        // ASCII characters all have a byte, so the group cannot contain the one sought.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, zero)) == 0xFFFF)
            continue;
        // Scanning the group in order makes the position found the first in the whole text, as all
        // earlier groups were passed.
        for (int j = 0; j < 16; ++j)
            if (!reverse.mappable(src[i + j]))
                return i + j;
    }
#endif
    for (; i < n; ++i)
        if (!reverse.mappable(src[i]))
            return i;
    return -1;
}

// The position must lie inside text. A surrogate without its partner is returned as its own value.
char32_t codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at + 1]);
    // Here the position is on the second half, so the pair is completed by looking back.
    if (c.isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 1], c);
    return c.unicode();
}

QString unencodableCharacterText(char32_t character)
{
    // At least four hexadecimal digits, padded with zeros: 0xE6 gives 00E6, 0x1F600 gives 1F600.
    const QString code = QStringLiteral("%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("znak „%1“ (U+%2), který kódování Windows-1250 nezná")
        .arg(QString::fromUcs4(&character, 1), code);
}

QByteArray encodeCp1250(QStringView text)
{
    QByteArray out;
    appendCp1250(out, text);
    return out;
}
