#pragma once
// The window shown while the quiz starts: a picture with the version and the
// maker's name, borderless, centred on the screen, not in the task bar.
#include <QPixmap>
#include <QWidget>

class QuizSplash : public QWidget {
    Q_OBJECT
public:
    explicit QuizSplash(QWidget* parent = nullptr);
    void centreOnScreen();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
};
