#pragma once
// The statistics of the active database ("Statistika databáze"), as charts:
// persons by the century of their birth, the twenty most common fields of
// activity, and the shares with a photo, of women and men, of the living
// and the dead. "Uložit jako obrázek PNG..." saves the charts as a picture.
#include <QDialog>
#include <QImage>

#include "almanor/overview/databasestatistics.h"

class Dialogs;
class PersonTable;
enum class PersonDatabase;
class QChart;
class QChartView;
class QLabel;
class QPushButton;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The statistics of the table of the database db.
    StatisticsWindow(const PersonTable& table, PersonDatabase db, Dialogs& dialogs, QWidget* parent = nullptr);

    const DatabaseStatistics& statistics() const { return m_statistics; }
    // The five charts in the order above (for tests and the picture).
    const QList<QChartView*>& charts() const { return m_views; }
    // The charts as they stand in the window, as a picture.
    QImage picture() const;
    // "Uložit jako obrázek PNG...": asks for a file through the dialogs and
    // writes the picture safely; true when it was written.
    bool savePicture();
    // The file name offered first.
    QString suggestedFileName() const;

private:
    QChartView* addChart(QChart* chart, const QString& name);
    QChart* centuriesChart() const;
    QChart* activitiesChart() const;

    PersonDatabase m_database;
    Dialogs& m_dialogs;
    DatabaseStatistics m_statistics;
    QWidget* m_charts = nullptr; // Picture1: what the picture shows
    QLabel* m_title = nullptr;   // Label1
    QList<QChartView*> m_views;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};
