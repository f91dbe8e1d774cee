/*
 * Turns a StepKind into its Czech text or English word, and a stored number back into a StepKind.
 * The two texts come from separate switches that share no table, so a new kind needs a case in
 * both.
 */
#include "almanor/history/stepkind.h"

QString stepKindName(StepKind kind)
{
    // Without a default label, a compiler with switch warnings on can name a kind that has no case
    // here. Other leaves the switch and gets the general text after it.
    switch (kind) {
    case StepKind::NewPerson: return QStringLiteral("Nový záznam");
    case StepKind::Edit: return QStringLiteral("Editace");
    case StepKind::Overwrite: return QStringLiteral("Přepsání");
    case StepKind::TransferBox: return QStringLiteral("Ze schránky");
    case StepKind::Delete: return QStringLiteral("Vymazání");
    case StepKind::Replace: return QStringLiteral("Nahrazení");
    case StepKind::News: return QStringLiteral("Novinky");
    case StepKind::Conversion: return QStringLiteral("Převod");
    case StepKind::BackupRestore: return QStringLiteral("Obnova ze zálohy");
    case StepKind::TrashRestore: return QStringLiteral("Obnova z koše");
    case StepKind::VersionRestore: return QStringLiteral("Obnova verze");
    case StepKind::Import: return QStringLiteral("Import");
    case StepKind::Other: break;
    }
    return QStringLiteral("Uložení");
}

QString stepKindWord(StepKind kind)
{
    switch (kind) {
    case StepKind::NewPerson: return QStringLiteral("new");
    case StepKind::Edit: return QStringLiteral("edit");
    case StepKind::Overwrite: return QStringLiteral("overwrite");
    case StepKind::TransferBox: return QStringLiteral("transferBox");
    case StepKind::Delete: return QStringLiteral("delete");
    case StepKind::Replace: return QStringLiteral("replace");
    case StepKind::News: return QStringLiteral("news");
    case StepKind::Conversion: return QStringLiteral("conversion");
    case StepKind::BackupRestore: return QStringLiteral("backupRestore");
    case StepKind::TrashRestore: return QStringLiteral("trashRestore");
    case StepKind::VersionRestore: return QStringLiteral("versionRestore");
    case StepKind::Import: return QStringLiteral("import");
    case StepKind::Other: break;
    }
    return QStringLiteral("save");
}

StepKind stepKindOf(quint8 value)
{
    // The enumerators run without a gap from NewPerson = 1 to Other = 13, so two comparisons cover
    // them: 12 gives Import, while 0 and 14 both give Other. A kind added after Other would be
    // read as Other.
    if (value >= static_cast<quint8>(StepKind::NewPerson) && value <= static_cast<quint8>(StepKind::Other))
        return static_cast<StepKind>(value);
    return StepKind::Other;
}
