#pragma once
// The record view: one person's name, field of activity, dates, age, text
// and photo, and in the main window the sex icon. The main window (in its
// frame Frame2) and the magnifier each show one; the controls keep their
// names Text4(0)..Text4(4), RichTextBox1, Picture5, Picture10 and Picture12.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "common/recordrules.h"
#include "mainwindow/markup.h"

class QLabel;
class QLineEdit;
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

    // The five boxes: 0 name, 1 field of activity, 2 birth, 3 death, 4 age.
    QString field(int i) const;
    void setField(int i, const QString& text);
    void clearFields();
    void focusName(); // the input focus to the name box Text4(0)

    // The text: formatted from its markup, or plain.
    void showMarkup(const ParsedMarkup& parsed);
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

private:
    Kind m_kind;
    std::array<QLineEdit*, 5> m_fields{};
    QTextEdit* m_text = nullptr;
    QLabel* m_photo = nullptr;
    QLabel* m_male = nullptr;
    QLabel* m_female = nullptr;
};
