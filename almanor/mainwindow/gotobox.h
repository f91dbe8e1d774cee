#pragma once
// The go-to box (Picture11): "Jdi na pořadí:", the position box Text3 (five
// characters: digits, control characters and Backspace) and its button.
#include <QFrame>

class Navigation;
class QLabel;
class QLineEdit;

class GoToBox : public QFrame {
    Q_OBJECT
public:
    explicit GoToBox(QWidget* parent);

    QString text() const;
    void clear();
    QLabel* caption() const { return m_caption; }
    // Shown while the navigation shows it, emptied when the navigation says so.
    void follow(const Navigation& navigation);

Q_SIGNALS:
    // CommOKporadi with the text of the box.
    void goTo(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption = nullptr;
    QLineEdit* m_box = nullptr;
};
