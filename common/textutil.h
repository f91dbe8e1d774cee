#pragma once
// Text helpers shared by both programs.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Removes leading and trailing blanks (U+0020 only; tabs and no-break spaces stay).
QString trimBlanks(const QString& text);
QStringView trimBlanks(QStringView text);
// The same for a text in a one-byte code page.
QByteArrayView trimBlanks(QByteArrayView text);

// A number with the Czech form of its noun: czechCount(1, "osoba", "osoby",
// "osob") is "1 osoba", 3 gives "3 osoby", 5 and 0 give "5 osob".
QString czechCount(qint64 n, const QString& one, const QString& twoToFour, const QString& many);
// Just the form of the noun for n.
const QString& czechPlural(qint64 n, const QString& one, const QString& twoToFour, const QString& many);
