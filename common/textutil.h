#pragma once
// Text helpers shared by both programs.
#include <QString>
#include <QStringView>

// Removes leading and trailing blanks (U+0020 only; tabs and no-break spaces stay).
QString trimBlanks(const QString& text);
QStringView trimBlanks(QStringView text);
