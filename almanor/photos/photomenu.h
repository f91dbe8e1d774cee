#pragma once
// The photos' commands in the main window: the menu "&Obrázky" with the list
// of all photos and the mosaic, and their toolbar buttons.
#include "commands/commandregistry.h"

class MosaicMemory;
class Services;
class ThumbnailLoader;

void registerPhotoCommands(CommandRegistry& registry, Services& services, ThumbnailLoader& thumbnails,
                           MosaicMemory& mosaic, const CommandWindow& window);
