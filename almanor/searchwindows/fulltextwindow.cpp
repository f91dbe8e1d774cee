/*
 * Runs one full text search and shows its hits a page at a time as HTML in a text browser. The
 * search keeps the whole outcome in the window, and showPage draws a slice of it, fetching an
 * excerpt only when its hit is first drawn. Each name is a link holding the hit's rank in the
 * whole outcome; a click brings that rank back to showHit, which passes the person, the terms and
 * the search mode to the navigation. Paging and clicks thus work on the stored outcome and need no
 * new search.
 */
#include "almanor/searchwindows/fulltextwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "almanor/database/persontable.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/searchinput.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The dates and the field of a person as one line.
QString detailsOf(const PersonRecord& p)
{
    // Both dates give "birth – death", a birth alone "* birth", a death alone "† death"; with
    // neither, no date part is added. The result is plain text, so the caller escapes it before
    // putting it into HTML.
    const QString birth = trimBlanks(p.BirthDate), death = trimBlanks(p.DeathDate);
    QStringList parts;
    if (!birth.isEmpty() || !death.isEmpty())
        parts << (death.isEmpty()
                      ? QStringLiteral("* ") + birth
                      : (birth.isEmpty() ? QStringLiteral("† ") + death : birth + QStringLiteral(" – ") + death));
    if (!trimBlanks(p.Activity).isEmpty())
        parts << trimBlanks(p.Activity);
    return parts.join(QStringLiteral(" · "));
}

} // namespace

FullTextWindow::FullTextWindow(SearchEngine& engine, Navigation& navigation, bool loose, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_engine(engine)
    , m_navigation(navigation)
{
    setObjectName(QStringLiteral("FormHledatVsude"));
    setWindowTitle(QStringLiteral("Hledat všude"));
    setFont(arialFont(12));
    WindowColours::setRole(this, ColourRole::Background);

    auto* prompt =
        new QLabel(QStringLiteral("&Co hledat (slova ve jménu, oboru nebo textu; fráze v uvozovkách):"), this);
    m_text = named(new QLineEdit(this), QStringLiteral("Text1"));
    m_text->setMaxLength(InputLimits::Text);
    prompt->setBuddy(m_text);
    auto* searchButton = named(new QPushButton(QStringLiteral("&Hledat"), this), QStringLiteral("ComHledat"));
    m_loose = named(new QCheckBox(QStringLiteral("Hledat i &bez diakritiky"), this), QStringLiteral("Check1"));
    m_loose->setChecked(loose);
    m_count = named(new QLabel(this), QStringLiteral("Label1"));
    m_list = named(new QTextBrowser(this), QStringLiteral("List1"));
    // The links are only "#rank" marks, not documents to open. With this off the browser stays on
    // its page and just emits anchorClicked.
    m_list->setOpenLinks(false);
    m_list->setAccessibleName(QStringLiteral("Nalezené osoby"));
    m_list->setMinimumSize(520, 300);
    m_previous = named(new QPushButton(QStringLiteral("« &Předchozí"), this), QStringLiteral("ComPredchozi"));
    m_next = named(new QPushButton(QStringLiteral("&Další »"), this), QStringLiteral("ComDalsi"));
    auto* back = named(new QPushButton(QStringLiteral("&Zpět"), this), QStringLiteral("ComZpet"));
    // A dialog's push buttons are auto-default otherwise, and Enter in the text field could press
    // one of them besides starting the search through returnPressed.
    for (QPushButton* b : {searchButton, m_previous, m_next, back})
        b->setAutoDefault(false);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_text, 1);
    row->addWidget(searchButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(row);
    layout->addWidget(m_loose);
    layout->addWidget(m_count);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(searchButton, &QPushButton::clicked, this, &FullTextWindow::search);
    connect(m_text, &QLineEdit::returnPressed, this, &FullTextWindow::search);
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // A link "#57" gives rank 57. A fragment that is no number leaves ok false and the click does
    // nothing.
    connect(m_list, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        bool ok = false;
        const qsizetype rank = url.fragment().toLongLong(&ok);
        if (ok)
            showHit(rank);
    });
    installWindowKeys(this, {.defaultButton = searchButton, .closeButton = back});
    resize(620, 520);
}

void FullTextWindow::search()
{
    BusyPointer busy;
    // The mode is kept apart from the check box, which the user may change afterwards. Excerpts of
    // later pages and the marking in showHit must use the mode these hits were found with.
    m_searchedLoose = m_loose->isChecked();
    // No excerpts are asked for here; showPage gets them for the hits it draws.
    m_outcome = FullTextSearch(m_engine).run({.query = m_text->text(), .loose = m_searchedLoose, .excerptCount = 0});
    showPage(0);
}

void FullTextWindow::showPage(int page)
{
    const qsizetype count = m_outcome.hits.size();
    // Rounds up: 120 hits at 50 a page give (120 + 49) / 50 = 3 pages. No hits still count as one
    // empty page, so the clamp below has a valid range.
    const int pages = static_cast<int>(std::max<qsizetype>(1, (count + kPerPage - 1) / kPerPage));
    m_page = std::clamp(page, 0, pages - 1);
    m_count->setText(
        m_outcome.message.isEmpty() ? QStringLiteral("Nalezeno: %1").arg(count)
                + (pages > 1 ? QStringLiteral("   (strana %1 z %2)").arg(m_page + 1).arg(pages) : QString())
                                    : m_outcome.message);
    const PersonTable& table = m_engine.table();
    QString html;
    // The last page may be short: page 2 of 120 hits starts at 100 and the loop stops at 120, not
    // 150.
    const qsizetype from = qsizetype(m_page) * kPerPage;
    for (qsizetype k = from; k < std::min(count, from + kPerPage); ++k) {
        // A reference into the outcome, not a copy, so the excerpt filled in below is kept and
        // turning back to this page can reuse it.
        FullTextHit& hit = m_outcome.hits[k];
        if (hit.excerpt.isEmpty())
            hit.excerpt = FullTextSearch::excerptOfHit(table, hit, m_outcome.terms, m_searchedLoose);
        const PersonRecord& p = table.at(hit.position);
        // The rank counts from the start of all hits, so the second page begins with "#50". It is
        // put in before the name is joined on, so a percent sign in a name is not taken for a
        // placeholder.
        html +=
            QStringLiteral("<p><a href=\"#%1\"><b>").arg(k) + escaped(trimBlanks(p.Name)) + QStringLiteral("</b></a>");
        const QString details = detailsOf(p);
        if (!details.isEmpty())
            html += QStringLiteral(" <span style=\"color:#555\">") + escaped(details) + QStringLiteral("</span>");
        // Works on a copy because replace changes the string in place; the stored excerpt keeps
        // its mark tags for the next drawing.
        html += QStringLiteral("<br>")
            + QString(hit.excerpt)
                  .replace(QStringLiteral("<mark>"), QStringLiteral("<span style=\"background:#ffe080\"><b>"))
                  .replace(QStringLiteral("</mark>"), QStringLiteral("</b></span>"))
            + QStringLiteral("</p>");
    }
    m_list->setHtml(html);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pages);
}

void FullTextWindow::showHit(qsizetype rank)
{
    if (rank < 0 || rank >= m_outcome.hits.size())
        return;
    m_navigation.showPersonMarked(m_outcome.hits[rank].position, m_outcome.terms, m_searchedLoose);
}
