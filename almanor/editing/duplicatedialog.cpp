/*
 * Asks the user what to do with a record whose person is already in the database, and keeps the
 * answer for the caller. The constructor builds the window and its four buttons; a click goes to
 * answerWith, which stores the answer and closes the dialog. The answer starts as Back and changes
 * on a click alone, so the caller reads answer() once the dialog has closed.
 */
#include "almanor/editing/duplicatedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/personrecord.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Place of an answer's button in m_buttons, counted from the left. The enum lists Back before
// Cancel while the buttons stand the other way round, so a plain cast would mix up those two.
int indexOf(DuplicateAnswer a)
{
    switch (a) {
    case DuplicateAnswer::Add: return 0;
    case DuplicateAnswer::Overwrite: return 1;
    case DuplicateAnswer::Cancel: return 2;
    case DuplicateAnswer::Back: return 3;
    }
    // Reached by a value outside the enum; it lands on the Back button, inside the array of four.
    return 3;
}

} // namespace

DuplicateDialog::DuplicateDialog(const PersonRecord& found, QWidget* parent)
    : QDialog(parent, kFixedDialog)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral(" Duplicitní záznam"));
    setFont(arialFont(12));
    setFixedSize(440, 176);
    WindowColours::setRole(this, ColourRole::Background);

    m_intro =
        named(new QLabel(QStringLiteral("Program nalezl v databázi toto jmémo."), this), QStringLiteral("Label1"));
    m_intro->setGeometry(16, 12, 408, 18);

    m_found = named(new QLineEdit(this), QStringLiteral("Text1"));
    m_found->setGeometry(16, 34, 408, 26);
    m_found->setReadOnly(true);
    m_found->setFont(arialFont(13, true));
    m_found->setFocusPolicy(Qt::NoFocus);
    setBaseColor(m_found, Qt::white);
    m_found->setText(trimBlanks(found.Name) + QStringLiteral(" - narození: ") + trimBlanks(found.BirthDate));
    m_found->setCursorPosition(0);

    m_question =
        named(new QLabel(QStringLiteral("Mám Váš údaj přesto přidat, přepsat stávající nebo zrušit vkládání?"), this),
              QStringLiteral("Label2"));
    m_question->setGeometry(16, 70, 408, 40);
    m_question->setWordWrap(true);
    for (QLabel* l : {m_intro, m_question})
        WindowColours::setRole(l, ColourRole::Caption);

    struct Button {
        const char* name;
        const char* caption;
        DuplicateAnswer answer;
    };
    const Button buttons[] = {{"ComPridat", " &Přidat", DuplicateAnswer::Add},
                              {"ComPrepsat", "Přep&sat", DuplicateAnswer::Overwrite},
                              {"ComZrusit", "&Zrušit", DuplicateAnswer::Cancel},
                              {"ComZpet", " &Zpět", DuplicateAnswer::Back}};
    // The buttons are 96 wide with gaps of 8, so they start at 16, 120, 224 and 328; the last ends
    // at 424 and leaves the same margin of 16 as on the left.
    int x = 16;
    for (const Button& b : buttons) {
        auto* button = named(new QPushButton(QString::fromUtf8(b.caption), this), QString::fromUtf8(b.name));
        button->setGeometry(x, 126, 96, 32);
        button->setAutoDefault(false);
        const DuplicateAnswer answer = b.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] { answerWith(answer); });
        m_buttons[indexOf(answer)] = button;
        x += 104;
    }
    // Enter presses the focused button; Esc answers Back, like every other
    // way of closing. Alt+Z, shared by "&Zrušit" and " &Zpět", presses the
    // first of them.
    installWindowKeys(this, {.closeButton = button(DuplicateAnswer::Back)});
    preferAccessKey(button(DuplicateAnswer::Cancel), {button(DuplicateAnswer::Back)});
}

QPushButton* DuplicateDialog::button(DuplicateAnswer answer) const
{
    return m_buttons[indexOf(answer)];
}

QString DuplicateDialog::foundText() const
{
    return m_found->text();
}

// accept() covers Cancel as well as Add and Overwrite, so the dialog's result code does not tell
// those apart; answer() does.
void DuplicateDialog::answerWith(DuplicateAnswer answer)
{
    m_answer = answer;
    if (answer == DuplicateAnswer::Back)
        reject();
    else
        accept();
}
