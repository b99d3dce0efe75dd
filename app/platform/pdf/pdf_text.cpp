#include "app/platform/pdf/pdf_text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QReadWriteLock>
#include <QSet>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

Q_GUI_EXPORT int qt_defaultDpiY();  // Qt's own default font resolution

namespace kemora::pdf {

namespace {

// Lines may reach this far past their paragraph's box (rounding) before it counts as overflow.
constexpr double kPastBoxTolerance = 0.01;

struct Face {
    QString family;
    QString styleName;        // pins the one face given, so that bold and italic are synthesized
    bool realStyles = false;  // the family's own bold and italic faces are loaded: no pin
    int id = -1;              // Qt's application font
};

// Text is laid out in pixels of the default device with the font's pixel size equal to its size in
// points, so that one layout unit is one point on every machine and every output (the PDF writer
// paints at 72 dpi). A 72-dpi paint device would do the same but drops letter spacing (Qt 6.4).
double pointScale() {
    static const double scale = 72.0 / std::max(1, qt_defaultDpiY());
    return scale;
}

// Qt sets a font at a whole number of pixels (8.5 would print at 9). A size that is not a whole
// number of points is laid out and painted at this many times its size, on a painter scaled down by
// as much, so that it prints at the size asked for (8.5 prints at 8.5, within 1/32 of a point).
// Whole sizes are set as they are.
constexpr double kFractionalMagnification = 16;

double magnificationOf(const TextStyle& style) {
    return std::floor(style.size) == style.size ? 1.0 : kFractionalMagnification;
}

// The style whose font lays out and paints the text: `style` at its magnification.
TextStyle magnified(const TextStyle& style) {
    const double k = magnificationOf(style);
    if (k == 1) return style;
    TextStyle out = style;
    out.size *= k;
    out.letterSpacing *= k;
    return out;
}

// What a font depends on in a style (the colour is the pen's).
struct FontKey {
    QString font;
    double size = 0, letterSpacing = 0;
    bool bold = false, italic = false;
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.size, k.letterSpacing, k.bold, k.italic);
}

}  // namespace

struct FontRegistry::Impl {
    mutable QReadWriteLock lock;
    QHash<QString, Face> faces;
    std::optional<Face> defaultFace;
    // Set once a default face is in place (it is never taken away): every paragraph laid out asks,
    // and the lock was a tenth of a table cell's layout.
    std::atomic<bool> defaultReady{false};
    QHash<QByteArray, Face> byDigest;  // the same bytes registered again (next login) reuse their face
    QSet<int> defaultIds;              // the faces of the default font stay in Qt's database
    // The fonts given out, by style: a font shared by every paragraph of a style keeps Qt's resolved
    // face with it, where a new one per paragraph looks the face up again. Emptied when faces change.
    mutable QMutex fontsLock;
    mutable QHash<FontKey, QFont> fonts;

    void forgetFonts() {
        QMutexLocker locker(&fontsLock);
        fonts.clear();
        facesChanged.fetch_add(1, std::memory_order_relaxed);
    }
    // Counts changes of faces: what a thread keeps of a font's measures is dropped when it moves.
    std::atomic<int> facesChanged{0};

    std::optional<Face> add(const QByteArray& bytes) {
        if (bytes.isEmpty()) return std::nullopt;
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        {
            QReadLocker locker(&lock);
            const auto it = byDigest.constFind(digest);
            if (it != byDigest.constEnd()) return *it;
        }
        // Qt reads the font from these bytes for as long as it is registered: a caller's view of a
        // buffer it frees later (QByteArray::fromRawData) must not be what it keeps.
        const QByteArray owned(bytes.constData(), bytes.size());
        const int id = QFontDatabase::addApplicationFontFromData(owned);
        if (id < 0) return std::nullopt;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) return std::nullopt;
        // The style name pins the exact face we were given, so that bold and italic are synthesized
        // from it rather than taken from another installed face of the same family.
        const QRawFont raw(owned, 10);
        const Face face{families.first(), raw.isValid() ? raw.styleName() : QString(), false, id};
        QWriteLocker locker(&lock);
        byDigest.insert(digest, face);
        return face;
    }
};

