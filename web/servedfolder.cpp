#include "web/servedfolder.h"

#include <QDateTime>
#include <QDir>

#include "common/settingsstore.h"

// Members are built in header order: the scratch directory must precede the store whose path lies
// in it, and the store the databases that take it.
ServedFolder::ServedFolder(QString folder)
    : m_folder(std::move(folder))
    , m_store(std::make_unique<SettingsStore>(QStringLiteral("ALMANOR 230"),
                                              m_scratch.filePath(QStringLiteral("settings.ini"))))
    , m_csr(std::make_unique<ServedDatabase>(PersonDatabase::csr, m_folder, *m_store))
    , m_svet(std::make_unique<ServedDatabase>(PersonDatabase::svet, m_folder, *m_store))
    , m_photos(QDir(m_folder).filePath(QStringLiteral("Pictures")))
{
}

ServedFolder::~ServedFolder() = default;

CzechDate ServedFolder::today() const
{
    if (m_today)
        return *m_today;
    // The local date, looked up again after a second (a look-up costs more
    // than many a page).
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_todaySeen || now - m_todaySeen > 1000 || now < m_todaySeen) {
        m_todayKept = CzechDate::today();
        m_todaySeen = now;
    }
    return m_todayKept;
}

void ServedFolder::setToday(std::optional<CzechDate> day)
{
    m_today = day;
    m_csr->setToday(day);
    m_svet->setToday(day);
}

SiteView ServedFolder::view(const QList<PersonDatabase>& reads)
{
    for (PersonDatabase db : reads)
        database(db).refresh();
    // A photo that came or went shows on the pages within half a second.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_picturesSeen || now - m_picturesSeen > 500 || now < m_picturesSeen) {
        m_pictures = fileStampOf(QDir(m_folder).filePath(QStringLiteral("Pictures")));
        m_picturesSeen = now;
    }
    return SiteView(m_csr->view(), m_svet->view(), m_photos, today(), m_pictures);
}
