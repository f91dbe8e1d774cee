/*
 * Joins the build-time version numbers with dots and sets the result between fixed Czech words and
 * the platform text.
 */
#include "almanor/settings/programversion.h"

#include "common/platformtext.h"

QString almanorVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(ALMANOR_VERSION_MAJOR).arg(ALMANOR_VERSION_MINOR).arg(ALMANOR_VERSION_PATCH);
}

QString almanorVersionLine()
{
    return QStringLiteral("verze  ") + almanorVersionText() + QStringLiteral(".c   pro ") + platformText()
        + QStringLiteral(" ");
}
