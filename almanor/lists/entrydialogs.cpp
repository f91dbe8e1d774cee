#include "lists/entrydialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/typinglimit.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "lists/listimages.h"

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
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* back)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(back);
    return row;
}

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

OfficeEntryDialog::OfficeEntryDialog(const ListContext& context, ReferenceListState& list, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_context(context)
    , m_list(list)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Nový..."));

    Label1[0] = makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Od"));
    Label1[1] = makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Do"));
    Label1[2] = makeLabel(this, QStringLiteral("Label1(2)"), QStringLiteral("Jméno a příjmení"));
    Text1 = makeYearBox(this, QStringLiteral("Text1"));
    Text2 = makeYearBox(this, QStringLiteral("Text2"));
    Text3 = makeTextBox(this, QStringLiteral("Text3"), OfficeRecord::HolderNameWidth, 330);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    Option1 = new QRadioButton(QStringLiteral("Česká republika"), Picture2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Slovenská republika"), Picture2);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* flags = new QGridLayout(Picture2);
    flags->addWidget(listFlagLabel(Picture2, QStringLiteral("FlagCZ"), ListImage::CzechFlag), 0, 0);
    flags->addWidget(Option1, 0, 1);
    flags->addWidget(listFlagLabel(Picture2, QStringLiteral("FlagSK"), ListImage::SlovakFlag), 1, 0);
    flags->addWidget(Option2, 1, 1);
    flags->setColumnStretch(1, 1);

    CommOK = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"));
    CommOK->setDefault(true);
    ComZpet = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"));
    connect(CommOK, &QPushButton::clicked, this, &OfficeEntryDialog::onOk);
    connect(ComZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Label1[1], 0, 1);
    grid->addWidget(Label1[2], 0, 2);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Text3, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Picture2);
    layout->addSpacing(6);
    layout->addLayout(buttonRow(CommOK, ComZpet));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(Picture2, ColourRole::Background);
    for (QRadioButton* o : {Option1, Option2})
        WindowColours::setRole(o, ColourRole::Panel);
    for (QLabel* l : Label1)
        WindowColours::setRole(l, ColourRole::Caption);
    setWindowTitle(officeCaption(m_list.ListKind));
    if (m_list.ListKind > ListKinds::Rulers)
        Picture2->hide();
}

void OfficeEntryDialog::fill(const OfficeRecord& r)
{
    TypingLimit::setText(*Text1, trimBlanks(r.From));
    TypingLimit::setText(*Text2, trimBlanks(r.To));
    TypingLimit::setText(*Text3, trimBlanks(r.HolderName));
    const bool slovak = r.Kind == ListKinds::Presidents + 1 || r.Kind == ListKinds::PrimeMinisters + 1;
    (slovak ? Option2 : Option1)->setChecked(true);
}

OfficeRecord OfficeEntryDialog::record() const
{
    OfficeRecord r;
    r.From = trimBlanks(Text1->text());
    r.To = trimBlanks(Text2->text());
    r.HolderName = trimBlanks(Text3->text());
    const bool slovakChoice = m_list.ListKind <= ListKinds::Rulers && Option2->isChecked();
    r.Kind = static_cast<quint8>(m_list.ListKind + (slovakChoice ? 1 : 0));
    return r;
}

void OfficeEntryDialog::onOk()
{
    const QString name = trimBlanks(Text3->text());
    const QString from = trimBlanks(Text1->text());
    const QString to = trimBlanks(Text2->text());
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
    m_list.EntryAccepted = true;
    accept();
}

// ---------------------------------------------------------------- Form14

LaureateEntryDialog::LaureateEntryDialog(const ListContext& context, ReferenceListState& list, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_context(context)
    , m_list(list)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral(" Přidat - editovat nositle Nobelovy ceny"));

    Label1[0] = makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Rok"));
    Label1[1] = makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Jméno a příjmení"));
    Text1 = makeYearBox(this, QStringLiteral("Text1"));
    Text3 = makeTextBox(this, QStringLiteral("Text3"), LaureateRecord::LaureatesWidth, 460);

    static const char16_t* const captions[] = {u"",
                                               u"Nobelova cena za fyziku",
                                               u"Nobelova cena za chemii",
                                               u"Nobelova cena za medicínu",
                                               u"Nobelova cena za literaturu",
                                               u"Nobelova cena za mír",
                                               u"Nobelova cena za ekonomiku"};
    auto* options = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        if (i > 0) {
            options->addWidget(Option1[i], (i - 1) % 3, (i - 1) / 3);
            connect(Option1[i], &QRadioButton::clicked, this, [this, i] { IndexOption = i; });
        }
    }
    Option1[0]->setChecked(true);
    Option1[0]->hide();

    CommOK = makeButton(this, QStringLiteral("CommOK"), QStringLiteral("&OK"));
    CommOK->setDefault(true);
    ComZpet = makeButton(this, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"));
    connect(CommOK, &QPushButton::clicked, this, &LaureateEntryDialog::onOk);
    connect(ComZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Label1[1], 0, 1);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Text3, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addLayout(options);
    layout->addSpacing(6);
    layout->addLayout(buttonRow(CommOK, ComZpet));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    IndexOption = 1;
    WindowColours::setRole(this, ColourRole::Background);
    for (int i = 1; i < 7; ++i)
        WindowColours::setRole(Option1[i], ColourRole::Panel);
    for (QLabel* l : Label1)
        WindowColours::setRole(l, ColourRole::Caption);
}

void LaureateEntryDialog::fill(const LaureateRecord& r)
{
    TypingLimit::setText(*Text1, trimBlanks(r.Year));
    TypingLimit::setText(*Text3, trimBlanks(r.Laureates));
    if (r.Discipline >= 1 && r.Discipline <= 6) {
        Option1[r.Discipline]->setChecked(true);
        IndexOption = r.Discipline;
    }
}

LaureateRecord LaureateEntryDialog::record() const
{
    LaureateRecord r;
    r.Year = trimBlanks(Text1->text());
    r.Laureates = trimBlanks(Text3->text());
    r.Discipline = static_cast<quint8>(IndexOption);
    return r;
}

void LaureateEntryDialog::onOk()
{
    const QString name = trimBlanks(Text3->text());
    const QString year = trimBlanks(Text1->text());
    QString fault;
    if (Option1[0]->isChecked())
        fault = QStringLiteral("Není zadána, v jakém oboru byla cena udělana. Údaj nejde uložit");
    else if (name.isEmpty())
        fault = QStringLiteral("Není zadáno žádné jméno. Údaj nejde uložit");
    else if (year.isEmpty() || year.size() != 4)
        fault = QStringLiteral("Rok není zadán nebo je zadán špatně . Údaj nejde uložit");
    if (!fault.isEmpty()) {
        m_context.dialogs.message(fault, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    m_list.EntryAccepted = true;
    accept();
}
