/*
 * Turns text into a barcode element through zint and draws it as scaled rectangles and captions.
 * Both factories check their input and then share encode(), which copies the geometry out of
 * zint's symbol, so the element does not depend on the library's memory afterwards. Bars and
 * caption anchors stay in symbol units; doLayout() fits them to the box and prepares the caption
 * texts, and doPaint() relies on that having run. Failures come back as a null element with a
 * message.
 */
#include "app/platform/pdf/pdf_codes.h"

#include "app/platform/pdf/pdf_text.h"
#include "app/platform/pdf/zint_library.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace kemora::pdf {

namespace {

bool isCode39Text(const QString& s) {
    static const QString allowed = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    for (QChar ch : s)
        if (!allowed.contains(ch)) return false;
    return true;
}

int zintSymbology(Symbology s) {
    switch (s) {
        case Symbology::Code128:
            return BARCODE_CODE128;
        case Symbology::Code39:
            return BARCODE_CODE39;
        case Symbology::Gs1_128:
            return BARCODE_GS1_128;
        case Symbology::DataMatrix:
            return BARCODE_DATAMATRIX;
        case Symbology::QrCode:
            return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

// zint's messages start with "Error 261: " or "Warning 261: "; the number means nothing to a user.
QString encoderMessage(const char* errtxt) {
    static const QRegularExpression prefix(QStringLiteral("^(Error|Warning) \\d+: "));
    return QString::fromLatin1(errtxt).remove(prefix);
}

// The library is reached through a table of function pointers, so the deleter carries that table
// to release the symbol with the matching destroy function.
struct SymbolDeleter {
    const zint::Functions* zint;
    void operator()(zint_symbol* s) const { zint->destroy(s); }
};

}  // namespace

Barcode::~Barcode() = default;

Barcode::Result Barcode::create(Symbology symbology, const QString& data, double width, double height, bool showText,
                                QColor color, QrErrorCorrection qrLevel) {
    if (data.isEmpty()) return {nullptr, QStringLiteral("Nothing to encode")};
    // NaN fails both comparisons; a box larger than any page is no use either.
    auto usable = [](double v) { return v > 0 && v <= kMaxPageSide; };
    if (!usable(width) || !usable(height))
        return {nullptr,
                QStringLiteral("A code needs a width and a height above 0 points and at most %1").arg(kMaxPageSide)};
    // zint would quietly upper-case Code 39 input; a label must print what it was given or fail.
    if (symbology == Symbology::Code39 && !isCode39Text(data))
        return {nullptr, QStringLiteral("Code 39 cannot encode \"%1\"").arg(data)};

    // GS1 mode makes zint read the square brackets as identifier marks; the other symbologies take
    // the data as UTF-8 text.
    return encode(symbology, symbology == Symbology::Gs1_128 ? GS1_MODE : UNICODE_MODE, data.toUtf8(), width, height,
                  showText, color, qrLevel);
}

Barcode::Result Barcode::createGs1Text(const QString& text, double width, double height, bool showText, QColor color) {
    if (text.isEmpty()) return {nullptr, QStringLiteral("Nothing to encode")};
    // Square brackets would be read as identifier marks in GS1 mode. Keeping to printable ASCII
    // also means the toLatin1() below loses no character.
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E || ch == u'[' || ch == u']')
            return {nullptr, QStringLiteral("GS1-128 cannot encode \"%1\"").arg(text)};
    auto usable = [](double v) { return v > 0 && v <= kMaxPageSide; };
    if (!usable(width) || !usable(height))
        return {nullptr,
                QStringLiteral("A code needs a width and a height above 0 points and at most %1").arg(kMaxPageSide)};
    // An empty identifier, unchecked, is the FNC1 start followed by the text alone.
    Result r = encode(Symbology::Gs1_128, GS1_MODE | GS1NOCHECK_MODE, "[]" + text.toLatin1(), width, height, showText,
                      color, QrErrorCorrection::encoderChoice);
    // The empty identifier shows up in the caption as a leading "()", so "()JOB7" becomes "JOB7".
    // Only that first pair is cut; parentheses belonging to the text itself stay.
    if (r.element)
        for (Caption& cap : r.element->m_captions)
            if (cap.text.startsWith(QLatin1String("()"))) cap.text.remove(0, 2);
    return r;
}

Barcode::Result Barcode::encode(Symbology symbology, int inputMode, const QByteArray& utf8, double width, double height,
                                bool showText, QColor color, QrErrorCorrection qrLevel) {
    const zint::Functions* z = zint::library();
    if (!z) return {nullptr, QStringLiteral("The barcode encoder is not available")};
    // From here on, each early return frees the symbol through the deleter. The error messages are
    // built from errtxt before that happens, as the text lives inside the symbol.
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(z->create(), SymbolDeleter{z});
    if (!sym) return {nullptr, QStringLiteral("The barcode encoder is not available")};
    sym->symbology = zintSymbology(symbology);
    sym->input_mode = inputMode;
    // Only linear codes get a caption; for the two 2-D codes showText has no effect.
    const bool linear = symbology != Symbology::DataMatrix && symbology != Symbology::QrCode;
    sym->show_hrt = (linear && showText) ? 1 : 0;
    // zint numbers the QR levels L, M, Q, H from 1; 0 leaves the choice to it.
    if (symbology == Symbology::QrCode) sym->option_1 = int(qrLevel) == 0 ? -1 : int(qrLevel);
    // The length is passed explicitly in UTF-8 bytes, not characters: "é" counts as 2.
    const int rc = z->encode(sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    // A non-compliant symbol (a GS1 check digit that does not add up, …) would scan as wrong data.
    if (rc >= ZINT_ERROR || rc == ZINT_WARN_NONCOMPLIANT) return {nullptr, encoderMessage(sym->errtxt)};
    // The vector form is derived from the encoded symbol, so this call must follow a successful
    // encode. Its rectangles and strings belong to the symbol and are copied below before it is
    // destroyed.
    if (z->bufferVector(sym.get(), 0) >= ZINT_ERROR || !sym->vector) return {nullptr, encoderMessage(sym->errtxt)};

    std::unique_ptr<Barcode> b(new Barcode);
    b->m_w = width;
    b->m_h = height;
    b->m_color = color;
    b->m_symbol = QSizeF(sym->vector->width, sym->vector->height);
    b->m_modules = QSize(sym->width, sym->rows);
    for (auto* r = sym->vector->rectangles; r; r = r->next)
        if (r->colour == -1) b->m_bars.emplace_back(r->x, r->y, r->width, r->height);
    for (auto* s = sym->vector->strings; s; s = s->next)
        b->m_captions.push_back({QPointF(s->x, s->y), s->fsize, s->halign,
                                 QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)});
    // Layout and painting divide by the symbol's width and height, so an element with a zero side
    // must not leave this method.
    if (b->m_symbol.isEmpty() || b->m_bars.empty()) return {nullptr, QStringLiteral("The symbol is empty")};
    return {std::move(b), {}};
}

// The scales come from the constrained box, which can differ from the requested size, and the two
// axes stretch independently. Captions are rebuilt from scratch, so a repeated layout does not add
// them twice.
QSizeF Barcode::doLayout(const Constraints& c) {
    const QSizeF box = c.constrain({m_w, m_h});
    const double sx = box.width() / m_symbol.width(), sy = box.height() / m_symbol.height();
    m_texts.clear();
    for (const Caption& cap : m_captions) {
        TextStyle style;
        // Letters are not distorted: the smaller scale sets the font size. A symbol of 200 by 100
        // in a box of 100 by 100 gives sx 0.5 and sy 1, so a caption of size 8 is set at 4.
        style.size = cap.size * std::min(sx, sy);
        style.color = m_color;
        auto t = std::make_unique<Text>(cap.text, style, TextAlign::Left);
        // A caption stays on one line, so its measured width can be used for the alignment below.
        t->wrap = false;
        const QSizeF s = t->layout({});
        const double ax = cap.anchor.x() * sx;
        // Turns the anchor into a left edge. With the anchor at 50 and a text 20 wide, the text
        // starts at 50 for start, 30 for end and 40 for centre.
        const double x = cap.halign == 1 ? ax : cap.halign == 2 ? ax - s.width() : ax - s.width() / 2;
        // The anchor's y is the baseline, while a text is placed by its top: a baseline at 90 with
        // a first baseline of 8 puts the top at 82.
        const QPointF pos(x, cap.anchor.y() * sy - t->firstBaseline());
        m_texts.emplace_back(std::move(t), pos);
    }
    return box;
}

void Barcode::doPaint(PaintContext& ctx, QPointF at) const {
    QPainter& p = *ctx.painter;
    // The same box and scales as in doLayout(), so the bars line up with the captions positioned
    // there.
    const QSizeF box = size();
    const double sx = box.width() / m_symbol.width(), sy = box.height() / m_symbol.height();
    // One filled path: neighbouring modules merge without hairline seams.
    QPainterPath path;
    // With the default odd-even rule, an area covered by two rectangles would be left unpainted.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& r : m_bars)
        path.addRect(QRectF(at.x() + r.x() * sx, at.y() + r.y() * sy, r.width() * sx, r.height() * sy));
    p.save();
    // An outline would widen each bar and narrow the spaces that scanners measure.
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawPath(path);
    p.restore();
    for (const auto& [text, pos] : m_texts) text->paint(ctx, at + pos);
}

}  // namespace kemora::pdf
