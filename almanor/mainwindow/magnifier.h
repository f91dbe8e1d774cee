#pragma once
// The magnifier (Form18): the record view at a larger size, following the
// person shown while it is open. Its navigation buttons move through the
// result list like the main window's buttons of the same names.
#include <QDialog>
#include <array>

class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

class MagnifierWindow : public QDialog {
    Q_OBJECT
public:
    explicit MagnifierWindow(QWidget* parent = nullptr);

    struct Controls {
        std::array<QLineEdit*, 5> Text4{};
        QTextEdit* RichTextBox1 = nullptr;
        QLabel* Picture5 = nullptr;
        QToolButton* ComPrvni = nullptr;
        QToolButton* Com_vzad10 = nullptr;
        QToolButton* Com_vzad = nullptr;
        QToolButton* Com_vpred = nullptr;
        QToolButton* Com_vpred10 = nullptr;
        QToolButton* ComPosledni = nullptr;
        QPushButton* Command1 = nullptr; // "Zpět"
    };
    const Controls& controls() const { return m_c; }
    QToolButton* navigationButton(const QString& name) const;

    // Background to the window, text colour to its captions.
    void NastavitBarvy(const QColor& background, const QColor& text);
    // The photo fitted into the photo box (maxima in twips).
    void showPhoto(const QImage& photo, int maxWidth, int maxHeight);

private:
    Controls m_c;
    QList<QWidget*> m_captions;
};
