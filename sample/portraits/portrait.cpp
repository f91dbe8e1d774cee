/*
 * Turns a person's data into a painted portrait: a hash of the photo file name seeds a random
 * sequence, chooseLook spends it on a complete Look, and the draw functions paint from that Look.
 * They paint over one another from back to front, so the order of calls in paintPortrait decides
 * what covers what. Shapes are placed relative to the face centre, its half width and its half
 * height, with y growing downwards, so the parts stay together when the proportions vary. The
 * background has a random sequence of its own, and hair and beard texture is seeded from the
 * painted shape. Encoding to JPEG is a separate last step that trades quality for size.
 */
#include "sample/portraits/portrait.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// splitmix64: small, fast and the same on every platform (the standard
// distributions are not, so all arithmetic on the numbers is our own).
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }
    // Steps the state by a fixed amount and returns a scrambled copy of it. The state moves once
    // per call, so the number of calls made so far decides what every later call returns; an extra
    // draw shifts all that follow.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd. The
    // largest result is therefore just below 1, never 1 itself.
    double real() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * real(); }
    // Gives 0 to n - 1. n must be positive, since 0 would divide by zero. The remainder favours
    // small values a little, which does not matter for the small n used here.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // Uses up one number whatever p is; 0 never succeeds and 1 always does, because real() stays
    // below 1.
    bool chance(double p) { return real() < p; }
    // Returns an index with a probability proportional to its weight. With {50, 32, 18} the total
    // is 100; a draw of 60 is not below 50, leaves 10, and 10 is below 32, so the result is 1. The
    // weights need not add up to 100, but their sum must be positive.
    template <std::size_t N> int weighted(const std::array<int, N>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = below(total);
        for (std::size_t i = 0; i < N; ++i) {
            if (r < weights[i])
                return int(i);
            r -= weights[i];
        }
        // With positive weights the loop has returned by now, since r starts below their sum; this
        // line gives every path a value.
        return int(N) - 1;
    }

private:
    std::uint64_t state_;
};

// Moves from a (t = 0) to b (t = 1) in a straight line, alpha included. t has to stay within 0 and
// 1, or a channel could leave the range that fromRgbF accepts.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Takes the colour by value, so the caller's colour, usually one in the Look, keeps its own alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The hue is a fraction of a full turn and wraps, so callers can add offsets freely: 1.3 becomes
// 0.3 and -0.08 becomes 0.92. fmod keeps the sign of its argument, hence the correction for
// negative hues. Saturation and value are clamped instead.
QColor hsv(double h, double s, double v)
{
    h = std::fmod(h, 1.0);
    if (h < 0)
        h += 1.0;
    return QColor::fromHsvF(float(h), float(std::clamp(s, 0.0, 1.0)), float(std::clamp(v, 0.0, 1.0)));
}

// A style is painted in two layers. drawBackHair adds hair behind the head for the long styles,
// Bob, Afro and Bun, and drawFrontHair paints what lies on top of the face. A new style needs a
// case in drawFrontHair, or the head stays bare on top.
enum class HairStyle {
    Short,
    SidePart,
    Fringe,
    Receding,
    Balding,
    Bald,
    Curly,
    SweptBack, // mostly men
    Long,
    LongFringe,
    Bob,
    Bun,
    CurlyLong,
    Pixie, // mostly women
    Afro
};

enum class Beard { None, Moustache, Full, Goatee, Stubble, Sideburns, ChinCurtain };
enum class Glasses { None, Round, Rectangular, Browline };
// Papal, Habit, Clerical, Spacesuit and Uniform come from the person's activity alone; the others
// are chosen by sex and year of birth. drawBody switches on the value twice, first for the colour
// of the cloth and then for the details on it.
enum class Outfit {
    Suit,
    OpenShirt,
    Sweater,
    Turtleneck,
    Dress,
    Blouse,
    Jacket,
    Ruff,
    Cravat,
    HighCollar,
    Clerical,
    Uniform,
    Spacesuit,
    Habit,
    Papal
};
// A veil takes the place of hair and earrings, while the crown and the Zucchetto are painted on
// top of the hair.
enum class Headwear { None, Crown, Zucchetto, Veil };

// Everything that is decided about the figure before the first stroke. chooseLook fills it once
// and the draw functions only read it, so they can be reordered or changed without disturbing the
// random choices. Lengths are pixels on the portrait canvas, before paintPortrait enlarges the
// figure.
struct Look {
    bool male = true;
    int shownAge = 45;

    // head geometry
    double cx = 110, cy = 122, a = 43, b = 56, jaw = 0.72;
    double neckHalf = 17;
    double shoulderY = 222;

    // clothes2 colours the tie and the top under a jacket. bg1 is the middle of the background and
    // bg2 its edge; accent colours the halo and the pendant and decides the tint of the pearls.
    QColor skin, hair, eyes, lips, clothes, clothes2, bg1, bg2, accent;
    HairStyle hairStyle = HairStyle::Short;
    // Height of the hair above the top of the head. It also widens the back hair and moves the
    // crown and the Zucchetto, so it matters beyond the hair functions.
    double hairVolume = 10;
    // True puts the parting to the right of the centre in the picture, which is the figure's own
    // left.
    bool partLeft = true;
    bool frontLocks = false;
    Beard beard = Beard::None;
    // How far the control points of the beard's lower edge lie below the face; ChinCurtain uses 60
    // % of it and Goatee 80 %. The curve itself stops short of its control points.
    double beardLength = 10;
    Glasses glasses = Glasses::None;
    QColor glassesColour;
    Outfit outfit = Outfit::Suit;
    // For a suit, false means an open shirt without a tie. For a man's high collar it means a bow
    // tie instead of a long one.
    bool tie = true;
    int necklace = 0; // 0 none, 1 pearls, 2 pendant on a chain
    int neckline = 0; // dress: 0 round, 1 boat, 2 square
    bool earrings = false;
    Headwear headwear = Headwear::None;
    int backgroundPattern = 0;
    // Runs from -0.1 to 1.0; the corners of the mouth rise with it, and a negative value lowers
    // them slightly.
    double smile = 0.3;
    // A positive tilt lowers the inner ends of the brows and lifts the outer ends by about a third
    // as much.
    double browTilt = 0;
    double browWeight = 3;
    double eyeOpen = 1.0;
    double noseWidth = 1.0;
    double lipFullness = 1.0;
    // Not an angle in degrees but a factor from -0.5 to 0.5 that shifts highlights sideways: up to
    // 15 pixels on the background and 10 on the face.
    double lightAngle = 0;
};

// Compares whole words, so "car" is found in "Car, vojevůdce" but not in "carevna". Only the
// activity is put into lower case; the words passed in must be lower case already.
bool activityHas(const QString& activity, const QStringList& words)
{
    const QString a = activity.toLower();
    static const QRegularExpression separators(QStringLiteral("[,;/]"));
    for (const QString& part : a.split(separators)) {
        // simplified() turns any run of white space into one space and trims the ends, so
        // splitting at a single space finds each word.
        const QStringList tokens = part.simplified().split(u' ');
        for (const QString& w : words)
            if (tokens.contains(w))
                return true;
    }
    return false;
}

