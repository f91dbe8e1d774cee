// The settings window: the refusal of equal colours, the cancelled chooser,
// the locking of the start options and of the icon pairs, every key stored
// by OK and read again, nothing stored by Zpět but the icon pair in memory.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "almanor/settings/settings.h"
#include "almanor/settings/settingswindow.h"
#include "common/colors.h"
#include "tests/support/testenv.h"

namespace {

// The two refusals differ in which colour they name first, so comparing the full text also shows
// which button refused.
const QString kBackgroundRefused =
    QStringLiteral("Zadaná barva pozadí je totožná, jako barva písma. Tuto hodnotu nejde zadat");
const QString kTextRefused =
    QStringLiteral("Zadaná barva písma je totožná, jako barva pozadí. Tuto hodnotu nejde zadat");

// One settings window with everything it works on. A test changes the settings or the store first,
// then calls open(), and only then uses the helpers below, which need the window. The window is
// declared last and so is destroyed first, while the store, the dialogs and the settings it was
// given still exist.
struct Window {
    TestEnv env;
    Settings settings;
    std::unique_ptr<SettingsWindow> window;

    // The store is still empty here, so each test starts from the defaults.
    Window() { settings.load(*env.store); }
    SettingsWindow& open()
    {
        // Stands in for the icon pictures with plain colours that tell pair and sex apart: red is
        // the pair times 40, at most 240 for pair 6, and green is 0 for men and 255 for women.
        window = std::make_unique<SettingsWindow>(settings, *env.store, env.dialogs, [](int pair, bool male) {
            QPixmap pm(8, 8);
            pm.fill(QColor(pair * 40, male ? 0 : 255, 0));
            return pm;
        });
        return *window;
    }
    template <typename T = QWidget> T* get(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        // A wrong name ends the run with the name in the message, instead of a crash through a
        // null pointer in the caller.
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Check boxes, radio buttons and push buttons are all found through their common base class.
    // click() has no effect on a disabled button.
    void click(const QString& name) const { get<QAbstractButton>(name)->click(); }
    // A dash marks a key that is not in the store, which tells an unwritten key from one written
    // with an empty text.
    QString stored(const char* key) const { return env.store->readText(kAlmanorSection, key, QStringLiteral("-")); }
    QColor windowBackground() const { return window->palette().color(QPalette::Window); }
};

} // namespace

// Each test opens the window on a store of its own and works its controls by name. Choices are
// gathered in pending(), the settings object and the store stay as they were until OK, and the
// icon pair is the exception that reaches the settings at once. Colour choosers are answered by
// the scripted dialogs, whose answer must be planned before the button is clicked.
class TestSettingsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheSettings()
    {
        Window w;
        w.settings.showSexIcon = false;
        w.settings.sexIconPair = 4;
        w.settings.retryShortenedName = false;
        // These two texts are written after the settings were loaded, so the settings in memory
        // still hold the defaults. The window can show Option2 and Check2 as chosen only by
        // reading the store itself.
        w.env.store->writeText(kAlmanorSection, "StartCssr", "False");
        w.env.store->writeText(kAlmanorSection, "StartPodminka", "True");
        w.open();
        QCOMPARE(w.window->objectName(), QStringLiteral("Form22"));
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Nastavení programu "));
        // The size follows from 15 twips to a pixel: 11805 / 15 = 787 and 9465 / 15 = 631.
        QCOMPARE(w.window->size(), QSize(787, 631)); // 11805 × 9465 twips
        QVERIFY(!w.get<QCheckBox>("Check1")->isChecked());
        QVERIFY(w.get<QCheckBox>("Check2")->isChecked());
        QVERIFY(w.get<QRadioButton>("Option2")->isChecked());
        QVERIFY(w.get<QRadioButton>("Option3(4)")->isChecked());
        QVERIFY(w.get<QCheckBox>("Check3")->isChecked());
        QVERIFY(!w.get<QCheckBox>("Check5")->isChecked());
        // The start options are read again from the store.
        QVERIFY(w.window->pending().startWithLastDatabase && !w.window->pending().startWithCzech);
        // The pictures of the six pairs, each in its column.
        QCOMPARE(w.get<QLabel>("Picture1(3)")->pixmap().toImage().pixelColor(0, 0), QColor(120, 0, 0));
        QCOMPARE(w.get<QLabel>("Picture2(3)")->pixmap().toImage().pixelColor(0, 0), QColor(120, 255, 0));
        QCOMPARE(w.get<QLabel>("Label1")->text(), QStringLiteral(" Ikona pro muže "));
        QCOMPARE(w.get<QLabel>("Label2")->text(), QStringLiteral(" Ikona pro ženy "));
    }

