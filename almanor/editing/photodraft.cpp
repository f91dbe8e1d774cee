#include "almanor/editing/photodraft.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "almanor/editing/photonaming.h"
#include "almanor/editing/photostore.h"
#include "common/personrecord.h"
#include "common/textutil.h"

namespace {

// A photo file larger than this is not read.
constexpr qint64 kMaxPhotoBytes = 64LL * 1024 * 1024;

} // namespace

std::optional<PhotoDraft::File> PhotoDraft::read(const QString& path, QString& problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("nejde jej přečíst (") + file.errorString() + u')';
        return std::nullopt;
    }
    if (file.size() > kMaxPhotoBytes) {
        problem = QStringLiteral("je větší než 64 MB");
        return std::nullopt;
    }
    File read{path, file.readAll(), {}};
    if (file.error() != QFileDevice::NoError) {
        problem = QStringLiteral("nejde jej přečíst (") + file.errorString() + u')';
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (reader.format() != "jpeg") {
        problem = QStringLiteral("není to obrázek JPEG");
        return std::nullopt;
    }
    read.image = reader.read();
    if (read.image.isNull()) {
        problem = QStringLiteral("obrázek je poškozený (") + reader.errorString() + u')';
        return std::nullopt;
    }
    return read;
}

bool PhotoDraft::Plan::checkName() const
{
    return kind == Kind::NewPhoto || kind == Kind::Rename || (kind == Kind::SetName && !target.isEmpty());
}

void PhotoDraft::start(const QString& name, const QImage& image)
{
    *this = PhotoDraft();
    m_startPhoto = name;
    if (!m_startPhoto.isEmpty() && !image.isNull()) {
        m_startImage = image;
        m_startShown = true;
        m_thumbnailShown = true;
    }
}

void PhotoDraft::preview(File file)
{
    m_preview = std::move(file);
}

QString PhotoDraft::previewFileName() const
{
    return QFileInfo(m_preview.path).fileName();
}

void PhotoDraft::clearPreview()
{
    m_preview = {};
}

void PhotoDraft::acceptPreview()
{
    if (!hasPreview())
        return;
    m_accepted = m_preview;
    m_newAccepted = true;
    m_acceptedFromBox = false;
    m_removalMark = false;
    m_thumbnailShown = true;
}

void PhotoDraft::acceptFromTransferBox(File file)
{
    m_accepted = std::move(file);
    m_newAccepted = true;
    m_acceptedFromBox = true;
    m_removalMark = false;
    m_thumbnailShown = true;
}

QString PhotoDraft::acceptedFileName() const
{
    return QFileInfo(m_accepted.path).fileName();
}

void PhotoDraft::markForRemoval()
{
    m_thumbnailShown = false;
    m_newAccepted = false;
    m_acceptedFromBox = false;
    m_accepted = {};
    m_removalMark = true;
}

const QImage& PhotoDraft::thumbnail() const
{
    static const QImage none;
    if (!m_thumbnailShown)
        return none;
    return m_newAccepted ? m_accepted.image : m_startImage;
}

PhotoDraft::Plan PhotoDraft::plan(const QString& field, const PhotoStore& store) const
{
    using K = Plan::Kind;
    Plan plan;
    const QString f = trimBlanks(field);
    if (m_thumbnailShown && m_newAccepted) {
        plan.kind = K::NewPhoto;
        plan.target = photoTargetName(f);
        const bool itself = store.isSameFile(m_accepted.path, plan.target);
        plan.writeNeeded = !itself;
        plan.asks = !itself && store.exists(plan.target);
    } else if (m_thumbnailShown && !m_startPhoto.isEmpty()) {
        plan.target = f == m_startPhoto ? m_startPhoto : photoTargetName(f);
        plan.kind = plan.target == m_startPhoto ? K::Keep : K::Rename;
        plan.nameTaken = plan.kind == K::Rename && store.exists(plan.target);
    } else if (m_removalMark) {
        plan.kind = K::Remove;
    } else if (!m_startPhoto.isEmpty() && !m_startShown) {
        // A photo the record names but the view could not show (a missing
        // file): its name stays unless the user changed it.
        if (f == m_startPhoto) {
            plan.kind = K::Keep;
            plan.target = m_startPhoto;
        } else {
            plan.kind = K::SetName;
            plan.target = f.isEmpty() ? QString() : photoTargetName(f);
        }
    }
    return plan;
}

void PhotoDraft::store(PersonRecord& p, const Plan& plan, bool overwritten, PhotoStore& photos,
                       QStringList& released) const
{
    using K = Plan::Kind;
    const QString former = trimBlanks(p.PhotoFile);
    // The person being edited lets go of the photo it no longer names (the
    // file goes once nobody names it). A person overwritten after the
    // duplicate question takes the photo the editor has, or none; the file of
    // its former photo stays in Pictures.
    const auto take = [&](const QString& name) {
        p.PhotoFile = name;
        if (!overwritten && !former.isEmpty() && former != name)
            released << former;
    };
    switch (plan.kind) {
    case K::NewPhoto:
        // The old photo goes only once the new one is in place; a failed
        // copy leaves the person with the photo it had.
        if (!plan.writeNeeded || photos.put(plan.target, m_accepted.bytes, plan.replace))
            take(plan.target);
        break;
    case K::Rename:
        // A rename never replaces a file (OK refuses a name that is taken).
        if (const std::optional<QByteArray> bytes = photos.read(m_startPhoto);
            bytes && photos.put(plan.target, *bytes, false)) {
            take(plan.target);
            released << m_startPhoto;
        }
        break;
    case K::Keep:
        if (overwritten)
            take(plan.target);
        break;
    case K::Remove:
        take(QString());
        if (!overwritten)
            released << m_startPhoto;
        break;
    case K::SetName:
        p.PhotoFile = plan.target; // a file the view could not show is left alone
        break;
    case K::None:
        p.PhotoFile.clear(); // the photo left with "&Nová data": its file stays
        break;
    }
}
