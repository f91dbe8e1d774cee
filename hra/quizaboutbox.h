#pragma once
// "O programu Hadolin...": the program's picture, its version and the system
// it was built for, and a link to the maker's web site.
#include <QDialog>
#include <QUrl>
#include <functional>

struct QuizSettings;
class QLabel;
class QPushButton;

// "verze  1.0.0   pro 64-bit Linux "
QString aboutVersionLine();

class QuizAboutBox : public QDialog {
    Q_OBJECT
public:
    QuizAboutBox(const QuizSettings& settings, QWidget* parent = nullptr);

    // Opens the web site; by default the desktop's browser. Only web
    // addresses (http, https) are opened.
    std::function<void(const QUrl&)> openUrl;
    void openWebSite();
    QUrl webSite() const { return m_url; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QUrl m_url;
    QLabel* m_link = nullptr;
};
