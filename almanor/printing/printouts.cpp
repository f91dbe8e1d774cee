/*
 * Prepares printable documents and carries out their output: to the print dialog, to a PDF file
 * or, for persons, to a CSV file. person, list and referenceList each return a Document with a
 * title, a file name and a paint function; print and savePdf take such a document, while saveCsv
 * works directly from positions in the table. The save methods share m_lastFolder, which is
 * updated after a successful write and offered for the next file.
 */
#include "almanor/printing/printouts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "almanor/answers/personcsv.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/printing/listpages.h"
#include "almanor/printing/pdffile.h"
#include "almanor/printing/personpages.h"
#include "almanor/printing/printedperson.h"
#include "common/safefile.h"
#include "common/textutil.h"

namespace {

// A file name of a title: the characters no file name may hold go.
QString fileNameOf(const QString& title)
{
    QString name = title;
    // Replaced by a space, not removed, so words stay apart: "Praha/Brno" becomes "Praha Brno".
    // simplified then joins runs of spaces and trims the ends.
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u' ';
    name = name.simplified();
    // A title of nothing but such characters, or an empty one, still gives a usable name.
    return name.isEmpty() ? QStringLiteral("Almanor") : name;
}

} // namespace

Printouts::Printouts(Dialogs& dialogs, const PersonTable& table, const DatabaseSession& session,
                     const ProgramFolder& folder, Today today)
    : m_dialogs(dialogs)
    , m_table(table)
    , m_session(session)
    , m_folder(folder)
    , m_today(std::move(today))
{
}

PrintFooter Printouts::footer(bool ofDatabase) const
{
    PrintFooter f;
    f.source = QStringLiteral("Almanor");
    // The database is named as it is active now; a footer made earlier keeps its text when another
    // database is opened.
    if (ofDatabase)
        f.source += m_session.active() == PersonDatabase::csr ? QStringLiteral(" – Česko a Slovensko")
                                                              : QStringLiteral(" – Svět");
    f.printed = m_today();
    return f;
}

Printouts::Document Printouts::person(int position) const
{
    // A position outside the table gives an empty person, whose file name then falls back to
    // "Almanor".
    const PrintedPerson p = m_table.contains(position)
        ? PrintedPerson::of(m_table.at(position), m_folder.picturesFolder(), m_today())
        : PrintedPerson();
    const PrintFooter f = footer();
    // The function holds its own copies of the person and the footer, so it can run later, or more
    // than once, whatever becomes of the table in between.
    return {p.name, fileNameOf(p.name), [p, f](QPagedPaintDevice& device) { PersonPages::paint(device, p, f); }};
}

Printouts::Document Printouts::list(const PrintedList& list, const QString& fileName) const
{
    const PrintFooter f = footer();
    return {list.title, fileNameOf(fileName),
            [list, f](QPagedPaintDevice& device) { ListPages::paint(device, list, f); }};
}

Printouts::Document Printouts::referenceList(const PrintedList& list, const QString& fileName) const
{
    // Reference lists do not come from the database of persons, so their footer names the program
    // alone.
    const PrintFooter f = footer(false);
    return {list.title, fileNameOf(fileName),
            [list, f](QPagedPaintDevice& device) { ListPages::paint(device, list, f); }};
}

bool Printouts::print(const Document& document)
{
    return m_dialogs.print(document.title, document.paint);
}

QString Printouts::suggestedPath(const QString& fileName, const QString& extension) const
{
    // The folder of the last saved file comes first, then the user's documents, then the home
    // folder when the system names no documents folder.
    QString folder = m_lastFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName + extension);
}

void Printouts::remember(const QString& path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
}

bool Printouts::savePdf(const Document& document)
{
    const QString path = m_dialogs.saveFile(
        PrintTexts::PdfTitle, suggestedPath(document.fileName, QStringLiteral(".pdf")), PrintTexts::PdfFilter);
    // No path chosen: ends with false and without a message, unlike a failed write, which is
    // reported below.
    if (path.isEmpty())
        return false;
    const SafeWriteResult written = writePdfFile(path, document.title, document.paint);
    if (!written) {
        m_dialogs.message(safeWriteMessage(path, written), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // Reached only after a successful write, so a folder where writing failed is not offered again
    // on its account.
    remember(path);
    return true;
}

bool Printouts::saveCsv(const QList<int>& positions, const QString& fileName)
{
    // The raw name is cleaned here, whereas a Document passed to savePdf carries a name cleaned
    // when it was made.
    const QString path = m_dialogs.saveFile(
        PrintTexts::CsvTitle, suggestedPath(fileNameOf(fileName), QStringLiteral(".csv")), PrintTexts::CsvFilter);
    if (path.isEmpty())
        return false;
    // The rows are read from the table at this moment, after the dialog has closed, so the
    // positions must still be valid then.
    const SafeWriteResult written = writeFileSafely(path, personsCsv(m_table, positions, m_today()));
    if (!written) {
        m_dialogs.message(safeWriteMessage(path, written), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    remember(path);
    return true;
}
