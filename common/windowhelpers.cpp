#include "common/windowhelpers.h"

#include <QApplication>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyPointer::end()
{
    if (m_on)
        QApplication::restoreOverrideCursor();
    m_on = false;
}

void restoreNormalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QString indexedName(const char* array, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
}

QFont arialFont(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setBaseColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, color);
    widget->setPalette(pal);
}

void colourOption(QRadioButton* option, const QColor& back, const QColor& text)
{
    QPalette pal = option->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    option->setPalette(pal);
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(true);
}