FontRegistry& FontRegistry::instance() {
    static FontRegistry registry;
    pointScale();  // read the screen's resolution once, on the first (user-interface) thread
    return registry;
}

FontRegistry::Impl& FontRegistry::impl() const {
    static Impl i;
    return i;
}

bool FontRegistry::registerFont(const QString& name, const QByteArray& bytes) {
    auto face = impl().add(bytes);
    if (!face) return false;
    QWriteLocker locker(&impl().lock);
    impl().faces.insert(name, *face);
    impl().forgetFonts();
    return true;
}

void FontRegistry::unregisterFont(const QString& name) {
    int id = -1;
    {
        QWriteLocker locker(&impl().lock);
        const auto it = impl().faces.find(name);
        if (it == impl().faces.end()) return;
        id = it->id;
        impl().faces.erase(it);
        impl().forgetFonts();
        if (id < 0 || impl().defaultIds.contains(id)) return;
        for (const Face& other : std::as_const(impl().faces))
            if (other.id == id) return;
        for (auto digest = impl().byDigest.begin(); digest != impl().byDigest.end();)
            digest = digest->id == id ? impl().byDigest.erase(digest) : std::next(digest);
    }
    QFontDatabase::removeApplicationFont(id);
}

bool FontRegistry::contains(const QString& name) const {
    QReadLocker locker(&impl().lock);
    return impl().faces.contains(name);
}

bool FontRegistry::setDefaultFont(const QByteArray& bytes) {
    auto face = impl().add(bytes);
    if (!face) return false;
    QWriteLocker locker(&impl().lock);
    impl().defaultFace = face;
    impl().defaultIds.insert(face->id);
    impl().forgetFonts();
    impl().defaultReady.store(true, std::memory_order_release);
    return true;
}

bool FontRegistry::ensureDefaultFont() {
    if (impl().defaultReady.load(std::memory_order_acquire)) return true;
    {
        QReadLocker locker(&impl().lock);
        if (impl().defaultFace) return true;
    }
    // Bundled rather than looked up on the system: another copy or another font would change metrics.
    std::optional<Face> regular;
    for (const char* path : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSans-Oblique.ttf",
                             ":/fonts/DejaVuSans-BoldOblique.ttf"}) {
        QFile f(QString::fromLatin1(path));
        std::optional<Face> face = f.open(QIODevice::ReadOnly) ? impl().add(f.readAll()) : std::nullopt;
        if (!face) {
            qWarning("pdf: the bundled font %s cannot be read", path);
            return false;
        }
        if (!regular) regular = face;
        QWriteLocker locker(&impl().lock);
        impl().defaultIds.insert(face->id);
    }
    regular->realStyles = true;
    QWriteLocker locker(&impl().lock);
    impl().defaultFace = regular;
    impl().forgetFonts();
    impl().defaultReady.store(true, std::memory_order_release);
    return true;
}

QFont FontRegistry::font(const TextStyle& style) const {
    // Under the faces' lock: a face registered meanwhile cannot leave a stale font in the table.
    QReadLocker locker(&impl().lock);
    // A font caches its resolved face without a lock: only the application's thread shares them.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return makeFont(style);
    const FontKey key{style.font, style.size, style.letterSpacing, style.bold, style.italic};
    {
        QMutexLocker fontsLocker(&impl().fontsLock);
        const auto it = impl().fonts.constFind(key);
        if (it != impl().fonts.cend()) return *it;
    }
    QFont f = makeFont(style);
    QMutexLocker fontsLocker(&impl().fontsLock);
    if (impl().fonts.size() >= 256) impl().fonts.clear();  // styles of any size: keep the table small
    impl().fonts.insert(key, f);
    return f;
}