// Draws the features from one sequence seeded by the file name, so the same person gets the same
// look again. The order of the draws is part of the result: a draw added in the middle changes
// every feature after it, for all persons. Several draws also depend on age or sex, so a corrected
// birth year can change more than the age.
Look chooseLook(const PortraitSubject& s)
{
    Rng rng(portraitSeed(s.photoFile));
    Look k;
    // Only "zena", in any letter case, gives a woman's look; an empty or unknown value gives a
    // man's.
    k.male = s.sex.trimmed().compare(QStringLiteral("zena"), Qt::CaseInsensitive) != 0;

    // The age the portrait shows: persons are remembered at their prime, the
    // very old with grey hair.
    const int reference = 2025;
    // Stays at 45 when the birth year is unknown, which yearOfDate reports as 0.
    int age = 45;
    if (s.birthYear > 0) {
        const int end = s.deathYear > 0 ? s.deathYear : reference;
        // A person born in 1850 who died in 1920 counts as 70; without a death year the fixed
        // reference year is used, so the pictures do not change as time passes. The clamp also
        // catches a death year before the birth year.
        age = std::clamp(end - s.birthYear, 18, 100);
    }
    // An age of 70 and a draw of 0.8 show as 56. Here the clamp matters at both ends: 18 * 0.72
    // would give 12 and 100 * 0.95 would give 95.
    k.shownAge = std::clamp(int(age * rng.range(0.72, 0.95)), 18, 88);

    // Head shape
    k.a = k.male ? rng.range(41, 47) : rng.range(38, 43);
    k.b = k.male ? rng.range(54, 60) : rng.range(52, 57);
    k.jaw = k.male ? rng.range(0.68, 0.86) : rng.range(0.6, 0.74);
    k.cx = 110 + rng.range(-3, 3);
    k.cy = 128 + rng.range(-3, 4);
    k.neckHalf = k.male ? rng.range(17, 21) : rng.range(13.5, 16);
    // Measured from the chin, so it has to follow cy and b. The 20 to 28 pixels between are the
    // part of the neck that can be seen.
    k.shoulderY = k.cy + k.b + rng.range(20, 28);

    // Skin: a palette from very light to dark.
    static const std::array<QColor, 8> skins = {QColor(255, 226, 200), QColor(248, 210, 178), QColor(238, 196, 160),
                                                QColor(226, 178, 140), QColor(205, 152, 110), QColor(176, 121, 84),
                                                QColor(140, 92, 62),   QColor(104, 68, 46)};
    // These weights add up to 100 and read as percentages. They go with the palette by position,
    // so a colour added there needs a weight here.
    k.skin = skins[std::size_t(rng.weighted(std::array<int, 8>{16, 20, 18, 14, 10, 8, 8, 6}))];
    k.skin = mix(k.skin, QColor(255, 200, 180), rng.range(0.0, 0.12));

    // Hair colour, greying with age.
    static const std::array<QColor, 8> hairs = {QColor(28, 24, 24),    QColor(58, 40, 30),  QColor(96, 64, 40),
                                                QColor(128, 80, 46),   QColor(150, 72, 40), QColor(212, 178, 112),
                                                QColor(186, 166, 128), QColor(184, 96, 48)};
    // lightness() is the mean of the strongest and the weakest channel. Only the last two skins
    // fall below 130, even after the tint above: (140, 92, 62) starts at 101 and reaches about 115
    // at most. The flag narrows the hair and eye colours and changes the odds of the hair styles.
    const bool darkSkin = k.skin.lightness() < 130;
    // Either branch uses up exactly one number, so the skin does not shift the draws that come
    // after.
    k.hair = darkSkin ? hairs[std::size_t(rng.below(2))]
                      : hairs[std::size_t(rng.weighted(std::array<int, 8>{14, 20, 18, 12, 6, 10, 6, 5}))];
    // From 62 on, three in four turn white or grey. The rest still reach the second test, where 45
    // % of them go partly grey, so about 14 % of the old keep their full colour. The age is tested
    // first, and younger persons use up no number here.
    if (k.shownAge >= 62 && rng.chance(0.75))
        k.hair = rng.chance(0.5) ? QColor(226, 224, 218) : QColor(160, 158, 156);
    else if (k.shownAge >= 48 && rng.chance(0.45))
        k.hair = mix(k.hair, QColor(170, 168, 166), rng.range(0.35, 0.6));

    static const std::array<QColor, 6> eyeColours = {QColor(98, 62, 36),  QColor(58, 40, 30),    QColor(70, 118, 170),
                                                     QColor(78, 128, 92), QColor(116, 128, 140), QColor(140, 108, 58)};
    // A dark skin picks from the first two entries, which are the browns; keep those at the front
    // of the table.
    k.eyes = darkSkin ? eyeColours[std::size_t(rng.below(2))] : eyeColours[std::size_t(rng.below(6))];
    // Lips start from the skin colour, so they suit light and dark faces alike, and are pulled
    // further towards red for women.
    k.lips = k.male ? mix(k.skin, QColor(170, 80, 80), rng.range(0.25, 0.4))
                    : mix(k.skin, QColor(rng.chance(0.5) ? 190 : 160, 40, 60), rng.range(0.45, 0.75));

    // Face details
    k.smile = rng.range(-0.1, 1.0);
    k.browTilt = rng.range(-2.5, 3.0);
    k.browWeight = k.male ? rng.range(2.8, 4.6) : rng.range(1.8, 2.8);
    k.eyeOpen = rng.range(0.8, 1.15);
    k.noseWidth = rng.range(0.85, 1.25);
    k.lipFullness = k.male ? rng.range(0.8, 1.1) : rng.range(1.0, 1.35);
    k.lightAngle = rng.range(-0.5, 0.5);

    // Hair style
    if (k.male) {
        // The weights belong to the styles below by position. They add up to 89, so Short with 16
        // comes up in about 18 % of the draws.
        const int i = rng.weighted(std::array<int, 10>{16, 16, 6, 12, 8, 4, 8, 12, 4, 3});
        static const std::array<HairStyle, 10> styles = {
            HairStyle::Short, HairStyle::SidePart, HairStyle::Fringe,    HairStyle::Receding, HairStyle::Balding,
            HairStyle::Bald,  HairStyle::Curly,    HairStyle::SweptBack, HairStyle::Long,     HairStyle::Afro};
        k.hairStyle = styles[std::size_t(i)];
        // The two corrections run after the free choice and replace it. From 55 on, 35 % lose
        // hair, split 60 to 40 between Receding and Balding; the test for dark skin comes last and
        // therefore wins over both.
        if (k.shownAge >= 55 && rng.chance(0.35))
            k.hairStyle = rng.chance(0.6) ? HairStyle::Receding : HairStyle::Balding;
        if (darkSkin && rng.chance(0.4))
            k.hairStyle = rng.chance(0.5) ? HairStyle::Afro : HairStyle::Short;
    } else {
        const int i = rng.weighted(std::array<int, 7>{16, 12, 14, 12, 10, 8, 4});
        static const std::array<HairStyle, 7> styles = {HairStyle::Long, HairStyle::LongFringe, HairStyle::Bob,
                                                        HairStyle::Bun,  HairStyle::CurlyLong,  HairStyle::Pixie,
                                                        HairStyle::Afro};
        k.hairStyle = styles[std::size_t(i)];
        if (darkSkin && rng.chance(0.4))
            k.hairStyle = HairStyle::Afro;
    }
    k.hairVolume = rng.range(6, 16);
    k.partLeft = rng.chance(0.5);
    k.frontLocks = rng.chance(0.5);

    // Beard (men)
    if (k.male) {
        const int i = rng.weighted(std::array<int, 7>{46, 14, 14, 8, 8, 4, 6});
        k.beard = std::array<Beard, 7>{Beard::None,    Beard::Moustache, Beard::Full,       Beard::Goatee,
                                       Beard::Stubble, Beard::Sideburns, Beard::ChinCurtain}[std::size_t(i)];
        // Those born before 1900 can have a beard length of up to 30, others and those of unknown
        // birth up to 16. The length is drawn even when there is no beard.
        k.beardLength = rng.range(4, s.birthYear > 0 && s.birthYear < 1900 ? 30 : 16);
    }

    // Glasses
    {
        // Glasses become more likely from a shown age of 45: 38 % instead of 22 %.
        const double p = k.shownAge >= 45 ? 0.38 : 0.22;
        if (rng.chance(p)) {
            k.glasses = std::array<Glasses, 3>{Glasses::Round, Glasses::Rectangular,
                                               Glasses::Browline}[std::size_t(rng.below(3))];
            static const std::array<QColor, 5> frames = {QColor(30, 28, 28), QColor(90, 60, 40), QColor(170, 140, 70),
                                                         QColor(120, 120, 126), QColor(110, 30, 40)};
            k.glassesColour = frames[std::size_t(rng.below(5))];
        }
    }

    // Colours of clothes and background
    const double clothHue = rng.real();
    k.clothes = k.male ? hsv(clothHue, rng.range(0.15, 0.55), rng.range(0.18, 0.5))
                       : hsv(clothHue, rng.range(0.3, 0.75), rng.range(0.35, 0.8));
    // Second colour and background are both set off from the hue of the clothes, by at least 0.3
    // and 0.25 of a turn either way round, so that tie and backdrop do not merge with the coat.
    k.clothes2 = hsv(clothHue + rng.range(0.3, 0.7), rng.range(0.3, 0.7), rng.range(0.4, 0.85));
    const double bgHue = clothHue + rng.range(0.25, 0.75);
    k.bg1 = hsv(bgHue, rng.range(0.12, 0.38), rng.range(0.72, 0.93));
    k.bg2 = hsv(bgHue + rng.range(-0.08, 0.08), rng.range(0.22, 0.5), rng.range(0.32, 0.55));
    // Half a turn from the background hue, the opposite side of the colour circle, so the halo and
    // the pendant stand out.
    k.accent = hsv(bgHue + 0.5, rng.range(0.3, 0.6), rng.range(0.7, 0.95));
    // Gives 0 to 4; drawBackground has cases for 0 to 3 and paints 4 in its default branch.
    k.backgroundPattern = rng.below(5);

    // Outfit by period and sex
    const int born = s.birthYear > 0 ? s.birthYear : 1950;
    // The years are birth years and each upper limit is exclusive: a man born in 1819 wears a
    // cravat, one born in 1820 a high collar or a suit. An unknown year counts as 1950. An entry
    // listed twice in the modern tables is twice as likely, so a suit comes up in 40 % of cases.
    if (k.male) {
        if (born < 1640)
            k.outfit = rng.chance(0.6) ? Outfit::Ruff : Outfit::Sweater;
        else if (born < 1820)
            k.outfit = Outfit::Cravat;
        else if (born < 1905)
            k.outfit = rng.chance(0.6) ? Outfit::HighCollar : Outfit::Suit;
        else
            k.outfit = std::array<Outfit, 5>{Outfit::Suit, Outfit::Suit, Outfit::OpenShirt, Outfit::Sweater,
                                             Outfit::Turtleneck}[std::size_t(rng.below(5))];
        k.tie = rng.chance(0.7);
    } else {
        if (born < 1640)
            k.outfit = Outfit::Ruff;
        else if (born < 1905)
            k.outfit = rng.chance(0.7) ? Outfit::HighCollar : Outfit::Dress;
        else
            k.outfit = std::array<Outfit, 5>{Outfit::Dress, Outfit::Blouse, Outfit::Turtleneck, Outfit::Dress,
                                             Outfit::Jacket}[std::size_t(rng.below(5))];
        k.neckline = rng.weighted(std::array<int, 3>{50, 32, 18});
        // A necklace is given only with the two outfits whose neckline leaves room for it; with
        // the others it stays 0 and no number is drawn.
        if (k.outfit == Outfit::Dress || k.outfit == Outfit::Jacket)
            k.necklace = rng.weighted(std::array<int, 3>{45, 30, 25});
        k.tie = false;
        k.earrings = rng.chance(0.5);
    }

    // The field of activity can say more than the period.
    const QString& act = s.activity;
    // The first match wins, so "papež, teolog" is dressed as a pope and not as a priest. Nothing
    // random happens from here on, so a changed activity alters outfit and headwear and leaves the
    // face as it was.
    if (activityHas(act, {QStringLiteral("papež")})) {
        k.outfit = Outfit::Papal;
        k.headwear = Headwear::Zucchetto;
    } else if (activityHas(act, {QStringLiteral("řeholnice")})) {
        k.outfit = Outfit::Habit;
        k.headwear = Headwear::Veil;
    } else if (activityHas(act,
                           {QStringLiteral("kněz"), QStringLiteral("opat"), QStringLiteral("kanovník"),
                            QStringLiteral("jezuita"), QStringLiteral("teolog"), QStringLiteral("kazatel")})) {
        k.outfit = Outfit::Clerical;
    } else if (activityHas(act,
                           {QStringLiteral("kosmonaut"), QStringLiteral("kosmonautka"), QStringLiteral("astronaut")})) {
        k.outfit = Outfit::Spacesuit;
    } else if (activityHas(act, {QStringLiteral("generál"), QStringLiteral("voják"), QStringLiteral("vojevůdce")})) {
        k.outfit = Outfit::Uniform;
    }
    // Tested apart from the chain above, so a crown can go with any outfit: "král, generál" gives
    // a uniform and a crown. It also replaces a headwear set before.
    if (activityHas(act,
                    {QStringLiteral("král"), QStringLiteral("královna"), QStringLiteral("císař"), QStringLiteral("car"),
                     QStringLiteral("carevna"), QStringLiteral("panovnice")}))
        k.headwear = Headwear::Crown;
    return k;
}

// ---------------------------------------------------------------- drawing

QPainterPath facePath(const Look& k)
{
    // The outline starts at the top of the head and runs clockwise in five curves, widest a little
    // above the centre. The jaw factor moves only the control points of the cheeks, so the chin
    // keeps its width: with a = 44 and b = 56 it runs between 20 pixels left and right, 50 below
    // the centre.
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b, j = k.jaw;
    QPainterPath p;
    p.moveTo(cx, cy - b);
    p.cubicTo(cx + a * 0.62, cy - b, cx + a, cy - b * 0.62, cx + a, cy - b * 0.1);
    p.cubicTo(cx + a, cy + b * 0.32, cx + a * j * 1.08, cy + b * 0.62, cx + a * 0.46, cy + b * 0.9);
    p.cubicTo(cx + a * 0.26, cy + b * 1.02, cx - a * 0.26, cy + b * 1.02, cx - a * 0.46, cy + b * 0.9);
    p.cubicTo(cx - a * j * 1.08, cy + b * 0.62, cx - a, cy + b * 0.32, cx - a, cy - b * 0.1);
    p.cubicTo(cx - a, cy - b * 0.62, cx - a * 0.62, cy - b, cx, cy - b);
    p.closeSubpath();
    return p;
}

// The outer outline of the hair mass on top of the head.
QPainterPath skullCap(const Look& k, double volume, double sideDrop)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    // The path stays open and ends on the right, so a caller goes on with the hairline from right
    // to left and closes it. sideDrop is counted from the face centre, not from the top of the
    // picture. The ends lie 3 pixels outside the face, so no skin shows beside the hair.
    QPainterPath p;
    p.moveTo(cx - a - 3, cy + sideDrop);
    p.cubicTo(cx - a - 9 - volume * 0.3, cy - b * 0.8, cx - a * 0.7, cy - b - volume, cx, cy - b - volume);
    p.cubicTo(cx + a * 0.7, cy - b - volume, cx + a + 9 + volume * 0.3, cy - b * 0.8, cx + a + 3, cy + sideDrop);
    return p;
}

