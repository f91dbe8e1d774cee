#pragma once
// Small helpers shared by the quiz tests: persons, random numbers, a program folder.
#include <QColor>
#include <QImage>
#include <QList>

#include "common/czechdate.h"
#include "common/personfile.h"
#include "common/personrecord.h"
#include "hra/quizgame.h"
#include "tests/support/person.h"
#include "tests/support/testenv.h"

// Random numbers from a list, over and over.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {0.0})
        : m_values(std::move(values))
    {
    }
    double next() override
    {
        const double v = m_values.at(m_next % m_values.size());
        ++m_next;
        return v;
    }
    int used() const { return m_next; }

private:
    QList<double> m_values;
    int m_next = 0;
};

inline const CzechDate kToday{15, 6, 2024};

// A person of the quiz tables: a man with a field of activity and a text.
inline PersonRecord quizPerson(const QString& name, const QString& birth, const QString& death = {},
                               const QString& photo = {}, const QString& sex = QStringLiteral("muz"),
                               const QString& activity = QStringLiteral("obor"))
{
    return person(name,
                  {.birth = birth, .death = death, .activity = activity, .photo = photo, .text = "Text", .sex = sex});
}

// A living person aged the given number of days on kToday.
inline PersonRecord livingAged(const QString& name, qint64 days, const QString& photo = {})
{
    const CzechDate birth = CzechDate::fromDayNumber(kToday.dayNumber() - days);
    return quizPerson(name, birth.toText(), {}, photo);
}

inline void writePhoto(const TestEnv& env, const QString& name, QSize size = QSize(60, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    image.save(env.path(QStringLiteral("Pictures/") + name), "JPG");
}

inline void writeDatabase(const TestEnv& env, const QString& file, const QList<PersonRecord>& persons)
{
    env.writeFile(file, writePersonFile(persons));
}
