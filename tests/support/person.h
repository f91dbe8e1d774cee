#pragma once
// One builder for the persons of every test:
//   person("Čapek Karel", {.birth = "9.1.1890", .photo = "capek.jpg", .sex = "muz"})
#include <QString>

#include "common/personrecord.h"

// Each field has a default of its own, so a builder call that leaves
// fields out compiles without warnings.
struct PersonFields {
    QString birth{};
    QString death{};
    QString activity{};
    QString photo{};
    QString text{};
    QString sex{};
};

inline PersonRecord person(const QString& name, const PersonFields& f = {})
{
    PersonRecord r;
    r.Name = name;
    r.BirthDate = f.birth;
    r.DeathDate = f.death;
    r.Activity = f.activity;
    r.PhotoFile = f.photo;
    r.Text = f.text;
    r.Sex = f.sex;
    return r;
}
