#pragma once
// The lifespan timeline of the last search's result set ("Časová osa"): each
// found person's life as a bar on a year axis, zoomed and scrolled. Hovering
// shows the name and dates, a click shows the person in the main window
// (through the navigation: the entry of the result list, or the person), and
// the last two bars clicked are compared: could they have met, and for how
// long. Persons without dates to draw are counted above the axis.
#include <QDialog>

#include "almanor/overview/timelinelayout.h"
#include "common/czechdate.h"

class PersonTable;
class Navigation;
class QLabel;
class QPushButton;
class TimelineView;

class TimelineWindow : public QDialog {
    Q_OBJECT
public:
    // The bars of the navigation's result list.
    TimelineWindow(const PersonTable& table, Navigation& navigation, QWidget* parent = nullptr,
                   const CzechDate& today = CzechDate::today());

    const TimelineLayout& layout() const { return m_layout; }
    TimelineView* view() const { return m_view; }
    // A click on the bar of a row: the person shown, the bar picked.
    void clickBar(int row);
    // What the line below the axis says.
    QString infoText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showInfo();

    Navigation& m_navigation;
    TimelineLayout m_layout;
    int m_firstRow = -1; // brought into view when the window shows
    TimelineView* m_view = nullptr;
    QLabel* m_count = nullptr; // Label1
    QLabel* m_info = nullptr;  // Label2
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_whole = nullptr;
    QPushButton* m_close = nullptr;
};
