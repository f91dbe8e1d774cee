#pragma once
// Persons whose texts link to each other in every way the markup allows, for
// the tests of the links: a person linked to alone, two namesakes, a target
// that begins several names, links inside bold passages, links to nobody,
// the letters c and ch, a text the code page cannot hold, and unbalanced
// markup, where only the markup's rules tell what is a link. In name order.
//
//   Dvořák Antonín   linked to by Smetana (in bold too), Li Po and Sukova;
//                    Janáček's text names him only in broken markup
//   Novák Josef ×2   namesakes: "novák josef" finds both
//   Nováková Marie   "novák" finds her with both Josefs
//   Smetana Bedřich  links to Dvořák (twice), Novák Josef, "novák", nobody
//   Janáček Leoš     one link whose target runs into a second "{", which
//                    leads nowhere, and a link never closed
#include <QList>

#include "common/personrecord.h"
#include "tests/support/person.h"

inline QList<PersonRecord> linkedPersons()
{
    return {
        person(QStringLiteral("Cibulka Petr"), {.birth = QStringLiteral("2.6.1902"), .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Dvořák Antonín"),
               {.birth = QStringLiteral("8.9.1841"),
                .death = QStringLiteral("1.5.1904"),
                .text = QStringLiteral("Skladatel, žák {Smetanův|smetana bedřich}."),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Hrabal Bohumil"),
               {.birth = QStringLiteral("28.3.1914"),
                .text = QStringLiteral("{C|c} a {Ch|ch}, {Nikdo| dvořák antonín}, {Prázdný|}."),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Chalupa Jan"), {.birth = QStringLiteral("1.5.1901"), .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Chopin Frédéric"),
               {.birth = QStringLiteral("1.3.1810"),
                .text = QStringLiteral("Přítel {Chalupy|chalupa jan}."),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Janáček Leoš"),
               {.birth = QStringLiteral("3.7.1854"),
                .text = QStringLiteral("Znal {Dvořáka}, ne {Smetanu|smetana bedřich a {Dvořáka|dvořák antonín}; "
                                       "odkaz {bez konce|dvořák antonín"),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Li Po"),
               {.birth = QStringLiteral("701"),
                .text = QStringLiteral("Básník 李白, obdivovatel {Dvořáka|dvořák antonín}."),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Novák Josef"), {.birth = QStringLiteral("1.1.1900"), .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Novák Josef"), {.birth = QStringLiteral("2.2.1950"), .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Nováková Marie"),
               {.birth = QStringLiteral("3.3.1920"),
                .text = QStringLiteral("Dcera {Josefa|novák josef}."),
                .sex = QStringLiteral("zena")}),
        person(QStringLiteral("Smetana Bedřich"),
               {.birth = QStringLiteral("2.3.1824"),
                .death = QStringLiteral("12.5.1884"),
                .text = QStringLiteral("Přítel {Dvořáka|dvořák antonín} a ¶{Josefa|novák josef}¶, ¶učitel "
                                       "{Antonína|dvořák antonín}¶.\r\nZnal {Nováky|novák} i {Horáka|horák pavel}."),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Straßer Hans"), {.birth = QStringLiteral("5.5.1905"), .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Suková Věra"),
               {.birth = QStringLiteral("13.6.1931"),
                .text = QStringLiteral("Vnučka {Dvořákova|Dvořák Antonín}, přítelkyně {Hanse|straßer hans}."),
                .sex = QStringLiteral("zena")}),
    };
}
