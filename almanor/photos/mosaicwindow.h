#pragma once
// The photo mosaic (Form24): pages of small photo tiles of the persons of
// the active database that have a photo, all of them or those of a field of
// activity. A page shows at once; tiles whose photo is not yet in the cache
// show a placeholder and fill in as the loader hands the photos over. A
// click on a tile closes the mosaic with that person chosen (its table
// position, so a namesake is never shown in its place).
//
// The page number and the page starts live in MosaicMemory and survive the
// window; the field filter lives as long as the window.
#include <QDialog>
#include <QList>

#include "almanor/photos/mosaicpages.h"
#include "almanor/photos/thumbnailloader.h"

class Dialogs;
class Navigation;
class PersonTable;
class ProgramFolder;
class MosaicMemory;
class MosaicTile;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

class MosaicWindow : public QDialog {
    Q_OBJECT
public:
    // The chosen person's name becomes the navigation's query (empty until a
    // tile is clicked).
    MosaicWindow(const PersonTable& table, const ProgramFolder& folder, MosaicMemory& memory, ThumbnailLoader& loader,
                 Navigation& navigation, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MosaicWindow() override;

    // The table position of the person whose tile was clicked; 0 when the
    // mosaic was closed otherwise.
    int chosenPosition() const { return m_chosen; }

    // Activation: the current page is loaded (once; later by the buttons
    // and whenever a new size holds a different number of tiles).
    void onActivated(); // Form_Activate

    void firstPage();         // ComPrvni_Click
    void previousPage();      // Com_vzad_Click
    void nextPage();          // Com_vpred_Click
    void filterByActivity();  // CommObor_Click
    void showWholeDatabase(); // CommSuma_Click
    void leaveMosaic();       // ComZpet_Click
    void pickTile(int n);     // tile n, from 1

    // What the window shows.
    int pageNumber() const;
    const QList<int>& shownPositions() const { return m_shown; }
    MosaicTile* tile(int n) const; // from 1; nullptr past the tiles made
    int tilesMade() const { return static_cast<int>(m_tiles.size()); }
    int visibleTiles() const;
    int capacity() const { return m_capacity; }
    const MosaicFilter& filter() const { return m_filter; }
    // Every tile of the page drawn (photo or empty frame).
    bool pageComplete() const { return m_waiting == 0; }

Q_SIGNALS:
    // The last tile of the page was drawn.
    void pageCompleted();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBar();
    void placeBar();
    void loadPage();
    void fillTile(int index, const Thumbnail& thumbnail, bool waited);
    QSize innerTwips() const;

    const PersonTable& m_table;
    const ProgramFolder& m_folder;
    Navigation& m_navigation;
    Dialogs& m_dialogs;
    MosaicMemory& m_memory;
    ThumbnailLoader& m_loader;
    ThumbnailLoader::Batch m_batch;
    MosaicFilter m_filter;

    QFrame* m_bar = nullptr;          // Picture1
    QLabel* m_pageLabel = nullptr;    // Label1
    QToolButton* m_first = nullptr;   // ComPrvni
    QToolButton* m_back = nullptr;    // Com_vzad
    QToolButton* m_forward = nullptr; // Com_vpred
    QPushButton* m_field = nullptr;   // CommObor
    QPushButton* m_all = nullptr;     // CommSuma
    QPushButton* m_close = nullptr;   // ComZpet
    QList<MosaicTile*> m_tiles;       // Picture2(1), Picture2(2)...

    QList<int> m_shown; // table positions of the tiles of the page
    int m_capacity = 0;
    int m_waiting = 0;   // tiles still waiting for their photo
    quint64 m_loads = 0; // pages loaded: a photo of an earlier one is not drawn
    bool m_loaded = false;
    int m_chosen = 0;
};
