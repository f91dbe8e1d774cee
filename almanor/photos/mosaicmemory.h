#pragma once
// What the mosaic keeps while the program runs: the page number it shows
// (1 when the program starts; it survives closing the mosaic by a click on a
// tile or by the close box, "&Zpět" sets it back to 1) and the page starts,
// one set for the whole table and one for the field filter.
#include <QObject>

#include "almanor/photos/mosaicpages.h"

class MosaicMemory : public QObject {
    Q_OBJECT
public:
    explicit MosaicMemory(QObject* parent = nullptr);

    int pageNumber = 1;
    MosaicPages& pages(bool filtered) { return filtered ? m_filtered : m_all; }

private:
    MosaicPages m_all;
    MosaicPages m_filtered;
};
