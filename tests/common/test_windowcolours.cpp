// The colour scheme on the windows: what each role paints, windows opened
// before and after the scheme changes, and a window with colours of its own.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

const ColourScheme kOrange{QColor(0xFF, 0x80, 0x00), QColor(0x00, 0x00, 0x40)};
const ColourScheme kGreen{QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0xFF)};

QColor windowColour(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

QColor captionColour(const QWidget* w, QPalette::ColorGroup group = QPalette::Active)
{
    return w->palette().color(group, QPalette::WindowText);
}

} // namespace

class TestWindowColours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rolesPaint_data()
    {
        QTest::addColumn<ColourRole>("role");
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("none") << ColourRole::None << false << false << false << false << false;
        QTest::newRow("background") << ColourRole::Background << false << true << false << true << false;
        QTest::newRow("caption") << ColourRole::Caption << false << false << true << false << false;
        QTest::newRow("panel") << ColourRole::Panel << false << true << true << true << false;
        QTest::newRow("panel in a frame") << ColourRole::Panel << true << true << true << true << false;
        QTest::newRow("setting") << ColourRole::Setting << false << true << true << true << true;
        QTest::newRow("setting in a frame") << ColourRole::Setting << true << true << true << false << true;
    }
    void rolesPaint()
    {
        QFETCH(ColourRole, role);
        QFETCH(bool, inFrame);
        QFETCH(bool, background);
        QFETCH(bool, caption);
        QFETCH(bool, filled);
        QFETCH(bool, dimmed);
        WindowColours::setScheme(kOrange);
        QDialog window;
        auto* frame = new QGroupBox(&window);
        auto* box = new QCheckBox(QStringLiteral("Volba"), inFrame ? static_cast<QWidget*>(frame) : &window);
        const QPalette before = box->palette();
        WindowColours::setRole(box, role);
        QCOMPARE(WindowColours::role(box), role);
        QCOMPARE(windowColour(box), background ? kOrange.background : before.color(QPalette::Window));
        QCOMPARE(captionColour(box), caption ? kOrange.text : before.color(QPalette::WindowText));
        QCOMPARE(box->autoFillBackground(), filled);
        // A check box fills with the background, never with its button colour.
        if (background && caption)
            QCOMPARE(box->backgroundRole(), QPalette::Window);
        if (caption)
            QCOMPARE(captionColour(box, QPalette::Disabled), dimmed ? kOrange.dimmedText() : kOrange.text);
        // The text boxes' and buttons' own colours stay.
        QCOMPARE(box->palette().color(QPalette::Text), before.color(QPalette::Text));
        QCOMPARE(box->palette().color(QPalette::ButtonText), before.color(QPalette::ButtonText));
    }

    // A new scheme reaches the windows open and those opened later; a
    // control without a role keeps the colours its window gave it.
    void newSchemeReachesEveryWindow()
    {
        WindowColours::setScheme(kOrange);
        QDialog open;
        WindowColours::setRole(&open, ColourRole::Background);
        auto* caption = new QLabel(QStringLiteral("Popisek"), &open);
        WindowColours::setRole(caption, ColourRole::Caption);
        auto* value = new QLabel(QStringLiteral("42"), &open);
        applyBackground(value, Qt::white);
        applyTextColor(value, Qt::black);
        QCOMPARE(windowColour(&open), kOrange.background);

        WindowColours::setScheme(kGreen);
        QCOMPARE(windowColour(&open), kGreen.background);
        QCOMPARE(captionColour(caption), kGreen.text);
        QCOMPARE(windowColour(value), QColor(Qt::white));
        QCOMPARE(captionColour(value), QColor(Qt::black));

        QDialog later;
        WindowColours::setRole(&later, ColourRole::Panel);
        QCOMPARE(windowColour(&later), kGreen.background);
        QCOMPARE(captionColour(&later), kGreen.text);

        // A role taken away leaves the colours to the window.
        WindowColours::setRole(caption, ColourRole::None);
        applyTextColor(caption, Qt::red);
        WindowColours::setScheme(kOrange);
        QCOMPARE(captionColour(caption), QColor(Qt::red));
        QCOMPARE(windowColour(&open), kOrange.background);
    }

    // A window with colours of its own keeps them through a change of the
    // program's scheme; a control put into it before it is shown takes them
    // when it shows.
    void windowWithItsOwnScheme()
    {
        WindowColours::setScheme(kOrange);
        QDialog window;
        WindowColours::setWindowScheme(&window, kGreen);
        WindowColours::setRole(&window, ColourRole::Background);
        auto* frame = new QGroupBox(QStringLiteral("Rámeček"), &window);
        WindowColours::setRole(frame, ColourRole::Setting);
        QCOMPARE(windowColour(&window), kGreen.background);
        QCOMPARE(captionColour(frame), kGreen.text);

        auto late = std::make_unique<QLabel>(QStringLiteral("Později"));
        WindowColours::setRole(late.get(), ColourRole::Panel);
        QCOMPARE(windowColour(late.get()), kOrange.background); // a window of its own as yet
        late->setParent(frame);
        QLabel* moved = late.release();
        window.show();
        QCOMPARE(windowColour(moved), kGreen.background);

        WindowColours::setScheme(kOrange);
        QCOMPARE(windowColour(&window), kGreen.background);
        QCOMPARE(captionColour(moved), kGreen.text);

        // A choice in the window shows at once.
        WindowColours::setWindowScheme(&window, kOrange);
        QCOMPARE(windowColour(&window), kOrange.background);
        QCOMPARE(captionColour(frame, QPalette::Disabled), kOrange.dimmedText());
    }
};

QTEST_MAIN(TestWindowColours)
#include "test_windowcolours.moc"
