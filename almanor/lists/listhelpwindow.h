#pragma once
// The small help window of the reference lists (Form16): one text and Zpět.
#include <QDialog>

struct ListContext;
class QLabel;
class QPushButton;

class ListHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit ListHelpWindow(const ListContext& context, QWidget* parent = nullptr);
    void setText(const QString& text);

    QLabel* Label1;
    QPushButton* ComZpet;
};
