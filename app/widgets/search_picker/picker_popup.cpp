#include "app/widgets/search_picker/picker_popup.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kemora {

// The picker's options as list rows. It holds no copy: its row count is the picker's option count,
// which only changes inside a reset (PickerPopup::beginOptionsChange), so a view never holds rows
// the picker no longer has.
class PickerOptionsModel : public QAbstractListModel {
public:
    PickerOptionsModel(PickerCore* picker, QObject* parent) : QAbstractListModel(parent), m_picker(picker) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_picker->optionCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!has(index) || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
        return m_picker->rowAt(index.row()).title;
    }
    bool has(const QModelIndex& index) const {
        return index.isValid() && index.row() >= 0 && index.row() < m_picker->optionCount();
    }
    void begin() { beginResetModel(); }
    void end() { endResetModel(); }

private:
    PickerCore* m_picker;
};

namespace {

// A font's engine found and loaded, as its first drawing would (a font-config match and a file
// read: a millisecond or more).
void loadFont(const QFont& font) {
    const QFontMetrics metrics(font);
    (void)metrics.height();
    (void)metrics.horizontalAdvance(QStringLiteral("Ag"));
}

constexpr int kRowGap = 2;
// The staged showing's work in a piece: a row drawn ahead is one unit, the scroll bar three.
constexpr int kRowWork = 1;
constexpr int kBarWork = 3;
constexpr int kPieceWork = 3;

// The fonts a row is drawn in.
QFont titleFont() {
    return appFont(13, 500);
}
QFont subtitleFont() {
    return appFont(11);
}
QFont trailingFont(const PickerLook& look) {
    return appFont(look.checkRows ? 12 : 13, 500);
}

// One line of text in a font, shaped once and drawn from that shaping (measuring it, eliding it
// and drawing it with the painter's aligned text shaped it up to three times).
class ShapedLine {
public:
    ShapedLine(const QString& text, const QFont& font, QPaintDevice* device) : m_layout(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);  // the glyphs shaped here are the ones drawn
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(0x01000000);  // one line however long, as the painter's unwrapped text
        m_layout.endLayout();
    }
    double advance() const { return m_line.horizontalAdvance(); }
    bool fits(const QRectF& r) const { return m_line.naturalTextWidth() <= int(r.width()); }
    // Vertically centred in `r`, at its left or centred across, as the painter's aligned text.
    void draw(QPainter* p, const QRectF& r, bool centred) const {
        const double x = centred ? (r.width() - advance()) / 2 : 0;
        m_line.draw(p, QPointF(r.x() + x, r.y() + (r.height() - m_line.height()) / 2));
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

// Lines shaped for rows before their first paint (the panel's staged showing draws each row once
// into a scratch picture, which shapes its texts and renders their glyphs), kept by text until
// that paint has drawn from them. A line not kept is shaped where it is drawn, as it always was.
class ShapedLines {
public:
    // The line of `text` in font `which` (0 title, 1 subtitle, 2 trailing): the one kept, or one
    // shaped now into `scratch` (and kept while recording).
    const ShapedLine& line(int which, const QString& text, const QFont& font, QPaintDevice* device,
                           std::optional<ShapedLine>& scratch) const {
        for (const Kept& k : m_kept)
            if (k.which == which && k.text == text) return *k.line;
        if (m_recording) {
            m_kept.push_back({which, text, std::make_unique<ShapedLine>(text, font, device)});
            return *m_kept.back().line;
        }
        scratch.emplace(text, font, device);
        return *scratch;
    }
    void setRecording(bool on) const { m_recording = on; }
    void forget() const { m_kept.clear(); }

private:
    struct Kept {
        int which;
        QString text;
        std::unique_ptr<ShapedLine> line;
    };
    mutable std::vector<Kept> m_kept;
    mutable bool m_recording = false;
};

// A line at the left of `r`, ending in "…" when wider.
void drawElided(QPainter* p, const QRectF& r, int which, const QFont& font, const QString& text,
                const ShapedLines& lines, QPaintDevice* device) {
    std::optional<ShapedLine> scratch;
    const ShapedLine& line = lines.line(which, text, font, device, scratch);
    if (line.fits(r)) {
        line.draw(p, r, false);
        return;
    }
    const QString elided = QFontMetrics(font, device).elidedText(text, Qt::ElideRight, int(r.width()));
    std::optional<ShapedLine> elidedScratch;
    lines.line(which, elided, font, device, elidedScratch).draw(p, r, false);
}

// The device a row's texts are shaped for: the list's viewport, which the list's own paint draws
// on (a row drawn ahead into a scratch picture is shaped as it will be shown).
QPaintDevice* shapingDevice(QPainter* p, const QStyleOptionViewItem& option) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport();
    return p->device();
}

// Draws one option row: title (and subtitle) at the left, trailing text at the right, an outline,
// the highlight in the theme's focus colour, and a check box for multi-choice rows.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(PickerCore* picker, QObject* parent)
        : QStyledItemDelegate(parent),
          m_picker(picker),
          m_title(titleFont()),
          m_subtitle(subtitleFont()),
          m_trailing(trailingFont(picker->look())) {
        // Their faces are looked up with the field, as its page is built, not when it takes the focus
        // (the user's first key may follow at once): the first picker of the program pays a few font
        // matches, every later one finds them in the font cache.
        loadFont(m_title);
        loadFont(m_subtitle);
        loadFont(m_trailing);
    }