QFont FontRegistry::makeFont(const TextStyle& style) const {
    std::optional<Face> face;
    {
        auto it = impl().faces.constFind(style.font);
        if (it != impl().faces.constEnd())
            face = *it;
        else
            face = impl().defaultFace;
    }
    QFont f;
    if (face) {
        f.setFamily(face->family);
        if (!face->realStyles && !face->styleName.isEmpty()) f.setStyleName(face->styleName);
    } else {
        f.setFamily(QStringLiteral("DejaVu Sans"));
    }
    f.setPointSizeF(std::max(0.1, style.size) * pointScale());
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    if (style.letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return f;
}

// ---- measures of one document ----

namespace {
thread_local int t_measuringOnly = 0;

// What a one-line paragraph of printable ASCII needs to be measured without shaping, for one style:
// the advance of each character alone (negative: not in the face, another face would draw it) and
// what each pair of characters adds to that side by side (kerning, a ligature), each taken the
// first time it is met, from the text engine with the style's font, and the height and ascent of
// a line, from a line the layout engine sets with the options a paragraph is laid out with.
// Plain numbers, the same for every document while the faces stay: see `learntNumbers`.
struct StyleNumbers {
    static constexpr int kChars = 95;      // ' ' to '~'
    std::array<double, kChars> advance{};  // NaN until the character is met
    // What each pair adds, by its first character: a row of kChars, NaN until the pair is met, made
    // when the character is first met on the left. A document meets a few dozen pairs; a whole
    // table (72 kB) filled for each document pushed the painter's own data out of the caches.
    std::array<std::vector<double>, kChars> pairExtra;
    double lineHeight = 0, ascent = 0;
    double pixelSize = 0;
};

// A document's measures of one style: the numbers, and the fonts that learn and paint them (a font
// caches its face without a lock, so fonts stay with one document's thread).
struct LineMeasures {
    static constexpr int kChars = StyleNumbers::kChars;
    StyleNumbers n;
    bool learnt = false;       // the document added to what the program knew of the style
    double magnification = 1;  // the font is set at this many times the style's size; figures here are not
    QFont font;
    std::optional<QFontMetricsF> metrics;  // made when the first character or pair is learnt
    QFont deviceFont;                      // the font at `deviceDpi`, for the painter
    int deviceDpi = 0;
    // The painter's font right after `deviceFont` was set on it and found equal: while the painter
    // still holds a copy of it, the font is in place without comparing the two field by field.
    std::optional<QFont> painterFont;
};

// What the program has learnt of each style's numbers, for every document after the one that
// learnt them, on any thread: Qt's own font engines keep a face's glyphs and advances for the
// whole program likewise. They depend only on the face and the style, so they are dropped when a
// face is registered or removed; a document laid out with the faces before then adds nothing.
struct LearntNumbers {
    QMutex lock;
    QHash<FontKey, StyleNumbers> styles;
    int facesChanged = -1;
};

LearntNumbers& learntNumbers() {
    static LearntNumbers learnt;
    return learnt;
}

// Adds what `from` knows and `into` does not.
void mergeNumbers(StyleNumbers& into, const StyleNumbers& from) {
    for (int i = 0; i < StyleNumbers::kChars; ++i) {
        if (std::isnan(into.advance[i])) into.advance[i] = from.advance[i];
        const std::vector<double>& row = from.pairExtra[i];
        if (row.empty()) continue;
        std::vector<double>& mine = into.pairExtra[i];
        if (mine.empty()) {
            mine = row;
            continue;
        }
        for (int k = 0; k < StyleNumbers::kChars; ++k)
            if (std::isnan(mine[k])) mine[k] = row[k];
    }
}
}  // namespace

struct TextMeasures::Table {
    QHash<FontKey, LineMeasures> styles;
    int facesChanged = -1;
    // The style looked up last: the cells of a column mostly share one, and comparing is cheaper
    // than hashing. Null whenever the table changes (an insert may move every entry).
    FontKey lastKey;
    LineMeasures* last = nullptr;
};

namespace {
thread_local TextMeasures::Table* t_measures = nullptr;

// The probe's text set as one line at an unbounded width.
QTextLine probeLine(QTextLayout& probe) {
    QTextOption opt;
    opt.setUseDesignMetrics(true);
    opt.setWrapMode(QTextOption::NoWrap);
    probe.setTextOption(opt);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e6);
    probe.endLayout();
    return line;
}

// Equal strings, the same characters in memory (a font name copied from style to style) found
// without comparing them.
bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The thread's measures of a style, or null without a scope.
LineMeasures* lineMeasures(const TextStyle& style, int facesChanged) {
    TextMeasures::Table* table = t_measures;
    if (!table) return nullptr;
    if (table->facesChanged != facesChanged) {  // a face registered or removed meanwhile
        table->styles.clear();
        table->last = nullptr;
        table->facesChanged = facesChanged;
    }
    // Compared in place: most cells ask for the style the one before asked for.
    const FontKey& lastKey = table->lastKey;
    if (table->last && lastKey.size == style.size && lastKey.letterSpacing == style.letterSpacing &&
        lastKey.bold == style.bold && lastKey.italic == style.italic && sameText(lastKey.font, style.font))
        return table->last;
    FontKey key{style.font, style.size, style.letterSpacing, style.bold, style.italic};
    auto it = table->styles.find(key);
    if (it != table->styles.end()) {
        table->lastKey = std::move(key);
        return table->last = &*it;
    }
    LineMeasures m;
    m.magnification = magnificationOf(style);
    m.font = FontRegistry::instance().font(magnified(style));
    bool known = false;
    {
        LearntNumbers& learnt = learntNumbers();
        QMutexLocker locker(&learnt.lock);
        if (learnt.facesChanged == facesChanged) {
            const auto it = learnt.styles.constFind(key);
            if (it != learnt.styles.cend()) {
                m.n = *it;
                known = true;
            }
        }
    }
    if (!known) {
        m.n.advance.fill(std::numeric_limits<double>::quiet_NaN());
        QTextLayout probe(QStringLiteral("x"), m.font);
        const QTextLine line = probeLine(probe);
        m.n.lineHeight = probe.boundingRect().height() / m.magnification;
        m.n.ascent = line.ascent() / m.magnification;
        m.n.pixelSize =
            (m.font.pixelSize() > 0 ? m.font.pixelSize() : m.font.pointSizeF() / pointScale()) / m.magnification;
        m.learnt = true;
    }
    // Moved in: QHash::insert would copy the measures.
    table->last = &*table->styles.emplace(key, std::move(m));
    table->lastKey = std::move(key);
    return table->last;
}

const QFontMetricsF& metricsOf(LineMeasures& m) {
    if (!m.metrics) m.metrics.emplace(m.font);
    return *m.metrics;
}

double advanceOf(LineMeasures& m, int i) {
    double& advance = m.n.advance[i];
    if (std::isnan(advance)) {
        const QChar c(char16_t(0x20 + i));
        const QFontMetricsF& metrics = metricsOf(m);
        // A character alone is not shaped: its advance is the face's own, as the shaper takes it.
        // The shaper adds letter spacing, which the face's advance leaves out.
        if (!metrics.inFont(c))
            advance = -1;
        else if (m.font.letterSpacing() == 0)
            advance = metrics.horizontalAdvance(c) / m.magnification;
        else
            advance = metrics.horizontalAdvance(QString(c)) / m.magnification;
        m.learnt = true;
    }
    return advance;
}

// What characters `a` and `b` (0 for ' ', as in the table) add to their two advances side by side.
double pairExtra(LineMeasures& m, int a, int b) {
    std::vector<double>& row = m.n.pairExtra[a];
    if (row.empty()) row.assign(LineMeasures::kChars, std::numeric_limits<double>::quiet_NaN());
    double& extra = row[b];
    if (std::isnan(extra)) {
        const QChar pair[2] = {QChar(char16_t(0x20 + a)), QChar(char16_t(0x20 + b))};
        extra = metricsOf(m).horizontalAdvance(QString(pair, 2)) / m.magnification - m.n.advance[a] - m.n.advance[b];
        m.learnt = true;
    }
    return extra;
}

// The style's font for a painter on a device of `dpi`: the painter sets its font's point size at
// the device's resolution, and the text must come out at the size the layout engine sets it (its
// pixel size, one point per unit).
QFont paintFont(const TextStyle& style, LineMeasures* m, int dpi) {
    if (m && m->deviceDpi == dpi) return m->deviceFont;
    QFont f = m ? m->font : FontRegistry::instance().font(magnified(style));
    f.setPointSizeF(std::max(0.1, style.size) * magnificationOf(style) * 72.0 / dpi);
    if (m) {
        m->deviceFont = f;
        m->deviceDpi = dpi;
        m->painterFont.reset();
    }
    return f;
}
}  // namespace

