#pragma once
// "Hledat všude..." (FormHledatVsude): the ranked search over names, fields
// of activity and texts of the active database. The words typed ("Text1",
// a part in quotes a phrase), "Hledat i bez diakritiky" ("Check1", as the
// loose search is set at first), "&Hledat" ("ComHledat"); the persons found
// in rank order ("List1"), a page of them at a time ("ComPredchozi",
// "ComDalsi"), each a link with its dates, field and the excerpt around its
// first hit, the words marked. A click on a person shows it in the main
// window with the words marked in its text; "&Zpět" ("ComZpet", Esc) closes.
#include <QDialog>

#include "almanor/search/fulltextsearch.h"

class Navigation;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class SearchEngine;

class FullTextWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPerPage = 50;

    FullTextWindow(SearchEngine& engine, Navigation& navigation, bool loose, QWidget* parent = nullptr);

    void search();                // ComHledat_Click
    void showPage(int page);      // ComPredchozi, ComDalsi: 0-based
    void showHit(qsizetype rank); // a click on the person at rank (0-based)

    const FullTextOutcome& outcome() const { return m_outcome; }
    int page() const { return m_page; }

private:
    SearchEngine& m_engine;
    Navigation& m_navigation;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_loose = nullptr;
    QLabel* m_count = nullptr;
    QTextBrowser* m_list = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    FullTextOutcome m_outcome;
    bool m_searchedLoose = false;
    int m_page = 0;
};
