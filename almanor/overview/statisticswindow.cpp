/*
 * Counts the person table once, when the window is built, and shows the numbers as bar and pie
 * charts that can be saved as a PNG picture. The constructor stores the counts, then has the chart
 * builders read them and hands each finished chart to a view inside one common panel. Later
 * changes of the table do not reach an open window. The picture is a grab of that panel, encoded
 * in memory before the target file is touched.
 */
#include "almanor/overview/statisticswindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "common/dialogs.h"
#include "common/safefile.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"

namespace {

// Picks the Czech form for the number: 1 "osoba", 2 to 4 "osoby", anything else "osob". So 0 gives
// "0 osob" and 22 gives "22 osob".
QString personsText(int n)
{
    const char* word = n == 1 ? "osoba" : (n >= 2 && n <= 4) ? "osoby" : "osob";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// One decimal place with a decimal comma: 1 of 3 gives "33,3 %". A whole of zero is answered
// before the division.
QString percent(int part, int whole)
{
    if (whole <= 0)
        return QStringLiteral("0 %");
    return QStringLiteral("%1 %").arg(QString::number(100.0 * part / whole, 'f', 1).replace(u'.', u','));
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    font.setPixelSize(14);
    chart->setTitleFont(font);
    // Without animation the charts stand in their final form at once, so a grab cannot catch bars
    // that are still growing.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

struct Share {
    QString label;
    int count;
    QColor colour;
};

// Builds a pie from the shares with a count above zero. The returned chart has no owner yet; the
// caller must give it to a view, which addChart does. The whole is used for the percentages and
// for hiding small labels, while the slice sizes come from the counts alone.
QChart* pieChart(const QString& title, const QList<Share>& shares, int whole)
{
    QChart* chart = newChart(title);
    auto* series = new QPieSeries;
    QStringList names;
    for (const Share& s : shares) {
        // A skipped share gets neither a slice nor a name, which keeps the names in step with the
        // legend markers matched by index below.
        if (s.count <= 0)
            continue;
        names << QStringLiteral("%1: %2").arg(s.label).arg(s.count);
        // The legend names the part and its count, the slice its share.
        QPieSlice* slice = series->append(names.last(), s.count);
        slice->setColor(s.colour);
        slice->setBorderColor(Qt::white);
        // This replaces the name given on appending, and the legend would follow it; that is why
        // the marker labels are set again at the end.
        slice->setLabel(percent(s.count, whole));
        // A percentage is written only on slices of at least a twelfth of the whole, where it has
        // room: of 120 persons, 10 get a label (120 >= 120) and 9 do not (108).
        slice->setLabelVisible(s.count * 12 >= whole);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(Qt::white);
    }
    series->setPieSize(0.85);
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont small = chart->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->legend()->setFont(small);
    // The legend keeps the names: the slices show the shares.
    const QList<QLegendMarker*> markers = chart->legend()->markers(series);
    // The markers exist only after the series has been added to the chart, so this step must stay
    // behind addSeries.
    for (qsizetype k = 0; k < markers.size() && k < names.size(); ++k)
        markers[k]->setLabel(names[k]);
    return chart;
}

} // namespace

// The counts are taken in the initialiser list because the chart builders called in the body read
// m_statistics. The panel m_charts must also exist before the first addChart call, which uses it
// as the parent. With no persons m_views stays empty, so callers of charts() must not assume five
// entries.
StatisticsWindow::StatisticsWindow(const PersonTable& table, PersonDatabase db, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_database(db)
    , m_dialogs(dialogs)
    , m_statistics(countStatistics(table))
{
    setObjectName(QStringLiteral("FormStatistika"));
    setWindowTitle(QStringLiteral("Statistika databáze"));
    setFont(arialFont(12));

    const QString database = db == PersonDatabase::csr ? QStringLiteral("Česko a Slovensko") : QStringLiteral("svět");
    m_title = named(new QLabel(QStringLiteral("Databáze %1: %2, z toho %3 s fotkou")
                                   .arg(database, personsText(m_statistics.persons))
                                   .arg(m_statistics.withPhoto),
                               this),
                    QStringLiteral("Label1"));
    m_title->setFont(arialFont(15, true));

    m_charts = named(new QWidget(this), QStringLiteral("Picture1"));
    m_charts->setAutoFillBackground(true);
    auto* grid = new QGridLayout(m_charts);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    if (m_statistics.persons == 0) {
        // Nothing to count: no empty axes and pies, a plain word instead.
        auto* empty = named(new QLabel(QStringLiteral("Databáze je prázdná"), m_charts), QStringLiteral("Label2"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(arialFont(20, true));
        grid->addWidget(empty, 0, 0);
    } else {
        // The order of the addChart calls fixes the indexes in m_views: 0 centuries, 1 activities,
        // 2 to 4 the pies. The width settings below rely on it. In the grid the centuries span
        // three columns above the three pies, and the activities take the fourth column over both
        // rows.
        const DatabaseStatistics& st = m_statistics;
        grid->addWidget(addChart(centuriesChart(), QStringLiteral("Chart1")), 0, 0, 1, 3);
        grid->addWidget(addChart(activitiesChart(), QStringLiteral("Chart2")), 0, 3, 2, 1);
        grid->addWidget(addChart(pieChart(QStringLiteral("Fotografie"),
                                          {{QStringLiteral("s fotkou"), st.withPhoto, QColor(0xE0, 0xA8, 0x30)},
                                           {QStringLiteral("bez fotky"), st.withoutPhoto, QColor(0xB8, 0xBE, 0xC4)}},
                                          st.persons),
                                 QStringLiteral("Chart3")),
                        1, 0);
        grid->addWidget(addChart(pieChart(QStringLiteral("Ženy a muži"),
                                          {{QStringLiteral("ženy"), st.women, QColor(0xE0, 0x8C, 0xA8)},
                                           {QStringLiteral("muži"), st.men, QColor(0x6E, 0x9C, 0xD6)},
                                           {QStringLiteral("neuvedeno"), st.sexUnknown, QColor(0xB8, 0xBE, 0xC4)}},
                                          st.persons),
                                 QStringLiteral("Chart4")),
                        1, 1);
        grid->addWidget(addChart(pieChart(QStringLiteral("Žijící a zemřelí"),
                                          {{QStringLiteral("žijící"), st.living, QColor(0x6A, 0xB0, 0x6A)},
                                           {QStringLiteral("zemřelí"), st.dead, QColor(0x8A, 0x8A, 0x96)}},
                                          st.persons),
                                 QStringLiteral("Chart5")),
                        1, 2);
        // The fields' names stand whole beside their bars, also in a narrow
        // window; the pies give way.
        int widest = 0;
        const QFontMetrics metrics(m_views[1]->chart()->font());
        for (const CountedItem& field : st.activities)
            widest = std::max(widest, metrics.horizontalAdvance(field.label));
        // The 150 pixels are added for the bars and the frame, and the sum is kept between 220 and
        // 420: a widest name of 100 pixels gives 250, one of 300 gives 420 instead of 450.
        m_views[1]->setMinimumWidth(std::clamp(widest + 150, 220, 420));
        // Lowers the minimum of 220 by 200 pixels that addChart gave these views.
        for (int k : {2, 3, 4})
            m_views[k]->setMinimumSize(160, 160);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        grid->setColumnStretch(3, 2);
        grid->setRowStretch(0, 1);
        grid->setRowStretch(1, 1);
    }

    m_save = named(new QPushButton(QStringLiteral("&Uložit jako obrázek PNG..."), this), QStringLiteral("ComUlozit"));
    m_close = named(new QPushButton(QStringLiteral("&Zavřít"), this), QStringLiteral("ComZavrit"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed elsewhere in
    // the window could then trigger one of them.
    m_save->setAutoDefault(false);
    m_close->setAutoDefault(false);
    // An empty database shows just a line of text, so there is no chart to save.
    m_save->setEnabled(m_statistics.persons > 0);
    connect(m_save, &QPushButton::clicked, this, &StatisticsWindow::savePicture);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter presses the focused button, Esc "&Zavřít".
    installWindowKeys(this, {.closeButton = m_close});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_title);
    column->addWidget(m_charts, 1);
    column->addLayout(buttons);

    WindowColours::setRole(this, ColourRole::Background);
    WindowColours::setRole(m_title, ColourRole::Caption);
    applyBackground(m_charts, Qt::white);
    resize(1180, 780);
}

// Wraps a chart in a view, which takes ownership of it; the view itself belongs to m_charts and
// therefore appears in the grabbed picture. Appending to m_views makes the call order significant.
// The accessible name is taken from the chart's title, so the title must be set before this call.
QChartView* StatisticsWindow::addChart(QChart* chart, const QString& name)
{
    auto* view = named(new QChartView(chart, m_charts), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(220, 200);
    view->setAccessibleName(chart->title());
    m_views.append(view);
    return view;
}

// Draws one bar for each counted century in the stored order, followed by a bar for persons
// without a usable birth date when there are any. Counts and category names are appended in pairs,
// because the axis matches them to the bars by position.
QChart* StatisticsWindow::centuriesChart() const
{
    const DatabaseStatistics& st = m_statistics;
    QChart* chart = newChart(QStringLiteral("Osoby podle století narození"));
    auto* set = new QBarSet(QStringLiteral("osoby"));
    set->setColor(QColor(0x4F, 0x8A, 0x8B));
    set->setLabelColor(QColor(0x20, 0x20, 0x20));
    QStringList categories;
    int most = 0;
    for (const CountedItem& c : st.centuries) {
        *set << c.count;
        // The label is shortened in a copy, since the stored statistics must stay as counted.
        categories << QString(c.label).replace(QStringLiteral(" století"), QStringLiteral(" st."));
        most = std::max(most, c.count);
    }
    if (st.birthUnknown > 0) {
        *set << st.birthUnknown;
        categories << QStringLiteral("bez data");
        most = std::max(most, st.birthUnknown);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    // More than eight names side by side are slanted so that they do not run into each other.
    if (categories.size() > 8)
        x->setLabelsAngle(-45);
    chart->addAxis(x, Qt::AlignBottom);
    // Series and axis must both belong to the chart before they can be attached to each other.
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // Leaves headroom above the tallest bar for the number written over its end: a highest count
    // of 80 gives 80 + 10 + 1 = 91. applyNiceNumbers then adjusts the range to round ticks.
    y->setRange(0, std::max(1, most + most / 8 + 1));
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    return chart;
}

// Draws the most common activities as horizontal bars; the title tells how many are shown out of
// st.activityKinds. A horizontal category axis fills from the bottom, hence the backward loop. Its
// index is signed, so an empty list starts at -1 and the loop does not run.
QChart* StatisticsWindow::activitiesChart() const
{
    const DatabaseStatistics& st = m_statistics;
    QChart* chart =
        newChart(QStringLiteral("Nejčastější obory (%1 z %2)").arg(st.activities.size()).arg(st.activityKinds));
    auto* set = new QBarSet(QStringLiteral("osoby"));
    set->setColor(QColor(0xC8, 0x7A, 0x3A));
    set->setLabelColor(QColor(0x20, 0x20, 0x20));
    QStringList categories;
    int most = 0;
    // From the bottom up, so the most common stands at the top.
    for (qsizetype k = st.activities.size() - 1; k >= 0; --k) {
        *set << st.activities[k].count;
        categories << st.activities[k].label;
        most = std::max(most, st.activities[k].count);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(categories);
    y->setTruncateLabels(false); // the names whole; the bars take what is left
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    auto* x = new QValueAxis;
    // The numbers stand beside the bars here and need more room than above a column, so a sixth is
    // added: 60 gives 60 + 10 + 1 = 71.
    x->setRange(0, std::max(1, most + most / 6 + 1));
    x->applyNiceNumbers();
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    chart->legend()->hide();
    return chart;
}

// Grabs the panel as it is currently laid out, so the picture's size follows the window's. The
// heading and the buttons lie outside the panel and are not included.
QImage StatisticsWindow::picture() const
{
    return m_charts->grab().toImage();
}

// Falls back to the home folder when the system names no pictures folder or the named one does not
// exist.
QString StatisticsWindow::suggestedFileName() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString name = m_database == PersonDatabase::csr ? QStringLiteral("statistika-cesko.png")
                                                           : QStringLiteral("statistika-svet.png");
    return QDir(folder).filePath(name);
}

// Returns false both when the user backs out, which shows no message, and when encoding or writing
// fails, which does.
bool StatisticsWindow::savePicture()
{
    Dialogs& dialogs = m_dialogs;
    QString path = dialogs.saveFile(QStringLiteral("Uložit statistiku jako obrázek"), suggestedFileName(),
                                    QStringLiteral("Obrázky PNG (*.png)"));
    if (path.trimmed().isEmpty())
        return false;
    // The test ignores case: "graf.PNG" stays as it is, "graf" becomes "graf.png" and "graf.jpg"
    // becomes "graf.jpg.png".
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".png");
        // The chooser asked about the name typed, not about this one.
        if (QFileInfo::exists(path)
            && dialogs.message(QStringLiteral("Soubor %1 už existuje. Chcete ho nahradit?").arg(path),
                               MsgButtons::YesNo, MsgIcon::Question, QString(), MsgAnswer::No)
                != MsgAnswer::Yes)
            return false;
    }
    // Encoding goes to memory first, so a failure here leaves an existing file untouched. The
    // inner block ends the buffer's life before the bytes are written out.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture().save(&buffer, "PNG")) {
            dialogs.message(QStringLiteral("Obrázek statistiky se nepodařilo vytvořit."), MsgButtons::Ok,
                            MsgIcon::Exclamation);
            return false;
        }
    }
    // A relative path is resolved against the current folder, and the error message names the same
    // full path that was used for writing.
    const QFileInfo target(path);
    const SafeWriteResult written = writeFileSafely(target.absoluteFilePath(), bytes);
    if (!written) {
        dialogs.message(safeWriteMessage(target.absoluteFilePath(), written), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}
