#include "lists/listhelpwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/windowcolours.h"
#include "common/windowhelpers.h"

ListHelpWindow::ListHelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Nápověda"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMargin(8);
    Label1->setFixedSize(380, 170);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    Label1->setFont(f);
    applyBackground(Label1, Qt::white);
    applyTextColor(Label1, Qt::black);
    Label1->setFrameShape(QFrame::StyledPanel);

    ComZpet = new QPushButton(QStringLiteral("&Zpět"), this);
    ComZpet->setObjectName(QStringLiteral("ComZpet"));
    connect(ComZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ComZpet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WindowColours::setRole(this, ColourRole::Background);
}

void ListHelpWindow::setText(const QString& text)
{
    Label1->setText(text);
}
