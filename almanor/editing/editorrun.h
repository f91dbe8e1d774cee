#pragma once
// The record editor in this run of the program: its mode while it is open,
// and how many persons it added and edited (its window shows them; they are
// never saved). Going to a person of the result list ends the mode.

// The mode of the record editor while it is open; None otherwise.
enum class EditorMode { None, New, Edit };

class EditorRun {
public:
    EditorMode mode() const { return m_mode; }
    void setMode(EditorMode mode) { m_mode = mode; }
    int added() const { return m_added; }
    int edited() const { return m_edited; }
    void countAdded() { ++m_added; }
    void countEdited() { ++m_edited; }

private:
    EditorMode m_mode = EditorMode::None;
    int m_added = 0;
    int m_edited = 0;
};