TextMeasures::TextMeasures() {
    if (t_measures) return;
    m_own = std::make_unique<Table>();
    t_measures = m_own.get();
}

TextMeasures::~TextMeasures() {
    if (!m_own) return;
    t_measures = nullptr;
    // What this document learnt is kept for the next ones, unless the faces changed meanwhile.
    const int faces = FontRegistry::instance().impl().facesChanged.load();
    if (m_own->facesChanged != faces) return;
    LearntNumbers& learnt = learntNumbers();
    QMutexLocker locker(&learnt.lock);
    if (learnt.facesChanged != faces) {
        learnt.styles.clear();
        learnt.facesChanged = faces;
    }
    for (auto it = m_own->styles.cbegin(); it != m_own->styles.cend(); ++it) {
        if (!it->learnt) continue;
        const auto known = learnt.styles.find(it.key());
        if (known != learnt.styles.end()) {
            mergeNumbers(*known, it->n);
            continue;
        }
        if (learnt.styles.size() >= 256) learnt.styles.clear();  // styles of any size: keep it small
        learnt.styles.insert(it.key(), it->n);
    }
}

MeasuringOnly::MeasuringOnly() {
    ++t_measuringOnly;
}
MeasuringOnly::~MeasuringOnly() {
    --t_measuringOnly;
}