    // Draws a row as paint() does, keeping the lines it shapes for the row's coming paint.
    void paintAhead(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        m_lines.setRecording(true);
        paint(p, option, index);
        m_lines.setRecording(false);
    }
    // Shapes a row's one-line texts and keeps them, drawing nothing: the first half of drawing it
    // ahead, in a turn of its own (a row's first drawing also renders its glyphs).
    void shapeAhead(const QModelIndex& index, QPaintDevice* device) const {
        if (!has(index)) return;
        const PickerRow row = m_picker->rowAt(index.row());
        m_lines.setRecording(true);
        std::optional<ShapedLine> unused;
        if (row.elideTitle) m_lines.line(0, row.title, m_title, device, unused);
        if (!row.subtitle.isEmpty()) m_lines.line(1, row.subtitle, m_subtitle, device, unused);
        if (!row.trailing.isEmpty()) m_lines.line(2, row.trailing, m_trailing, device, unused);
        m_lines.setRecording(false);
    }
    // The lines kept go: drawn from once, or made for options that changed.
    void forgetAhead() const { m_lines.forget(); }

    // What a row's pixels depend on besides its texts (which change only with the options) and its
    // place: a row drawn ahead stands for its paint only while these are the same.
    struct State {
        bool highlighted;
        bool chosen;
        bool light;
        QRgb primary;
        QRgb ink;
        bool operator==(const State&) const = default;
    };
    State stateOf(const QModelIndex& index) const {
        const bool highlighted = !m_picker->look().checkRows && index.row() == m_picker->highlighted();
        return {highlighted, m_picker->look().checkRows && m_picker->chosenAt(index.row()), getThemeStatus(),
                ThemeHelper::primaryColor().rgba(), inkColor().rgba()};
    }

    // A row the picker no longer has (a view asking between two notices) is neither sized nor drawn.
    bool has(const QModelIndex& index) const { return index.row() >= 0 && index.row() < m_picker->optionCount(); }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (!has(index)) return {};
        const PickerRow row = m_picker->rowAt(index.row());
        const bool dense = m_picker->look().checkRows;
        int h = row.subtitle.isEmpty() ? (dense ? 36 : 40) : (dense ? 44 : 52);
        if (!row.elideTitle) h += 14;
        return {100, h + kRowGap};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!has(index)) return;
        const PickerRow row = m_picker->rowAt(index.row());
        const PickerLook& look = m_picker->look();
        const bool light = getThemeStatus();
        const bool highlighted = !look.checkRows && index.row() == m_picker->highlighted();
        const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kRowGap);
        QPaintDevice* const device = shapingDevice(p, option);
        p->save();
        const QColor surface = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
        const QColor fill = highlighted ? ThemeHelper::primaryColor() : surface;
        const QColor ink = highlighted ? QColor(Qt::white) : inkColor();
        const std::optional<QColor> outline =
            look.outlinedRows ? std::optional<QColor>(getBorderColor(light, false)) : std::nullopt;
        drawChrome(p, QRect(option.rect).adjusted(0, 0, 0, -kRowGap), fill, outline);
        p->setRenderHint(QPainter::Antialiasing);

        QRectF text = r.adjusted(12, 4, -12, -4);
        if (look.checkRows) {
            const QRectF box(text.right() - 18, text.center().y() - 9, 18, 18);
            p->setPen(QPen(ink, 1.5));
            p->setBrush(Qt::NoBrush);
            const bool on = m_picker->chosenAt(index.row());
            if (on) {
                p->setBrush(ThemeHelper::primaryColor());
                p->setPen(QPen(ThemeHelper::primaryColor(), 1.5));
            }
            p->drawRoundedRect(box, 3, 3);
            if (on) {
                p->setPen(QPen(Qt::white, 2));
                p->drawPolyline(QPolygonF(
                    {box.topLeft() + QPointF(4, 9), box.topLeft() + QPointF(8, 13), box.topLeft() + QPointF(14, 5)}));
            }
            text.setRight(box.left() - 8);
        }
        if (!row.trailing.isEmpty()) {
            // As wide as its text and a little, at most a third of the row; wrapped when wider.
            std::optional<ShapedLine> scratch;
            const ShapedLine& trailing = m_lines.line(2, row.trailing, m_trailing, device, scratch);
            const int tw = qMin<int>(qRound(trailing.advance()) + 4, int(text.width() / 3));
            const QRectF trail(text.right() - tw, text.top(), tw, text.height());
            p->setPen(ink);
            if (trailing.fits(trail)) {
                trailing.draw(p, trail, true);
            } else {
                p->setFont(m_trailing);
                p->drawText(trail, Qt::AlignCenter | Qt::TextWordWrap, row.trailing);
            }
            text.setRight(trail.left() - 8);
        }
        p->setPen(ink);
        const QFontMetrics tm(m_title, device);
        const QFontMetrics sm(m_subtitle, device);
        const double titleH = row.elideTitle ? tm.height() : tm.height() * 2;
        const double total = titleH + (row.subtitle.isEmpty() ? 0 : sm.height() + 2);
        QRectF line(text.left(), text.center().y() - total / 2, text.width(), titleH);
        if (row.elideTitle) {
            drawElided(p, line, 0, m_title, row.title, m_lines, device);
        } else {
            p->setFont(m_title);
            p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.title);
        }
        if (!row.subtitle.isEmpty()) {
            QColor sc = ink;
            if (!highlighted) sc.setAlphaF(0.7);
            p->setPen(sc);
            const QRectF s(text.left(), line.bottom() + 2, text.width(), sm.height());
            drawElided(p, s, 1, m_subtitle, row.subtitle, m_lines, device);
        }
        p->restore();
    }

