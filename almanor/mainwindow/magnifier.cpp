/*
 * Builds a fixed-size dialog from a large record view, a navigation bar and a default button that
 * hides it. Only that button is connected here; the record and the navigation buttons are driven
 * from outside through the accessors.
 */
#include "almanor/mainwindow/magnifier.h"

#include <QPushButton>

#include "almanor/mainwindow/navigationbar.h"
#include "almanor/mainwindow/recordview.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"

namespace {

// 11910 x 9525 twips outside; the client area below the caption bar.
constexpr int kWidth = 794;
// At 15 twips a pixel the outside height is 635, which leaves 25 for the caption bar.
constexpr int kHeight = 610;

} // namespace

MagnifierWindow::MagnifierWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Almanor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    m_record = new RecordView(RecordView::Kind::Magnifier, this);
    m_record->move(0, 0);

    m_navigation = new NavigationBar(QSize(40, 40), 44, QSize(28, 28), this);
    m_navigation->move(252 - 4, kHeight - 56 - 3);

    auto* back = named(new QPushButton(QStringLiteral("Zpět"), this), QStringLiteral("Command1"));
    back->setFont(arialFont(19, true)); // Arial 14.25 bold
    // This puts the corner at (628, 552), 16 pixels clear of the right edge.
    back->setGeometry(kWidth - 16 - 150, kHeight - 58, 150, 44);
    back->setDefault(true);
    // Hiding keeps the window and its parts alive to be shown again.
    connect(back, &QPushButton::clicked, this, &QDialog::hide);
}
