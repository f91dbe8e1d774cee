#pragma once
// What made a step of a database's history: the kinds of change the program
// and almanor-db make, each with its Czech name for the windows and its
// English word for the JSON of almanor-db.
#include <QString>

enum class StepKind : quint8 {
    NewPerson = 1,  // the editor stored a new person ("&Nový záznam...")
    Edit,           // the editor stored over the person edited ("&Edit... ")
    Overwrite,      // the editor's duplicate question answered "Přep&sat"
    TransferBox,    // the editor stored the person taken from the transfer box
    Delete,         // a person deleted ("&Vymazat   ", almanor-db delete)
    Replace,        // a find-and-replace run over the database
    News,           // the news import into this database
    Conversion,     // the older version's file converted into this database
    BackupRestore,  // the backup loaded over the database
    TrashRestore,   // a person brought back from the trash
    VersionRestore, // a former version of a person restored
    Import,         // almanor-db import --force over the database
    Other,          // a save no step named (the table as the file was written)
};

// "Nový záznam", "Nahrazení" ...: the kind as the windows name it.
QString stepKindName(StepKind kind);
// "new", "replace" ...: the kind as almanor-db prints it.
QString stepKindWord(StepKind kind);
// The kind of a number read from a history file; Other for an unknown one.
StepKind stepKindOf(quint8 value);
