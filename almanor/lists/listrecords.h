#pragma once
// The two fixed record layouts of the reference list files in the folder
// "data". Text fields are Windows-1250, left-aligned and padded with spaces;
// the year fields keep what the user typed.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// A text field of an entry holding a character its list file cannot. The
// list files refuse such an entry (listfile::refusalOf): no character is ever
// stored as "?".
struct UnwritableEntryField {
    QString field;          // the caption of the field's box in the entry dialog
    char32_t character = 0; // the first character Windows-1250 lacks
};

// One office holder: data\panovnici.dat, data\osn.dat, data\papez.dat.
struct OfficeRecord {
    static constexpr int Length = 69;
    static constexpr int FromWidth = 4;
    static constexpr int ToWidth = 4;
    static constexpr int HolderNameWidth = 60;

    QString From;       // first year in office
    QString To;         // last year; spaces while in office
    QString HolderName; // name and surname as typed
    quint8 Kind = 0;    // ListKind of the list, +1 for a Slovak entry

    // The field the file cannot hold, if any; the entry is named by its
    // trimmed holder.
    std::optional<UnwritableEntryField> unwritableField() const;
    QString entryName() const;

    QByteArray encode() const;
    static OfficeRecord decode(QByteArrayView bytes); // bytes.size() == Length
    bool operator==(const OfficeRecord&) const = default;
};

// One prize year of one discipline: data\nobel.dat.
struct LaureateRecord {
    static constexpr int Length = 105;
    static constexpr int YearWidth = 4;
    static constexpr int LaureatesWidth = 100;

    QString Year;
    QString Laureates;
    quint8 Discipline = 0; // 1 physics .. 6 economics

    std::optional<UnwritableEntryField> unwritableField() const;
    QString entryName() const; // the trimmed laureates

    QByteArray encode() const;
    static LaureateRecord decode(QByteArrayView bytes);
    bool operator==(const LaureateRecord&) const = default;
};