private:
    // The row's rounded box, filled and outlined with antialiasing, in `box` less half a pixel on
    // every side. Drawing it so for each row was two thirds of the panel's first paint (the fill
    // and the stroke rasterized over the whole row); the corners and edges are the same for every
    // row, so they are drawn once into a small picture for these colours and copied: the corners
    // as they are, the edges stretched along, the middle a plain fill.
    void drawChrome(QPainter* p, const QRect& box, const QColor& fill, const std::optional<QColor>& outline) const {
        const auto rounded = [&](QPainter& painter, const QRectF& area) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(outline ? QPen(*outline, 0.5) : QPen(Qt::NoPen));
            painter.setBrush(fill);
            painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        };
        constexpr int kCorner = 8, kSide = 2 * kCorner + 1;
        const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        if (box.width() < kSide || box.height() < kSide) {
            p->save();
            rounded(*p, box);
            p->restore();
            return;
        }
        const Chrome* chrome = nullptr;
        for (const Chrome& c : m_chromes)
            if (c.fill == fill && c.outline == outline && c.ratio == ratio) chrome = &c;
        if (!chrome) {
            if (m_chromes.size() >= 8) m_chromes.clear();  // colours of an earlier theme
            QImage image(QSize(kSide, kSide) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            rounded(painter, QRectF(0, 0, kSide, kSide));
            painter.end();
            m_chromes.push_back({fill, outline, ratio, std::move(image)});
            chrome = &m_chromes.back();
        }
        // Parts of the picture in its own pixels, placed in the row's logical ones.
        const auto part = [&](int x, int y, int w, int h, const QRect& to) {
            p->drawImage(QRectF(to), chrome->image, QRectF(x * ratio, y * ratio, w * ratio, h * ratio));
        };
        const int c = kCorner, l = box.left(), t = box.top(), w = box.width(), h = box.height();
        const int r = l + w - c, b = t + h - c, mw = w - 2 * c, mh = h - 2 * c;
        part(0, 0, c, c, QRect(l, t, c, c));
        part(c + 1, 0, c, c, QRect(r, t, c, c));
        part(0, c + 1, c, c, QRect(l, b, c, c));
        part(c + 1, c + 1, c, c, QRect(r, b, c, c));
        part(c, 0, 1, c, QRect(l + c, t, mw, c));
        part(c, c + 1, 1, c, QRect(l + c, b, mw, c));
        part(0, c, c, 1, QRect(l, t + c, c, mh));
        part(c + 1, c, c, 1, QRect(r, t + c, c, mh));
        p->fillRect(QRect(l + c, t + c, mw, mh), fill);
    }

    struct Chrome {
        QColor fill;
        std::optional<QColor> outline;
        double ratio;
        QImage image;
    };
    PickerCore* m_picker;
    // The fonts a row is drawn in, kept: a font made anew looks its face up again at each use.
    QFont m_title, m_subtitle, m_trailing;
    mutable std::vector<Chrome> m_chromes;  // by colours and pixel ratio
    ShapedLines m_lines;                    // shaped ahead for the rows' first paint
};

// Qt's raster engine hands a fill or picture of more than about 96 rows to its painting threads in
// parts and waits for them; on a busy machine the window then stalls for up to a millisecond at
// the panel's first paint. Runs of 64 rows are painted on the window's thread at once.
constexpr int kPaintRun = 64;

void paintInRuns(const QRect& area, const std::function<void(const QRect&)>& paint) {
    for (int top = area.top(); top <= area.bottom(); top += kPaintRun)
        paint(QRect(area.left(), top, area.width(), std::min(kPaintRun, area.bottom() + 1 - top)));
}

// The list's scroll bar drawn by the program's style, a run of rows at a time (see paintInRuns).
class RunPaintedScrollStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        paintInRuns(option->rect, [&](const QRect& run) {
            painter->save();
            painter->setClipRect(run, Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            painter->restore();
        });
    }
};

// The image format of the window's backing store, so that what is drawn ahead is drawn by the
// same routines (and its glyphs cached in the same form) as what the window's paint draws.
QImage::Format surfaceFormat(const QWidget* widget) {
    if (QBackingStore* store = widget->window()->backingStore())
        if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image)
            return static_cast<QImage*>(device)->format();
    return QImage::Format_ARGB32_Premultiplied;
}

// What the list's scroll bar paints with when nothing is hovered or held.
bool sameBar(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction && a.palette == b.palette &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.sliderPosition == b.sliderPosition &&
           a.sliderValue == b.sliderValue && a.singleStep == b.singleStep && a.pageStep == b.pageStep &&
           a.orientation == b.orientation && a.upsideDown == b.upsideDown && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls;
}

// The list's scroll bar. Its first paint can be drawn ahead, a run of rows a turn, into a picture
// over the panel's ground (the style's drawing of the whole bar is repeated for each run: about a
// million instructions for a panel's height), which that paint then copies. Anything that changed
// in between (its size, range, value, colours, the pointer over it) leaves the picture unused.
class PanelScrollBar : public QScrollBar {
public:
    PanelScrollBar() : QScrollBar(Qt::Vertical) {}

