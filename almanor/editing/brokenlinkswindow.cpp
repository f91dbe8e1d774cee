/*
 * Shows two lists of faulty links, those that lead to nobody and those whose target fits several
 * persons, and takes the user to the person a link stands in. The lists share one selection, kept
 * in m_selectedView, and the repair button acts on it. A double click shows the person and closes
 * the window; a repair shows the person, runs the editing callback and reads both lists again.
 */
#include "almanor/editing/brokenlinkswindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/links/linkindex.h"
#include "almanor/links/linklistmodel.h"
#include "almanor/search/navigation.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

BrokenLinksWindow::BrokenLinksWindow(const EditorServices& services, std::function<void()> editShownPerson,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_services(services)
    , m_editShownPerson(std::move(editShownPerson))
{
    setObjectName(QStringLiteral("FormOdkazy"));
    setWindowTitle(QStringLiteral("Porušené odkazy"));
    setFont(arialFont(12));

    m_broken = new LinkListModel(false, this);
    m_ambiguous = new LinkListModel(true, this);
    m_brokenCaption = named(new QLabel(this), QStringLiteral("Label1"));
    m_ambiguousCaption = named(new QLabel(this), QStringLiteral("Label2"));
    m_brokenView = addList(m_broken, QStringLiteral("ListPorusene"), QStringLiteral("Odkazy, které nevedou k nikomu"));
    m_ambiguousView =
        addList(m_ambiguous, QStringLiteral("ListNejasne"), QStringLiteral("Odkazy, jejichž cíl najde více osob"));

    m_repair = named(new QPushButton(QStringLiteral("&Opravit..."), this), QStringLiteral("ComOpravit"));
    m_repair->setToolTip(QStringLiteral("Otevřít osobu s vybraným odkazem v editoru"));
    m_repair->setEnabled(false);
    auto* close = named(new QPushButton(QStringLiteral("&Zavřít"), this), QStringLiteral("ComZavrit"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press one
    // of them; here Enter belongs to the lists.
    for (QPushButton* b : {m_repair, close})
        b->setAutoDefault(false);
    connect(m_repair, &QPushButton::clicked, this, &BrokenLinksWindow::repairSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter on a line shows its person as a double click does; Esc closes.
    installWindowKeys(this, {.closeButton = close});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_repair);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_brokenCaption);
    column->addWidget(m_brokenView, 3);
    column->addWidget(m_ambiguousCaption);
    column->addWidget(m_ambiguousView, 2);
    column->addLayout(buttons);

    WindowColours::setRole(this, ColourRole::Background);
    for (QLabel* caption : {m_brokenCaption, m_ambiguousCaption})
        WindowColours::setRole(caption, ColourRole::Caption);
    resize(900, 620);
    // Comes last because it uses both views, both captions and the repair button, which must exist
    // by then.
    readLinks();
}

QTreeView* BrokenLinksWindow::addList(LinkListModel* model, const QString& name, const QString& accessibleName)
{
    auto* view = named(new QTreeView(this), name);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAccessibleName(accessibleName);
    view->header()->setStretchLastSection(true);
    setBaseColor(view, Qt::white);
    // The lambda holds the model of its own list, so one handler serves both views and a row
    // number is looked up in the right list.
    connect(view, &QTreeView::doubleClicked, this,
            [this, model](const QModelIndex& i) { showPersonOf(*model, i.row()); });
    enterLikeDoubleClick(view);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would not hear this one.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, view](const QModelIndex& i) { selectLine(view, i.row()); });
    return view;
}

void BrokenLinksWindow::readLinks()
{
    // The links lead where a click's search finds: over the whole table
    // while it has unsaved changes.
    const SearchScope scope = m_services.session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch;
    m_broken->fill(m_services.table, m_services.links.find({LinksRequest::Kind::Broken, 0, scope}));
    m_ambiguous->fill(m_services.table, m_services.links.find({LinksRequest::Kind::Ambiguous, 0, scope}));
    for (QTreeView* view : {m_brokenView, m_ambiguousView}) {
        view->header()->resizeSections(QHeaderView::ResizeToContents);
        // A little room between the columns, and no column wider than a third.
        for (int c = 0; c < view->model()->columnCount(); ++c)
            view->header()->resizeSection(c, std::min(view->header()->sectionSize(c) + 16, 320));
    }
    // The refilled lists may hold other links in other rows, so the old choice is forgotten and
    // the button waits until a line is chosen again.
    m_selectedView = nullptr;
    m_repair->setEnabled(false);
    updateCaptions();
}

void BrokenLinksWindow::updateCaptions()
{
    const auto count = [](int n) {
        // Czech needs three forms: one for 1, one for 2 to 4 and one for 0 and for 5 or more.
        return czechCount(n, QStringLiteral("odkaz"), QStringLiteral("odkazy"), QStringLiteral("odkazů"));
    };
    m_brokenCaption->setText(QStringLiteral("Odkazy, které nevedou k žádné osobě (") + count(m_broken->rowCount())
                             + QStringLiteral("):"));
    m_ambiguousCaption->setText(QStringLiteral("Odkazy, jejichž cíl najde více osob (") + count(m_ambiguous->rowCount())
                                + QStringLiteral("):"));
}

void BrokenLinksWindow::selectLine(QTreeView* view, int row)
{
    // The row is -1 when the current line goes away, as when a model is reset; that must not count
    // as a choice.
    if (row < 0)
        return;
    m_selectedView = view;
    m_repair->setEnabled(true);
    // One line of the two lists is the selected one.
    QTreeView* other = view == m_brokenView ? m_ambiguousView : m_brokenView;
    const QSignalBlocker block(other->selectionModel());
    // Clearing drops the current line too, not just the highlight. Otherwise a return to that same
    // line would be no change of the current one, and selectLine would not be called for it.
    other->selectionModel()->clear();
}

void BrokenLinksWindow::showPersonOf(const LinkListModel& list, int row)
{
    const int pos = list.positionAt(row);
    // A place outside the table does nothing and leaves the window open.
    if (!m_services.table.contains(pos))
        return;
    m_services.navigation.showPerson(pos);
    accept();
}

void BrokenLinksWindow::repairSelected()
{
    // Null after each reading of the lists, until a line is chosen.
    if (!m_selectedView)
        return;
    // The cast holds because addList gives both views a LinkListModel; a view with another kind of
    // model, such as a sorting proxy, would break it.
    const auto& model = static_cast<const LinkListModel&>(*m_selectedView->model());
    const int pos = model.positionAt(m_selectedView->currentIndex().row());
    if (!m_services.table.contains(pos))
        return;
    // The person must be shown first: the callback takes no argument and edits whoever is shown.
    m_services.navigation.showPerson(pos);
    // The callback may be empty, and calling an empty std::function throws.
    if (m_editShownPerson)
        m_editShownPerson();
    // An edit can mend links or break others, so both lists, their counts and the selection start
    // afresh. The reading follows as soon as the callback returns, so it shows just what has
    // reached the table by then.
    readLinks();
}
