/*
 * Builds the windows for typing in an office holder or a year's Nobel laureates and turns their
 * boxes into records. The constructor lays out the widgets, fill() can then load a stored record,
 * and record() reads the boxes back. onOk() puts the input through its checks in a fixed order and
 * hands the finished record to listfile::refusalOf last. Success is reported through entryAccepted
 * in the ReferenceListState, which is held by reference and so must outlive the dialog.
 */
#include "almanor/lists/entrydialogs.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "almanor/lists/listimages.h"
#include "almanor/lists/recordtable.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/typinglimit.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// A year box: at most four typed characters, digits only. The validator also
// keeps pasted text to digits; Backspace and the other control keys work as
// usual.
QLineEdit* makeYearBox(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    TypingLimit::apply(*e, 4);
    // The pattern also matches an empty text, so a year can be left out here; whether that is
    // allowed is decided in onOk(). The box is the validator's parent and deletes it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setFixedWidth(56);
    return e;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, int maxLength, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    TypingLimit::apply(*e, maxLength);
    e->setFixedWidth(width);
    return e;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so the focused one would take over the default
    // role. Switching this off leaves that role to the OK button, which the constructors set
    // explicitly.
    b->setAutoDefault(false);
    return b;
}

// The stretch comes first and pushes both buttons to the right. The row has no parent yet; the
// caller's addLayout() takes ownership of it.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* back)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(back);
    return row;
}

// Gives the window title for a list kind. A kind without a case of its own gets the general title
// for a new entry.
QString officeCaption(int listKind)
{
    switch (listKind) {
    case ListKinds::Presidents: return QStringLiteral("Prezident republiky");
    case ListKinds::PrimeMinisters: return QStringLiteral("Předseda vlády");
    case ListKinds::Un: return QStringLiteral("Generální tajemník OSN");
    case ListKinds::Nato: return QStringLiteral("Generální tajemník NATO");
    case ListKinds::Usa: return QStringLiteral("Prezident USA");
    case ListKinds::Popes: return QStringLiteral("Papež");
    default: return QStringLiteral("Nový...");
    }
}

} // namespace

// ---------------------------------------------------------------- Form12