// ---- paragraph ----

Text::Text(QString text, TextStyle style, TextAlign align, bool rightToLeft)
    : m_text(std::move(text)), m_style(std::move(style)), m_align(align), m_rtl(rightToLeft) {
    // Looked for in place first: most paragraphs are one short line, and the library's search
    // costs more than the loop for them.
    for (const QChar c : std::as_const(m_text)) {
        if (c == QLatin1Char('\n')) {
            m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            break;
        }
    }
}

Text::~Text() = default;

double Text::layoutLines(double width) {
    // In the layout's own units (the magnified font's): `width` is in points.
    const double k = magnificationOf(m_style);
    m_layout->beginLayout();
    double y = 0, natural = 0;
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width * k);
        line.setPosition(QPointF(0, y));
        y += line.height();
        natural = std::max(natural, line.naturalTextWidth());
    }
    m_layout->endLayout();
    return natural / k;
}

namespace {
// The layout engine's unit: 1/64 of a layout unit, cut toward zero as the engine cuts a width it
// is given (its own positions are whole units already).
qint64 toFixed(double v) {
    return qint64(v * 64);
}
}  // namespace

std::optional<Text::OneLine> Text::oneLine(double width) const {
    if (m_text.isEmpty() || m_rtl) return std::nullopt;
    LineMeasures* m = lineMeasures(m_style, FontRegistry::instance().impl().facesChanged.load());
    if (!m) return std::nullopt;
    // Summed from what is known first, in the same order as below, so the figure is the same: a
    // character not met yet or not in the face (advance NaN or negative), or a pair not met yet
    // (no row, or NaN, which carries into the sum), sends the text through the learning loop.
    double advance = 0;
    int previous = -1;
    bool known = true;
    for (const QChar ch : m_text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7e) return std::nullopt;
        const int i = u - 0x20;
        const double own = m->n.advance[i];
        if (!(own >= 0)) {
            known = false;
            break;
        }
        advance += own;
        if (previous >= 0) {
            const std::vector<double>& row = m->n.pairExtra[previous];
            if (row.empty()) {
                known = false;
                break;
            }
            advance += row[i];
        }
        previous = i;
    }
    if (!known || std::isnan(advance)) {
        advance = 0;
        previous = -1;
        for (const QChar ch : m_text) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || u > 0x7e) return std::nullopt;
            const int i = u - 0x20;
            if (advanceOf(*m, i) < 0) return std::nullopt;
            advance += m->n.advance[i];
            if (previous >= 0) advance += pairExtra(*m, previous, i);
            previous = i;
        }
    }
    // The shaper works pair by pair for plain Latin text; what reaches across more characters (a
    // ligature of three, the engine's rounding of each advance) is far below a hundredth of the
    // size per character, so a line within that margin is surely one line.
    const double margin = 0.01 * m->n.pixelSize * m_text.size() + 0.5;
    if (advance + margin > width) return std::nullopt;
    return OneLine{m->n.lineHeight, m->n.ascent, advance};
}

