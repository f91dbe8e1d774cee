#pragma once
// The JSON of almanor-db's commands on the history of a database (history,
// undo, redo, trash, restore, delete): steps, persons and their fields.
#include <QList>
#include <QString>
#include <QTextStream>

#include "almanor/history/historyrecords.h"
#include "almanor/history/stepchanges.h"

class RecordingDialogs;

// "2026-01-04T10:15:00": local time.
QString historyTime(qint64 ms);
// {"step": 12, "time": "...", "kind": "replace", "summary": "..."}, without the closing brace.
QString stepFields(const StepHead& head);
// {"name": "...", "birth": "..."}
QString personRef(const QString& name, const QString& birth);
// The seven fields of a person: {"name": ..., "activity": ..., "birth": ...,
// "death": ..., "photo": ..., "text": ..., "sex": ...}, trimmed.
QString fieldsJson(const PersonRecord& person);
// The names of the fields of a mask ("name", "text"...), as a JSON array.
QString fieldNames(quint8 mask);
// What the program would have told the user, one message a line.
void tellMessages(RecordingDialogs& dialogs, QTextStream& err);
