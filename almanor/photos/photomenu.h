#pragma once
// The photos' commands in the main window: the menu "&Obrázky" with the list
// of all photos and the mosaic, and their toolbar buttons.
#include "almanor/commands/commandregistry.h"

struct PhotoServices;

void registerPhotoCommands(CommandRegistry& registry, const PhotoServices& services, const CommandWindow& window);
