/*
 * Joins the pointer width and a system name, both fixed at compile time: 8-byte pointers give
 * "64-bit".
 */
#include "common/platformtext.h"

QString platformText()
{
#if defined(Q_OS_LINUX)
    const QString system = QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    const QString system = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString system = QStringLiteral("macOS");
#else
    const QString system = QStringLiteral("Unix");
#endif
    return QStringLiteral("%1-bit %2").arg(QT_POINTER_SIZE * 8).arg(system);
}
