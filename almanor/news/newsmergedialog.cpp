/*
 * Sets a person of the database beside a news record of a similar name and writes the user's
 * answer into the MergeState it was given. The constructor builds both frames and ends with
 * showRecords, which fills them and colours the differences. From then on next and previous move
 * m_shownIndex and m_shown together and refresh only the existing person's side, as the news
 * record does not change. The table, the merge state and the record are held by reference and must
 * outlive the dialog.
 */
#include "almanor/news/newsmergedialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanor/database/persontable.h"
#include "common/colors.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// Shared by both frames, in the order of the first four values of valuesOf. The fifth value, the
// text, has no label.
const char* const kFieldLabels[] = {"Příjmení a jméno", "Obor působení", "Narození", "Úmrtí"};

// Gives a box black text on white whatever palette it would inherit. The palette is read only
// after setBaseColor, so what that call changed there is carried over into the one set at the end.
void whiteBox(QWidget* box)
{
    setBaseColor(box, Qt::white);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
}

// The values of a person in the order of the boxes.
std::array<QString, 5> valuesOf(const PersonRecord& p)
{
    // Index 4 must stay the text: the filling functions and markDifferences send 0 to 3 to the
    // line edits and 4 to the multi-line box.
    return {p.Name, p.Activity, p.BirthDate, p.DeathDate, p.Text};
}

// Line breaks as the text box shows them.
QString shownText(const QString& text)
{
    // Works on a copy for display; markDifferences compares the values as stored, not in this
    // form.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// One frame: the four value boxes with their labels, and the text box.
QGroupBox* recordFrame(QWidget* parent, const QString& caption, const char* frameName, const char* boxArray,
                       int firstLabel, std::array<QLineEdit*, 4>& boxes, QPlainTextEdit*& text, QGridLayout*& grid)
{
    // boxes, text and grid are results: the constructor keeps the widgets in its members and adds
    // further rows to the grid. firstLabel is 0 for the person and 4 for the news, so the labels
    // of the two frames are numbered 0 to 3 and 4 to 7 and share no name.
    auto* frame = named(new QGroupBox(caption, parent), QString::fromLatin1(frameName));
    grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        auto* label =
            named(new QLabel(QString::fromUtf8(kFieldLabels[i]), frame), indexedName("Label2", firstLabel + i));
        auto* box = named(new QLineEdit(frame), indexedName(boxArray, i));
        box->setReadOnly(true);
        box->setMinimumWidth(i == 0 || i == 1 ? 250 : 110);
        if (i == 0)
            box->setFont(arialFont(12, true));
        whiteBox(box);
        boxes[static_cast<size_t>(i)] = box;
        grid->addWidget(label, i, 0);
        // An empty alignment lets the name and activity boxes fill the three columns; the two date
        // boxes are aligned left and so keep their narrower width.
        grid->addWidget(box, i, 1, 1, 3, i >= 2 ? Qt::AlignLeft : Qt::Alignment());
    }
    text = named(new QPlainTextEdit(frame), indexedName(boxArray, 4));
    text->setReadOnly(true);
    text->setFixedHeight(190);
    whiteBox(text);
    // Takes row 4 across all four columns; the constructor uses rows 5 and 6 below it.
    grid->addWidget(text, 4, 0, 1, 4);
    return frame;
}

} // namespace

QColor NewsMergeDialog::differenceColor()
{
    // The number has to pass through colorFromStored: read directly as 0xRRGGBB it would be a
    // light blue, not the light red that marks a difference.
    return colorFromStored(0x8080FF);
}

