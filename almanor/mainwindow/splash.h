#pragma once
// The splash window (Form3): borderless, centred, a picture with the maker's
// name and the version, shown while the start database loads.
#include <QWidget>

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    void centreOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
};
