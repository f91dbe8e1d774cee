#pragma once
// The small help window of the reference lists (Form16): one text and Zpět.
#include <QDialog>

class QLabel;
class QPushButton;

class ListHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit ListHelpWindow(QWidget* parent = nullptr);
    void setText(const QString& text);

    QLabel* textLabel;       // Label1
    QPushButton* backButton; // ComZpet
};
