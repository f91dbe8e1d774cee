#pragma once
// The alphabet frame (Frame1): 29 letter buttons znak(i) in three rows
// (a..h, ch, i..r, s, š, t..z; č after c), the whole-database button znakx,
// and the four counters: Pořadí Label3(0), Vybráno Label3(1), Celkem osob
// Label3(2), Celkem foto Label3(3).
#include <QGroupBox>
#include <array>

class Navigation;
class QLabel;

class AlphabetFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit AlphabetFrame(QWidget* parent);

    enum Counter { Position = 0, Count = 1, Persons = 2, Photos = 3 };
    void setCounter(Counter counter, const QString& text);
    QString counter(Counter counter) const;
    void setTotals(int persons, int photos);
    // The counters Pořadí and Vybráno show what the navigation shows.
    void follow(const Navigation& navigation);

Q_SIGNALS:
    void letterClicked(int index); // znak(index): 97..122 a..z, 8 ch, 9 č, 10 š
    void wholeDatabaseClicked();   // znakx

private:
    std::array<QLabel*, 4> m_counters{};
};