    // Draws the next run of the bar ahead; false once the whole bar is drawn (or cannot be: no
    // plain ground under it).
    bool drawAhead() {
        if (m_aheadRows == 0) {
            const std::optional<QBrush> ground = groundBrush();
            // The panel itself is hidden still: the bar only has to be one it will show.
            if (!ground || isHidden() || size().isEmpty()) return false;
            m_aheadOption = plainOption();
            const qreal ratio = devicePixelRatioF();
            m_ahead = QImage(size() * ratio, surfaceFormat(this));
            m_ahead.setDevicePixelRatio(ratio);
            QPainter fill(&m_ahead);
            fill.fillRect(rect(), *ground);
        }
        if (m_aheadRows >= height()) return false;
        // A run as the panel's own paint draws it (RunPaintedScrollStyle), into the picture.
        const QRect run(0, m_aheadRows, width(), std::min(kPaintRun, height() - m_aheadRows));
        QPainter painter(&m_ahead);
        painter.setClipRect(run);
        baseStyle()->drawComplexControl(QStyle::CC_ScrollBar, &m_aheadOption, &painter, this);
        m_aheadRows += run.height();
        return m_aheadRows < height();
    }
    void forgetAhead() {
        m_ahead = QImage();
        m_aheadRows = 0;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const bool drawn = m_aheadRows >= height() && !m_ahead.isNull() && !underMouse() && !isSliderDown() &&
                           m_ahead.devicePixelRatio() == devicePixelRatioF() && sameBar(plainOption(), m_aheadOption);
        if (!drawn) {
            forgetAhead();
            QScrollBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        // Copied in runs, as tall pictures are (see paintInRuns).
        const qreal ratio = m_ahead.devicePixelRatio();
        paintInRuns(event->rect(), [&](const QRect& run) {
            p.drawImage(run, m_ahead,
                        QRectF(run.x() * ratio, run.y() * ratio, run.width() * ratio, run.height() * ratio));
        });
        forgetAhead();
    }

private:
    QStyleOptionSlider plainOption() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        return option;
    }
    // The style under the panel's run-painting proxy.
    QStyle* baseStyle() const {
        if (auto* proxy = qobject_cast<QProxyStyle*>(style())) return proxy->baseStyle();
        return style();
    }
    // The brush of the nearest widget that fills its background: what shows under the bar.
    std::optional<QBrush> groundBrush() const {
        for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (w->autoFillBackground()) return w->palette().brush(w->backgroundRole());
            if (w->isWindow()) break;
        }
        return std::nullopt;
    }
    QImage m_ahead;
    QStyleOptionSlider m_aheadOption;
    int m_aheadRows = 0;  // the rows of the bar drawn ahead so far
};

// The panel's shadow: black at alpha 60, 3 px down, fading out over 12 px. A blur of the whole panel
// at every paint (a graphics effect) held the window for milliseconds at the panel's first paint.
// This sibling under the panel, which the mouse passes through, copies four strips made once for
// its size, unscaled, the tall ones in runs (see paintInRuns).
constexpr int kShadowReach = 12;
constexpr int kShadowDrop = 3;

// One edge's fall-off: the blur of a step over `kShadowReach` by three box blurs (close to a
// Gaussian), from outside the panel (index 0) to well inside it (index 2 * reach, full).
std::vector<float> shadowRamp() {
    const int reach = kShadowReach;
    const int side = 4 * reach + 1;
    std::vector<float> line(side, 0.f);
    for (int i = reach; i < side; ++i) line[i] = 1.f;
    const int r = reach / 3;  // three passes of radius r reach 3r
    std::vector<float> next(side);
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 0; j < side; ++j) {
            float sum = 0;
            for (int k = j - r; k <= j + r; ++k) sum += k < 0 ? 0.f : (k >= side ? 1.f : line[k]);
            next[j] = sum / float(2 * r + 1);
        }
        line.swap(next);
    }
    line.resize(2 * reach + 1);
    return line;
}

// The shadow of a panel that fills `size` less the reach on every side, as four strips (top, bottom,
// left, right) of the ramp's width: the middle lies under the opaque panel. A rectangle's blur is
// the product of its blur across and its blur down.
struct ShadowStrips {
    QImage top, bottom, left, right;
};

// The strips along the panel's width (top and bottom) or down its sides (left and right) of the
// shadow of `size`: two pieces of work, each a part of a staged preparation.
enum class StripPair { across, down };

void makeShadowStrips(QSize size, StripPair pair, ShadowStrips& strips) {
    static const std::vector<float> ramp = shadowRamp();
    const int ring = int(ramp.size()) - 1;
    const int w = size.width();
    const int h = size.height();
    const auto along = [&](int i, int n) {
        const int fromEdge = std::min(i, n - 1 - i);
        return fromEdge >= ring ? 1.f : ramp[size_t(fromEdge)];
    };
    // One row of the whole shadow where the blur down is full; other rows are it scaled.
    std::vector<float> across(size_t(std::max(w, 0)));
    for (int x = 0; x < w; ++x) across[size_t(x)] = along(x, w) * 60.f;
    // The part [x0, x0 + cw) × [y0, y0 + ch) of the whole shadow; rows at full blur down are copies.
    const auto part = [&](int x0, int y0, int cw, int ch) {
        QImage image(std::max(cw, 0), std::max(ch, 0), QImage::Format_ARGB32_Premultiplied);
        const QRgb* full = nullptr;
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            const float down = along(y0 + y, h);
            if (down == 1.f && full) {
                std::copy(full, full + image.width(), row);
                continue;
            }
            for (int x = 0; x < image.width(); ++x) row[x] = qRgba(0, 0, 0, int(down * across[size_t(x0 + x)] + 0.5f));
            if (down == 1.f) full = row;
        }
        return image;
    };
    const int band = std::min(ring, h / 2);
    const int side = std::min(ring, w / 2);
    if (pair == StripPair::across) {
        strips.top = part(0, 0, w, band);
        strips.bottom = part(0, h - band, w, band);
    } else {
        strips.left = part(0, band, side, h - 2 * band);
        strips.right = part(w - side, band, side, h - 2 * band);
    }
}

