#pragma once
// The record editor's view of the main window: what the record view shows
// when the editor opens, and what it writes there after a store.
#include "editing/editorhost.h"

class MainWindow;

class MainEditorHost final : public EditorHost {
public:
    explicit MainEditorHost(MainWindow& window)
        : m_window(window)
    {
    }

    bool photoShown() const override;
    QImage shownPhoto() const override;
    QPixmap databaseEmblem() const override;
    void clearView() override;
    void showStoredPerson(const PersonRecord& p) override;
    void showAge(const QString& text) override;
    void showPhoto(const QImage& photo, const QString& photoFile) override;
    void showSexIcon(const QString& sex) override;
    void enableRecordCommands() override;
    void disableEditButton() override;
    void showRecentPersons() override;

private:
    MainWindow& m_window;
};
