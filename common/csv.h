#pragma once
// CSV as RFC 4180 has it: fields separated by commas, records by CR LF,
// fields with commas, quotes or line breaks enclosed in double quotes.
#include <QList>
#include <QString>
#include <QStringList>

QString csvField(const QString& value);
QString csvRecord(const QStringList& fields); // with the CR LF

struct CsvParseResult {
    QList<QStringList> records;
    QList<int> lineOfRecord; // 1-based line where each record starts
    QString error;           // empty when the text was read whole
    int errorLine = 0;
};
CsvParseResult parseCsv(const QString& text);
