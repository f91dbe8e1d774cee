#pragma once
// The jubilees of a year: the persons whose birth lies 30, 40, ... 100 years
// back, in eight lists. Day and month of the birth do not matter and the
// date of death is not looked at; a birth must be a complete date (more
// than 7 characters, read as a date), so a year alone is never counted.
//
// The years of birth are read once for each version of the person table
// and kept: moving from year to year only compares numbers.
#include <QList>
#include <QObject>
#include <array>
#include <vector>

class PersonTable;

class JubileeIndex : public QObject {
    Q_OBJECT
public:
    static constexpr int kLists = 8; // 30 - let .. 100 - let

    explicit JubileeIndex(const PersonTable& table, QObject* parent = nullptr);

    // List k (0..7) holds the positions, in table order, of the persons
    // whose jubilee year of 30 + 10 k years is the given year.
    using Lists = std::array<QList<int>, kLists>;
    Lists lists(int year);

    // The years of an entry: 30 for list 0, 100 for list 7.
    static int yearsOf(int list) { return 30 + 10 * list; }

private:
    void refresh();

    const PersonTable& m_table;
    std::vector<int> m_birthYears; // by position; kNoYear when not counted
    quint64 m_version = 0;
    int m_count = -1;
    bool m_valid = false;
};
