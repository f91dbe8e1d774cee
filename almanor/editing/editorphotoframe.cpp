/*
 * Lets the user choose an image file, look at it and take it as the person's new photo. The
 * RecordEditor holds the image; this frame shows it and enables the accept button once there is a
 * preview. open() comes first, since it drops the preview of an earlier visit; then pick() may run
 * several times before accept() or the signal leaveRequested.
 */
#include "almanor/editing/editorphotoframe.h"

#include <QLabel>
#include <QPushButton>

#include "almanor/editing/recordeditor.h"
#include "common/fitphoto.h"
#include "common/windowhelpers.h"

namespace {

constexpr QRect kPreviewBox(12, 26, 223, 290); // 3350 x 4350 twips at most

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(r);
    b->setAutoDefault(false);
    return b;
}

} // namespace

EditorPhotoFrame::EditorPhotoFrame(RecordEditor& editor, QWidget* parent)
    : QGroupBox(QStringLiteral(" Vložit fotografii "), parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("Frame2"));
    m_preview = named(new QLabel(this), QStringLiteral("Picture4"));
    m_preview->setGeometry(kPreviewBox);
    m_preview->setAutoFillBackground(true);
    applyBackground(m_preview, Qt::white);
    m_choose = button(this, QStringLiteral("ComNove"), QStringLiteral("&Vybrat foto"), QRect(252, 40, 232, 30));
    connect(m_choose, &QPushButton::clicked, this, &EditorPhotoFrame::pick);
    m_accept =
        button(this, QStringLiteral("ComOK_obrazky"), QStringLiteral("< &Přidat do databáze"), QRect(252, 80, 232, 30));
    m_accept->setEnabled(false);
    connect(m_accept, &QPushButton::clicked, this, &EditorPhotoFrame::accept);
    m_frameBack = button(this, QStringLiteral("ComZpet_obrazky"), QStringLiteral("&Zpět"), QRect(252, 120, 232, 30));
    connect(m_frameBack, &QPushButton::clicked, this, &EditorPhotoFrame::leaveRequested);
    // Measures a chosen file in pixels; never shown.
    named(new QLabel(this), QStringLiteral("Picture3"))->hide();
}

void EditorPhotoFrame::open()
{
    show();
    raise();
    m_editor.clearPreview();
    m_preview->clear();
    m_preview->setGeometry(kPreviewBox);
    m_accept->setEnabled(false);
}

void EditorPhotoFrame::pick()
{
    // A choice that gives no preview leaves the picture and the accept button as they were.
    if (m_editor.choosePhoto() != RecordEditor::Choice::Previewed)
        return;
    BusyPointer busy;
    m_preview->setGeometry(kPreviewBox);
    // fitPhoto takes its limits in twips, 15 to a pixel: 3350 by 4350 are the 223 by 290 pixels of
    // kPreviewBox.
    fitPhoto(m_preview, m_editor.preview(), 3350, 4350);
    m_accept->setEnabled(true);
}

void EditorPhotoFrame::accept()
{
    if (!m_editor.hasPreview())
        return;
    m_editor.acceptPhoto();
    // Hidden before the signal, so the window's handler finds the frame closed already.
    hide();
    Q_EMIT accepted();
}
