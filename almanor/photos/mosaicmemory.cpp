#include "photos/mosaicmemory.h"

#include "database/appstate.h"

MosaicMemory& MosaicMemory::of(AppState& state)
{
    if (auto* memory = state.findChild<MosaicMemory*>(QString(), Qt::FindDirectChildrenOnly))
        return *memory;
    return *new MosaicMemory(state);
}

MosaicMemory::MosaicMemory(AppState& state)
    : QObject(&state)
{
    setObjectName(QStringLiteral("MosaicMemory"));
}
