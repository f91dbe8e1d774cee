#include "common/screenfit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

const char* const kFitted = "fittedToScreen";
const char* const kScrolled = "scrolledToFit";
const char* const kPlacesItsControls = "placesItsControls";

bool frameless(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::SplashScreen;
}

QMargins frameOf(const QWidget* window)
{
    if (frameless(window))
        return {};
    // The frame the platform tells, where it tells one already, but never
    // less than a window manager's usual frame: before a window is mapped
    // most tell none.
    QMargins real;
    if (window->testAttribute(Qt::WA_WState_Created)) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        real = QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    }
    return {std::max(real.left(), kAssumedWindowFrame.left()), std::max(real.top(), kAssumedWindowFrame.top()),
            std::max(real.right(), kAssumedWindowFrame.right()), std::max(real.bottom(), kAssumedWindowFrame.bottom())};
}

bool fixedWidth(const QWidget* w)
{
    return w->minimumWidth() == w->maximumWidth();
}

bool fixedHeight(const QWidget* w)
{
    return w->minimumHeight() == w->maximumHeight();
}

// The window takes the size; a fixed window stays fixed at it.
void giveSize(QWidget* window, QSize size, bool wasFixedWidth, bool wasFixedHeight)
{
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    if (wasFixedWidth)
        window->setFixedWidth(size.width());
    if (wasFixedHeight)
        window->setFixedHeight(size.height());
    window->resize(size);
}

QScrollArea* newScrollArea(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("ScrolledContent"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The window's own background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// The top of the row of buttons along the bottom edge of a container laid
// out by hand: the highest push button in its lowest third; -1 when there
// is none.
int buttonRowTop(const QWidget* container, int height)
{
    int top = -1;
    for (QObject* o : container->children()) {
        auto* b = qobject_cast<QPushButton*>(o);
        if (!b || b->isWindow() || (b->testAttribute(Qt::WA_WState_ExplicitShowHide) && b->isHidden()))
            continue;
        const QRect g = b->geometry();
        if (g.top() >= height - height / 3 && g.bottom() < height && (top < 0 || g.top() < top))
            top = g.top();
    }
    return top;
}

// The strip's controls as one row: as they stand when they stand side by
// side; a column of them (buttons one above the other) put side by side in
// reading order, right-aligned. Controls that stood in one place (one of
// them shown at a time) keep sharing theirs.
void packIntoRow(QWidget* band, int width)
{
    QList<QWidget*> items;
    for (QObject* o : band->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            items << w;
    bool column = false;
    for (qsizetype i = 0; i < items.size() && !column; ++i)
        for (qsizetype j = i + 1; j < items.size() && !column; ++j) {
            const QRect a = items[i]->geometry();
            const QRect b = items[j]->geometry();
            column = a != b && a.left() <= b.right() && b.left() <= a.right();
        }
    if (!column)
        return;
    std::stable_sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) {
        const QRect ra = a->geometry();
        const QRect rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    constexpr int kGap = 8;
    QList<QRect> places; // one per place, in reading order
    QList<QList<QWidget*>> sharing;
    for (QWidget* w : std::as_const(items)) {
        const qsizetype at = places.indexOf(w->geometry());
        if (at >= 0) {
            sharing[at] << w;
        } else {
            places << w->geometry();
            sharing << QList<QWidget*>{w};
        }
    }
    int total = -kGap;
    int height = 0;
    for (const QRect& r : std::as_const(places)) {
        total += r.width() + kGap;
        height = std::max(height, r.height());
    }
    height += 2 * kGap;
    int x = std::max(kGap, width - kGap - total);
    for (qsizetype k = 0; k < places.size(); ++k) {
        const QRect r = places[k];
        for (QWidget* w : std::as_const(sharing[k]))
            w->setGeometry(x, (height - r.height()) / 2, r.width(), r.height());
        x += r.width() + kGap;
    }
    band->setMinimumSize(std::max(width, x), height);
}

// A container laid out by hand (a window, the central part of a main
// window, the content of a dialog): its controls move into a scroll area
// filling it, those wholly below the top of its bottom row of buttons into
// a strip under the scroll area, always in view. room: the height the
// container gets.
void scrollHandLaid(QWidget* container, QSize design, int room)
{
    QList<QWidget*> children;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children << w;

    const int rowTop = buttonRowTop(container, design.height());
    // The strip only when the content keeps most of the room above it.
    const bool strip = rowTop > 0 && design.height() - rowTop < room / 3;

    auto* holder = new QWidget;
    holder->setObjectName(container->objectName() + QStringLiteral("Content"));
    QWidget* band = nullptr;
    if (strip) {
        band = new QWidget;
        band->setObjectName(container->objectName() + QStringLiteral("Buttons"));
        band->setMinimumSize(design.width(), design.height() - rowTop);
    }
    QRect held;
    for (QWidget* w : children) {
        const QRect g = w->geometry();
        if (band && g.top() >= rowTop) {
            w->setParent(band);
            w->setGeometry(g.translated(0, -rowTop));
        } else {
            w->setParent(holder);
            w->setGeometry(g);
            if (!(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()))
                held |= g;
        }
    }
    holder->setMinimumSize(design.width(), band ? std::max(rowTop, held.bottom() + 1) : design.height());
    if (band)
        packIntoRow(band, design.width());

    container->setMinimumSize(0, 0);
    container->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* scroll = newScrollArea(container);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);
    if (band) {
        auto* bandScroll = newScrollArea(container);
        bandScroll->setObjectName(QStringLiteral("ScrolledButtons"));
        bandScroll->setWidget(band);
        bandScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bandScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bandScroll->setFixedHeight(band->minimumHeight());
        layout->addWidget(bandScroll);
        // The strip moves sideways with the content.
        QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, bandScroll->horizontalScrollBar(),
                         &QScrollBar::setValue);
    }
}

// The part of a window that holds its controls: the central part of a main
// window, the largest part of a laid-out window, or the window itself.
QWidget* contentOf(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    QLayout* layout = window->layout();
    if (!layout)
        return window;
    QWidget* largest = nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w && (!largest || w->height() * w->width() > largest->height() * largest->width()))
            largest = w;
    }
    return largest;
}

