#pragma once
// A PDF file of printed pages, A4 portrait, written whole or not at all: the
// pages go to memory first and then into the file through writeFileSafely.
#include <QString>

#include "common/dialogs.h"
#include "common/safefile.h"

// Draws the pages with paint into a PDF document called title and writes
// it to path.
SafeWriteResult writePdfFile(const QString& path, const QString& title, const Dialogs::PagePainter& paint);
