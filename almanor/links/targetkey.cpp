#include "almanor/links/targetkey.h"

#include <array>

#include "almanor/markup/storedlinks.h"
#include "almanor/search/foldedcopy.h"
#include "common/cp1250.h"

namespace {

quint64 rotated(quint64 h, int by)
{
    by &= 63;
    return by == 0 ? h : (h << by) | (h >> (64 - by));
}

// What each Windows-1250 byte does to a key's hash: the units its character
// adds to the key (in capital letters, case folded: ß in capitals is SS, so
// it adds "ss"), hashed into one rotation and one exclusive or; nothing for
// the markup characters of a target.
struct ByteKeys {
    struct Step {
        int rotation = 0;
        quint64 mixed = 0;
    };
    std::array<Step, 256> of{};
    ByteKeys()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar c(cp1250ToUnicode(static_cast<unsigned char>(b)));
            if (isTargetMarkup(c))
                continue;
            // hashStep over the units, taken apart: the hash before them
            // rotated by all of them, and what the units leave.
            Step& step = of[static_cast<size_t>(b)];
            for (const QChar unit : TargetKey::of(QString(c))) {
                step.rotation += TargetKey::kHashRotation;
                step.mixed = TargetKey::hashStep(step.mixed, unit.unicode());
            }
        }
    }
};

const ByteKeys& byteKeys()
{
    static const ByteKeys keys;
    return keys;
}

} // namespace

namespace TargetKey {

QString queryOf(const QString& target)
{
    return target.toUpper();
}

QString of(const QString& target)
{
    return FoldedCopy::fold(queryOf(target));
}

quint64 hashOf(QStringView key)
{
    quint64 h = kHashStart;
    for (const QChar c : key)
        h = hashStep(h, c.unicode());
    return h;
}

quint64 hashOfPacked(QByteArrayView storedTarget)
{
    const ByteKeys& keys = byteKeys();
    quint64 h = kHashStart;
    for (const char b : storedTarget) {
        const ByteKeys::Step& step = keys.of[static_cast<unsigned char>(b)];
        h = rotated(h, step.rotation) ^ step.mixed;
    }
    return h;
}

} // namespace TargetKey
