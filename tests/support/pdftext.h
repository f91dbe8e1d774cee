#pragma once
// What a PDF file holds, read with poppler-utils (pdftotext, pdfinfo,
// pdfimages; scripts/deps.sh installs them): its text page by page, its
// number of pages, its pictures.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

struct PdfText {
    // The output of a poppler tool; empty when it cannot run.
    static QString run(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.start(tool, args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static bool available()
    {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return false;
        return true;
    }

    // The text of one page (1-based; 0: all) in the order of its lines, its
    // blanks, no-break spaces and line ends each made one blank, so words
    // read as they stand.
    static QString text(const QString& pdf, int page = 0)
    {
        QStringList args{QStringLiteral("-layout")};
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        args << pdf << QStringLiteral("-");
        QString t = run(QStringLiteral("pdftotext"), args);
        t.replace(QChar(0x00A0), u' ');
        return t.simplified();
    }
    static int pages(const QString& pdf)
    {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // The pictures embedded, one line each of pdfimages -list.
    static QStringList images(const QString& pdf)
    {
        QStringList lines =
            run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
        return lines.mid(2); // below the head and its rule
    }
};

// Fails the test when poppler-utils is missing.
#define REQUIRE_POPPLER()                                                                                              \
    do {                                                                                                               \
        if (!PdfText::available())                                                                                     \
            QFAIL("pdftotext, pdfinfo and pdfimages are missing: scripts/deps.sh installs poppler-utils");             \
    } while (false)