// Runs before paintPortrait scales the painter, so its coordinates are those of the finished
// picture. Its random numbers come from the caller's generator and do not touch the figure.
void drawBackground(QPainter& p, const Look& k, Rng& rng)
{
    const int W = kPortraitWidth, H = kPortraitHeight;
    QRadialGradient g(QPointF(k.cx + 30 * k.lightAngle, k.cy - 20), 230);
    g.setColorAt(0.0, k.bg1.lighter(108));
    g.setColorAt(0.55, mix(k.bg1, k.bg2, 0.45));
    g.setColorAt(1.0, k.bg2);
    p.fillRect(0, 0, W, H, g);

    // The diagonal bands rotate the painter and other patterns change pen and brush; without this
    // pair the figure would be turned as well.
    p.save();
    p.setPen(Qt::NoPen);
    switch (k.backgroundPattern) {
    case 0: // soft discs of light
        for (int i = 0; i < 9; ++i) {
            const QPointF c(rng.range(0, W), rng.range(0, H * 0.75));
            const double r = rng.range(14, 46);
            QRadialGradient d(c, r);
            d.setColorAt(0, withAlpha(k.bg1.lighter(125), 90));
            d.setColorAt(1, withAlpha(k.bg1, 0));
            p.setBrush(d);
            p.drawEllipse(c, r, r);
        }
        break;
    case 1: { // broad diagonal bands
        // Turns about the top left corner of the picture. The bands start at x = -200 and are 700
        // long so that they still reach the edges after the turn.
        p.rotate(rng.range(-35, -15));
        // Steps of 2 leave a gap of one band width between bands: they start at -228, -152 and so
        // on to 304. i % 4 alternates the two colours; for negative i the remainder may be -2, but
        // it is only compared with 0.
        for (int i = -6; i < 10; i += 2) {
            QColor c = i % 4 == 0 ? k.bg1.lighter(110) : k.bg2.darker(104);
            c.setAlpha(60);
            p.setBrush(c);
            p.drawRect(QRectF(-200, i * 38.0, 700, 38));
        }
        break;
    }
    case 2: { // a halo behind the head
        QRadialGradient h(QPointF(k.cx, k.cy - 10), 120);
        h.setColorAt(0.0, withAlpha(k.accent.lighter(120), 150));
        h.setColorAt(0.6, withAlpha(k.accent, 60));
        h.setColorAt(1.0, withAlpha(k.accent, 0));
        p.setBrush(h);
        p.drawEllipse(QPointF(k.cx, k.cy - 10), 120, 120);
        break;
    }
    case 3: { // brush strokes
        for (int i = 0; i < 7; ++i) {
            QPainterPath s;
            const double y = rng.range(10, H * 0.8);
            // Strokes begin and end 10 pixels outside the picture, so their round ends do not
            // show.
            s.moveTo(-10, y);
            s.cubicTo(W * 0.3, y + rng.range(-40, 40), W * 0.7, y + rng.range(-40, 40), W + 10, y + rng.range(-30, 30));
            QPen pen(withAlpha(i % 2 ? k.bg1.lighter(115) : k.bg2.darker(110), 55), rng.range(10, 26), Qt::SolidLine,
                     Qt::RoundCap);
            p.strokePath(s, pen);
        }
        break;
    }
    default: { // a window of light in one corner
        QLinearGradient l(0, 0, W, H);
        l.setColorAt(0, withAlpha(QColor(255, 255, 240), 110));
        l.setColorAt(0.5, withAlpha(QColor(255, 255, 240), 0));
        p.setBrush(l);
        p.drawRect(0, 0, W, H);
        break;
    }
    }
    p.restore();
}

// Paints the hair that is seen behind the head. It must come before body and face, which cover its
// middle; the styles without such hair return and leave the canvas alone.
void drawBackHair(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    QColor dark = k.hair.darker(135);
    QPainterPath back;
    switch (k.hairStyle) {
    case HairStyle::Long:
    case HairStyle::LongFringe:
    case HairStyle::CurlyLong: {
        const double w = a + 14 + k.hairVolume * 0.5;
        // Ends below the shoulder line. The clothes are painted later, so the lower part
        // disappears behind the shoulders.
        const double bottom = cy + b * 1.95;
        back.moveTo(cx, cy - b - k.hairVolume);
        back.cubicTo(cx + w * 1.05, cy - b - k.hairVolume, cx + w, cy, cx + w + 6, bottom);
        back.quadTo(cx, bottom + 14, cx - w - 6, bottom);
        back.cubicTo(cx - w, cy, cx - w * 1.05, cy - b - k.hairVolume, cx, cy - b - k.hairVolume);
        break;
    }
    case HairStyle::Bob: {
        const double w = a + 10 + k.hairVolume * 0.3;
        const double bottom = cy + b * 0.95;
        back.moveTo(cx, cy - b - k.hairVolume);
        back.cubicTo(cx + w * 1.1, cy - b - k.hairVolume, cx + w, cy - b * 0.2, cx + w - 2, bottom);
        back.quadTo(cx, bottom + 10, cx - w + 2, bottom);
        back.cubicTo(cx - w, cy - b * 0.2, cx - w * 1.1, cy - b - k.hairVolume, cx, cy - b - k.hairVolume);
        break;
    }
    case HairStyle::Afro: {
        // With a = 44 and a volume of 10 the radius is about 71, well outside the face on both
        // sides; the centre sits above that of the face so that the mass stands over the forehead.
        const double r = a * 1.38 + k.hairVolume;
        back.addEllipse(QPointF(cx, cy - b * 0.3), r, r * 0.92);
        break;
    }
    case HairStyle::Bun: {
        const double r = 15 + k.hairVolume * 0.4;
        // The bun overlaps the head on purpose: with a volume of 10 its lower edge lies about 7
        // pixels below the top of the head, where the front hair hides the join.
        back.addEllipse(QPointF(cx, cy - b - r * 0.55), r, r * 0.9);
        break;
    }
    default: return;
    }
    QRadialGradient g(QPointF(cx - 15, cy - b), a * 2.4);
    g.setColorAt(0, k.hair.lighter(112));
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(back);

    // strands
    p.save();
    // The same eleven strands serve all shapes and run down to twice the half height; the clip
    // cuts them off where the hair ends.
    p.setClipPath(back);
    QPen strand(withAlpha(k.hair.lighter(140), 70), 1.2);
    p.setPen(strand);
    p.setBrush(Qt::NoBrush);
    for (int i = -5; i <= 5; ++i) {
        QPainterPath s;
        s.moveTo(cx + i * 4, cy - b - k.hairVolume);
        s.cubicTo(cx + i * 12, cy - b * 0.4, cx + i * 15, cy + b * 0.6, cx + i * 17, cy + b * 2);
        p.drawPath(s);
    }
    p.restore();
}