class PopupShadow : public QWidget {
public:
    explicit PopupShadow(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("pickerShadow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    // Lies under `panel`, moved down by the drop and reaching past it on every side.
    void follow(const QWidget* panel) {
        setGeometry(around(panel->geometry()));
        makeStrips(size());
    }
    // The strips for a panel of that geometry, made ahead of its showing a pair at a time; false once
    // they are all made.
    bool prepareFor(const QRect& panel) { return makeNextStrips(around(panel).size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int band = m_strips.top.height();
        // Only what shows beside the panel, each part under a rectangle clip of its own. Drawn whole
        // under the clip Qt gives this widget (its rectangle less the opaque panel over it, not a
        // rectangle), the strips were blended by the raster engine's slow clipped path: about 40 % of
        // the panel's first paint.
        const QRect panel =
            rect().adjusted(kShadowReach, kShadowReach - kShadowDrop, -kShadowReach, -kShadowReach - kShadowDrop);
        const auto strip = [&](const QImage& image, const QPoint& at) {
            for (const QRect& part : QRegion(QRect(at, image.size())).subtracted(panel))
                // The tall parts in short runs (see paintInRuns).
                paintInRuns(part, [&](const QRect& run) {
                    p.setClipRect(run, Qt::ReplaceClip);
                    p.drawImage(at, image);
                });
        };
        strip(m_strips.top, QPoint(0, 0));
        strip(m_strips.bottom, QPoint(0, height() - band));
        strip(m_strips.left, QPoint(0, band));
        strip(m_strips.right, QPoint(width() - m_strips.right.width(), band));
    }

private:
    static QRect around(const QRect& panel) {
        return panel.translated(0, kShadowDrop).adjusted(-kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
    }
    void makeStrips(QSize size) {
        while (makeNextStrips(size)) {
        }
    }
    // One pair of the strips for `size` made: the top and bottom first; false once all four are for it.
    bool makeNextStrips(QSize size) {
        if (m_madeFor == size) return false;
        if (m_acrossFor != size) {
            makeShadowStrips(size, StripPair::across, m_strips);
            m_acrossFor = size;
            return true;
        }
        makeShadowStrips(size, StripPair::down, m_strips);
        m_madeFor = size;
        return false;
    }
    ShadowStrips m_strips;
    QSize m_acrossFor;  // the size the top and bottom strips are for
    QSize m_madeFor;    // the size all four are for
};

// The options' list. It scrolls a row at a time: the scroll bar's value is the row at the top, so
// only the rows on screen are ever measured or drawn, however many options an answer holds (a list
// that scrolls by pixels must measure every row first, and a search may answer ten thousand).
class PickerRowsView : public QAbstractItemView {
public:
    explicit PickerRowsView(QWidget* parent) : QAbstractItemView(parent) {
        setObjectName(QStringLiteral("pickerRows"));
        // The list fills its own ground (paintEvent): under a row drawn ahead, which holds it already,
        // Qt's fill before each paint was a sixth of the panel's first paint.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        setVerticalScrollBar(new PanelScrollBar);
        verticalScrollBar()->setSingleStep(1);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { viewport()->update(); });
    }

    // A row's height depends only on its texts, which change only with a reset of the options: each
    // row is measured once an answer (the showing places, scrolls and paints the same rows a few times
    // over, and measuring reads the row's record through the picker).
    int rowHeight(int row) const {
        if (const auto known = m_heights.find(row); known != m_heights.end()) return known->second;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int h = std::max(1, itemDelegate()->sizeHint(option, model()->index(row, 0)).height());
        if (row >= 0 && row < rowCount()) m_heights.emplace(row, h);
        return h;
    }

    QRect visualRect(const QModelIndex& index) const override {
        if (!index.isValid() || !model() || index.row() < firstRow()) return {};
        int y = firstY();
        for (int row = firstRow(), n = rowCount(); row < n && y < viewport()->height(); ++row) {
            const int h = rowHeight(row);
            if (row == index.row()) return QRect(0, y, viewport()->width(), h);
            y += h;
        }
        return {};
    }

    QModelIndex indexAt(const QPoint& point) const override {
        if (!model() || point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
        int y = firstY();
        for (int row = firstRow(), n = rowCount(); row < n && y < viewport()->height(); ++row) {
            y += rowHeight(row);
            if (point.y() < y) return model()->index(row, 0);
        }
        return {};
    }

    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        if (!index.isValid() || !model()) return;
        const int row = index.row();
        const int rowH = rowHeight(row);
        int first = top();
        switch (hint) {
            case PositionAtTop:
                first = row;
                break;
            case PositionAtBottom:
                first = firstAbove(row, viewport()->height() - rowH);
                break;
            case PositionAtCenter:
                first = firstAbove(row, (viewport()->height() - rowH) / 2);
                break;
            case EnsureVisible:
                if (row < first)
                    first = row;
                else if (!fullyShown(row))
                    first = firstAbove(row, viewport()->height() - rowH);
                break;
        }
        updateRange();
        verticalScrollBar()->setValue(std::clamp(first, 0, verticalScrollBar()->maximum()));
    }

    // The rows on screen at the list's present size and scroll, each where paintEvent puts it.
    std::vector<std::pair<int, QRect>> shownRows() const {
        std::vector<std::pair<int, QRect>> rows;
        if (!model()) return rows;
        int y = firstY();
        for (int row = firstRow(), n = rowCount(); row < n && y < viewport()->height(); ++row) {
            const int h = rowHeight(row);
            rows.emplace_back(row, QRect(0, y, viewport()->width(), h));
            y += h;
        }
        return rows;
    }

    void shapeAhead(int row) const {
        static_cast<const RowDelegate*>(itemDelegate())->shapeAhead(model()->index(row, 0), viewport());
    }

    // Draws `row` once at `rect` into a scratch picture of the window's format, translated by whole
    // pixels so that its glyphs fall on the same fractions of a pixel as in the list: its texts are
    // shaped and kept for its paint, and its glyphs rendered into the fonts' caches.
    void paintAhead(int row, const QRect& rect) {
        auto* rows = static_cast<const RowDelegate*>(itemDelegate());
        const qreal ratio = viewport()->devicePixelRatioF();
        if (ratio != std::floor(ratio)) return;  // whole logical pixels are whole device pixels only then
        QImage scratch(rect.size() * ratio, surfaceFormat(this));
        scratch.setDevicePixelRatio(ratio);
        // On the list's own ground, the row's pixels are the ones its paint would put there, so the
        // picture is kept for that paint to copy; on a ground that is not one plain colour it only
        // serves to shape and render ahead.
        const std::optional<QRgb> ground = plainGround();
        scratch.fill(ground ? QColor::fromRgba(*ground) : QColor(Qt::transparent));
        QPainter painter(&scratch);
        painter.translate(-rect.topLeft());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = rect;
        const QModelIndex index = model()->index(row, 0);
        rows->paintAhead(&painter, option, index);
        painter.end();
        if (ground) m_drawn.push_back({row, rect, *ground, rows->stateOf(index), std::move(scratch)});
    }

    // What was drawn ahead goes: drawn from once, or made for options that changed.
    void forgetAhead() {
        m_drawn.clear();
        static_cast<const RowDelegate*>(itemDelegate())->forgetAhead();
    }

    PanelScrollBar* bar() const { return static_cast<PanelScrollBar*>(verticalScrollBar()); }
    void forgetHeights() { m_heights.clear(); }

    // New rows start at the top; their range is found at the next layout (or scrollTo), not here:
    // the view is given its model while the picker is still being built.
    void reset() override {
        forgetHeights();
        QAbstractItemView::reset();
        verticalScrollBar()->setValue(0);
    }

protected:
    void updateGeometries() override {
        updateRange();
        QAbstractItemView::updateGeometries();
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        struct Placed {
            QModelIndex index;
            QRect rect;
            const QImage* drawn;
        };
        std::vector<Placed> placed;
        QRegion ground = event->region();
        if (model()) {
            int y = firstY();
            for (int row = firstRow(), n = rowCount(); row < n && y < viewport()->height(); ++row) {
                const int h = rowHeight(row);
                const QRect rect(0, y, viewport()->width(), h);
                if (rect.intersects(event->rect())) {
                    const QImage* drawn = drawnAhead(row, rect);
                    if (drawn) ground -= rect;
                    placed.push_back({model()->index(row, 0), rect, drawn});
                }
                y += h;
            }
        }
        const QBrush brush = viewport()->palette().brush(viewport()->backgroundRole());
        for (const QRect& part : ground) painter.fillRect(part, brush);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (const Placed& row : placed) {
            if (row.drawn) {
                // Opaque, drawn over this very ground: copied, not blended.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(row.rect.topLeft(), *row.drawn);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            } else {
                option.rect = row.rect;
                itemDelegate()->paint(&painter, option, row.index);
            }
        }
        // What was drawn ahead served this paint; later paints shape their rows as they draw them.
        forgetAhead();
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }

private:
    int rowCount() const { return model() ? model()->rowCount() : 0; }
    int top() const { return verticalScrollBar()->value(); }

    // The picture of `row` drawn ahead at `rect`, if the row, its place, its state and the ground
    // are still what it was drawn for.
    const QImage* drawnAhead(int row, const QRect& rect) const {
        if (m_drawn.empty()) return nullptr;
        const std::optional<QRgb> ground = plainGround();
        const auto* rows = static_cast<const RowDelegate*>(itemDelegate());
        for (const Drawn& d : m_drawn)
            if (d.row == row && d.rect == rect && ground == d.ground &&
                d.state == rows->stateOf(model()->index(row, 0)) &&
                d.image.devicePixelRatio() == viewport()->devicePixelRatioF())
                return &d.image;
        return nullptr;
    }

    // The list's ground when it is one opaque colour, which a row drawn ahead can be kept over.
    std::optional<QRgb> plainGround() const {
        const QBrush ground = viewport()->palette().brush(viewport()->backgroundRole());
        if (!viewport()->autoFillBackground() || ground.style() != Qt::SolidPattern || ground.color().alpha() != 255)
            return std::nullopt;
        return ground.color().rgba();
    }

    struct Drawn {
        int row;
        QRect rect;
        QRgb ground;
        RowDelegate::State state;
        QImage image;
    };
    std::vector<Drawn> m_drawn;                      // rows drawn ahead for the coming paint
    mutable std::unordered_map<int, int> m_heights;  // the rows measured since the options' last reset

    // The first row from which `row` lies `space` pixels down (or as far down as the rows above allow).
    int firstAbove(int row, int space) const {
        int first = row;
        while (first > 0) {
            space -= rowHeight(first - 1);
            if (space < 0) break;
            --first;
        }
        return first;
    }

    // At the scroll bar's end the last row sits on the list's bottom edge, the row above the top
    // one cut by the top edge; elsewhere the top row starts at the top edge.
    bool atEnd() const { return top() > 0 && top() == verticalScrollBar()->maximum(); }
    int firstRow() const { return atEnd() ? top() - 1 : top(); }
    int firstY() const {
        if (!atEnd()) return 0;
        int y = viewport()->height();
        for (int row = firstRow(), n = rowCount(); row < n; ++row) y -= rowHeight(row);
        return std::min(y, 0);
    }

    bool fullyShown(int row) const {
        if (row < top()) return false;
        int y = firstY() + (atEnd() ? rowHeight(firstRow()) : 0);
        for (int r = top(); r <= row; ++r) {
            y += rowHeight(r);
            if (y > viewport()->height()) return false;
        }
        return true;
    }

    // The last top row is the one from which the last rows fill the list: only those are measured.
    void updateRange() {
        const int n = rowCount();
        int last = n;
        for (int space = viewport()->height(); last > 0;) {
            space -= rowHeight(last - 1);
            if (space < 0) break;
            --last;
        }
        const int maximum = std::min(std::max(last, 0), std::max(n - 1, 0));
        verticalScrollBar()->setRange(0, n == 0 ? 0 : maximum);
        verticalScrollBar()->setPageStep(std::max(1, n - maximum));
    }
};

}  // namespace

PickerPopup::PickerPopup(PickerCore* picker)
    : QFrame(nullptr),
      m_picker(picker),
      m_model(new PickerOptionsModel(picker, this)),
      m_list(new PickerRowsView(this)) {
    setObjectName(QStringLiteral("pickerPopup"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_list);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // A press must not scroll the row it is on into view: the release then chooses the row under it.
    m_list->setAutoScroll(false);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new RowDelegate(picker, m_list));
    auto* scrollStyle = new RunPaintedScrollStyle;
    scrollStyle->setParent(this);
    m_list->verticalScrollBar()->setStyle(scrollStyle);
    m_list->viewport()->installEventFilter(this);
    setAutoFillBackground(true);
    // A rest before each piece (kRestMs): paced by a zero timer alone the pieces ran back to back,
    // the window busy through the whole showing (two milliseconds and more) as in one long turn.
    m_stage = new QTimer(this);
    m_stage->setObjectName(QStringLiteral("panelShowing"));
    m_stage->setSingleShot(true);
    m_stage->setTimerType(Qt::PreciseTimer);
    connect(m_stage, &QTimer::timeout, this, [this] {
        if (m_stage->interval() == 0)
            m_stage->start(kRestMs);
        else if (stageStep())
            m_stage->start(0);
    });
    hide();
}

PickerPopup::~PickerPopup() {
    delete m_shadow;
}

void PickerPopup::hideEvent(QHideEvent* event) {
    m_shadowAfterPaint = false;
    if (m_shadow) m_shadow->hide();
    QFrame::hideEvent(event);
}

void PickerPopup::beginOptionsChange() {
    // What was drawn ahead was for the options going; a staged showing starts again over the new ones.
    if (m_stage->isActive())
        restartStaging();
    else
        forgetDrawnAhead();
    static_cast<PickerRowsView*>(m_list)->forgetHeights();
    m_model->begin();
}
void PickerPopup::endOptionsChange() {
    m_model->end();
}

bool PickerPopup::prepareStep() {
    if (isVisible()) return false;
    const PickerLook& look = m_picker->look();
    const int step = m_prepared++;
    if (step == 0) {
        // Under the window, styled, with its shadow beside it: what the first showing would do.
        QWidget* host = m_picker->window();
        if (parentWidget() != host) setParent(host);
        ensurePolished();
        m_list->ensurePolished();
        m_list->verticalScrollBar()->ensurePolished();
        if (!m_shadow) m_shadow = new PopupShadow(host);
        return true;
    }
    // A long answer fills the panel to its greatest height: its shadow's strips for that size, a
    // pair at a time.
    return m_shadow && static_cast<PopupShadow*>(m_shadow.data())->prepareFor(placement(look.maxPopupHeight));
}

// The pieces of a staged showing: the panel placed and laid out hidden, then each row on screen
// drawn ahead, then the scroll bar a run at a time, then the showing itself, whose first paint
// draws from what was made.
void PickerPopup::showRowsWhenReady(int highlight) {
    m_stageHighlight = highlight;
    restartStaging();
    if (!m_stage->isActive()) m_stage->start(0);
}

void PickerPopup::restartStaging() {
    m_stageStep = 0;
    m_barDrawnAhead = false;
    m_stageDrawn = 0;
    m_stageRows.clear();
    forgetDrawnAhead();
}

void PickerPopup::forgetDrawnAhead() {
    static_cast<PickerRowsView*>(m_list)->forgetAhead();
    static_cast<PickerRowsView*>(m_list)->bar()->forgetAhead();
}

void PickerPopup::cancelShowing() {
    m_stage->stop();
    m_stageRows.clear();
}

bool PickerPopup::stageStep() {
    auto* view = static_cast<PickerRowsView*>(m_list);
    const int step = m_stageStep++;
    if (step == 0) {
        // Placed and laid out; then, a piece of its own, every row on screen shaped (the first row's
        // shaping is most of it).
        ensurePolished();
        place();
        layOutHidden();
        setHighlight(m_stageHighlight);
        m_stageRows = view->shownRows();
        return true;
    }
    if (step == 1) {
        for (const auto& [index, rect] : m_stageRows) view->shapeAhead(index);
        return true;
    }
    // The first row drawn alone (it renders most of the glyphs the rows share), then the others and
    // the scroll bar a few at a time: each piece some tenths of a millisecond of work.
    const bool bar = m_list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    if (m_stageDrawn < int(m_stageRows.size()) || (bar && !m_barDrawnAhead)) {
        int work = 0;
        const int budget = m_stageDrawn == 0 ? 1 : kPieceWork;
        for (; m_stageDrawn < int(m_stageRows.size()) && work < budget; ++m_stageDrawn, work += kRowWork)
            view->paintAhead(m_stageRows[size_t(m_stageDrawn)].first, m_stageRows[size_t(m_stageDrawn)].second);
        if (m_stageDrawn == int(m_stageRows.size()) && bar && !m_barDrawnAhead && work + kBarWork <= budget) {
            while (view->bar()->drawAhead()) {
            }
            m_barDrawnAhead = true;
        }
        if (work > 0 || m_barDrawnAhead) return true;
    }
    showRows(m_stageHighlight);  // which ends the staging
    return false;
}

// Hidden, the panel's geometry and its layout's are set but their resize events wait for the
// showing, and with them the list's own layout (its viewport, its scroll bar): they are sent now,
// parents first, so that the rows and the bar drawn ahead have the places the showing gives them.
void PickerPopup::layOutHidden() {
    if (layout()) layout()->activate();
    const std::function<void(QWidget*)> settle = [&](QWidget* widget) {
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent resized(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resized);
        }
        for (QObject* child : widget->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && !w->isHidden()) settle(w);
    };
    settle(this);
}

void PickerPopup::showRows(int highlight) {
    cancelShowing();
    place();
    show();
    raise();
    setHighlight(highlight);
    // A panel newly shown has its shadow after a rest that follows its first paint: shown together,
    // that paint also drew the shadow and what lies under it, the longest turn of the whole showing;
    // a turn later without a rest, the loop ran both paints back to back as one.
    if (m_shadow && m_shadow->isVisible())
        showShadow();
    else
        m_shadowAfterPaint = true;
}

void PickerPopup::showShadow() {
    if (!isVisible()) return;
    if (!m_shadow) m_shadow = new PopupShadow(parentWidget());
    if (m_shadow->parentWidget() != parentWidget()) m_shadow->setParent(parentWidget());
    static_cast<PopupShadow*>(m_shadow.data())->follow(this);
    m_shadow->show();
    m_shadow->stackUnder(this);
}

void PickerPopup::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_shadowAfterPaint) return;
    m_shadowAfterPaint = false;
    QTimer::singleShot(kRestMs, Qt::PreciseTimer, this, [this] { showShadow(); });
}

