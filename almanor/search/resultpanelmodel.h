#pragma once
// The lines of the result panel: one for each person of the navigation's
// panel list, "*" (the person has a photo) or " " followed by the name as
// stored. The panel's view shows it; it follows the panel list.
#include <QAbstractListModel>
#include <QList>
#include <vector>

class Navigation;
class SearchEngine;
struct Settings;

class ResultPanelModel : public QAbstractListModel {
    Q_OBJECT
public:
    // picturesFolder: where the photos of the letters' lines are looked for;
    // the settings say whether the loose search is on.
    ResultPanelModel(SearchEngine& engine, Navigation& navigation, const Settings& settings, QString picturesFolder,
                     QObject* parent = nullptr);

    // How the photo mark of a line is decided.
    enum class PhotoMark {
        FileExists, // the person names a photo and the file is in Pictures (letter buttons)
        NameGiven,  // the person names a photo (the whole database)
    };
    // Makes positions the navigation's panel list, its lines marked by rule.
    void fill(const QList<int>& positions, PhotoMark rule);
    // No lines until the panel list changes.
    void clear();

    // The table position of a line, 0 for none.
    int positionAt(int row) const;
    // The first line whose person's trimmed name holds text (trimmed, any
    // case); 0 when none does or text is empty. With the loose search on,
    // the first line whose name holds every word of text, diacritics ignored.
    int findRow(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void panelChanged();

    SearchEngine& m_engine;
    Navigation& m_navigation;
    const Settings& m_settings;
    QString m_picturesFolder;
    PhotoMark m_rule = PhotoMark::FileExists;
    std::vector<bool> m_marks;
};
