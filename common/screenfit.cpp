#include "common/screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

const char* const kFitted = "fittedToScreen";
const char* const kScrolled = "scrolledToFit";

bool frameless(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::SplashScreen;
}

QMargins frameOf(const QWidget* window)
{
    if (frameless(window))
        return {};
    if (window->testAttribute(Qt::WA_WState_Created)) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        const QMargins real(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                            frame.bottom() - inner.bottom());
        if (!real.isNull())
            return real;
    }
    return kAssumedWindowFrame;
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

// The top of the row of buttons along the bottom edge of a window laid out
// by hand: the highest push button in its lowest fifth; -1 when there is none.
int buttonRowTop(const QWidget* window, int height)
{
    int top = -1;
    for (QObject* o : window->children()) {
        auto* b = qobject_cast<QPushButton*>(o);
        if (!b || b->isWindow() || (b->testAttribute(Qt::WA_WState_ExplicitShowHide) && b->isHidden()))
            continue;
        const QRect g = b->geometry();
        if (g.top() >= height - height / 5 && g.bottom() < height && (top < 0 || g.top() < top))
            top = g.top();
    }
    return top;
}

// A window laid out by hand: its controls move into a scroll area, those of
// the bottom row of buttons into a strip below it.
void scrollHandLaidWindow(QWidget* window, QSize design, QSize room)
{
    QList<QWidget*> children;
    for (QObject* o : window->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children << w;

    const int rowTop = buttonRowTop(window, design.height());
    // The strip only when the content keeps some room above it.
    const bool strip = rowTop > 0 && design.height() - rowTop < room.height() / 3;
    const int contentHeight = strip ? rowTop : design.height();

    auto* holder = new QWidget;
    holder->setObjectName(window->objectName() + QStringLiteral("Content"));
    holder->setMinimumSize(design.width(), contentHeight);
    QWidget* band = nullptr;
    QScrollArea* bandScroll = nullptr;
    if (strip) {
        band = new QWidget;
        band->setObjectName(window->objectName() + QStringLiteral("Buttons"));
        band->setMinimumSize(design.width(), design.height() - rowTop);
    }
    for (QWidget* w : children) {
        const QRect g = w->geometry();
        if (band && g.top() >= rowTop) {
            w->setParent(band);
            w->setGeometry(g.translated(0, -rowTop));
        } else {
            w->setParent(holder);
            w->setGeometry(g);
        }
    }

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* scroll = newScrollArea(window);
    scroll->setWidget(holder);
    layout->addWidget(scroll, 1);
    if (band) {
        bandScroll = newScrollArea(window);
        bandScroll->setObjectName(QStringLiteral("ScrolledButtons"));
        bandScroll->setWidget(band);
        bandScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bandScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bandScroll->setFixedHeight(band->minimumHeight());
        layout->addWidget(bandScroll);
        // The strip moves sideways with the content.
        QObject::connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged,
                         bandScroll->horizontalScrollBar(), &QScrollBar::setValue);
    }
}

// A window with a layout: its largest part goes into a scroll area.
bool scrollLaidOutWindow(QWidget* window)
{
    QLayout* layout = window->layout();
    QWidget* largest = nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w && (!largest || w->height() * w->width() > largest->height() * largest->width()))
            largest = w;
    }
    if (!largest)
        return false;
    largest->setMinimumSize(largest->size());
    auto* scroll = newScrollArea(nullptr);
    delete layout->replaceWidget(largest, scroll);
    scroll->setWidget(largest);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    return true;
}

void scrollMainWindow(QMainWindow* window)
{
    QWidget* central = window->centralWidget();
    if (!central || qobject_cast<QScrollArea*>(central))
        return;
    central->setMinimumSize(central->size().expandedTo(central->minimumSizeHint()));
    window->takeCentralWidget();
    auto* scroll = newScrollArea(window);
    scroll->setWidget(central);
    window->setCentralWidget(scroll);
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
    const QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        const bool wasFixedWidth = fixedWidth(window);
        const bool wasFixedHeight = fixedHeight(window);
        const QSize target = size.boundedTo(room);
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        const bool shrinks = !(wasFixedWidth && size.width() > room.width())
                             && !(wasFixedHeight && size.height() > room.height()) && least.width() <= room.width()
                             && least.height() <= room.height();
        if (!shrinks) {
            bool scrolled = true;
            if (auto* main = qobject_cast<QMainWindow*>(window))
                scrollMainWindow(main);
            else if (window->layout())
                scrolled = scrollLaidOutWindow(window);
            else
                scrollHandLaidWindow(window, size, room);
            window->setProperty(kScrolled, scrolled);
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