QSizeF Text::doLayout(const Constraints& c) {
    FontRegistry::instance().ensureDefaultFont();
    m_layout.reset();
    m_line.reset();
    // At a fixed width, a line of plain text that surely fits is as tall as any line of its face and
    // as wide as offered. When only the size is wanted (the paragraph is laid out again before it is
    // painted) that is all; flush left (where the line starts at 0 whatever its exact advance) it is
    // drawn whole, as the full layout would place it. The writer drops the letter spacing of text
    // the painter lays out (Qt 6.4), so spaced text is laid out in full.
    const bool measuring = t_measuringOnly > 0;
    const bool drawnWhole = (m_align == TextAlign::Unset || m_align == TextAlign::Left) && m_style.letterSpacing == 0;
    if ((measuring || drawnWhole) && c.hasBoundedWidth() && c.minWidth == c.maxWidth) {
        if (const auto one = oneLine(c.maxWidth)) {
            if (!measuring) m_line = one;
            return c.constrain({c.maxWidth, one->height});
        }
    }
    const double k = magnificationOf(m_style);
    m_layout = std::make_unique<QTextLayout>(m_text, FontRegistry::instance().font(magnified(m_style)));
    // The shaped glyphs are kept with the lines: without it the layout drops them once the lines are
    // set, and painting would shape the whole paragraph again.
    m_layout->setCacheEnabled(true);
    const bool atStart =
        m_align == TextAlign::Unset || (m_align == TextAlign::Left && !m_rtl) || (m_align == TextAlign::Right && m_rtl);
    // The lines are broken once, at the width offered. Most paragraphs know their final width up front
    // (flush left, or aligned within a bounded width); the others take their longest line, which keeps
    // every break, so their lines are only moved to where that width puts them.
    const bool widthFromLines = (atStart && m_rtl) || (!atStart && !c.hasBoundedWidth());
    const bool rightAligned = m_align == TextAlign::Right || (m_rtl && m_align != TextAlign::Left);
    const bool centred = m_align == TextAlign::Center;
    QTextOption opt;
    opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setTextDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
    opt.setUseDesignMetrics(true);
    switch (m_align) {
        case TextAlign::Unset:  // the start of the line: right for right-to-left text
            opt.setAlignment((m_rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
            break;
        case TextAlign::Left:
            opt.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
            break;
        case TextAlign::Center:
            opt.setAlignment(Qt::AlignHCenter);
            break;
        case TextAlign::Right:
            opt.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            break;
        case TextAlign::Justify:
            opt.setAlignment(Qt::AlignJustify);
            break;
    }
    // Lines to be moved are set flush right at first: each line's offset then tells its exact advance.
    if (widthFromLines && centred) opt.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    m_layout->setTextOption(opt);

    // Unbounded is a very wide line; lines to be moved stay narrower than the engine's widest
    // (about 8.4e6), at which it stops aligning them.
    const double offered = c.hasBoundedWidth() ? c.maxWidth : (widthFromLines ? 1e6 : 1e7) / k;
    const double natural = std::ceil(layoutLines(offered) * 1000) / 1000;
    double w = (!atStart && c.hasBoundedWidth()) ? c.maxWidth : natural;
    w = c.constrainWidth(w);
    const bool flushLeft = atStart && !m_rtl;
    if (w != offered && !(flushLeft && w >= natural)) {
        if (!(w <= offered && w >= natural)) {
            // Lines that could break differently (a minimum width above the maximum): set them again.
            if (widthFromLines && centred) {
                opt.setAlignment(Qt::AlignHCenter);
                m_layout->setTextOption(opt);
            }
            layoutLines(w);
        } else if (widthFromLines && (rightAligned || centred)) {
            // Where the engine would put each line at width w, in its own fixed-point arithmetic:
            // flush right at w - advance, centred at half of that (truncated).
            const qint64 from = toFixed(offered * k), to = toFixed(w * k);
            for (int i = 0; i < m_layout->lineCount(); ++i) {
                QTextLine line = m_layout->lineAt(i);
                const qint64 x = toFixed(line.x());
                const qint64 placed = toFixed(line.naturalTextRect().x()) - x;  // from - advance
                const qint64 wanted = centred ? (to - (from - placed)) / 2 : to - (from - placed);
                line.setPosition(QPointF(double(x + wanted - placed) / 64, line.y()));
            }
        }
        // Unwrapped justified lines, like flush-left ones, keep their places at any width from the
        // longest line up.
    }
    const QRectF bounds = m_layout->boundingRect();
    return c.constrain({w, bounds.height() / k});
}

QRectF Text::inkRect() const {
    QRectF r;
    if (m_line) return {0, 0, m_line->advance, m_line->height};
    if (!m_layout) return r;
    const double k = magnificationOf(m_style);
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QRectF line = m_layout->lineAt(i).naturalTextRect();
        if (line.width() > 0) r |= line;  // an empty line draws nothing
    }
    return k == 1 ? r : QRectF(r.topLeft() / k, r.size() / k);
}

double Text::firstBaseline() const {
    if (m_line) return m_line->ascent;
    if (!m_layout || m_layout->lineCount() == 0) return 0;
    const QTextLine line = m_layout->lineAt(0);
    return (line.y() + line.ascent()) / magnificationOf(m_style);
}

void Text::doPaint(PaintContext& ctx, QPointF at) const {
    if (!m_layout && !m_line) return;
    QPainter& p = *ctx.painter;
    // The paragraph's box is clamped to what it was offered, its lines are not: a paragraph taller
    // than its page or a line that cannot wrap is drawn past the box, and that counts as overflow:
    // past the page's edges, or past its own box (over what stands next to it) while on the page.
    if (ctx.extent) {
        const QRectF ink = inkRect();
        ctx.extent->add(p, ink.translated(at));
        if (!ink.isEmpty()) {
            const double by =
                std::max({-ink.left(), -ink.top(), ink.right() - size().width(), ink.bottom() - size().height()});
            if (by > kPastBoxTolerance) {
                ++ctx.extent->pastBoxes;
                ctx.extent->pastBoxBy = std::max(ctx.extent->pastBoxBy, by);
            }
        }
    }
    // Text takes the pen's colour. Every change of the painter's state makes the PDF writer emit the
    // whole graphics state again, so a pen that already has the colour is kept as it is.
    const QPen& pen = p.pen();
    const bool penKept =
        pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color() == m_style.color;
    if (!penKept) {
        p.save();
        p.setPen(m_style.color);
    }
    if (m_line) {
        // One run of the painter's text, as the layout engine would set the line: at its baseline,
        // left to right whatever the painter's direction. A font already set is kept (setting one
        // makes the painter resolve it again).
        const QPaintDevice* device = p.device();
        LineMeasures* m = lineMeasures(m_style, FontRegistry::instance().impl().facesChanged.load());
        const QFont font = paintFont(m_style, m, device ? device->logicalDpiY() : qt_defaultDpiY());
        if (!(m && m->painterFont && m->painterFont->isCopyOf(p.font()))) {
            if (p.font() != font) p.setFont(font);
            if (m && p.font() == font) m->painterFont = p.font();
        }
        const double k = magnificationOf(m_style);
        if (k == 1) {
            p.drawText(QPointF(at.x(), at.y() + m_line->ascent), m_text, Qt::TextForceLeftToRight, 0);
        } else {
            p.save();
            p.scale(1 / k, 1 / k);
            p.drawText(QPointF(at.x(), at.y() + m_line->ascent) * k, m_text, Qt::TextForceLeftToRight, 0);
            p.restore();
        }
    } else if (const double k = magnificationOf(m_style); k == 1) {
        m_layout->draw(&p, at);
    } else {
        p.save();
        p.scale(1 / k, 1 / k);
        m_layout->draw(&p, at * k);
        p.restore();
    }
    if (!penKept) p.restore();
}

}  // namespace kemora::pdf
