/*
 * Shows message, input, file, colour and print preview dialogs, each run modally so that the call
 * returns only with the user's answer. The parent is whatever window is active at the moment of
 * the call. The static prepare methods set up a dialog or printer before it is shown and touch no
 * member. The one shared state is the program title, which stands in for an empty title in
 * messages and input boxes. Cancelling gives an empty string, no colour or false.
 */
#include "common/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "common/typinglimit.h"

namespace {

// Serves the choice of the default button; the way back, from the button pressed to an answer, is
// at the end of message().
QMessageBox::StandardButton toStandard(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

MsgAnswer QtDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                             std::optional<MsgAnswer> defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? m_programTitle : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    // The default button when the caller names none: Ok, unless the set has a Yes button.
    MsgAnswer first = MsgAnswer::Ok;
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = MsgAnswer::Yes;
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = MsgAnswer::Yes;
        break;
    }
    // Czech captions of the buttons.
    if (auto* b = box.button(QMessageBox::Ok))
        b->setText(QStringLiteral("OK"));
    // button() gives null for a button outside the chosen set, so each caption is set only where
    // its button exists.
    if (auto* b = box.button(QMessageBox::Cancel))
        b->setText(QStringLiteral("Storno"));
    if (auto* b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("&Ano"));
    if (auto* b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("&Ne"));
    // Comes after setStandardButtons because the button must already be in the box; a default
    // outside the set has no effect.
    box.setDefaultButton(toStandard(defaultButton.value_or(first)));
    // This set has no Cancel, so Esc or closing the box answers No.
    if (buttons == MsgButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default:
        // A box with only Ok answers Ok however it was closed; in the other sets, anything but a
        // known button counts as Cancel.
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : (r == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    }
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // A maxLength of 0 means no limit.
    return inputLine(prompt, title, defaultText, 0);
}

QString QtDialogs::inputLine(const QString& prompt, const QString& title, const QString& defaultText, int maxLength)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(title.isEmpty() ? m_programTitle : title);
    dlg.setLabelText(prompt);
    // The prompt must be set before this call, which measures the label's text to choose its
    // width.
    prepareInputBox(dlg, defaultText, maxLength);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Storno"));
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return limitedAnswer(dlg.textValue(), defaultText, maxLength);
}

void QtDialogs::prepareInputBox(QInputDialog& box, const QString& defaultText, int maxLength)
{
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    // A long prompt wraps to a sensible width instead of widening the box.
    if (auto* prompt = box.findChild<QLabel*>()) {
        prompt->setWordWrap(true);
        constexpr int kWrapWidth = 380;
        // The width is measured as if the prompt were on one line: one of 300 pixels keeps its
        // natural width, one of 900 gets at least 380 and wraps.
        if (prompt->fontMetrics().horizontalAdvance(prompt->text()) > kWrapWidth)
            prompt->setMinimumWidth(kWrapWidth);
    }
    if (auto* edit = box.findChild<QLineEdit*>())
        TypingLimit::apply(*edit, maxLength);
}

// The file and colour choosers are the toolkit's own on every desktop: the
// same look and the same Czech texts whatever platform dialogs exist.
QString QtDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtDialogs::saveFile(const QString& title, const QString& suggestedPath, const QString& filter)
{
    QFileDialog chooser(QApplication::activeWindow(), title);
    // Without a suggested path the chooser keeps its own starting folder and an empty name;
    // otherwise the path is split, as "/data/list.pdf" into folder "/data" and name "list.pdf".
    if (!suggestedPath.isEmpty()) {
        const QFileInfo suggested(suggestedPath);
        chooser.setDirectory(suggested.absolutePath());
        chooser.selectFile(suggested.fileName());
    }
    prepareSaveChooser(chooser, filter);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().constFirst();
}

void QtDialogs::prepareSaveChooser(QFileDialog& chooser, const QString& filter)
{
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilter(filter);
    // "Dokument PDF (*.pdf)": a name typed without ".pdf" gets it, and the
    // chooser asks about the file of that name.
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    // Only the first pattern counts: "(*.txt *.csv)" gives "txt". A filter of "*.*" does not
    // match, so no suffix is added.
    if (const QRegularExpressionMatch m = firstPattern.match(filter); m.hasMatch())
        chooser.setDefaultSuffix(m.captured(1));
}

void QtDialogs::preparePrinter(QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    // The test is for a default printer, so A4 portrait also applies when printers exist but none
    // is the default.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
}

bool QtDialogs::print(const QString& title, const PagePainter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, title);
    // The preview's own print button opens the print dialog: printer, pages,
    // copies; the pages are drawn anew for the printer chosen.
    QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
    preview.setWindowTitle(QStringLiteral("Náhled tisku – ") + title);
    // Runs whenever the preview needs its pages and again for the real printing, so paint must
    // draw the whole document each time. Capturing it by reference works because exec() returns
    // before paint goes out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    return preview.exec() == QDialog::Accepted;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial, const QString& title)
{
    const QColor c =
        QColorDialog::getColor(initial, QApplication::activeWindow(), title, QColorDialog::DontUseNativeDialog);
    // The colour dialog reports cancelling as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}
