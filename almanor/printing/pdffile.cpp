/*
 * Renders the pages into a byte array; the inner block destroys the PDF writer and then its
 * buffer, so the document is complete before writeFileSafely gets the bytes.
 */
#include "almanor/printing/pdffile.h"

#include <QBuffer>
#include <QPdfWriter>

SafeWriteResult writePdfFile(const QString& path, const QString& title, const Dialogs::PagePainter& paint)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Almanor"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        paint(pdf);
    }
    return writeFileSafely(path, bytes);
}
