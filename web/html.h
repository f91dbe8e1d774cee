#pragma once
// Writing values into HTML and into addresses: every value a page shows
// goes through escape(), every value an address carries through
// urlComponent().
#include <QString>
#include <QStringView>

namespace Html {

// The text with &, <, >, " and ' written as entities: safe between tags and
// inside quoted attribute values.
QString escape(QStringView text);
void appendEscaped(QString& out, QStringView text);

// The text as UTF-8 with every byte but letters, digits and - . _ ~
// percent-encoded: one path segment or one query value.
QString urlComponent(const QString& text);

} // namespace Html