void PickerPopup::setHighlight(int index) {
    if (index >= 0 && index < m_model->rowCount())
        m_list->scrollTo(m_model->index(index), QAbstractItemView::PositionAtCenter);
    m_list->viewport()->update();
}

QRect PickerPopup::rowRect(int index) const {
    const QRect r = m_list->visualRect(m_model->index(index));
    return QRect(m_list->viewport()->mapTo(this, r.topLeft()), r.size());
}

QRect PickerPopup::placement(int height) const {
    QWidget* host = m_picker->window();
    const PickerLook& look = m_picker->look();
    int width = m_picker->width();
    switch (look.popupWidth) {
        case PopupWidth::field:
            break;
        case PopupWidth::standard:
            width = getDropDownSearchWidth();
            break;
        case PopupWidth::fixed:
            width = int(look.popupWidthValue);
            break;
        case PopupWidth::windowFraction:
            width = int(host->width() * look.popupWidthValue);
            break;
    }
    // Hangs from the field's lower left corner (the decorated box, not the message under it).
    const QPoint corner = m_picker->box()->mapTo(host, QPoint(0, m_picker->box()->height()));
    width = qMin(width, host->width() - corner.x());
    return QRect(corner.x(), corner.y() + 2, qMax(width, 80), height);
}

void PickerPopup::place() {
    QWidget* host = m_picker->window();
    if (parentWidget() != host) setParent(host);
    const PickerLook& look = m_picker->look();
    // Rows measured only until the panel is full: a long answer scrolls.
    int rows = 0;
    auto* view = static_cast<PickerRowsView*>(m_list);
    int measured = 0;
    const int count = m_model->rowCount();
    for (; measured < count && rows + 8 < look.maxPopupHeight; ++measured) rows += view->rowHeight(measured);
    const int height = qMin(look.maxPopupHeight, rows + 8);
    // The scroll bar is settled here, before the panel shows, from the rows just measured (rows left
    // over, or taller than the list): left to the scroll area it would appear once the panel is up
    // and have itself painted again a turn after the panel's first paint.
    const bool scrolls = measured < count || rows > height - 8;
    m_list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setGeometry(placement(height));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    setPalette(pal);
    m_list->setPalette(pal);
}

bool PickerPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_list->indexAt(me->position().toPoint());
        if (m_model->has(index)) m_picker->choose(index.row());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kemora
