#pragma once
// Printing and saving what the windows show: a person or a list goes to the
// print dialog with its preview, or through the file chooser into a PDF
// file; a list of persons into a CSV file as almanor-db export writes it.
// Every page's footer names the program with the active database and the
// day of the print. The windows hand it what they show; it asks through
// Dialogs and writes files whole. No widgets.
#include <QList>
#include <QString>
#include <functional>

#include "almanor/printing/printedlist.h"
#include "almanor/printing/printfooter.h"
#include "common/czechdate.h"
#include "common/dialogs.h"

class DatabaseSession;
class PersonTable;
class ProgramFolder;

namespace PrintTexts {
// The captions of the commands, in the menu and in every window.
inline const QString Print = QStringLiteral("&Tisk...");
inline const QString SavePdf = QStringLiteral("Uložit jako &PDF...");
inline const QString SaveCsv = QStringLiteral("Uložit seznam jako CSV...");
// The file choosers.
inline const QString PdfTitle = QStringLiteral("Uložit jako PDF");
inline const QString PdfFilter = QStringLiteral("Dokument PDF (*.pdf)");
inline const QString CsvTitle = QStringLiteral("Uložit seznam jako CSV");
inline const QString CsvFilter = QStringLiteral("Tabulka CSV (*.csv)");
} // namespace PrintTexts

class Printouts {
public:
    using Today = std::function<CzechDate()>;
    Printouts(Dialogs& dialogs, const PersonTable& table, const DatabaseSession& session, const ProgramFolder& folder,
              Today today);

    // What is printed or saved: its title (the print's and the PDF's), the
    // name its file is offered under (without the extension) and its pages.
    struct Document {
        QString title;
        QString fileName;
        Dialogs::PagePainter paint;
    };
    // The person at a table position.
    Document person(int position) const;
    // A list; a reference list names the program alone in its footer.
    Document list(const PrintedList& list, const QString& fileName) const;
    Document referenceList(const PrintedList& list, const QString& fileName) const;

    // The print dialog with its preview; false when nothing was printed.
    bool print(const Document& document);
    // The file chooser, then the PDF file; false when nothing was saved
    // (the chooser closed, or the file could not be written: the user is
    // told why).
    bool savePdf(const Document& document);
    // The persons at positions, in their order, as a CSV file.
    bool saveCsv(const QList<int>& positions, const QString& fileName);

    // The footer of the pages printed now: "Almanor – Česko a Slovensko".
    PrintFooter footer(bool ofDatabase = true) const;

private:
    QString suggestedPath(const QString& fileName, const QString& extension) const;
    void remember(const QString& path);

    Dialogs& m_dialogs;
    const PersonTable& m_table;
    const DatabaseSession& m_session;
    const ProgramFolder& m_folder;
    Today m_today;
    QString m_lastFolder; // where the last file was saved
};