OfficeEntryDialog::OfficeEntryDialog(const ListContext& context, ReferenceListState& list, const QString& listFile,
                                     QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_context(context)
    , m_list(list)
    , m_listFile(listFile)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Nový..."));

    fieldCaptions[0] = makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Od"));
    fieldCaptions[1] = makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Do"));
    fieldCaptions[2] = makeLabel(this, QStringLiteral("Label1(2)"), QStringLiteral("Jméno a příjmení"));
    fromYearBox = makeYearBox(this, QStringLiteral("Text1"));
    toYearBox = makeYearBox(this, QStringLiteral("Text2"));
    nameBox = makeTextBox(this, QStringLiteral("Text3"), OfficeRecord::HolderNameWidth, 330);

    republicFrame = new QFrame(this);
    republicFrame->setObjectName(QStringLiteral("Picture2"));
    republicFrame->setFrameShape(QFrame::StyledPanel);
    // Both options have republicFrame as their parent, and radio buttons with a common parent
    // exclude each other without a button group.
    czechOption = new QRadioButton(QStringLiteral("Česká republika"), republicFrame);
    czechOption->setObjectName(QStringLiteral("Option1"));
    // One option is checked from the start, so the choice is never empty and onOk() needs no test
    // for it.
    czechOption->setChecked(true);
    slovakOption = new QRadioButton(QStringLiteral("Slovenská republika"), republicFrame);
    slovakOption->setObjectName(QStringLiteral("Option2"));
    auto* flags = new QGridLayout(republicFrame);
    flags->addWidget(listFlagLabel(republicFrame, QStringLiteral("FlagCZ"), ListImage::CzechFlag), 0, 0);
    flags->addWidget(czechOption, 0, 1);
    flags->addWidget(listFlagLabel(republicFrame, QStringLiteral("FlagSK"), ListImage::SlovakFlag), 1, 0);
    flags->addWidget(slovakOption, 1, 1);
    flags->setColumnStretch(1, 1);

    okButton = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"));
    okButton->setDefault(true);
    backButton = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"));
    connect(okButton, &QPushButton::clicked, this, &OfficeEntryDialog::onOk);
    // Going back only rejects the dialog; entryAccepted keeps the value it had before.
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses "&OK" (or the focused button), Esc "&Zpět".
    installWindowKeys(this, {.defaultButton = okButton, .closeButton = backButton});

    auto* grid = new QGridLayout;
    grid->addWidget(fieldCaptions[0], 0, 0);
    grid->addWidget(fieldCaptions[1], 0, 1);
    grid->addWidget(fieldCaptions[2], 0, 2);
    grid->addWidget(fromYearBox, 1, 0);
    grid->addWidget(toYearBox, 1, 1);
    grid->addWidget(nameBox, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(republicFrame);
    layout->addSpacing(6);
    layout->addLayout(buttonRow(okButton, backButton));
    // The window follows its size hint, so it closes up when republicFrame is hidden below.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(republicFrame, ColourRole::Background);
    for (QRadioButton* o : {czechOption, slovakOption})
        WindowColours::setRole(o, ColourRole::Panel);
    for (QLabel* l : fieldCaptions)
        WindowColours::setRole(l, ColourRole::Caption);
    // Replaces the general title set at the top, now by the kind of list being edited.
    setWindowTitle(officeCaption(m_list.listKind));
    // Kinds above Rulers have no republic to choose. record() uses the same bound, and the two
    // must stay in step, or a hidden option could change the stored kind.
    if (m_list.listKind > ListKinds::Rulers)
        republicFrame->hide();
}

// Loads the boxes from a record, with the blanks around its fields trimmed off. The republic is
// read from Kind: one above Presidents or PrimeMinisters means Slovak, and every other value
// selects the Czech option. The chosen button is checked rather than the other one unchecked,
// because an exclusive radio button gives way only when its partner is checked.
void OfficeEntryDialog::fill(const OfficeRecord& r)
{
    TypingLimit::setText(*fromYearBox, trimBlanks(r.From));
    TypingLimit::setText(*toYearBox, trimBlanks(r.To));
    TypingLimit::setText(*nameBox, trimBlanks(r.HolderName));
    const bool slovak = r.Kind == ListKinds::Presidents + 1 || r.Kind == ListKinds::PrimeMinisters + 1;
    (slovak ? slovakOption : czechOption)->setChecked(true);
}

// Builds a new record from the boxes without checking anything; onOk() does that first. With
// Presidents as the list kind, the Czech option gives Kind = Presidents and the Slovak one
// Presidents + 1, the value that fill() recognises and fillSectionedList() puts in its Slovak
// section.
OfficeRecord OfficeEntryDialog::record() const
{
    OfficeRecord r;
    r.From = trimBlanks(fromYearBox->text());
    r.To = trimBlanks(toYearBox->text());
    r.HolderName = trimBlanks(nameBox->text());
    const bool slovakChoice = m_list.listKind <= ListKinds::Rulers && slovakOption->isChecked();
    r.Kind = static_cast<quint8>(m_list.listKind + (slovakChoice ? 1 : 0));
    return r;
}

// Accepts the entry or reports why not. The tests form one chain, so a single message appears even
// when several fields are wrong: first the name, then the starting year, then the final year. Each
// failure returns before accept(), which keeps the typed text in the boxes for correction.
void OfficeEntryDialog::onOk()
{
    // The texts are trimmed as in record(), so the checks see the same values that will be stored.
    const QString name = trimBlanks(nameBox->text());
    const QString from = trimBlanks(fromYearBox->text());
    const QString to = trimBlanks(toYearBox->text());
    // The starting year needs exactly four characters. The final year may be empty, which
    // officeEntryLine() treats as still in office; otherwise it is compared as a number. From
    // 1998, a final year of 1997 is refused, 1998 is accepted, and an unfinished "20" is refused
    // as smaller.
    QString fault;
    if (name.isEmpty())
        fault = QStringLiteral("Není zadáno žádné jméno. Údaj nejde uložit.");
    else if (from.isEmpty() || from.size() != 4)
        fault = QStringLiteral("Rok není zadán nebo je zadán špatně. Údaj nejde uložit.");
    else if (!to.isEmpty() && to.toInt() < from.toInt())
        fault = QStringLiteral("Rok ukončení funkce je zadán špatně. Údaj nejde uložit.");
    if (!fault.isEmpty()) {
        m_context.dialogs.message(fault, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // This runs on the complete record and only after the field checks. An empty answer means that
    // there is no objection; any other text is shown as the message.
    if (const QString refused = listfile::refusalOf(m_listFile, record()); !refused.isEmpty()) {
        m_context.dialogs.message(refused, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // The flag is set before accept(), which hides the dialog and emits its finishing signals, so
    // whoever reacts to them already finds it true.
    m_list.entryAccepted = true;
    accept();
}

// ---------------------------------------------------------------- Form14

LaureateEntryDialog::LaureateEntryDialog(const ListContext& context, ReferenceListState& list, const QString& listFile,
                                         QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_context(context)
    , m_list(list)
    , m_listFile(listFile)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral(" Přidat - editovat nositle Nobelovy ceny"));

    fieldCaptions[0] = makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Rok"));
    fieldCaptions[1] = makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Jméno a příjmení"));
    yearBox = makeYearBox(this, QStringLiteral("Text1"));
    laureatesBox = makeTextBox(this, QStringLiteral("Text3"), LaureateRecord::LaureatesWidth, 460);

    // The index is the discipline number, in the same order as the lists in nobelBuiltin().
    // Changing one order without the other would file laureates under the wrong prize. Entry 0 has
    // no caption because its button stays hidden.
    static const char16_t* const captions[] = {u"",
                                               u"Nobelova cena za fyziku",
                                               u"Nobelova cena za chemii",
                                               u"Nobelova cena za medicínu",
                                               u"Nobelova cena za literaturu",
                                               u"Nobelova cena za mír",
                                               u"Nobelova cena za ekonomiku"};
    auto* options = new QGridLayout;
    disciplineGroup = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        // The button's id in the group is its index, which lets chosenDiscipline() use checkedId()
        // directly as the discipline.
        disciplineOptions[i] = new QRadioButton(QString::fromUtf16(captions[i]), this);
        disciplineOptions[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        disciplineGroup->addButton(disciplineOptions[i], i);
        // Disciplines fill two columns of three from top to bottom: 3 goes to row 2 of column 0,
        // and 4 to row 0 of column 1.
        if (i > 0)
            options->addWidget(disciplineOptions[i], (i - 1) % 3, (i - 1) / 3);
    }
    // The hidden button holds the check until a discipline is picked. The group is exclusive, so
    // picking one unchecks it, and onOk() can tell an untouched choice from a made one.
    disciplineOptions[0]->setChecked(true);
    disciplineOptions[0]->hide();

    okButton = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"));
    okButton->setDefault(true);
    backButton = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"));
    connect(okButton, &QPushButton::clicked, this, &LaureateEntryDialog::onOk);
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses "&OK" (or the focused button), Esc "&Zpět".
    installWindowKeys(this, {.defaultButton = okButton, .closeButton = backButton});

    auto* grid = new QGridLayout;
    grid->addWidget(fieldCaptions[0], 0, 0);
    grid->addWidget(fieldCaptions[1], 0, 1);
    grid->addWidget(yearBox, 1, 0);
    grid->addWidget(laureatesBox, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addLayout(options);
    layout->addSpacing(6);
    layout->addLayout(buttonRow(okButton, backButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WindowColours::setRole(this, ColourRole::Background);
    for (int i = 1; i < 7; ++i)
        WindowColours::setRole(disciplineOptions[i], ColourRole::Panel);
    for (QLabel* l : fieldCaptions)
        WindowColours::setRole(l, ColourRole::Caption);
}

// Loads a stored record. A discipline outside 1 to 6 leaves the present choice alone, which in a
// new dialog is the hidden button, so OK will ask for a discipline. The range test also keeps the
// array index within its seven entries.
void LaureateEntryDialog::fill(const LaureateRecord& r)
{
    TypingLimit::setText(*yearBox, trimBlanks(r.Year));
    TypingLimit::setText(*laureatesBox, trimBlanks(r.Laureates));
    if (r.Discipline >= 1 && r.Discipline <= 6)
        disciplineOptions[r.Discipline]->setChecked(true);
}

// checkedId() is 0 for the hidden button and -1 when nothing is checked; both become 1, so the
// result is always between 1 and 6.
int LaureateEntryDialog::chosenDiscipline() const
{
    const int chosen = disciplineGroup->checkedId();
    return chosen >= 1 ? chosen : 1;
}

// While no discipline is chosen the record says 1, so it can't show by itself that the choice is
// missing.
LaureateRecord LaureateEntryDialog::record() const
{
    LaureateRecord r;
    r.Year = trimBlanks(yearBox->text());
    r.Laureates = trimBlanks(laureatesBox->text());
    r.Discipline = static_cast<quint8>(chosenDiscipline());
    return r;
}

void LaureateEntryDialog::onOk()
{
    const QString name = trimBlanks(laureatesBox->text());
    const QString year = trimBlanks(yearBox->text());
    QString fault;
    // The hidden button is asked directly, since chosenDiscipline() would answer 1 here and hide
    // the missing choice. The name is tested next and the four-character year last.
    if (disciplineOptions[0]->isChecked())
        fault = QStringLiteral("Není zadána, v jakém oboru byla cena udělana. Údaj nejde uložit");
    else if (name.isEmpty())
        fault = QStringLiteral("Není zadáno žádné jméno. Údaj nejde uložit");
    else if (year.isEmpty() || year.size() != 4)
        fault = QStringLiteral("Rok není zadán nebo je zadán špatně . Údaj nejde uložit");
    if (!fault.isEmpty()) {
        m_context.dialogs.message(fault, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (const QString refused = listfile::refusalOf(m_listFile, record()); !refused.isEmpty()) {
        m_context.dialogs.message(refused, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m_list.entryAccepted = true;
    accept();
}
