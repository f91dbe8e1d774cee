#pragma once
// The record view: one person's name, field of activity, dates, age, text
// and photo, and in the main window the sex icon. The main window (in its
// frame Frame2) and the magnifier each show one; the controls keep their
// names Text4(0)..Text4(4), RichTextBox1, Picture5, Picture10 and Picture12.
// The view keeps what it shows: the person's name, the text's markup with
// its links and bold passages, the photo at its natural size and its file.
// In the main window the pointer turns to a hand over a link, and a click on
// one is announced (linkActivated); below the text it lists the persons whose
// texts link to the one shown ("Odkazují sem:"), each a link of its own
// (linkingPersonActivated), hidden when there are none.
#include <QCursor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

#include "almanor/markup/markup.h"
#include "common/recordrules.h"

class QLabel;
class QLineEdit;
class QAction;
class QTextBrowser;
class QTextEdit;
struct PersonRecord;

class RecordView : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Main,      // the main window: formatted text, sex icon, photo up to 3350 x 4350 twips
        Magnifier, // the magnifier: larger letters, plain text, photo up to 3300 x 4300 twips
    };
    RecordView(Kind kind, QWidget* parent);

    // How fill() writes a person.
    struct Fill {
        QString prefix;            // before each of the four texts (the magnifier's refresh: one blank)
        bool formattedText = true; // the text with its links and bold passages, or plain
    };
    // Name, field of activity, dates (trimmed, after the prefix), the age
    // text and the text; the photo and the sex icon are set apart.
    void fill(const PersonRecord& person, const Fill& how);

    // A command in the view's context menu, below the text's and the
    // boxes' own (copy...) where they have one.
    void addContextAction(QAction* action);

    // The five boxes: 0 name, 1 field of activity, 2 birth, 3 death, 4 age.
    QString field(int i) const;
    void setField(int i, const QString& text);
    void clearFields();
    void focusName(); // the input focus to the name box Text4(0)

    // --- a person of the table (the main window)
    // The fields, the text formatted from its markup and the name kept as
    // the one shown; the photo and the sex icon are set apart.
    void showPerson(const PersonRecord& person);
    // The text formatted from its markup; its links and bold passages kept.
    void showText(const QString& text);
    const ParsedMarkup& markup() const { return m_markup; }
    const QList<MarkupSpan>& links() const { return m_markup.links; }
    const QList<MarkupSpan>& bolds() const { return m_markup.bolds; }
    // The links are forgotten (the text stays as it is shown).
    void forgetLinks();
    // The trimmed name of the person shown (Back returns to it).
    const QString& shownName() const { return m_shownName; }
    // The person's photo read from the photo folder at its natural size and
    // shown fitted; hidden when the person names none or it cannot be read.
    void showPhotoOf(const PersonRecord& person, const QString& picturesFolder);
    // A photo already read (the editor's store), the same way; a null photo hides it.
    void showPhotoImage(const QImage& photo, const QString& photoFile, const QString& picturesFolder);
    // The photo last read, at its natural size; its file's trimmed name and path.
    const QImage& shownPhoto() const { return m_photoImage; }
    const QString& photoFileName() const { return m_photoFile; }
    const QString& photoPath() const { return m_photoPath; }
    // Everything of the person emptied: fields, text, markup, photo.
    void clearPerson();

    // The character of the text area under a point of its viewport (pixels),
    // as a position of the displayed text; -1 when there is no text.
    int charIndexAt(const QPoint& viewportPoint) const;
    // The link a displayed position is on (both ends count), -1 for none.
    int linkAt(int position) const;

    // --- the persons linking to the one shown (the main window)
    struct LinkingPerson {
        int position = 0; // in the table
        QString name;
    };
    // "Odkazují sem:" with these persons below the text; hidden for none.
    void showLinkingPersons(const QList<LinkingPerson>& persons);
    const QList<LinkingPerson>& linkingPersons() const { return m_linking; }
    QTextBrowser* linkingList() const { return m_linkingList; }

    // The text: formatted from its markup, or plain.
    void showMarkup(const ParsedMarkup& parsed);
    // Marks stretches (start, length) of the displayed text with a light
    // background, as "Hledat všude" shows the words it found; the next text
    // shown has none.
    void markDisplayed(const QList<QPair<int, int>>& stretches);
    // The stretches marked now, in document positions (tests).
    QList<QPair<int, int>> markedStretches() const;
    void showPlainText(const QString& text);
    QString displayedText() const;
    void clearText();
    QTextEdit* textArea() const { return m_text; }

    // The photo fitted into the photo box (never enlarged) and shown.
    void showPhoto(const QImage& photo);
    void hidePhoto();
    bool photoShown() const;

    // The sex icons (main window only).
    void setSexIcons(const QPixmap& male, const QPixmap& female);
    void showSexIcon(SexIcon icon);

Q_SIGNALS:
    // The text of one of the five boxes changed.
    void fieldChanged();
    // A link of the text was clicked: the name it leads to, as written.
    void linkActivated(const QString& target);
    // A person of "Odkazují sem:" was clicked: its table position.
    void linkingPersonActivated(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kind m_kind;
    std::array<QLineEdit*, 5> m_fields{};
    QTextEdit* m_text = nullptr;
    QList<QAction*> m_contextActions;
    QLabel* m_photo = nullptr;
    QLabel* m_male = nullptr;
    QLabel* m_female = nullptr;
    QLabel* m_linkingCaption = nullptr;
    QTextBrowser* m_linkingList = nullptr;
    QList<LinkingPerson> m_linking;
    int m_textHeight = 0; // of the text area without the list below it
    ParsedMarkup m_markup;
    QString m_shownName;
    QImage m_photoImage;
    QString m_photoFile;
    QString m_photoPath;
    QCursor m_textPointer;
    QPointer<QWidget> m_textViewport; // watched for links (the main window's view)
};