// There must be at least one namesake, since first() is not allowed on an empty list. m_shown is
// initialised from m_namesakes, which works only because the class declares m_namesakes before it;
// members are initialised in the order of declaration.
NewsMergeDialog::NewsMergeDialog(const PersonTable& table, MergeState& merge, const NewsRecord& news, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_table(table)
    , m_merge(merge)
    , m_news(news)
    , m_namesakes(merge.namesakePositions())
    , m_shown(m_namesakes.first())
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Aktualizace novinek"));
    setFont(arialFont(12));

    auto* intro =
        named(new QLabel(QStringLiteral("Při aktualizaci, program narazil na podobné osobnosti, nechám na Vás, "
                                        "jak chcete dála postupovat. Můžete přepsat stávající data, přidat "
                                        "jako novinku, nebo pokračovat v načítání novinek. ")
                             + QStringLiteral(" V červené poli jsou vyznačeny rozdílné položky. "),
                         this),
              QStringLiteral("Label1"));
    intro->setWordWrap(true);
    intro->setFont(arialFont(13));

    // Both are set by recordFrame, through its last parameter.
    QGridLayout* personGrid = nullptr;
    QGridLayout* newsGrid = nullptr;
    QGroupBox* personFrame = recordFrame(this, QStringLiteral(" Vaše stávající databáze "), "Frame1", "Text1", 0,
                                         m_person, m_personText, personGrid);
    QGroupBox* newsFrame = recordFrame(this, QStringLiteral(" Soubor s novinkami "), "Frame2", "Text2", 4, m_newsFields,
                                       m_newsText, newsGrid);

    // The namesakes: "<<<", ">>>" and their count, shown only for more than one.
    m_previous = named(new QPushButton(QStringLiteral("<<<"), personFrame), QStringLiteral("Command1"));
    m_next = named(new QPushButton(QStringLiteral(">>>"), personFrame), QStringLiteral("Command2"));
    m_countCaption =
        named(new QLabel(QStringLiteral("Počet osob podobného jména "), personFrame), QStringLiteral("Label5"));
    m_count = named(new QLineEdit(personFrame), QStringLiteral("Text3"));
    m_count->setReadOnly(true);
    m_count->setFixedWidth(50);
    m_count->setAlignment(Qt::AlignCenter);
    whiteBox(m_count);
    auto* namesakes = new QHBoxLayout;
    namesakes->addWidget(m_previous);
    namesakes->addWidget(m_next);
    namesakes->addSpacing(12);
    namesakes->addWidget(m_countCaption);
    namesakes->addWidget(m_count);
    namesakes->addStretch();
    // Row 5, directly under the text box. The news frame has nothing in that row, so the loop
    // below reserves the height of a button there.
    personGrid->addLayout(namesakes, 5, 0, 1, 4);
    // Both frames' boxes stand at the same heights; whatever room is left
    // stays below them.
    for (QGridLayout* grid : {personGrid, newsGrid}) {
        grid->setRowMinimumHeight(5, m_previous->sizeHint().height());
        grid->setRowStretch(6, 1);
    }
    connect(m_next, &QPushButton::clicked, this, &NewsMergeDialog::next);
    connect(m_previous, &QPushButton::clicked, this, &NewsMergeDialog::previous);

    auto* add = named(new QPushButton(QStringLiteral(" &Přidat jako novinku"), this), QStringLiteral("Command3"));
    auto* overwrite =
        named(new QPushButton(QStringLiteral(" &Přepsat stávající data "), this), QStringLiteral("Command4"));
    auto* skip = named(new QPushButton(QStringLiteral(" &Další"), this), QStringLiteral("Command5"));
    connect(add, &QPushButton::clicked, this, [this] { answer(MergeChoice::Add); });
    connect(overwrite, &QPushButton::clicked, this, [this] { answer(MergeChoice::Overwrite); });
    connect(skip, &QPushButton::clicked, this, [this] { answer(MergeChoice::Skip); });
    // Enter therefore gives Skip, the answer that also stands when the dialog is closed without a
    // button.
    skip->setDefault(true);
    // Alt+P, shared by the first two buttons, presses the first of them.
    preferAccessKey(add, {overwrite});
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(8);
    for (QPushButton* b : {add, overwrite, skip}) {
        b->setMinimumSize(190, 34);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    auto* frames = new QHBoxLayout;
    frames->setSpacing(10);
    frames->addWidget(personFrame);
    frames->addWidget(newsFrame);
    frames->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(intro);
    layout->addLayout(frames);
    // Holds the dialog at the size its layout asks for, so it also follows when showRecords hides
    // the namesake controls.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The top text and, through the frames, their labels take the text colour.
    for (QWidget* w : std::initializer_list<QWidget*>{this, personFrame, newsFrame})
        WindowColours::setRole(w, ColourRole::Panel);
    showRecords();
}

// similarCount decides whether the namesake controls show and which number they give, while the
// limits of the arrows come from m_namesakes. With three namesakes and index 0, "<<<" is off and
// ">>>" is on, because 0 is less than 2.
void NewsMergeDialog::showRecords()
{
    fillPerson();
    const std::array<QString, 5> news = valuesOf(m_news.person);
    for (int i = 0; i < 4; ++i)
        m_newsFields[static_cast<size_t>(i)]->setText(news[static_cast<size_t>(i)]);
    m_newsText->setPlainText(shownText(news[4]));
    const bool several = m_merge.similarCount != 1;
    m_previous->setVisible(several);
    m_next->setVisible(several);
    m_countCaption->setVisible(several);
    m_count->setVisible(several);
    m_count->setText(QString::number(m_merge.similarCount));
    m_previous->setEnabled(m_shownIndex > 0);
    m_next->setEnabled(several && m_shownIndex < m_namesakes.size() - 1);
    markDifferences();
}

// Reads the table afresh at m_shown, so m_shown must be set before the call. It leaves the colours
// alone; callers follow it with markDifferences.
void NewsMergeDialog::fillPerson()
{
    const PersonRecord& p = m_table.at(m_shown);
    const std::array<QString, 5> values = valuesOf(p);
    for (int i = 0; i < 4; ++i) {
        m_person[static_cast<size_t>(i)]->setText(values[static_cast<size_t>(i)]);
        // setText leaves the cursor at the end, which would scroll a long value to its tail;
        // position 0 shows its beginning.
        m_person[static_cast<size_t>(i)]->setCursorPosition(0);
    }
    m_personText->setPlainText(shownText(values[4]));
}

// Compares the records themselves, not the boxes. "Novák " and "Novák" count as the same, "novák"
// and "Novák" as different. Only the boxes of the existing person are coloured.
void NewsMergeDialog::markDifferences()
{
    const PersonRecord& p = m_table.at(m_shown);
    const std::array<QString, 5> mine = valuesOf(p);
    const std::array<QString, 5> theirs = valuesOf(m_news.person);
    for (size_t i = 0; i < 5; ++i) {
        const bool same = trimBlanks(QStringView(mine[i])) == trimBlanks(QStringView(theirs[i]));
        QWidget* box = i < 4 ? static_cast<QWidget*>(m_person[i]) : static_cast<QWidget*>(m_personText);
        // White is set explicitly for equal values, which removes the mark left by the namesake
        // shown before.
        setBaseColor(box, same ? QColor(Qt::white) : differenceColor());
    }
}

// Does nothing at the last namesake. Of three, the step from index 1 to 2 reaches the last one and
// turns ">>>" off; "<<<" can be turned on without a test, as the index is now at least 1.
void NewsMergeDialog::next()
{
    const qsizetype last = m_namesakes.size() - 1;
    if (m_shownIndex >= last)
        return;
    m_shown = m_namesakes[++m_shownIndex];
    m_previous->setEnabled(true);
    if (m_shownIndex >= last)
        m_next->setEnabled(false);
    fillPerson();
    markDifferences();
}

// The mirror of next: it stops at index 0, and after a step back there is at least one namesake
// ahead, so ">>>" is turned on without a test.
void NewsMergeDialog::previous()
{
    if (m_shownIndex <= 0)
        return;
    m_shown = m_namesakes[--m_shownIndex];
    m_next->setEnabled(true);
    if (m_shownIndex <= 0)
        m_previous->setEnabled(false);
    fillPerson();
    markDifferences();
}

// comparePerson is written only for Overwrite, and it takes the person now shown, who need not be
// the first namesake. Both values are in place before accept() closes the dialog, so the caller
// can read them as soon as it returns.
void NewsMergeDialog::answer(MergeChoice choice)
{
    m_merge.choice = choice;
    if (choice == MergeChoice::Overwrite)
        m_merge.comparePerson = m_shown;
    accept();
}
