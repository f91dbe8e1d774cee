/*
 * Gives the mosaic's page state a QObject with a findable name.
 */
#include "almanor/photos/mosaicmemory.h"

MosaicMemory::MosaicMemory(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MosaicMemory"));
}