// Paints neck, torso, folds and then the details of the outfit, each covering the raw edges of the
// one before. The head comes later and hides the upper end of the neck.
void drawBody(QPainter& p, const Look& k)
{
    const int W = kPortraitWidth, H = kPortraitHeight;
    const double cx = k.cx, sy = k.shoulderY, nh = k.neckHalf;

    // Neck
    {
        QPainterPath neck;
        // The neck starts inside the face and ends 10 pixels below the shoulder line, so neither
        // chin nor clothes leave a gap. The gradient is darkest at the top, as the shadow of the
        // chin.
        neck.moveTo(cx - nh, k.cy + k.b * 0.55);
        neck.lineTo(cx - nh - 2, sy + 10);
        neck.lineTo(cx + nh + 2, sy + 10);
        neck.lineTo(cx + nh, k.cy + k.b * 0.55);
        neck.closeSubpath();
        QLinearGradient g(0, k.cy + k.b * 0.7, 0, sy + 10);
        g.setColorAt(0, k.skin.darker(135));
        g.setColorAt(0.45, k.skin.darker(112));
        g.setColorAt(1, k.skin.darker(104));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(neck);
    }

    QPainterPath body;
    const double shoulder = k.male ? 98 : 86;
    // The outline begins and ends 10 pixels outside the picture, so the shoulders run out of the
    // frame without a visible edge.
    body.moveTo(-10, H + 10);
    body.lineTo(-10, sy + 48);
    body.cubicTo(cx - shoulder, sy + 2, cx - shoulder * 0.55, sy - 6, cx - nh - 4, sy - 4);
    body.lineTo(cx + nh + 4, sy - 4);
    body.cubicTo(cx + shoulder * 0.55, sy - 6, cx + shoulder, sy + 2, W + 10, sy + 48);
    body.lineTo(W + 10, H + 10);
    body.closeSubpath();

    QColor cloth = k.clothes;
    // Outfits of an office have a fixed colour in place of the drawn one. The uniform keeps a
    // quarter of the person's own colour, so two of them still differ.
    switch (k.outfit) {
    case Outfit::Papal: cloth = QColor(246, 244, 238); break;
    case Outfit::Habit: cloth = QColor(240, 240, 236); break;
    case Outfit::Clerical: cloth = QColor(30, 30, 34); break;
    case Outfit::Spacesuit: cloth = QColor(226, 228, 224); break;
    case Outfit::Uniform: cloth = mix(k.clothes, QColor(70, 82, 60), 0.75); break;
    default: break;
    }
    QLinearGradient g(cx - 90, sy - 10, cx + 80, H);
    g.setColorAt(0, cloth.lighter(125));
    g.setColorAt(0.5, cloth);
    g.setColorAt(1, cloth.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);

    // folds
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(withAlpha(cloth.darker(150), 90), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 62, sy + 30), QPointF(cx - 48, H));
    p.drawLine(QPointF(cx + 60, sy + 26), QPointF(cx + 52, H));
    p.restore();

    const QColor shirt(246, 246, 242);
    const QColor shirtShade(206, 208, 212);
    // Leaves the painter without a pen and with brush c. Code that outlines a shape after it has
    // to set a pen and clear the brush again.
    auto fill = [&](const QPainterPath& path, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
    };
    auto skinV = [&](double depth, double width) {
        QPainterPath v;
        v.moveTo(cx - width, sy - 5);
        v.lineTo(cx, sy + depth);
        v.lineTo(cx + width, sy - 5);
        v.closeSubpath();
        QLinearGradient sg(0, sy - 5, 0, sy + depth);
        sg.setColorAt(0, k.skin.darker(112));
        sg.setColorAt(1, k.skin.darker(102));
        p.setPen(Qt::NoPen);
        p.setBrush(sg);
        p.drawPath(v);
    };

    switch (k.outfit) {
    // Women get a lace collar with a brooch and leave the switch. For men the case runs on into
    // the suit, which looks at the outfit again to raise the collar and choose the tie.
    case Outfit::HighCollar:
        if (!k.male) {
            QPainterPath collar;
            collar.addRoundedRect(QRectF(cx - nh - 3, sy - 30, 2 * nh + 6, 34), 6, 6);
            fill(collar, mix(cloth, shirt, 0.25));
            p.setPen(QPen(withAlpha(shirt, 170), 1.1));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(cx - nh - 2, sy - 24 + i * 8), QPointF(cx + nh + 2, sy - 24 + i * 8));
            // lace trim
            p.setPen(Qt::NoPen);
            p.setBrush(shirt);
            // Nine dots along the upper edge. With a half neck width of 15 they are 36 / 8 = 4.5
            // pixels apart and 6.4 wide, so they overlap into a scalloped border.
            for (int i = 0; i <= 8; ++i)
                p.drawEllipse(QPointF(cx - nh - 3 + (2 * nh + 6) * i / 8.0, sy - 30), 3.2, 3.2);
            QPainterPath yoke;
            yoke.moveTo(cx - nh - 3, sy + 2);
            yoke.quadTo(cx, sy + 30, cx + nh + 3, sy + 2);
            p.setPen(QPen(withAlpha(shirt, 200), 3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(yoke);
            QRadialGradient bg(QPointF(cx - 1, sy + 5), 7);
            bg.setColorAt(0, QColor(255, 236, 170));
            bg.setColorAt(1, QColor(170, 120, 40));
            p.setPen(QPen(QColor(140, 100, 30), 1));
            p.setBrush(bg);
            p.drawEllipse(QPointF(cx, sy + 6), 5.5, 6.5);
            break;
        }
        [[fallthrough]];
    case Outfit::Suit: {
        // shirt front
        QPainterPath front;
        front.moveTo(cx - nh - 3, sy - 6);
        front.lineTo(cx, sy + 62);
        front.lineTo(cx + nh + 3, sy - 6);
        front.closeSubpath();
        fill(front, shirt);
        // collar
        const double collarTop = k.outfit == Outfit::HighCollar ? sy - 20 : sy - 10;
        QPainterPath collarL, collarR;
        collarL.moveTo(cx - nh - 3, collarTop);
        collarL.lineTo(cx - 2, sy + 8);
        collarL.lineTo(cx - nh + 2, sy + 14);
        collarL.lineTo(cx - nh - 7, sy - 2);
        collarL.closeSubpath();
        // Mirrors at the centre line of the face: scaling is applied first, then the shift, so x
        // becomes 2 * cx - x. With cx = 110 a point at 90 goes to 130. The other paired parts,
        // from lapels to veil stripes, use the same transform, so only the left or right half has
        // to be edited.
        collarR = QTransform().translate(2 * cx, 0).scale(-1, 1).map(collarL);
        fill(collarL, shirt);
        fill(collarR, shirt);
        p.setPen(QPen(shirtShade, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(collarL);
        p.drawPath(collarR);
        // A high collar gets a tie or a bow in either case; a suit with tie = false skips the
        // block and shows the plain shirt front.
        if (k.tie || k.outfit == Outfit::HighCollar) {
            QColor tieC = k.clothes2;
            if (k.outfit == Outfit::HighCollar && !k.tie) {
                // bow tie
                QPainterPath bow;
                bow.moveTo(cx, sy + 6);
                bow.lineTo(cx - 13, sy - 1);
                bow.lineTo(cx - 13, sy + 13);
                bow.closeSubpath();
                bow.moveTo(cx, sy + 6);
                bow.lineTo(cx + 13, sy - 1);
                bow.lineTo(cx + 13, sy + 13);
                bow.closeSubpath();
                fill(bow, QColor(26, 26, 30));
                p.setBrush(QColor(40, 40, 44));
                p.drawEllipse(QPointF(cx, sy + 6), 3.5, 3.5);
            } else {
                QPainterPath tie;
                tie.moveTo(cx - 5, sy + 4);
                tie.lineTo(cx + 5, sy + 4);
                tie.lineTo(cx + 3, sy + 12);
                tie.lineTo(cx + 9, sy + 70);
                tie.lineTo(cx, sy + 80);
                tie.lineTo(cx - 9, sy + 70);
                tie.lineTo(cx - 3, sy + 12);
                tie.closeSubpath();
                QLinearGradient tg(cx - 8, 0, cx + 8, 0);
                tg.setColorAt(0, tieC.lighter(115));
                tg.setColorAt(1, tieC.darker(125));
                p.setPen(Qt::NoPen);
                p.setBrush(tg);
                p.drawPath(tie);
                p.setPen(QPen(withAlpha(tieC.lighter(150), 120), 1.5));
                for (int i = 0; i < 4; ++i)
                    p.drawLine(QPointF(cx - 6, sy + 24 + i * 12), QPointF(cx + 6, sy + 18 + i * 12));
            }
        }
        // lapels
        QPainterPath lapL;
        // The lapels come last, over the edges of the white shirt front, which is only a rough
        // triangle.
        lapL.moveTo(cx - nh - 6, sy - 4);
        lapL.lineTo(cx - 8, sy + 60);
        lapL.lineTo(cx - 2, sy + 66);
        lapL.lineTo(cx - 26, sy + 66);
        lapL.lineTo(cx - nh - 24, sy + 22);
        lapL.lineTo(cx - nh - 14, sy + 16);
        lapL.closeSubpath();
        const QPainterPath lapR = QTransform().translate(2 * cx, 0).scale(-1, 1).map(lapL);
        fill(lapL, cloth.darker(118));
        fill(lapR, cloth.darker(108));
        p.setPen(QPen(withAlpha(cloth.lighter(140), 90), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lapL);
        p.drawPath(lapR);
        break;
    }
    case Outfit::OpenShirt: {
        // The skin goes first and reaches under the collar flaps, which then form its visible
        // edge.
        skinV(34, nh + 2);
        QPainterPath collarL;
        collarL.moveTo(cx - nh - 4, sy - 8);
        collarL.lineTo(cx - 4, sy + 30);
        collarL.lineTo(cx - 16, sy + 24);
        collarL.lineTo(cx - nh - 18, sy + 6);
        collarL.closeSubpath();
        const QPainterPath collarR = QTransform().translate(2 * cx, 0).scale(-1, 1).map(collarL);
        fill(collarL, cloth.lighter(118));
        fill(collarR, cloth.lighter(110));
        p.setPen(QPen(withAlpha(cloth.darker(160), 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(collarL);
        p.drawPath(collarR);
        p.setPen(Qt::NoPen);
        p.setBrush(cloth.darker(150));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(cx + 1, sy + 44 + i * 16), 2.2, 2.2);
        break;
    }
    case Outfit::Sweater:
    case Outfit::Turtleneck: {
        // The turtleneck covers the neck up to about 25 pixels above the shoulders, while the
        // sweater leaves it bare and needs a patch of skin inside its round neck.
        if (k.outfit == Outfit::Turtleneck) {
            QPainterPath tn;
            tn.moveTo(cx - nh - 2, sy - 22);
            tn.quadTo(cx, sy - 30, cx + nh + 2, sy - 22);
            tn.cubicTo(cx + nh + 3, sy - 8, cx + nh + 8, sy + 2, cx + nh + 16, sy + 8);
            tn.quadTo(cx, sy + 16, cx - nh - 16, sy + 8);
            tn.cubicTo(cx - nh - 8, sy + 2, cx - nh - 3, sy - 8, cx - nh - 2, sy - 22);
            tn.closeSubpath();
            QLinearGradient tg(cx - nh, 0, cx + nh, 0);
            tg.setColorAt(0, cloth.lighter(120));
            tg.setColorAt(1, cloth.darker(115));
            p.setPen(Qt::NoPen);
            p.setBrush(tg);
            p.drawPath(tn);
            p.setPen(QPen(withAlpha(cloth.darker(140), 110), 1.2));
            for (int i = 1; i < 4; ++i) {
                QPainterPath fold;
                fold.moveTo(cx - nh - 1 - i, sy - 24 + i * 7);
                fold.quadTo(cx, sy - 20 + i * 8, cx + nh + 1 + i, sy - 24 + i * 7);
                p.drawPath(fold);
            }
        } else {
            // round neck
            QPainterPath band;
            band.moveTo(cx - nh - 8, sy - 5);
            band.quadTo(cx, sy + 26, cx + nh + 8, sy - 5);
            QPainterPath scoop;
            scoop.moveTo(cx - nh - 8, sy - 6);
            scoop.quadTo(cx, sy + 26, cx + nh + 8, sy - 6);
            scoop.closeSubpath();
            QLinearGradient sg(0, sy - 6, 0, sy + 12);
            sg.setColorAt(0, k.skin.darker(115));
            sg.setColorAt(1, k.skin.darker(104));
            p.setPen(Qt::NoPen);
            p.setBrush(sg);
            p.drawPath(scoop);
            // The ribbed band is a 6 pixel line along the curve of the skin patch, so it hides the
            // hard edge of that patch. Swapping the two would cut the band in half.
            p.setPen(QPen(cloth.darker(125), 6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(band);
        }
        break;
    }
    case Outfit::Dress:
    case Outfit::Blouse:
    case Outfit::Jacket: {
        // The three outfits share one job: choose the outline of the bare neck, fill it with skin,
        // then add what belongs to the outfit. Only the dress looks at k.neckline; blouse and
        // jacket have a fixed shape.
        QPainterPath neckline;
        if (k.outfit == Outfit::Blouse) {
            neckline.moveTo(cx - nh - 10, sy - 6);
            neckline.lineTo(cx, sy + 34);
            neckline.lineTo(cx + nh + 10, sy - 6);
        } else if (k.outfit == Outfit::Jacket) {
            neckline.moveTo(cx - nh - 6, sy - 5);
            neckline.quadTo(cx, sy + 18, cx + nh + 6, sy - 5);
        } else if (k.neckline == 1) { // boat
            neckline.moveTo(cx - nh - 34, sy + 2);
            neckline.quadTo(cx, sy + 22, cx + nh + 34, sy + 2);
        } else if (k.neckline == 2) { // square
            neckline.moveTo(cx - nh - 16, sy - 4);
            neckline.lineTo(cx - nh - 15, sy + 12);
            neckline.quadTo(cx - nh - 14, sy + 20, cx - nh - 6, sy + 20);
            neckline.lineTo(cx + nh + 6, sy + 20);
            neckline.quadTo(cx + nh + 14, sy + 20, cx + nh + 15, sy + 12);
            neckline.lineTo(cx + nh + 16, sy - 4);
        } else { // round
            neckline.moveTo(cx - nh - 24, sy - 2);
            neckline.quadTo(cx, sy + 46, cx + nh + 24, sy - 2);
        }
        // Joins the ends of whichever branch ran with a straight line across the neck, so the
        // branches draw only the lower edge.
        neckline.closeSubpath();
        QLinearGradient sg(0, sy - 5, 0, sy + 40);
        sg.setColorAt(0, k.skin.darker(110));
        sg.setColorAt(1, k.skin);
        p.setPen(Qt::NoPen);
        p.setBrush(sg);
        p.drawPath(neckline);
        if (k.outfit == Outfit::Jacket) {
            // a top in the second colour, then the jacket's lapels over it
            QPainterPath top;
            top.moveTo(cx - nh - 6, sy - 5);
            top.quadTo(cx, sy + 18, cx + nh + 6, sy - 5);
            top.lineTo(cx + 30, sy - 2);
            top.lineTo(cx + 4, kPortraitHeight + 10);
            top.lineTo(cx - 4, kPortraitHeight + 10);
            top.lineTo(cx - 30, sy - 2);
            top.closeSubpath();
            // The top reaches up to the neck; cutting the neckline out of it keeps the skin
            // painted just before visible.
            QPainterPath inner = top.subtracted(neckline);
            fill(inner, k.clothes2);
            QPainterPath lapL;
            lapL.moveTo(cx - nh - 10, sy - 6);
            lapL.lineTo(cx - 30, sy - 2);
            lapL.lineTo(cx - 6, sy + 78);
            lapL.lineTo(cx - 24, sy + 78);
            lapL.lineTo(cx - nh - 26, sy + 26);
            lapL.lineTo(cx - nh - 16, sy + 18);
            lapL.closeSubpath();
            const QPainterPath lapR = QTransform().translate(2 * cx, 0).scale(-1, 1).map(lapL);
            fill(lapL, cloth.darker(112));
            fill(lapR, cloth.darker(104));
            p.setPen(QPen(withAlpha(cloth.lighter(145), 100), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lapL);
            p.drawPath(lapR);
        } else {
            p.setPen(QPen(cloth.darker(130), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(neckline);
        }
        if (k.outfit == Outfit::Blouse) {
            // small collar flaps
            QPainterPath flap;
            flap.moveTo(cx - nh - 10, sy - 6);
            flap.lineTo(cx - 6, sy + 26);
            flap.lineTo(cx - 18, sy + 22);
            flap.lineTo(cx - nh - 22, sy + 4);
            flap.closeSubpath();
            const QPainterPath flapR = QTransform().translate(2 * cx, 0).scale(-1, 1).map(flap);
            fill(flap, cloth.lighter(116));
            fill(flapR, cloth.lighter(108));
        }
        // Painted after the clothes so that it lies on skin and cloth alike. Blouses pass by here
        // too, but their necklace is 0.
        if (k.necklace == 1) {
            QPainterPath chain;
            chain.moveTo(cx - nh - 4, sy - 6);
            chain.quadTo(cx, sy + 26, cx + nh + 4, sy - 6);
            const QColor pearl = k.accent.lightness() > 150 ? QColor(250, 246, 236) : QColor(230, 196, 100);
            // Nineteen beads, since both ends of the chain get one. The curve is not drawn itself;
            // it only supplies the positions.
            for (int i = 0; i <= 18; ++i) {
                const QPointF pt = chain.pointAtPercent(i / 18.0);
                QRadialGradient pg(pt - QPointF(0.8, 0.8), 3.0);
                pg.setColorAt(0, Qt::white);
                pg.setColorAt(1, pearl.darker(115));
                p.setPen(Qt::NoPen);
                p.setBrush(pg);
                p.drawEllipse(pt, 2.2, 2.2);
            }
        } else if (k.necklace == 2) {
            QPainterPath chain;
            chain.moveTo(cx - nh - 2, sy - 8);
            chain.quadTo(cx, sy + 34, cx + nh + 2, sy - 8);
            p.setPen(QPen(QColor(214, 178, 90), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(chain);
            // Half way along the curve is its lowest point, here (-8 + 34) / 2 = 13 pixels below
            // the shoulder line. The pendant's centre hangs 4 lower, so the tip of the stone
            // touches the chain.
            const QPointF drop = chain.pointAtPercent(0.5) + QPointF(0, 4);
            QRadialGradient jg(drop - QPointF(1, 1), 5);
            jg.setColorAt(0, k.accent.lighter(150));
            jg.setColorAt(1, k.accent.darker(130));
            p.setPen(QPen(QColor(190, 150, 60), 1));
            p.setBrush(jg);
            QPainterPath gem;
            gem.moveTo(drop + QPointF(0, -5));
            gem.lineTo(drop + QPointF(3.5, 0));
            gem.lineTo(drop + QPointF(0, 6));
            gem.lineTo(drop + QPointF(-3.5, 0));
            gem.closeSubpath();
            p.drawPath(gem);
        }
        break;
    }
    case Outfit::Ruff: {
        // A flat ellipse around the neck, wider than the neck by 26 pixels on each side. The face
        // is painted afterwards and rests on it.
        const double rw = nh + 26, rh = 14;
        QPainterPath ruff;
        ruff.addEllipse(QPointF(cx, sy - 8), rw, rh);
        fill(ruff, QColor(244, 242, 234));
        p.setPen(QPen(QColor(196, 192, 182), 1.1));
        p.setBrush(Qt::NoBrush);
        // Eighteen pleats, one every 20 degrees, from 35 % of the radius out to just inside the
        // rim.
        for (int i = 0; i < 18; ++i) {
            const double t = i / 18.0 * 2 * std::numbers::pi;
            const QPointF o(cx + std::cos(t) * rw * 0.98, sy - 8 + std::sin(t) * rh * 0.98);
            p.drawLine(QPointF(cx + std::cos(t) * rw * 0.35, sy - 8 + std::sin(t) * rh * 0.35), o);
        }
        p.drawEllipse(QPointF(cx, sy - 8), rw, rh);
        break;
    }
    case Outfit::Cravat: {
        QPainterPath stock;
        stock.addRoundedRect(QRectF(cx - nh - 3, sy - 24, 2 * nh + 6, 26), 6, 6);
        fill(stock, shirt);
        QPainterPath jabot;
        jabot.moveTo(cx - 6, sy - 4);
        jabot.cubicTo(cx - 22, sy + 16, cx - 14, sy + 44, cx, sy + 54);
        jabot.cubicTo(cx + 14, sy + 44, cx + 22, sy + 16, cx + 6, sy - 4);
        jabot.closeSubpath();
        fill(jabot, QColor(250, 250, 246));
        p.setPen(QPen(shirtShade, 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(jabot);
        // The folds get shorter towards the tip: the first is 16 pixels wide, the fourth 4.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(cx - 8 + i * 2, sy + 8 + i * 9), QPointF(cx + 8 - i * 2, sy + 8 + i * 9));
        // coat edges
        p.setPen(QPen(withAlpha(cloth.lighter(150), 150), 2));
        p.drawLine(QPointF(cx - 26, sy + 8), QPointF(cx - 20, kPortraitHeight));
        p.drawLine(QPointF(cx + 26, sy + 8), QPointF(cx + 20, kPortraitHeight));
        break;
    }
    case Outfit::Clerical: {
        QPainterPath band;
        band.addRoundedRect(QRectF(cx - nh - 2, sy - 18, 2 * nh + 4, 20), 5, 5);
        fill(band, cloth.lighter(140));
        // The band round the neck is dark and only these 12 pixels in the middle are white.
        fill(
            [&] {
                QPainterPath t;
                t.addRect(QRectF(cx - 6, sy - 14, 12, 10));
                return t;
            }(),
            shirt);
        break;
    }
    case Outfit::Papal: {
        // short cape with a white sash
        QPainterPath cape;
        cape.moveTo(cx - nh - 8, sy - 8);
        cape.cubicTo(cx - 80, sy, cx - 96, sy + 40, cx - 90, sy + 58);
        cape.lineTo(cx + 90, sy + 58);
        cape.cubicTo(cx + 96, sy + 40, cx + 80, sy, cx + nh + 8, sy - 8);
        cape.closeSubpath();
        fill(cape, QColor(252, 251, 247));
        p.setPen(QPen(QColor(210, 206, 196), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cape);
        p.setPen(QPen(QColor(212, 170, 70), 2.2));
        // This line and the shorter one across it, 12 pixels below its top, form a gold cross on
        // the chest.
        p.drawLine(QPointF(cx, sy + 10), QPointF(cx, sy + 50));
        p.drawLine(QPointF(cx - 9, sy + 22), QPointF(cx + 9, sy + 22));
        break;
    }
    case Outfit::Habit: {
        QPainterPath v;
        // Only a blue edge at the neck is needed: drawHeadwear later lays the veil over the
        // shoulders.
        v.moveTo(cx - nh - 6, sy - 10);
        v.quadTo(cx, sy + 20, cx + nh + 6, sy - 10);
        p.setPen(QPen(QColor(60, 90, 170), 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
        break;
    }
    case Outfit::Uniform: {
        QPainterPath collar;
        collar.addRoundedRect(QRectF(cx - nh - 4, sy - 22, 2 * nh + 8, 26), 4, 4);
        fill(collar, cloth.darker(110));
        p.setPen(QPen(QColor(200, 160, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx - nh - 3, sy - 18), QPointF(cx + nh + 3, sy - 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(206, 168, 64));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(cx, sy + 18 + i * 20), 3.2, 3.2);
        // epaulettes
        for (int side : {-1, 1}) {
            QPainterPath ep;
            ep.addRoundedRect(QRectF(cx + side * 66 - 16, sy + 2, 32, 10), 4, 4);
            p.setBrush(QColor(196, 160, 60));
            // Turns the epaulette about its own centre. The calls apply to a point from last to
            // first: move the centre to the origin, rotate, move back. The sign of side makes the
            // outer end dip on both shoulders.
            p.drawPath(QTransform()
                           .translate(cx + side * 66, sy + 7)
                           .rotate(side * 14)
                           .translate(-(cx + side * 66), -(sy + 7))
                           .map(ep));
        }
        // ribbons
        for (int i = 0; i < 3; ++i) {
            p.setBrush(hsv(0.05 + i * 0.3, 0.6, 0.8));
            p.drawRect(QRectF(cx - 52 + i * 9, sy + 30, 8, 5));
        }
        break;
    }
    case Outfit::Spacesuit: {
        QPainterPath ring;
        ring.addEllipse(QPointF(cx, sy - 4), nh + 22, 14);
        QLinearGradient rg(cx - nh - 22, 0, cx + nh + 22, 0);
        rg.setColorAt(0, QColor(150, 156, 166));
        rg.setColorAt(0.5, QColor(226, 230, 236));
        rg.setColorAt(1, QColor(120, 126, 136));
        p.setPen(QPen(QColor(90, 96, 106), 1.2));
        p.setBrush(rg);
        p.drawPath(ring);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 50));
        p.drawRoundedRect(QRectF(cx + 38, sy + 30, 22, 14), 2, 2);
        p.setBrush(QColor(40, 80, 160));
        p.drawRoundedRect(QRectF(cx - 60, sy + 30, 20, 20), 10, 10);
        break;
    }
    }
}

// side is -1 for the left ear in the picture and 1 for the right. The centre lies one pixel inside
// the face's widest line, so drawFace, called next, covers the inner half and leaves no gap.
void drawEar(QPainter& p, const Look& k, int side)
{
    const QPointF c(k.cx + side * (k.a - 1), k.cy + k.b * 0.12);
    QRadialGradient g(c, 12);
    g.setColorAt(0, k.skin.darker(108));
    g.setColorAt(1, k.skin.darker(126));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 6.5, 11.5);
    p.setPen(QPen(withAlpha(k.skin.darker(150), 150), 1.3));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from the right. Starting at -80 or
    // 100 and spanning 160 degrees puts the curve on the outer side of each ear.
    p.drawArc(QRectF(c.x() - 3.5, c.y() - 7, 7, 14), side > 0 ? -80 * 16 : 100 * 16, 160 * 16);
}

void drawFace(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    const QPainterPath face = facePath(k);

    QRadialGradient g(QPointF(cx - a * 0.35 + k.lightAngle * 20, cy - b * 0.35), a * 1.9);
    g.setColorAt(0.0, k.skin.lighter(110));
    g.setColorAt(0.55, k.skin);
    g.setColorAt(1.0, k.skin.darker(128));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(face);

    p.save();
    // Shadow, cheeks and wrinkles are simple shapes larger than they should appear; the clip trims
    // them to the outline of the face.
    p.setClipPath(face);
    // shadow side of the face
    QLinearGradient side(cx + a * 0.2, 0, cx + a, 0);
    // Both stops use the same colour and differ in alpha alone. The gradient stays fully
    // transparent left of its start, so the rectangle below has no visible left edge.
    side.setColorAt(0, withAlpha(k.skin.darker(130), 0));
    side.setColorAt(1, withAlpha(k.skin.darker(130), 110));
    p.setBrush(side);
    p.drawRect(QRectF(cx, cy - b, a + 2, 2 * b + 4));
    // cheeks
    const double blush = k.male ? 40 : 85;
    for (int s : {-1, 1}) {
        const QPointF c(cx + s * a * 0.55, cy + b * 0.32);
        QRadialGradient cg(c, a * 0.38);
        cg.setColorAt(0, QColor(230, 110, 110, int(blush)));
        cg.setColorAt(1, QColor(230, 110, 110, 0));
        p.setBrush(cg);
        p.drawEllipse(c, a * 0.38, a * 0.3);
    }
    // lines of age
    if (k.shownAge >= 50) {
        // Lines deepen with age: alpha is 50 at 50, 80 at 60 and reaches the limit of 150 at 84.
        const int alpha = std::min(150, 50 + (k.shownAge - 50) * 3);
        p.setPen(QPen(withAlpha(k.skin.darker(145), alpha), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 2; ++i) {
            QPainterPath f;
            f.moveTo(cx - a * 0.4, cy - b * 0.52 + i * 5);
            f.quadTo(cx, cy - b * 0.58 + i * 5, cx + a * 0.4, cy - b * 0.52 + i * 5);
            p.drawPath(f);
        }
        for (int s : {-1, 1}) {
            QPainterPath n;
            n.moveTo(cx + s * a * 0.24, cy + b * 0.36);
            n.quadTo(cx + s * a * 0.4, cy + b * 0.52, cx + s * a * 0.36, cy + b * 0.7);
            p.drawPath(n);
        }
    }
    p.restore();
}

void drawEyes(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a;
    // eyeOpen changes only the height. With a = 44 and eyeOpen = 1 the eye is 8.4 pixels to either
    // side and eh is 4.4, from which lids, iris and crease are all derived.
    const double ew = a * 0.19, eh = a * 0.1 * k.eyeOpen;
    for (int s : {-1, 1}) {
        const QPointF c(cx + s * a * 0.4, cy + 1);
        // socket shadow
        QRadialGradient sock(c + QPointF(0, -2), ew * 1.8);
        sock.setColorAt(0, withAlpha(k.skin.darker(135), 90));
        sock.setColorAt(1, withAlpha(k.skin.darker(135), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sock);
        p.drawEllipse(c + QPointF(0, -2), ew * 1.8, eh * 2.6);

        QPainterPath eye;
        eye.moveTo(c.x() - ew, c.y());
        eye.cubicTo(c.x() - ew * 0.5, c.y() - eh * 1.5, c.x() + ew * 0.5, c.y() - eh * 1.5, c.x() + ew, c.y());
        eye.cubicTo(c.x() + ew * 0.5, c.y() + eh * 1.2, c.x() - ew * 0.5, c.y() + eh * 1.2, c.x() - ew, c.y());
        p.setBrush(QColor(250, 248, 244));
        p.drawPath(eye);
        p.save();
        // The iris is meant to be larger than the opening: with eh = 4.4 its radius is 5.5, while
        // the white reaches about 5 up and 4 down. The clip lets the lids cut it; without it the
        // iris would spill onto the skin.
        p.setClipPath(eye);
        const double ir = eh * 1.25;
        QRadialGradient ig(c, ir);
        ig.setColorAt(0, k.eyes.lighter(130));
        ig.setColorAt(0.8, k.eyes);
        ig.setColorAt(1, k.eyes.darker(160));
        p.setBrush(ig);
        p.drawEllipse(c + QPointF(s * 0.4, 0), ir, ir);
        p.setBrush(QColor(18, 14, 14));
        p.drawEllipse(c + QPointF(s * 0.4, 0), ir * 0.45, ir * 0.45);
        p.setBrush(QColor(255, 255, 255, 230));
        // The offset of the glint does not change sign with s, so both eyes reflect a light from
        // the upper left.
        p.drawEllipse(c + QPointF(s * 0.4 - ir * 0.35, -ir * 0.35), ir * 0.22, ir * 0.22);
        p.restore();
        // upper lid line and lashes
        QPainterPath lid;
        lid.moveTo(c.x() - ew - 1, c.y() + 0.5);
        lid.cubicTo(c.x() - ew * 0.5, c.y() - eh * 1.6, c.x() + ew * 0.5, c.y() - eh * 1.6, c.x() + ew + 1,
                    c.y() + 0.5);
        p.setPen(QPen(QColor(40, 28, 24), k.male ? 1.5 : 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        if (!k.male) {
            const QPointF outer(c.x() + s * ew, c.y() - 0.5);
            p.drawLine(outer, outer + QPointF(s * 3, -2.5));
        }
        // lid crease
        QPainterPath crease;
        crease.moveTo(c.x() - ew * 0.8, c.y() - eh * 1.4);
        crease.quadTo(c.x(), c.y() - eh * 2.5, c.x() + ew * 0.8, c.y() - eh * 1.4);
        p.setPen(QPen(withAlpha(k.skin.darker(150), 120), 1));
        p.drawPath(crease);
    }
}

void drawBrows(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    // Brows are a little darker than the hair. White hair (226, 224, 218) has a lightness of 222
    // and would leave them invisible on pale skin, so a mid grey takes over above 200.
    QColor c = k.hair.lightness() > 200 ? QColor(150, 146, 140) : k.hair.darker(115);
    if (k.hairStyle == HairStyle::Bald && k.hair.lightness() > 160)
        c = QColor(120, 112, 104);
    for (int s : {-1, 1}) {
        QPainterPath brow;
        const double y = cy - b * 0.19;
        // With browTilt = 3 the inner end sits at y + 5 and the outer at y + 1.1. A negative tilt
        // lifts the inner end and drops the outer.
        brow.moveTo(cx + s * a * 0.16, y + 2 + k.browTilt);
        brow.quadTo(cx + s * a * 0.38, y - 5, cx + s * a * 0.64, y + 2 - k.browTilt * 0.3);
        p.setPen(QPen(c, k.browWeight, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }
}

// Built from shading alone, with no outline: a shadow on the right of the bridge, a light spot on
// the tip and a soft line under it. w is the half width of the nose, 6.6 pixels for a = 44 and
// noseWidth = 1.
void drawNose(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b, w = a * 0.15 * k.noseWidth;
    const double tip = cy + b * 0.38;
    // bridge shadow on the shadow side
    QPainterPath bridge;
    bridge.moveTo(cx + 3, cy - b * 0.05);
    bridge.cubicTo(cx + 5, cy + b * 0.15, cx + w * 0.9, tip - 8, cx + w, tip - 2);
    p.setPen(QPen(withAlpha(k.skin.darker(140), 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bridge);
    // tip highlight
    QRadialGradient hl(QPointF(cx - 1, tip - 4), w * 0.9);
    hl.setColorAt(0, withAlpha(k.skin.lighter(118), 160));
    hl.setColorAt(1, withAlpha(k.skin.lighter(118), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hl);
    p.drawEllipse(QPointF(cx - 1, tip - 4), w, w * 0.8);
    // nostrils
    QPainterPath base;
    base.moveTo(cx - w - 2, tip - 2);
    base.quadTo(cx - w * 0.6, tip + 4, cx, tip + 2);
    base.quadTo(cx + w * 0.6, tip + 4, cx + w + 2, tip - 2);
    p.setPen(QPen(withAlpha(k.skin.darker(160), 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(base);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(k.skin.darker(190), 140));
    p.drawEllipse(QPointF(cx - w * 0.55, tip + 0.5), 2.2, 1.3);
    p.drawEllipse(QPointF(cx + w * 0.55, tip + 0.5), 2.2, 1.3);
}

// Shared by drawMouth and drawBeard, so that moustache and beard follow when the mouth is moved.
// With b = 56 it lies 35 pixels below the face centre.
double mouthY(const Look& k)
{
    return k.cy + k.b * 0.63;
}
double mouthHalf(const Look& k)
{
    return k.a * (k.male ? 0.3 : 0.28);
}

void drawMouth(QPainter& p, const Look& k)
{
    const double cx = k.cx, y = mouthY(k), w = mouthHalf(k);
    const double up = 2.5 * k.lipFullness, down = 4.0 * k.lipFullness;
    // At smile = 1 curl is 3: the corners rise by 1.8 pixels and the control point sinks by 1.8,
    // which leaves the middle of the mouth exactly at y.
    const double curl = k.smile * 3.0;
    QPainterPath upper;
    upper.moveTo(cx - w, y - curl * 0.6);
    upper.cubicTo(cx - w * 0.5, y - up * 1.3, cx - w * 0.2, y - up * 1.6, cx, y - up * 0.9);
    upper.cubicTo(cx + w * 0.2, y - up * 1.6, cx + w * 0.5, y - up * 1.3, cx + w, y - curl * 0.6);
    upper.quadTo(cx, y + curl * 0.6, cx - w, y - curl * 0.6);
    QPainterPath lower;
    lower.moveTo(cx - w, y - curl * 0.6);
    // Repeats the lower edge of the upper lip point for point, so the lips meet without a gap.
    // Change both together, and the parting line below with them.
    lower.quadTo(cx, y + curl * 0.6, cx + w, y - curl * 0.6);
    lower.cubicTo(cx + w * 0.6, y + down * 1.4 + curl * 0.3, cx - w * 0.6, y + down * 1.4 + curl * 0.3, cx - w,
                  y - curl * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(k.lips.darker(112));
    p.drawPath(upper);
    QLinearGradient lg(0, y, 0, y + down * 1.4);
    lg.setColorAt(0, k.lips);
    lg.setColorAt(1, k.lips.lighter(112));
    p.setBrush(lg);
    p.drawPath(lower);
    // parting line
    QPainterPath part;
    part.moveTo(cx - w - 1, y - curl * 0.6 - 0.5);
    part.quadTo(cx, y + curl * 0.6, cx + w + 1, y - curl * 0.6 - 0.5);
    p.setPen(QPen(withAlpha(k.lips.darker(170), 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(part);
    // highlight on the lower lip and shadow below it
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, k.male ? 40 : 80));
    p.drawEllipse(QPointF(cx - w * 0.15, y + down * 0.7), w * 0.3, 1.2);
    p.setBrush(withAlpha(k.skin.darker(140), 60));
    p.drawEllipse(QPointF(cx, y + down * 1.9), w * 0.5, 2);
}

// Joins the parts of the beard into one area and paints it once, so that no seams show where they
// overlap. It runs after drawMouth, which is why the lips have to be cut out of the area.
void drawBeard(QPainter& p, const Look& k)
{
    if (k.beard == Beard::None)
        return;
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    const QPainterPath face = facePath(k);
    const double my = mouthY(k), mw = mouthHalf(k);
    QColor c = k.hair;
    QColor cd = k.hair.darker(130);

    QPainterPath mouthHole;
    mouthHole.addEllipse(QPointF(cx, my + 1), mw * 0.95, 4.5 * k.lipFullness);

    QPainterPath moustache;
    moustache.moveTo(cx, my - 9);
    moustache.cubicTo(cx + mw * 0.6, my - 11, cx + mw * 1.2, my - 6, cx + mw * 1.3, my + 1);
    moustache.cubicTo(cx + mw * 0.9, my - 3, cx + mw * 0.4, my - 3.5, cx, my - 3);
    moustache.cubicTo(cx - mw * 0.4, my - 3.5, cx - mw * 0.9, my - 3, cx - mw * 1.3, my + 1);
    moustache.cubicTo(cx - mw * 1.2, my - 6, cx - mw * 0.6, my - 11, cx, my - 9);

    QPainterPath area;
    switch (k.beard) {
    case Beard::Full:
    case Beard::Stubble:
    case Beard::ChinCurtain: {
        // the part of the face below a line from the ears round the mouth
        const double far = a + 20;
        QPainterPath region;
        if (k.beard == Beard::ChinCurtain) {
            // Starts just below the middle of the mouth, so the upper lip and the cheeks stay
            // bare.
            region.addRect(QRectF(cx - far, cy + b * 0.66, 2 * far, b));
        } else {
            // The region reaches 20 pixels past the face and far below it; the intersection with
            // the face then gives the exact edge along cheeks and jaw.
            region.moveTo(cx - far, cy + b * 0.02);
            region.quadTo(cx - a * 0.6, cy + b * 0.48, cx - mw * 1.15, my - 7);
            region.lineTo(cx + mw * 1.15, my - 7);
            region.quadTo(cx + a * 0.6, cy + b * 0.48, cx + far, cy + b * 0.02);
            region.lineTo(cx + far, cy + 2 * b);
            region.lineTo(cx - far, cy + 2 * b);
            region.closeSubpath();
        }
        area = face.intersected(region);
        // Stubble stays within the face. The others get a chin shape that hangs out below: with b
        // = 56 and a length of 16 its lowest point is 0.25 * 30.8 + 0.75 * 72 = 61.7 below the
        // centre, about 6 pixels under the chin.
        if (k.beard != Beard::Stubble) {
            QPainterPath chin;
            const double len = k.beard == Beard::ChinCurtain ? k.beardLength * 0.6 : k.beardLength;
            chin.moveTo(cx - a * 0.85, cy + b * 0.55);
            chin.cubicTo(cx - a * 0.7, cy + b + len, cx + a * 0.7, cy + b + len, cx + a * 0.85, cy + b * 0.55);
            chin.closeSubpath();
            area = area.united(chin);
        }
        if (k.beard == Beard::Full)
            area = area.united(moustache);
        area = area.subtracted(mouthHole);
        break;
    }
    case Beard::Goatee: {
        QPainterPath chin;
        chin.moveTo(cx - mw * 1.0, my + 3);
        chin.cubicTo(cx - mw * 0.9, cy + b + k.beardLength * 0.8, cx + mw * 0.9, cy + b + k.beardLength * 0.8,
                     cx + mw * 1.0, my + 3);
        chin.closeSubpath();
        area = chin.united(moustache).subtracted(mouthHole);
        break;
    }
    case Beard::Sideburns: {
        for (int s : {-1, 1}) {
            QPainterPath sb;
            sb.moveTo(cx + s * (a + 2), cy - b * 0.12);
            sb.lineTo(cx + s * (a + 2), cy + b * 0.42);
            sb.quadTo(cx + s * (a - 4), cy + b * 0.56, cx + s * (a - 12), cy + b * 0.5);
            sb.quadTo(cx + s * (a - 8), cy + b * 0.2, cx + s * (a - 7), cy - b * 0.12);
            sb.closeSubpath();
            // Each strip starts 2 pixels outside the face, and the intersection trims it to the
            // outline.
            area = area.united(sb.intersected(face));
        }
        area = area.united(moustache);
        break;
    }
    case Beard::Moustache: area = moustache; break;
    // Cannot be reached after the test at the top; it completes the list of enumerators.
    case Beard::None: return;
    }

    p.setPen(Qt::NoPen);
    if (k.beard == Beard::Stubble) {
        // a shadow of stubble, fading out towards the cheeks
        const QColor st = mix(k.hair.darker(160), k.skin.darker(150), 0.5);
        // The gradient runs from clear at the cheeks to its strongest at the chin, so the upper
        // edge of the area does not show. Stubble then returns, as it needs no hair strokes.
        QLinearGradient g(0, cy + b * 0.15, 0, cy + b);
        g.setColorAt(0, withAlpha(st, 0));
        g.setColorAt(0.45, withAlpha(st, 70));
        g.setColorAt(1, withAlpha(st, 110));
        p.setBrush(g);
        p.drawPath(area);
        return;
    }
    QRadialGradient g(QPointF(cx - a * 0.2, cy + b * 0.6), a * 1.4);
    g.setColorAt(0, c.lighter(108));
    g.setColorAt(1, cd);
    p.setBrush(g);
    p.drawPath(area);
    {
        // a few hair strokes for texture
        p.save();
        p.setClipPath(area);
        p.setPen(QPen(withAlpha(c.lighter(140), 80), 1));
        // The texture has its own generator, seeded from the size of the area: the same beard gets
        // the same strokes, and no numbers are taken from the other sequences.
        Rng rng(std::uint64_t(area.boundingRect().width() * 1000 + area.boundingRect().height()));
        const QRectF r = area.boundingRect();
        for (int i = 0; i < 60; ++i) {
            // Points fall anywhere in the bounding rectangle and the clip drops those outside the
            // beard. Strokes lean away from the middle, by 1.8 pixels for a point 30 pixels from
            // it.
            const QPointF s(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
            p.drawLine(s, s + QPointF((s.x() - cx) * 0.06, rng.range(3, 6)));
        }
        p.restore();
    }
}

// `asym` slants the hairline: a positive value raises it on the right of the picture and lowers it
// on the left, a negative one does the reverse, and 0 keeps it even.
QPainterPath hairlineCap(const Look& k, double hairline, double templeY, double asym)
{
    // Closed shape between the outer hair outline and a hairline across the
    // forehead at height `hairline` (at the centre) dropping to `templeY`.
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b, v = k.hairVolume;
    // skullCap counts the drop from the face centre, so the absolute templeY is converted; the
    // outer hair ends 6 pixels lower than the hairline, which rounds off the temples.
    QPainterPath p = skullCap(k, v, templeY - cy + 6);
    p.lineTo(cx + a - 1, templeY);
    p.cubicTo(cx + a * 0.9, hairline - b * 0.05 - asym, cx + a * 0.4, hairline - asym, cx + asym * 0.5, hairline);
    p.cubicTo(cx - a * 0.4, hairline + asym, cx - a * 0.9, hairline - b * 0.05 + asym, cx - a + 1, templeY);
    p.closeSubpath();
    return p;
}

// Used for each piece of front hair. The gradient is placed by the head and not by the shape, so
// cap, tufts and locks appear under one light.
void paintHairShape(QPainter& p, const Look& k, const QPainterPath& shape, bool curly)
{
    QRadialGradient g(QPointF(k.cx - k.a * 0.4, k.cy - k.b - k.hairVolume * 0.5), k.a * 2.0);
    g.setColorAt(0, k.hair.lighter(128));
    g.setColorAt(0.5, k.hair);
    g.setColorAt(1, k.hair.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    if (curly) {
        p.setPen(QPen(withAlpha(k.hair.lighter(150), 90), 1.3));
        p.setBrush(Qt::NoBrush);
        const QRectF r = shape.boundingRect();
        // Seeded from the size of the shape and the hair colour, so a redraw gives the same curls
        // and the caller needs no generator.
        Rng rng(std::uint64_t(r.width() * 7919 + r.height() * 31 + k.hair.rgb()));
        for (int i = 0; i < 70; ++i) {
            const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
            p.drawArc(QRectF(c.x() - 4, c.y() - 4, 8, 8), int(rng.range(0, 360)) * 16, 200 * 16);
        }
    } else {
        p.setPen(QPen(withAlpha(k.hair.lighter(150), 80), 1.1));
        p.setBrush(Qt::NoBrush);
        const double dir = k.partLeft ? 1 : -1;
        // Thirteen strands start close together near the parting and fan out over the forehead;
        // the clip removes what leaves the shape.
        for (int i = -6; i <= 6; ++i) {
            QPainterPath s;
            const double x0 = k.cx + dir * k.a * 0.25 + i * 2;
            s.moveTo(x0, k.cy - k.b - k.hairVolume + 2);
            s.cubicTo(x0 + i * 5, k.cy - k.b * 0.9, k.cx + i * 8, k.cy - k.b * 0.7, k.cx + i * 9, k.cy - k.b * 0.3);
            p.drawPath(s);
        }
    }
    p.restore();
}

// Paints the hair over the face, so it follows the facial features. Most styles return from their
// case; those that can have locks at the front break out of the switch and reach the last block.
void drawFrontHair(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    const double side = k.partLeft ? 1 : -1;
    switch (k.hairStyle) {
    case HairStyle::Bald: return;
    case HairStyle::Balding: {
        // a fringe of hair around the sides and back only
        for (int s : {-1, 1}) {
            QPainterPath tuft;
            tuft.moveTo(cx + s * (a - 7), cy - b * 0.62);
            tuft.cubicTo(cx + s * (a + 2), cy - b * 0.6, cx + s * (a + 5), cy - b * 0.3, cx + s * (a + 3),
                         cy - b * 0.02);
            tuft.lineTo(cx + s * (a - 1), cy - b * 0.04);
            tuft.cubicTo(cx + s * (a - 1), cy - b * 0.3, cx + s * (a - 3), cy - b * 0.5, cx + s * (a - 7),
                         cy - b * 0.62);
            tuft.closeSubpath();
            paintHairShape(p, k, tuft, false);
        }
        // shine on the scalp
        QRadialGradient sh(QPointF(cx - a * 0.25, cy - b * 0.8), a * 0.5);
        sh.setColorAt(0, withAlpha(Qt::white, 70));
        sh.setColorAt(1, withAlpha(Qt::white, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(QPointF(cx - a * 0.25, cy - b * 0.8), a * 0.5, a * 0.3);
        return;
    }
    case HairStyle::Receding: {
        const QPainterPath cap = hairlineCap(k, cy - b * 0.8, cy - b * 0.1, 0);
        // M-shaped hairline: cut the temples
        QPainterPath temples;
        for (int s : {-1, 1})
            temples.addEllipse(QPointF(cx + s * a * 0.55, cy - b * 0.72), a * 0.28, b * 0.18);
        // The cut is limited to the inside of the face. Without the intersection the ellipses
        // would also bite into the hair outside the outline and leave notches showing the
        // background.
        paintHairShape(p, k, cap.subtracted(temples.intersected(facePath(k))), false);
        return;
    }
    case HairStyle::Short: {
        paintHairShape(p, k, hairlineCap(k, cy - b * 0.62, cy - b * 0.12, 0), false);
        return;
    }
    case HairStyle::SidePart: {
        // The slant has the sign of the parting, so the hairline is higher on the parted side and
        // lower where the sweep falls.
        QPainterPath cap = hairlineCap(k, cy - b * 0.6, cy - b * 0.1, side * 6);
        // the sweep over the forehead
        QPainterPath sweep;
        sweep.moveTo(cx + side * a * 0.35, cy - b - k.hairVolume * 0.7);
        sweep.cubicTo(cx - side * a * 0.2, cy - b * 0.75, cx - side * a * 0.7, cy - b * 0.55, cx - side * (a + 4),
                      cy - b * 0.25);
        sweep.lineTo(cx - side * (a + 6), cy - b * 0.7);
        sweep.closeSubpath();
        paintHairShape(p, k, cap.united(sweep), false);
        // A dark line marks the parting. It has to follow the painting of the shape, which would
        // cover it.
        p.setPen(QPen(withAlpha(k.hair.darker(170), 160), 1.4));
        p.drawLine(QPointF(cx + side * a * 0.35, cy - b - k.hairVolume + 2),
                   QPointF(cx + side * a * 0.45, cy - b * 0.7));
        return;
    }
    case HairStyle::SweptBack: {
        paintHairShape(p, k, hairlineCap(k, cy - b * 0.72, cy - b * 0.1, 0), false);
        return;
    }
    case HairStyle::Fringe:
    case HairStyle::LongFringe:
    case HairStyle::Pixie: {
        const double line = k.hairStyle == HairStyle::Pixie ? cy - b * 0.42 : cy - b * 0.33;
        QPainterPath cap = skullCap(k, k.hairVolume, k.hairStyle == HairStyle::Pixie ? 8 : 2);
        cap.lineTo(cx + a - 1, cy - b * 0.05);
        // a slightly ragged fringe
        const int n = 7;
        // Goes from right to left because the cap ended on the right. With a = 44 the points are
        // 12 pixels apart and alternate between 3 below and 1 above the line; for Pixie the line
        // also slopes, by up to 10.5 pixels at either end.
        for (int i = n; i >= 0; --i) {
            const double x = cx - a + 2 + (2 * a - 4) * i / n;
            const double y = line + ((i % 2) ? 3 : -1) + (k.hairStyle == HairStyle::Pixie ? (x - cx) * side * 0.25 : 0);
            cap.lineTo(x, y);
        }
        cap.lineTo(cx - a + 1, cy - b * 0.05);
        cap.closeSubpath();
        paintHairShape(p, k, cap, false);
        break;
    }
    case HairStyle::Curly: {
        QPainterPath cap = hairlineCap(k, cy - b * 0.55, cy - b * 0.1, 0);
        // bumpy outline
        const QPainterPath outer = skullCap(k, k.hairVolume, 0);
        for (int i = 0; i <= 14; ++i) {
            const QPointF pt = outer.pointAtPercent(i / 14.0);
            cap.addEllipse(pt, 7, 7);
        }
        // The circles overlap the cap and each other. Under the default odd-even rule the overlaps
        // would become holes; winding fill counts them as inside, and simplified() then merges
        // everything into one outline.
        cap.setFillRule(Qt::WindingFill);
        paintHairShape(p, k, cap.simplified(), true);
        return;
    }
    case HairStyle::Long:
    case HairStyle::CurlyLong:
    case HairStyle::Bob:
    case HairStyle::Bun:
    case HairStyle::Afro: {
        // middle or side parting, hair framing the forehead
        const double partX = k.hairStyle == HairStyle::Bun ? cx : cx + side * a * 0.2;
        // A bun pulls the hair tight, so the cap stands only 4 pixels above the head whatever the
        // drawn volume is.
        QPainterPath cap = skullCap(k, k.hairStyle == HairStyle::Bun ? 4 : k.hairVolume, b * 0.2);
        cap.lineTo(cx + a - 2, cy + b * 0.15);
        cap.cubicTo(cx + a * 0.95, cy - b * 0.4, cx + a * 0.5, cy - b * 0.7, partX, cy - b * 0.78);
        cap.cubicTo(cx - a * 0.5, cy - b * 0.7, cx - a * 0.95, cy - b * 0.4, cx - a + 2, cy + b * 0.15);
        cap.closeSubpath();
        paintHairShape(p, k, cap, k.hairStyle == HairStyle::CurlyLong || k.hairStyle == HairStyle::Afro);
        break;
    }
    }

    // locks falling forward over the shoulders
    if (k.frontLocks
        && (k.hairStyle == HairStyle::Long || k.hairStyle == HairStyle::LongFringe
            || k.hairStyle == HairStyle::CurlyLong)) {
        // The locks come down to twice the half height and lie over the clothes, since the body is
        // already painted. They start inside the edge of the face so that they join the cap.
        for (int s : {-1, 1}) {
            QPainterPath lock;
            lock.moveTo(cx + s * (a - 3), cy - b * 0.2);
            lock.cubicTo(cx + s * (a + 12), cy + b * 0.3, cx + s * (a + 4), cy + b * 1.3, cx + s * (a + 18),
                         cy + b * 2.0);
            lock.lineTo(cx + s * (a + 34), cy + b * 1.95);
            lock.cubicTo(cx + s * (a + 22), cy + b * 1.2, cx + s * (a + 22), cy + b * 0.2, cx + s * (a + 8),
                         cy - b * 0.5);
            lock.closeSubpath();
            paintHairShape(p, k, lock, k.hairStyle == HairStyle::CurlyLong);
        }
    }
}

// Called after the hair so that frames lie over a fringe. The one pixel added to cy is the same as
// in drawEyes and keeps lenses and eyes level.
void drawGlasses(QPainter& p, const Look& k)
{
    if (k.glasses == Glasses::None)
        return;
    const double cx = k.cx, cy = k.cy + 1, a = k.a;
    const double lw = a * 0.27, lh = a * 0.2;
    QPen frame(k.glassesColour, k.glasses == Glasses::Browline ? 1.6 : 2.2);
    for (int s : {-1, 1}) {
        const QPointF c(cx + s * a * 0.41, cy);
        QRectF r(c.x() - lw, c.y() - lh, 2 * lw, 2 * lh);
        // lens tint and reflection
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 235, 255, 40));
        if (k.glasses == Glasses::Round)
            p.drawEllipse(c, lw * 0.92, lw * 0.92);
        else
            p.drawRoundedRect(r, 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.6));
        p.drawLine(c + QPointF(-lw * 0.5, -lh * 0.2), c + QPointF(-lw * 0.1, -lh * 0.7));
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        switch (k.glasses) {
        case Glasses::Round: p.drawEllipse(c, lw * 0.92, lw * 0.92); break;
        case Glasses::Rectangular: p.drawRoundedRect(r, 5, 5); break;
        case Glasses::Browline:
            p.drawRoundedRect(r, 6, 6);
            // Browline adds a heavy upper bar with a pen of its own; the frame pen has to come
            // back afterwards for the temple arm and the bridge.
            p.setPen(QPen(k.glassesColour.darker(120), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + 2, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
            p.setPen(frame);
            break;
        case Glasses::None: break;
        }
        // temple arm to the ear
        p.drawLine(QPointF(c.x() + s * lw, cy - lh * 0.4), QPointF(cx + s * (a - 1), cy - 2));
    }
    // bridge
    QPainterPath bridge;
    // Spans the space between the lenses, for a = 44 from 6.8 pixels left to 6.8 right of the
    // centre, slightly inside the lens edges so that no gap opens.
    bridge.moveTo(cx - a * 0.41 + lw * 0.95, cy - 2);
    bridge.quadTo(cx, cy - 7, cx + a * 0.41 - lw * 0.95, cy - 2);
    p.drawPath(bridge);
}

void drawEarrings(QPainter& p, const Look& k)
{
    if (!k.earrings)
        return;
    for (int s : {-1, 1}) {
        // The centre of the ear as in drawEar, moved down by 13. The ear reaches 11.5 below that
        // centre, so the stud sits at the lobe.
        const QPointF c(k.cx + s * (k.a - 1), k.cy + k.b * 0.12 + 13);
        QRadialGradient g(c - QPointF(1, 1), 4);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(212, 176, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 3, 3);
    }
}

void drawHeadwear(QPainter& p, const Look& k)
{
    const double cx = k.cx, cy = k.cy, a = k.a, b = k.b;
    switch (k.headwear) {
    case Headwear::None: return;
    case Headwear::Crown: {
        // The rim follows the hair volume: with 10 it lies 1 pixel above the top of the head and 9
        // below the top of the hair, so the crown presses into the hair instead of floating over
        // it.
        const double base = cy - b - k.hairVolume * 0.5 + 4;
        const double w = a * 0.95, h = 30;
        QPainterPath crown;
        crown.moveTo(cx - w, base);
        crown.lineTo(cx - w - 3, base - h * 0.8);
        crown.lineTo(cx - w * 0.55, base - h * 0.45);
        crown.lineTo(cx - w * 0.3, base - h);
        crown.lineTo(cx, base - h * 0.5);
        crown.lineTo(cx + w * 0.3, base - h);
        crown.lineTo(cx + w * 0.55, base - h * 0.45);
        crown.lineTo(cx + w + 3, base - h * 0.8);
        crown.lineTo(cx + w, base);
        crown.quadTo(cx, base + 8, cx - w, base);
        crown.closeSubpath();
        QLinearGradient g(cx - w, 0, cx + w, 0);
        g.setColorAt(0, QColor(250, 214, 100));
        g.setColorAt(0.5, QColor(226, 176, 52));
        g.setColorAt(1, QColor(160, 112, 30));
        p.setPen(QPen(QColor(130, 90, 20), 1.2));
        p.setBrush(g);
        p.drawPath(crown);
        const std::array<QColor, 3> jewels = {QColor(200, 30, 40), QColor(30, 90, 190), QColor(30, 150, 80)};
        p.setPen(Qt::NoPen);
        for (int i = -1; i <= 1; ++i) {
            p.setBrush(jewels[std::size_t(i + 1)]);
            p.drawEllipse(QPointF(cx + i * w * 0.55, base - 6 + std::abs(i) * -1.0), 3.5, 4.5);
        }
        p.setBrush(QColor(255, 240, 200));
        // One pearl for each of the four points. Only the outer two have |x| > w, and these points
        // are lower: 24 pixels above the rim instead of 30.
        for (double x : {-w - 3, -w * 0.3, w * 0.3, w + 3})
            p.drawEllipse(QPointF(cx + x, base - (std::abs(x) > w ? h * 0.8 : h)), 3, 3);
        return;
    }
    case Headwear::Zucchetto: {
        QPainterPath cap;
        cap.moveTo(cx - a * 0.62, cy - b * 0.86);
        cap.cubicTo(cx - a * 0.5, cy - b - k.hairVolume - 4, cx + a * 0.5, cy - b - k.hairVolume - 4, cx + a * 0.62,
                    cy - b * 0.86);
        cap.quadTo(cx, cy - b * 0.78 - k.hairVolume * 0.3, cx - a * 0.62, cy - b * 0.86);
        QRadialGradient g(QPointF(cx - 8, cy - b - 6), a);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(214, 212, 206));
        p.setPen(QPen(QColor(190, 188, 180), 1));
        p.setBrush(g);
        p.drawPath(cap);
        return;
    }
    case Headwear::Veil: {
        // a white veil with three blue stripes framing the face
        QPainterPath veil;
        veil.moveTo(cx, cy - b - 12);
        veil.cubicTo(cx + a * 1.3, cy - b - 12, cx + a * 1.4, cy + b * 0.6, cx + a + 40, k.shoulderY + 30);
        veil.lineTo(cx - a - 40, k.shoulderY + 30);
        veil.cubicTo(cx - a * 1.4, cy + b * 0.6, cx - a * 1.3, cy - b - 12, cx, cy - b - 12);
        veil.closeSubpath();
        QPainterPath opening;
        opening.moveTo(cx, cy - b * 0.78);
        opening.cubicTo(cx + a * 1.05, cy - b * 0.78, cx + a * 1.02, cy + b * 0.5, cx + a * 0.5, cy + b * 1.1);
        opening.lineTo(cx - a * 0.5, cy + b * 1.1);
        opening.cubicTo(cx - a * 1.02, cy + b * 0.5, cx - a * 1.05, cy - b * 0.78, cx, cy - b * 0.78);
        opening.closeSubpath();
        // Cutting the opening out leaves the finished face visible, although the veil is painted
        // over it. Its lower part covers the shoulders of the habit.
        const QPainterPath cloth = veil.subtracted(opening);
        QRadialGradient g(QPointF(cx - 20, cy - b), a * 2.5);
        g.setColorAt(0, QColor(252, 252, 250));
        g.setColorAt(1, QColor(200, 200, 196));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(cloth);
        p.save();
        p.setClipPath(cloth);
        for (int i = 0; i < 3; ++i) {
            QPainterPath stripe;
            // The three stripes run 4, 10 and 16 pixels outside the edge of the opening. The curve
            // describes the right half and the mirrored copy the left; the clip keeps both on the
            // cloth.
            const double o = 4 + i * 6;
            stripe.moveTo(cx, cy - b * 0.78 - o);
            stripe.cubicTo(cx + a * 1.05 + o, cy - b * 0.78 - o, cx + a * 1.02 + o, cy + b * 0.5, cx + a * 0.5 + o,
                           cy + b * 1.1 + o);
            QPainterPath mirrored = QTransform().translate(2 * cx, 0).scale(-1, 1).map(stripe);
            p.setPen(QPen(QColor(50, 86, 170), i == 0 ? 3.5 : 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(stripe);
            p.drawPath(mirrored);
        }
        p.restore();
        return;
    }
    }
}

// Runs after the scaling is undone, so the border keeps the same distance from all four edges.
void drawVignette(QPainter& p)
{
    const int W = kPortraitWidth, H = kPortraitHeight;
    QRadialGradient v(QPointF(W / 2.0, H * 0.45), H * 0.75);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    // Two clear stops keep the middle untouched: with a height of 290 the radius is 217.5, and
    // darkening sets in only 152 pixels from the centre.
    v.setColorAt(0.7, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, W, H, v);
    // a thin painted border, like a mount
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, W - 6, H - 6));
}

} // namespace

// A 64-bit FNV-1a hash of the name, trimmed and in lower case, so "Novak.JPG" and "novak.jpg" give
// the same face. Any change here gives every person a new portrait.
std::uint64_t portraitSeed(const QString& photoFile)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : photoFile.trimmed().toLower().toUtf8()) {
        // char may be signed; without the cast, bytes from 0x80 up, as in accented letters, would
        // be sign-extended and hash differently from one platform to another.
        h ^= std::uint8_t(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

// Accepts a name that can be joined to a folder without leaving it: no separators, no colon, no
// leading dot (which rules out "..") and no outer blanks. More than four characters means that
// something stands before ".jpg".
bool isPlainPhotoName(const QString& name)
{
    if (name.size() <= 4 || name.contains(u'/') || name.contains(u'\\') || name.contains(u':') || name.startsWith(u'.')
        || name != name.trimmed())
        return false;
    return name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

// Reads the four digits at the end of the text: "12. 3. 1850" gives 1850, while "1850-03-12" gives
// 0 because it ends in the day. 0 stands for unknown, and chooseLook tests for it with > 0.
int yearOfDate(const QString& date)
{
    static const QRegularExpression year(QStringLiteral("(\\d{4})\\s*$"));
    const auto m = year.match(date.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The calls below run from back to front, and each relies on the ones before: the ears need the
// face over their inner halves, the beard needs the mouth beneath it, and the hair needs the
// finished face.
QImage paintPortrait(const PortraitSubject& subject)
{
    const Look k = chooseLook(subject);
    QImage image(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The same seed with some bits flipped starts a second sequence. The background can therefore
    // use more or fewer numbers without changing the person in front of it.
    Rng rng(portraitSeed(subject.photoFile) ^ 0x5DEECE66Dull);

    drawBackground(p, k, rng);

    // The figure is drawn a little larger than its geometry, anchored at the
    // bottom centre, so head and shoulders fill the frame.
    p.save();
    // The last transform applies first: move the bottom centre to the origin, enlarge by 1.14,
    // move back. A face centre at y = 128 ends up at 290 - 162 * 1.14 = 105, while points on the
    // bottom edge keep their height.
    p.translate(kPortraitWidth / 2.0, kPortraitHeight);
    p.scale(1.14, 1.14);
    p.translate(-kPortraitWidth / 2.0, -kPortraitHeight);

    // soft shadow of the figure on the background
    {
        QRadialGradient sh(QPointF(k.cx + 14, k.cy + 10), k.a * 2.1);
        sh.setColorAt(0.0, QColor(0, 0, 0, 70));
        sh.setColorAt(0.6, QColor(0, 0, 0, 30));
        sh.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(QPointF(k.cx + 14, k.cy + 10), k.a * 2.1, k.b * 2.2);
    }
    if (k.headwear != Headwear::Veil)
        drawBackHair(p, k);
    drawBody(p, k);
    drawEar(p, k, -1);
    drawEar(p, k, 1);
    drawFace(p, k);
    drawNose(p, k);
    drawMouth(p, k);
    drawBeard(p, k);
    drawEyes(p, k);
    drawBrows(p, k);
    // The veil hides hair and ears, so front hair and earrings are left out here just as the back
    // hair was above.
    if (k.headwear == Headwear::Veil) {
        drawHeadwear(p, k);
    } else {
        if (k.headwear != Headwear::Zucchetto || k.hairStyle != HairStyle::Bald)
            drawFrontHair(p, k);
        drawEarrings(p, k);
        drawHeadwear(p, k);
    }
    drawGlasses(p, k);
    p.restore();
    drawVignette(p);
    p.end();
    return image;
}

// Tries the qualities 90, 85 and so on down to 40 and stops at the first result that fits. The one
// at 40 is returned even if it is still larger, so maxBytes is a goal and not a guarantee.
QByteArray encodePortraitJpeg(const QImage& image, int maxBytes)
{
    QByteArray bytes;
    for (int quality = 90; quality >= 40; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (bytes.size() <= maxBytes)
            break;
    }
    return bytes;
}
