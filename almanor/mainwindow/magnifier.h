#pragma once
// The magnifier (Form18): the record view at a larger size, following the
// person shown while it is open. Its navigation buttons move through the
// result list like the main window's buttons of the same names; "Zpět"
// (Command1) closes it.
#include <QDialog>

class NavigationBar;
class RecordView;

class MagnifierWindow : public QDialog {
    Q_OBJECT
public:
    explicit MagnifierWindow(QWidget* parent = nullptr);

    RecordView& record() const { return *m_record; }
    NavigationBar& navigation() const { return *m_navigation; }

private:
    RecordView* m_record = nullptr;
    NavigationBar* m_navigation = nullptr;
};
