/*
 * Writes records as CSV text and reads such text back. The reader passes once over the text,
 * gathering characters into a field, fields into a record and records into the result, and counts
 * lines on the way for its messages. It also accepts a lone CR or LF as the end of a record. The
 * first error ends the reading, with the records completed before it still in the result.
 */
#include "common/csv.h"

QString csvField(const QString& value)
{
    bool quote = false;
    for (const QChar c : value)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    if (!quote)
        return value;
    QString out;
    // Room for the two enclosing quotes; each inner quote is doubled and may make the string grow:
    // a"b becomes "a""b".
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

QString csvRecord(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            line += u',';
        line += csvField(fields[i]);
    }
    line += QStringLiteral("\r\n");
    return line;
}

CsvParseResult parseCsv(const QString& text)
{
    CsvParseResult r;
    QStringList record;
    QString field;
    int line = 1;
    int recordLine = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Set by a character or a closed quoted field. It tells an empty quoted field from no field at
    // all: the text "" alone gives one record with one empty field.
    bool fieldStarted = false;
    auto endRecord = [&] {
        record << field;
        field.clear();
        r.records << record;
        r.lineOfRecord << recordLine;
        record.clear();
        fieldStarted = false;
    };
    while (i < n) {
        const QChar c = text[i];
        // Quotes open a quoted field only at its very start; later ones reach the error further
        // down.
        if (c == u'"' && !fieldStarted && field.isEmpty()) {
            // Quoted field.
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar q = text[i];
                if (q == u'"') {
                    // A doubled quote stands for one quote in the value and does not close the
                    // field.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                // Only LF counts here, so a CR LF inside quotes is one line.
                if (q == u'\n')
                    ++line;
                field += q;
                ++i;
            }
            if (!closed) {
                r.error = QStringLiteral("uvozovky otevřené na řádku %1 se nikde neuzavírají").arg(startLine);
                r.errorLine = startLine;
                return r;
            }
            fieldStarted = true;
            if (i < n && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n') {
                r.error = QStringLiteral("za uzavíracími uvozovkami smí stát jen čárka nebo konec řádku");
                r.errorLine = line;
                return r;
            }
            continue;
        }
        if (c == u',') {
            record << field;
            field.clear();
            fieldStarted = false;
            ++i;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            endRecord();
            // CR LF is taken as one line break; otherwise its LF would add a record with one empty
            // field, as an empty line does.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            ++line;
            recordLine = line;
            continue;
        }
        if (c == u'"') {
            r.error = QStringLiteral("uvozovky uprostřed pole bez uvození celého pole");
            r.errorLine = line;
            return r;
        }
        field += c;
        fieldStarted = true;
        ++i;
    }
    // Ends a last record that has no line break. After "a,b" with CR LF nothing is pending and no
    // record is added; "a," still gives two fields, the second empty.
    if (fieldStarted || !field.isEmpty() || !record.isEmpty())
        endRecord();
    return r;
}