// A part with a layout of its own goes whole into a scroll area.
void scrollLaidOut(QWidget* window, QWidget* content)
{
    content->setMinimumSize(content->size().expandedTo(content->minimumSizeHint()));
    auto* scroll = newScrollArea(nullptr);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        main->takeCentralWidget();
        scroll->setWidget(content);
        main->setCentralWidget(scroll);
        return;
    }
    delete window->layout()->replaceWidget(content, scroll);
    scroll->setWidget(content);
}

// A laid-out window gives up height from its largest list or text box
// (it scrolls its own lines): true when that was enough.
bool shrinkScrollingPart(QWidget* window, QSize room)
{
    const int excess = window->height() - room.height();
    if (excess <= 0 || window->width() > room.width())
        return false;
    QAbstractScrollArea* largest = nullptr;
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        if (area->window() != window || !area->parentWidget() || !area->parentWidget()->layout()
            || (area->testAttribute(Qt::WA_WState_ExplicitShowHide) && area->isHidden()))
            continue;
        if (!largest || area->height() > largest->height())
            largest = area;
    }
    constexpr int kLeast = 96;
    if (!largest || largest->height() - excess < kLeast)
        return false;
    const int height = largest->height() - excess;
    largest->setMinimumHeight(std::min(largest->minimumHeight(), height));
    if (largest->maximumHeight() < QWIDGETSIZE_MAX)
        largest->setFixedHeight(height);
    else
        largest->resize(largest->width(), height);
    window->layout()->activate();
    if (window->height() > room.height())
        window->resize(window->width(), std::max(window->minimumHeight(), room.height()));
    return window->height() <= room.height();
}

void keepInside(QWidget* window, const QRect& available, const QMargins& frame)
{
    const QRect inner = available.marginsRemoved(frame);
    QPoint at = window->pos();
    // pos() is the frame's corner for a window already placed by the
    // platform, the client's otherwise; both are kept inside.
    at.setX(std::clamp(at.x(), inner.left() - frame.left(),
                       std::max(inner.left() - frame.left(), inner.right() + 1 - window->width() - frame.left())));
    at.setY(std::clamp(at.y(), inner.top() - frame.top(),
                       std::max(inner.top() - frame.top(), inner.bottom() + 1 - window->height() - frame.top())));
    if (at != window->pos())
        window->move(at);
}

class WindowFitting : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && !w->property(kFitted).toBool()) {
                const Qt::WindowType type = w->windowType();
                if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet) {
                    w->setProperty(kFitted, true);
                    fitWindowIntoArea(w, availableScreenArea(w));
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect availableScreenArea(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen && window && window->parentWidget())
        screen = window->parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void fitWindowIntoArea(QWidget* window, const QRect& available)
{
    const QMargins frame = frameOf(window);
    const QSize room = available.marginsRemoved(frame).size();
    // A laid-out window at the size its layout gives it.
    if (QLayout* layout = window->layout())
        layout->activate();
    if (window->layout() && shrinkScrollingPart(window, room)) {
        keepInside(window, available, frame);
        return;
    }
    const QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        const bool wasFixedWidth = fixedWidth(window);
        const bool wasFixedHeight = fixedHeight(window);
        QSize target = size.boundedTo(room);
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        QWidget* content = contentOf(window);
        // Laid out by hand: the window itself, or a plain part, without a
        // layout (a splitter or a list arranges its own children).
        // A window that places its controls by its size at every resize
        // (the mosaic) only shrinks.
        const bool handLaid = content && !content->layout() && !window->property(kPlacesItsControls).toBool()
            && (content == window || content->metaObject() == &QWidget::staticMetaObject
                || content->metaObject() == &QFrame::staticMetaObject);
        const bool shrinks = !handLaid && !(wasFixedWidth && size.width() > room.width())
            && !(wasFixedHeight && size.height() > room.height()) && least.width() <= room.width()
            && least.height() <= room.height();
        if (!shrinks && content) {
            if (QLayout* layout = window->layout())
                layout->setSizeConstraint(QLayout::SetDefaultConstraint);
            if (handLaid)
                scrollHandLaid(content, content->size(), content->height() - (size.height() - target.height()));
            else
                scrollLaidOut(window, content);
            window->setProperty(kScrolled, true);
            // Room for the scroll bar beside the content, where the screen has it.
            const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            if (size.height() > room.height() && size.width() + bar <= room.width())
                target.setWidth(size.width() + bar);
        }
        giveSize(window, target, wasFixedWidth, wasFixedHeight);
    }
    keepInside(window, available, frame);
}

void installWindowFitting()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        qApp->installEventFilter(new WindowFitting);
}
