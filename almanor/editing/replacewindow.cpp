/*
 * Builds a fixed-size dialog by hand and turns its controls into a ReplaceRequest for FindReplace.
 * The constructor lays out two radio groups, whose button ids carry the choice, and two text
 * fields; the action group's toggles go through chooseMode, which shows or hides the replacement
 * field. A click on OK runs replaceAll, which reads all the controls afresh through request() and
 * hands the result to m_replace. Nothing is cached between runs, so the request matches what the
 * window shows at that moment.
 */
#include "almanor/editing/replacewindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "almanor/settings/settings.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// The flags are given as a whole, so the title bar has a close button but no minimise or maximise
// button, in keeping with the fixed size set in the constructor.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Design size in pixels (15 twips each).
constexpr QSize kSize(560, 372);

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip, const QRect& r)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(r);
    // A QPushButton inside a QDialog is auto-default from the start and would take Enter by Qt's
    // own rule; this is turned off so that installWindowKeys alone decides what Enter does.
    b->setAutoDefault(false);
    b->setToolTip(tip);
    return b;
}

} // namespace

ReplaceWindow::ReplaceWindow(const EditorServices& services, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_replace(services)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Nahradit v databázi"));
    setFixedSize(kSize);
    setFont(arialFont(12));

    m_explanation = named(new QLabel(this), QStringLiteral("Label2"));
    m_explanation->setText(
        QStringLiteral("Tato funkce umožnuje přepsat, nebo nahradit část textu v databázi. Než ji začnete používat, "
                       "doporučuji provést zálohu celé databáze. ")
        + QStringLiteral("Záloha se provádí na hlavním panelu Soubor - Uložit data jako záložní soubor. Po přepsání "
                         "dat, se program dotáže, zda je má uložit. Ani zde není třeba spěchat, můžete  ")
        + QStringLiteral("si nejdříve nová data prohlédnou běžným způsobem a až poté uložit. "));
    // The explanation is one long string without line breaks, so it needs wrapping to fit the 528
    // pixels of its width.
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_explanation->setGeometry(16, 12, kSize.width() - 32, 86);

    // The field to work on.
    m_frame = named(new QGroupBox(QStringLiteral(" Vybrat funkci "), this), QStringLiteral("Frame1"));
    m_frame->setGeometry(16, 110, 210, 190);
    m_fieldGroup = new QButtonGroup(this);
    // The position of a caption becomes its button id, which request() casts to ReplaceField;
    // reordering the captions means reordering that enum too. They are UTF-8 bytes, hence the
    // fromUtf8 below.
    static const char* const fieldCaptions[] = {"Jméno a příjmení ", "Obor působení", "Narození", "Úmrtí", "Poznámka"};
    for (int i = 0; i < 5; ++i) {
        auto* o = named(new QRadioButton(QString::fromUtf8(fieldCaptions[i]), m_frame), indexedName("Option1", i));
        // Rows are 31 pixels apart: the last one (i = 4) starts at 30 + 124 = 154 and ends at 178,
        // inside the frame's height of 190.
        o->setGeometry(16, 30 + i * 31, 180, 24);
        m_fieldGroup->addButton(o, i);
        m_fields[static_cast<size_t>(i)] = o;
    }
    m_fields[0]->setChecked(true);

    // The search text, the action and the replacement.
    m_findLabel = named(new QLabel(QStringLiteral("Hledaný řetezec"), this), QStringLiteral("Label1"));
    m_findLabel->setGeometry(248, 116, 296, 18);
    m_find = named(new QLineEdit(this), QStringLiteral("Text1"));
    m_find->setGeometry(248, 136, 296, 26);
    m_find->setAccessibleName(m_findLabel->text());

    m_actionGroup = new QButtonGroup(this);
    static const char* const actionCaptions[] = {"Nahradit čím...", "Zrušit"};
    for (int i = 0; i < 2; ++i) {
        auto* o = named(new QRadioButton(QString::fromUtf8(actionCaptions[i]), this), indexedName("Option2", i));
        o->setGeometry(248 + i * 170, 182, 150, 24);
        m_actionGroup->addButton(o, i);
        m_actions[static_cast<size_t>(i)] = o;
    }
    // Checked before the connect below on purpose: the toggle would otherwise call chooseMode
    // while m_with is still null. The replacement field starts out visible, which already fits
    // action 0.
    m_actions[0]->setChecked(true);
    // A switch toggles two buttons, the one going off and the one coming on; only the latter may
    // set the mode.
    connect(m_actionGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            chooseMode(id);
    });
    m_with = named(new QLineEdit(this), QStringLiteral("Text2"));
    m_with->setGeometry(248, 212, 296, 26);
    // This field has no label of its own, so its accessible name is spelled out here.
    m_with->setAccessibleName(QStringLiteral("Nahradit čím"));

    // The buttons.
    const int y = kSize.height() - 52;
    auto* ok = button(this, QStringLiteral("CommOK"), QStringLiteral("&OK"), QStringLiteral("Start přepisu"),
                      QRect(16, y, 120, 34));
    connect(ok, &QPushButton::clicked, this, &ReplaceWindow::replaceAll);
    auto* clear = button(this, QStringLiteral("Command1"), QStringLiteral("Čistý"), QStringLiteral("Start přepisu"),
                         QRect(148, y, 120, 34));
    connect(clear, &QPushButton::clicked, this, &ReplaceWindow::clearTexts);
    auto* back = button(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"),
                        QStringLiteral("Zpět na hlavní panel"), QRect(kSize.width() - 16 - 120, y, 120, 34));
    connect(back, &QPushButton::clicked, this, &ReplaceWindow::leaveWindow);
    // Enter presses "&OK" (it asks before it replaces) or the focused
    // button, Esc "&Zpět".
    installWindowKeys(this, {.defaultButton = ok, .closeButton = back});

    // Override cursors form a stack in Qt, so each call with true needs exactly one matching call
    // with false, or the wait cursor stays.
    m_replace.busyPointer = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    WindowColours::setRole(this, ColourRole::Background);
    for (QWidget* w : std::initializer_list<QWidget*>{m_explanation, m_findLabel})
        WindowColours::setRole(w, ColourRole::Caption);
    WindowColours::setRole(m_frame, ColourRole::Panel);
    for (QRadioButton* o : m_fields)
        WindowColours::setRole(o, ColourRole::Panel);
    for (QRadioButton* o : m_actions)
        WindowColours::setRole(o, ColourRole::Panel);
    m_find->setFocus();
}

ReplaceRequest ReplaceWindow::request() const
{
    ReplaceRequest r;
    // checkedId() is -1 when no button is checked; qMax turns that into the first field instead of
    // casting -1 to the enum.
    r.field = static_cast<ReplaceField>(qMax(0, m_fieldGroup->checkedId()));
    r.find = m_find->text();
    r.remove = m_actionGroup->checkedId() == 1;
    // The hidden field keeps its text, so it is left out here: with "abc" typed and then action 1
    // chosen, the request has remove true and an empty replacement.
    r.with = r.remove ? QString() : m_with->text();
    return r;
}

void ReplaceWindow::replaceAll()
{
    m_replace.run(request());
}

// The chosen field and action stay as they are.
void ReplaceWindow::clearTexts()
{
    m_find->clear();
    m_with->clear();
}

void ReplaceWindow::leaveWindow()
{
    reject();
}

void ReplaceWindow::chooseMode(int index)
{
    // The replacement box only while replacing.
    m_with->setVisible(index == 0);
}
