/*
 * Shows one person read-only, with an optional photo and with chosen fields coloured. The
 * constructor builds the widgets once, and showPerson() then overwrites all of them, colours
 * included, so nothing of the previous person remains. clear() goes the same way with an empty
 * record. The five line boxes are handled by index, so the order of labels, values and field bits
 * must agree.
 */
#include "almanor/historywindows/personcard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "almanor/history/stepchanges.h"
#include "almanor/markup/markup.h"
#include "common/colors.h"
#include "common/fitphoto.h"
#include "common/textutil.h"
#include "common/windowhelpers.h"

namespace {

// The photo box: as the record view's, 3350 x 4350 twips at most, here smaller.
constexpr int kPhotoWidth = 2250;
// Both sizes are in twips, 1440 to the inch. At 96 dpi, 15 twips to a pixel, the box is 150 pixels
// wide and about 193 high.
constexpr int kPhotoHeight = 2900;

const QColor& markedColour()
{
    // showPerson() writes the same light red as #ff8080 in the style sheet of the sex label, so a
    // change of colour has to be made in both places.
    static const QColor c = colorFromStored(0x8080FF); // light red
    return c;
}

} // namespace

PersonCard::PersonCard(const QString& prefix, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout;
    const char* labels[] = {"Příjmení a jméno", "Obor působení", "Narození", "Úmrtí", "Jméno obrázku (*.jpg)"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        m_boxes[i] = named(new QLineEdit(this), QStringLiteral("Text%1(%2)").arg(prefix).arg(i));
        m_boxes[i]->setReadOnly(true);
        label->setBuddy(m_boxes[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_boxes[i], i, 1);
    }
    QFont bold = m_boxes[0]->font();
    bold.setBold(true);
    m_boxes[0]->setFont(bold);
    m_sex = named(new QLabel(this), QStringLiteral("Label%1Pohlavi").arg(prefix));
    grid->addWidget(m_sex, 5, 1);
    m_text = named(new QTextEdit(this), QStringLiteral("Text%1Text").arg(prefix));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_photo = named(new QLabel(this), QStringLiteral("Picture%1").arg(prefix));
    m_photo->setFixedSize(twipsToPixels(kPhotoWidth), twipsToPixels(kPhotoHeight));
    m_photo->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addWidget(m_photo, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(m_text, 1);
}

void PersonCard::showPerson(const PersonRecord& p, const QImage& photo, quint8 marked)
{
    // Index i means the same field in values, bits, m_boxes and the constructor's labels: 2 is the
    // birth date in all four.
    const QString values[] = {p.Name, p.Activity, p.BirthDate, p.DeathDate, p.PhotoFile};
    const quint8 bits[] = {FieldBit::kName, FieldBit::kActivity, FieldBit::kBirthDate, FieldBit::kDeathDate,
                           FieldBit::kPhotoFile};
    for (int i = 0; i < 5; ++i) {
        m_boxes[i]->setText(trimBlanks(values[i]));
        // setText leaves the cursor at the end, which would scroll a long value so that its
        // beginning is hidden.
        m_boxes[i]->setCursorPosition(0);
        setBaseColor(m_boxes[i], (marked & bits[i]) ? markedColour() : QColor(Qt::white));
    }
    const QString sex = trimBlanks(p.Sex);
    m_sex->setText(sex == u"muz" ? QStringLiteral("Muž") : sex == u"zena" ? QStringLiteral("Žena") : QString());
    // An unmarked field gets an empty style sheet, which removes the red left by the person shown
    // before.
    m_sex->setStyleSheet((marked & FieldBit::kSex) ? QStringLiteral("background: #ff8080") : QString());
    formatMarkup(*m_text->document(), parseMarkup(p.Text));
    setBaseColor(m_text, (marked & FieldBit::kText) ? markedColour() : QColor(Qt::white));
    // Cleared first, so that a person without a photo doesn't keep the previous picture.
    m_photo->clear();
    if (!photo.isNull()) {
        const QSizeF natural(pixelsToTwips(photo.width()), pixelsToTwips(photo.height()));
        const QSizeF size = fitPhotoSize(natural, kPhotoWidth, kPhotoHeight);
        // The fitted size is in twips and may come to 0 pixels for a very narrow or flat picture.
        // At least 1 is used, since scaling to an empty size gives a null pixmap.
        m_photo->setPixmap(QPixmap::fromImage(photo).scaled(qMax(1, twipsToPixels(size.width())),
                                                            qMax(1, twipsToPixels(size.height())), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation));
    }
}

void PersonCard::clear()
{
    showPerson(PersonRecord(), QImage());
    // The text box is emptied directly as well, so the result doesn't depend on what formatMarkup
    // makes of an empty text.
    m_text->clear();
}
