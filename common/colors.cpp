/*
 * Turns stored colour numbers into QColor and back. The way back writes plain red, green and blue,
 * so a system reference that went through colorFromStored returns as the palette colour of that
 * moment.
 */
#include "common/colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor colorFromStored(qint64 value)
{
    // Keeping 32 bits makes a sign-extended value work: -2147483633 becomes 0x8000000F, the button
    // face.
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (v & 0xFFu) {
        case 5: return pal.color(QPalette::Base); // window background
        case 8: return pal.color(QPalette::Text); // window text
        case 0xD: return pal.color(QPalette::Highlight);
        case 0xE: return pal.color(QPalette::HighlightedText);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
        case 0xF: // button face
        default: return pal.color(QPalette::Button);
        }
    }
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

qint32 storedFromColor(const QColor& color)
{
    return static_cast<qint32>(static_cast<quint32>(color.red()) | (static_cast<quint32>(color.green()) << 8)
                               | (static_cast<quint32>(color.blue()) << 16));
}
