#include "mainwindow/magnifier.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "common/colors.h"
#include "common/fitphoto.h"
#include "mainwindow/artwork.h"

namespace {

QFont arial(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// 11910 x 9525 twips outside; the client area below the caption bar.
constexpr int kWidth = 794;
constexpr int kHeight = 610;
constexpr int kPhotoX = 16;
constexpr int kPhotoY = 16;
constexpr int kPhotoWidth = 220; // room for 3300 twips

} // namespace

MagnifierWindow::MagnifierWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Almanor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setFont(arial(12));

    m_c.Picture5 = new QLabel(this);
    m_c.Picture5->setObjectName(QStringLiteral("Picture5"));
    m_c.Picture5->setGeometry(kPhotoX, kPhotoY, 213, 272); // 3195 x 4080
    m_c.Picture5->hide();

    const int x0 = kPhotoX + kPhotoWidth + 16;
    const int w = kWidth - x0 - 16;
    struct Field {
        const char* caption;
        int x, y, width;
    };
    const Field fields[] = {
        {"Příjmení a jméno", x0, 12, w}, {"Obor působení", x0, 64, w}, {"Narození", x0, 116, 170},
        {"Úmrtí", x0 + 182, 116, 170},   {"Věk", x0 + 364, 116, 110},
    };
    for (int i = 0; i < 5; ++i) {
        const Field& f = fields[i];
        auto* label = new QLabel(QString::fromUtf8(f.caption), this);
        label->setObjectName(indexed("Label1", i));
        label->move(f.x, f.y);
        label->adjustSize();
        m_captions << label;
        auto* box = new QLineEdit(this);
        box->setObjectName(indexed("Text4", i));
        box->setGeometry(f.x, f.y + 18, f.width, 28);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFont(arial(16, true)); // Arial 12 bold
        box->setFocusPolicy(Qt::ClickFocus);
        m_c.Text4[i] = box;
    }
    auto* textCaption = new QLabel(QStringLiteral("Text"), this);
    textCaption->setObjectName(indexed("Label1", 5));
    textCaption->move(x0, 168);
    textCaption->adjustSize();
    m_captions << textCaption;
    m_c.RichTextBox1 = new QTextEdit(this);
    m_c.RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    m_c.RichTextBox1->setGeometry(x0, 186, w, kHeight - 186 - 70);
    m_c.RichTextBox1->setReadOnly(true);
    m_c.RichTextBox1->setAcceptRichText(false);
    m_c.RichTextBox1->setFont(arial(15));

    Artwork::navigationButtons(
        this, {&m_c.ComPrvni, &m_c.Com_vzad10, &m_c.Com_vzad, &m_c.Com_vpred, &m_c.Com_vpred10, &m_c.ComPosledni},
        QPoint(x0, kHeight - 56), QSize(40, 40), 44, QSize(28, 28));

    m_c.Command1 = new QPushButton(QStringLiteral("Zpět"), this);
    m_c.Command1->setObjectName(QStringLiteral("Command1"));
    m_c.Command1->setFont(arial(19, true)); // Arial 14.25 bold
    m_c.Command1->setGeometry(kWidth - 16 - 150, kHeight - 58, 150, 44);
    m_c.Command1->setDefault(true);
    connect(m_c.Command1, &QPushButton::clicked, this, &QDialog::hide);
}

QToolButton* MagnifierWindow::navigationButton(const QString& name) const
{
    for (QToolButton* b : {m_c.ComPrvni, m_c.Com_vzad10, m_c.Com_vzad, m_c.Com_vpred, m_c.Com_vpred10, m_c.ComPosledni})
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void MagnifierWindow::NastavitBarvy(const QColor& background, const QColor& text)
{
    applyBackground(this, background);
    for (QWidget* w : std::as_const(m_captions))
        applyTextColor(w, text);
}

void MagnifierWindow::showPhoto(const QImage& photo, int maxWidth, int maxHeight)
{
    FitPhoto(m_c.Picture5, photo, maxWidth, maxHeight);
    m_c.Picture5->move(kPhotoX + qMax(0, (kPhotoWidth - m_c.Picture5->width()) / 2), kPhotoY);
}
