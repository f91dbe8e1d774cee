#pragma once
// The markup the editor writes into a person's text: a selected passage
// marked bold ("¶passage¶") or made a link to another person
// ("{passage|target}"). The characters "{", "|", "}" and "¶" carry the
// markup, so a passage or a target holding one of them is refused, and so is
// a passage that would put markup where it breaks a link already there.
// Positions are characters of the editor's text (lines separated by "\n").
#include <QString>

// The bold marks around a passage.
QString boldMarkup(const QString& passage);
// A link: "{" + passage + "|" + target trimmed and in small letters + "}".
QString linkMarkup(const QString& passage, const QString& target);

// Why the passage text[start, start + length) cannot be marked bold, or made
// a link, as a Czech message; empty when it can.
QString boldRefusal(const QString& text, int start, int length);
QString linkRefusal(const QString& text, int start, int length);
// Why a name cannot be the target of a link; empty when it can.
QString linkTargetRefusal(const QString& target);

// Whether the markup of a stored text reads as the editor writes it: every
// "{" followed by its visible text, "|", the target and "}", no markup
// character inside a target, no "{" or "}" elsewhere, and the bold marks in
// pairs. A "|" outside a link is plain text.
bool markupIsSound(QStringView text);