    // Check1 unlocks the icon pairs, Check2 locks the start options (keeping their choice).
    void locking()
    {
        Window w;
        w.open();
        auto* frame = w.get<QGroupBox>("Frame3");
        auto* czech = w.get<QRadioButton>("Option1");
        auto* world = w.get<QRadioButton>("Option2");
        QVERIFY(frame->isEnabled());
        QVERIFY(czech->isEnabled() && world->isEnabled());
        // Check1 starts ticked by default, so the first click takes the tick away and locks the
        // frame, and the second unlocks it.
        w.click("Check1");
        QVERIFY(!frame->isEnabled());
        w.click("Check1");
        QVERIFY(frame->isEnabled());
        // Option2 is not the default, so its tick after locking and unlocking shows that the
        // choice was kept and not reset.
        w.click("Option2");
        w.click("Check2");
        QVERIFY(!czech->isEnabled() && !world->isEnabled());
        QVERIFY(world->isChecked());
        w.click("Check2");
        QVERIFY(czech->isEnabled() && world->isEnabled() && world->isChecked());
    }

    // Equal colours are refused by what they look like; a cancelled chooser changes nothing.
    void colourChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint32>("text"); // the window's text colour before
        QTest::addColumn<qint32>("background");
        // An invalid QVariant stands for a cancelled chooser; colourChoices() turns it into an
        // empty optional.
        QTest::addColumn<QVariant>("chosen"); // a QColor, or nothing when cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint32>("backgroundAfter");
        QTest::addColumn<qint32>("textAfter");
        const qint32 white = 0xFFFFFF;
        const qint32 teal = 0x808000;
        const QColor buttonFace = colorFromStored(kSystemButtonFace);
        QTest::newRow("white background on white text")
            << "ComPozadi" << white << teal << QVariant(QColor(Qt::white)) << kBackgroundRefused << teal << white;
        // QColor(0, 0x80, 0x80) is the stored number 0x808000, the background of this row, so the
        // choice is refused and both values stay.
        QTest::newRow("text like the background")
            << "ComPismo" << white << teal << QVariant(QColor(0, 0x80, 0x80)) << kTextRefused << teal << white;
        // The stored numbers differ here: one is the code of a system colour, the other the plain
        // colour chosen. They are refused because they look the same, which a comparison of the
        // numbers would miss.
        QTest::newRow("text like the system background")
            << "ComPismo" << white << kSystemButtonFace << QVariant(buttonFace) << kTextRefused << kSystemButtonFace
            << white;
        QTest::newRow("background like the system text")
            << "ComPozadi" << qint32(0x80000012) << teal << QVariant(colorFromStored(qint32(0x80000012)))
            << kBackgroundRefused << teal << qint32(0x80000012);
        // Blue is stored as 0xFF0000 and, in the next row, yellow as 0x00FFFF, because red is the
        // lowest byte.
        QTest::newRow("new background") << "ComPozadi" << white << teal << QVariant(QColor(0, 0, 255)) << ""
                                        << qint32(0xFF0000) << white;
        QTest::newRow("new text") << "ComPismo" << white << teal << QVariant(QColor(255, 255, 0)) << "" << teal
                                  << qint32(0x00FFFF);
        QTest::newRow("background chooser cancelled")
            << "ComPozadi" << white << teal << QVariant() << "" << teal << white;
        QTest::newRow("text chooser cancelled") << "ComPismo" << white << teal << QVariant() << "" << teal << white;
    }
    void colourChoices()
    {
        QFETCH(QString, button);
        QFETCH(qint32, text);
        QFETCH(qint32, background);
        QFETCH(QVariant, chosen);
        QFETCH(QString, message);
        QFETCH(qint32, backgroundAfter);
        QFETCH(qint32, textAfter);
        Window w;
        // Both colours must be set before open(), which gives the window its starting values.
        w.settings.captionColour = text;
        w.settings.backgroundColour = background;
        w.open();
        const QColor before = w.windowBackground();
        w.env.dialogs.planColor(chosen.isValid() ? std::optional<QColor>(chosen.value<QColor>()) : std::nullopt);
        w.click(button);
        // The planned answer must be gone, otherwise a button that opens no chooser would pass the
        // rows in which nothing changes.
        QVERIFY(w.env.dialogs.planUsedUp());
        // The chooser starts at the colour it changes.
        QCOMPARE(w.env.dialogs.requests.first().text,
                 colorFromStored(button == u"ComPozadi" ? background : text).name());
        QCOMPARE(w.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w.window->pending().background, backgroundAfter);
        QCOMPARE(w.window->pending().text, textAfter);
        // The window shows its own colours at once.
        QCOMPARE(w.windowBackground(), colorFromStored(backgroundAfter));
        // One check box stands for the controls that must take over the text colour.
        QCOMPARE(w.get("Check3")->palette().color(QPalette::WindowText), colorFromStored(textAfter));
        // After a refusal or a cancelled choice the window looks exactly as it did before the
        // click.
        if (backgroundAfter == background)
            QCOMPARE(w.windowBackground(), before);
        // Nothing reaches the settings before OK.
        QCOMPARE(w.settings.backgroundColour, background);
        QCOMPARE(w.settings.captionColour, text);
    }

    void originalAndSystemColours()
    {
        Window w;
        // Neither colour is a default or a system colour, so both buttons below have something to
        // change.
        w.settings.backgroundColour = 0x123456;
        w.settings.captionColour = 0x654321;
        w.open();
        w.click("Command1");
        QCOMPARE(w.window->pending().background, kSystemButtonFace);
        // The system choice sets the background to a palette code, but the text to plain black,
        // the number 0.
        QCOMPARE(w.window->pending().text, 0);
        QCOMPARE(w.windowBackground(), QApplication::palette().color(QPalette::Button));
        w.click("ComOriginal");
        QCOMPARE(w.window->pending().background, 0x808000);
        QCOMPARE(w.window->pending().text, 0xFFFFFF);
        QCOMPARE(w.windowBackground(), QColor(0, 0x80, 0x80));
        // The system colours are chosen once more, so the values stored by OK differ from the
        // defaults and must come from this window.
        w.click("Command1");
        w.click("CommOK");
        QCOMPARE(w.stored("Pozadi"), QStringLiteral("-2147483633"));
        QCOMPARE(w.stored("Pismo"), QStringLiteral("0"));
        QCOMPARE(w.window->result(), int(QDialog::Accepted));
    }

    // Every control of the window ends in its key, and a new start reads it
    // back; a control changed by setChecked or toggle (as an assistive
    // technology changes it) counts as one clicked.
    void okStoresEveryKey_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // after one change of the control
        QTest::addColumn<QString>("how");    // click, toggle or setChecked
        // Nine controls times three ways of changing them give 27 rows. The way is part of the row
        // name, so a failure names both.
        for (const char* how : {"click", "toggle", "setChecked"}) {
            const auto row = [how](const char* control, const char* key, const char* stored) {
                QTest::addRow("%s, %s", control, how) << control << key << stored << how;
            };
            row("Check1", "Sex", "False");
            // Option2 is the choice of the other database, so choosing it stores False under the
            // key that Option1 stands for.
            row("Check2", "StartPodminka", "True");
            row("Option2", "StartCssr", "False");
            row("Check3", "AutoJmenoFoto", "False");
            row("Check4", "Auto", "False");
            row("Check5", "Chyba", "False");
            row("Check6", "VelikostFotek", "False");
            row("Check7", "VolneHledani", "True");
            // Any pair but the default 1 would do: the button must be unchecked at the start, or
            // the change would do nothing.
            row("Option3(5)", "Ikony", "5");
        }
    }
    void okStoresEveryKey()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, how);
        Window w;
        w.open();
        auto* button = w.get<QAbstractButton>(control);
        // toggle() and setChecked() send toggled but not clicked, so a window listening to clicked
        // alone would miss them. Each row makes one change, which takes the control away from its
        // default.
        if (how == u"toggle")
            button->toggle();
        else if (how == u"setChecked")
            button->setChecked(!button->isChecked());
        else
            button->click();
        w.click("CommOK");
        // All keys of the window are written, the one changed with its new value.
        for (const char* k : {"Pozadi", "Pismo", "Sex", "StartPodminka", "StartCssr", "AutoJmenoFoto", "Auto", "Chyba",
                              "VelikostFotek", "VolneHledani", "Ikony"})
            QVERIFY2(w.stored(k) != u"-", k);
        QCOMPARE(w.env.store->readText(kAlmanorSection, key, {}), stored);
        // The untouched background is stored as the decimal form of 0x808000.
        QCOMPARE(w.stored("Pozadi"), QStringLiteral("8421376"));
        // Keys the window does not own stay unwritten.
        QCOMPARE(w.stored("Panel"), QStringLiteral("-"));
        QCOMPARE(w.stored("Start"), QStringLiteral("-"));
        // The next start reads what was stored.
        Settings again;
        // Reading into new settings and saving into a second store shows that the stored text is
        // understood again, not just that it was written.
        again.load(*w.env.store);
        TestEnv out;
        again.save(*out.store, key);
        QCOMPARE(out.store->readText(kAlmanorSection, key, {}), stored);
        QCOMPARE(again.backgroundColour, w.settings.backgroundColour);
    }

    // Zpět stores nothing and changes nothing but the icon pair, which holds for this run.
    void backKeepsOnlyTheIconPair()
    {
        Window w;
        w.open();
        // The answer waits in the dialogs until the click on ComPozadi asks for a colour.
        w.env.dialogs.planColor(QColor(1, 2, 3));
        w.click("ComPozadi");
        w.click("Check4");
        w.click("Check2");
        w.click("Option3(4)");
        // The pair is in the settings before the window is closed, so it comes from the click
        // itself. Zpět has nothing to store and must not take it back.
        QCOMPARE(w.settings.sexIconPair, 4);
        w.click("ComZpet");
        QCOMPARE(w.window->result(), int(QDialog::Rejected));
        QCOMPARE(w.settings.sexIconPair, 4);
        // Background, saving in the editor and the start with the last database were all changed
        // in the window; their defaults here show that pending choices were dropped.
        QCOMPARE(w.settings.backgroundColour, 0x808000);
        QVERIFY(w.settings.editorSavesAtOnce);
        QVERIFY(!w.settings.startWithLastDatabase);
        w.env.store->sync();
        QVERIFY(w.env.store->readText(kAlmanorSection, "Ikony", "-") == u"-");
        QVERIFY(w.env.store->readText(kAlmanorSection, "Pozadi", "-") == u"-");
        // The next start shows the pair stored before.
        Settings next;
        next.load(*w.env.store);
        // The chosen pair 4 was not stored, so a new load finds no key and gives the default 1.
        QCOMPARE(next.sexIconPair, 1);
    }
};

// The window and its palette need the application object that this macro creates before the tests
// run.
QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
