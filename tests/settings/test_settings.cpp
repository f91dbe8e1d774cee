// Stored options: defaults, text forms, unreadable values.
#include <QApplication>
#include <QPalette>
#include <QtTest>

#include "almanor/settings/settings.h"
#include "common/colors.h"
#include "tests/support/testenv.h"

// Checks how Settings turns stored texts into values and back. A fresh store yields the defaults,
// stored texts go through load() and save() and are compared as text, and one test looks into the
// settings file itself. Values that cannot be read or are out of range fall back to the default of
// their key. Colours are numbers with red in the lowest byte; negative ones stand for colours of
// the system palette.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshUserGetsDefaults()
    {
        TestEnv env;
        Settings s;
        s.load(*env.store);
        // Read from the low byte up this is red 0, green 0x80, blue 0x80, a teal.
        QCOMPARE(s.backgroundColour, 0x808000);
        QCOMPARE(s.captionColour, 0xFFFFFF);
        QCOMPARE(s.sexIconPair, 1);
        QVERIFY(s.anniversariesAtStart && s.editorSavesAtOnce && s.lastDatabaseCzech && s.startMaximized
                && s.showSexIcon && s.retryShortenedName && s.startWithCzech);
        QVERIFY(!s.startWithLastDatabase);
        QVERIFY(!s.looseSearch); // the loose search is off until chosen
        QVERIFY(s.startWithCzechDatabase());
    }

    void readsStoredTexts_data()
    {
        // The expected text is what save() writes after load(), so one column serves flags,
        // colours and numbers alike.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // the value read, written back in text form
        QTest::newRow("flag False") << "Panel"
                                    << "False"
                                    << "False";
        QTest::newRow("flag lower case") << "Panel"
                                         << "true"
                                         << "True";
        // A text that is no flag leaves the default, which is True for this key, while the number
        // 0 in the next row counts as False.
        QTest::newRow("flag garbage") << "Auto"
                                      << "snad"
                                      << "True";
        QTest::newRow("flag number") << "Chyba"
                                     << "0"
                                     << "False";
        QTest::newRow("system colour") << "Pozadi"
                                       << "-2147483633"
                                       << "-2147483633";
        // 16777215 is 0xFFFFFF, the default white of the captions.
        QTest::newRow("colour garbage") << "Pismo"
                                        << "bílá"
                                        << "16777215";
        QTest::newRow("ikony 6") << "Ikony"
                                 << "6"
                                 << "6";
        // The icon pair runs from 1 to 6. A value outside goes back to the default 1 and is not
        // drawn to the nearest end: 7 becomes 1, not 6.
        QTest::newRow("ikony 7") << "Ikony"
                                 << "7"
                                 << "1";
        QTest::newRow("ikony 0") << "Ikony"
                                 << "0"
                                 << "1";
        QTest::newRow("ikony text") << "Ikony"
                                    << "x"
                                    << "1";
    }
    void readsStoredTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TestEnv env;
        env.store->writeText(kAlmanorSection, key, stored);
        Settings s;
        s.load(*env.store);
        // A second, empty store takes the result, so the text compared can come only from the
        // settings and not from the line written above.
        TestEnv out;
        s.save(*out.store, key);
        QCOMPARE(out.store->readText(kAlmanorSection, key, {}), expected);
    }

    void writesTextForms()
    {
        TestEnv env;
        Settings s;
        s.lastDatabaseCzech = false;
        s.backgroundColour = kSystemButtonFace;
        s.save(*env.store, QStringLiteral("Start"));
        s.save(*env.store, QStringLiteral("Pozadi"));
        // The file is read directly below, so the store must have written its values out first.
        env.store->sync();
        const QByteArray ini = env.readFile(QStringLiteral("settings.ini"));
        QVERIFY(ini.contains("[NASTAV]"));
        QVERIFY(ini.contains("Start=False"));
        // The system colour is stored as a signed decimal number, hence the minus sign.
        QVERIFY(ini.contains("Pozadi=-2147483633"));
    }

    void colours()
    {
        QCOMPARE(colorFromStored(0x808000), QColor(0, 0x80, 0x80));
        QCOMPARE(colorFromStored(0x0000FF), QColor(255, 0, 0));
        // Blue 192 is 0xC0 and lands in the highest of the three bytes, giving 0xC00000.
        QCOMPARE(storedFromColor(QColor(0, 0, 192)), 0xC00000);
        // A system colour has no fixed shade; it is looked up in the palette of the application.
        QCOMPARE(colorFromStored(kSystemButtonFace), QApplication::palette().color(QPalette::Button));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
