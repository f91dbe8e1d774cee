/*
 * Builds a small fixed-size dialog with one wrapped text and a button that closes it. The caller
 * gives the text through setText before showing the dialog, since the label starts empty.
 */
#include "almanor/lists/listhelpwindow.h"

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

    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("Label1"));
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setMargin(8);
    // The label does not grow with its text: lines that need more than this area, less the 8-pixel
    // margin, are cut off.
    textLabel->setFixedSize(380, 170);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    textLabel->setFont(f);
    applyBackground(textLabel, Qt::white);
    applyTextColor(textLabel, Qt::black);
    textLabel->setFrameShape(QFrame::StyledPanel);

    backButton = new QPushButton(QStringLiteral("&Zpět"), this);
    backButton->setObjectName(QStringLiteral("ComZpet"));
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(backButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WindowColours::setRole(this, ColourRole::Background);
}

void ListHelpWindow::setText(const QString& text)
{
    // The label keeps Qt's automatic text format, so a text that looks like HTML would be shown as
    // rich text.
    textLabel->setText(text);
}
