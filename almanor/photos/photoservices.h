#pragma once
// What the photo list and the mosaic work with: the person table, the
// program folder with Pictures, the navigation they show a person through,
// the dialogs, the thumbnails decoded off the GUI thread and the mosaic's
// memory. The program builds them once and hands them over together.
class Dialogs;
class MosaicMemory;
class Navigation;
class PersonTable;
class ProgramFolder;
class ThumbnailLoader;

struct PhotoServices {
    const PersonTable& table;
    const ProgramFolder& folder;
    Navigation& navigation;
    Dialogs& dialogs;
    ThumbnailLoader& thumbnails;
    MosaicMemory& mosaic;
};
