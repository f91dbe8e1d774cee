#pragma once
// "Informace o databázích" (Form6): for the two databases and their backups
// the person count, the size and the last change of each file, and the
// number of photos in Pictures. A file that is not there shows "není". The
// last line names the data folder the program uses.
#include <QDialog>
#include <array>

#include "almanor/settings/databaseinfo.h"

class QLabel;
class QPushButton;

class DatabaseInfoWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the files of the program folder at once (NactiUdaje).
    DatabaseInfoWindow(const QString& programFolder, QWidget* parent = nullptr);

    const DatabaseInfo& info() const { return m_info; }
    // Value box i: 0..11 three for each file in the order of the window, 12 the photos.
    QLabel* valueBox(int i) const { return m_values.at(static_cast<size_t>(i)); }
    // The box naming the data folder.
    QLabel* folderBox() const { return m_folderBox; }

protected:
    bool event(QEvent* e) override;

private:
    void showInfo();
    void showFolder(const QString& folder);

    DatabaseInfo m_info;
    std::array<QLabel*, 13> m_values = {};
    QLabel* m_folderBox = nullptr;
    QPushButton* m_backButton = nullptr;
};
