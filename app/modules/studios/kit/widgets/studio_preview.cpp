/*
 * Shows either laid-out pages, a receipt or a message in a scrolling column, one kind at a time,
 * each new content first clearing the old. Pages draw hover and selection marks over the base
 * widget's picture, using the hit records it keeps. Receipt bytes pass through an interpreter that
 * turns printer commands into positioned items in dots, which the strip then paints scaled to its
 * width. Dots, widget pixels and page units are separate scales, and conversion happens only at
 * painting and sizing.
 */
#include "app/modules/studios/kit/widgets/studio_preview.h"

#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/widgets/widget_style.h"

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kemora::studios_kit {

int receiptStripWidth(const QString& pageFormat) {
    return pageFormat == QLatin1String("Roll80") ? 400 : 350;
}

// ---- StudioPage ----------------------------------------------------------------------------------

StudioPage::StudioPage(QWidget* parent) : pdf::PdfPreviewWidget(parent) {
    // Without tracking, Qt delivers move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(100);
    connect(&m_hoverTimer, &QTimer::timeout, this, &StudioPage::refreshHover);
}

void StudioPage::setSelectedTag(const QString& tag) {
    if (tag == m_selected) return;
    m_selected = tag;
    update();
}

QString StudioPage::hoveredTag() const {
    return hovered() ? hovered()->tag : QString();
}

QList<QRectF> StudioPage::rectsOf(const QString& tag) const {
    QList<QRectF> out;
    // An empty tag means no selection; without this test it would match the elements that carry no
    // tag.
    if (tag.isEmpty()) return out;
    for (const pdf::HitRecord& r : hits().records())
        if (r.element && r.element->tag == tag) out << r.rect;
    return out;
}

void StudioPage::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    // A running timer is left alone: restarting it on each move would put off the refresh until
    // the pointer rests. The refresh uses the latest m_pointer, not the one that started the
    // timer.
    if (!m_hoverTimer.isActive()) m_hoverTimer.start();
    pdf::PdfPreviewWidget::mouseMoveEvent(event);
}

void StudioPage::leaveEvent(QEvent* event) {
    // A negative x stands for "no pointer". The pending timer is stopped and the refresh called
    // directly, so the mark goes at once instead of up to 100 ms later.
    m_pointer = {-1, -1};
    m_hoverTimer.stop();
    refreshHover();
    pdf::PdfPreviewWidget::leaveEvent(event);
}

// Compares with hovered() rather than m_hovered, so an element remembered from a replaced tree
// counts as none. The tree is stored along with the element to make that test possible; the old
// pointer is not dereferenced.
void StudioPage::refreshHover() {
    const pdf::Element* now = m_pointer.x() < 0 ? nullptr : elementAt(m_pointer, true);
    if (now == hovered()) return;
    m_hovered = now;
    m_hoveredIn = document().get();
    update();
}

void StudioPage::paintEvent(QPaintEvent* event) {
    // The base paints first, so that the marks lie on top of the page and use the hit records of
    // this painting.
    pdf::PdfPreviewWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QList<QRectF> selected = rectsOf(m_selected);
    if (!selected.isEmpty()) {
        p.setPen(QPen(QColor(0xFF1565C0), 2));
        // A 2-pixel pen straddles its path, so growing the rectangle by 1 puts the inner edge of
        // the frame on the element's edge and leaves its content uncovered. The dashed hover frame
        // does the same with 1 pixel and 0.5.
        for (const QRectF& r : selected) p.drawRect(r.adjusted(-1, -1, 1, 1));
    }
    if (const pdf::Element* pointed = hovered()) {
        p.setPen(QPen(QColor(0xFFEF6C00), 1, Qt::DashLine));
        for (const pdf::HitRecord& r : hits().records())
            if (r.element == pointed) p.drawRect(r.rect.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
}

// ---- ReceiptStrip: what the printer does with the bytes ------------------------------------------

struct ReceiptStrip::Item {
    // Decides which fields count: text uses chars, cell and the three flags, symbol uses code,
    // raster uses image. Position and size are set for all three.
    enum Kind { text, symbol, raster } kind = text;
    QPointF at;        // dots, top left
    QSizeF size;       // dots
    QString chars;     // text
    double cell = 12;  // dots a character
    bool bold = false, underline = false, reverse = false;
    std::shared_ptr<pdf::Barcode> code;
    QImage image;
};

namespace {

constexpr char ESC = 0x1B, GS = 0x1D, FS = 0x1C, LF = 0x0A;

// The defaults here are the power-on state: ESC @ assigns a fresh PrinterState, which also drops
// stored QR data. A new setting that must survive ESC @ belongs in Interpreter instead.
struct PrinterState {
    int align = 0;  // 0 left, 1 centre, 2 right
    bool bold = false, underline = false, reverse = false, fontB = false;
    int widthMul = 1, heightMul = 1;
    int barcodeHeight = 162, barcodeModule = 3, hri = 0;
    int qrModule = 3;
    QByteArray qrData;
};

QChar cp1252(unsigned char b) {
    static const char16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    // Only this range differs from Latin-1; other bytes are already their own code point.
    if (b >= 0x80 && b < 0xA0) return QChar(high[b - 0x80]);
    return QChar(b);
}

// The digits and letters a GS k 73 payload stands for ("{B" / "{C" switch the code set; set C
// carries two digits a byte).
QString code128Text(const QByteArray& payload) {
    QString out;
    char set = 'B';
    // Starts in set B. The bytes "{C", 12, 5 give "1205": the pair switches the set and prints
    // nothing, then each byte becomes two digits, padded with a zero.
    for (qsizetype i = 0; i < payload.size(); ++i) {
        const char c = payload.at(i);
        if (c == '{' && i + 1 < payload.size() && payload.at(i + 1) != '{') {
            const char next = payload.at(++i);
            if (next == 'A' || next == 'B' || next == 'C') set = next;
            continue;
        }
        if (c == '{') ++i;  // "{{" is a brace
        if (set == 'C')
            out += QStringLiteral("%1").arg(int(static_cast<unsigned char>(c)), 2, 10, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

// Reads a job once, front to back. Characters collect in m_runs and become items only in flush,
// because justification needs the width of the whole line; symbols and rasters become items
// directly. `y` is the top of the next thing printed and ends as the paper's length.
class Interpreter {
public:
    Interpreter(int dots) : m_dots(dots) {}

    std::vector<ReceiptStrip::Item> items;
    QStringList lines;
    double y = 0;

    void run(const QByteArray& b) {
        qsizetype i = 0;
        // Reads 0 past the end, so a command cut off at the end of the job acts as if its
        // parameters were 0. Every branch below moves i forward, which is what ends the loop.
        auto at = [&](qsizetype k) -> int { return k < b.size() ? static_cast<unsigned char>(b.at(k)) : 0; };
        while (i < b.size()) {
            const char c = b.at(i);
            if (c == LF) {
                flush(true);
                ++i;
            } else if (c == ESC) {
                const char cmd = i + 1 < b.size() ? b.at(i + 1) : 0;
                switch (cmd) {
                    case '@':
                        s = {};
                        i += 2;
                        break;
                    case 'a': {
                        const int n = at(i + 2);
                        // Takes the number as a byte or as a digit: 1 and '1' (49) both centre. A
                        // result of 3 is treated as left when the line is placed.
                        s.align = (n >= '0' ? n - '0' : n) & 3;
                        i += 3;
                        break;
                    }
                    case 'E':
                        s.bold = at(i + 2) & 1;
                        i += 3;
                        break;
                    case '-':
                        // The remainder by 48 makes 0 and '0' both mean off. The same trick serves
                        // ESC M and GS H.
                        s.underline = at(i + 2) % 48 != 0;
                        i += 3;
                        break;
                    case 'M':
                        s.fontB = (at(i + 2) % 48) == 1;
                        i += 3;
                        break;
                    case 'V':
                        i += 3;
                        break;
                    case '$':
                        // Low byte first: 44 and 1 give 44 + 256 = 300 dots. The next character
                        // starts a new run there unless the position happens to continue the last
                        // one.
                        m_x = at(i + 2) + 256 * at(i + 3);
                        i += 4;
                        break;
                    case 'd': {
                        const int n = at(i + 2);
                        flush(true);
                        // flush(true) has already fed one line, so only n - 1 remain: with an
                        // empty buffer, n = 3 moves 30 + 60 = 90 dots. The extra feed adds no
                        // entries to `lines`.
                        y += 30.0 * std::max(0, n - 1);
                        i += 3;
                        break;
                    }
                    case '!': {
                        // Sets all five attributes at once, so a clear bit turns its attribute
                        // off. For example, 49 = 1 + 16 + 32 selects font B at double height and
                        // width and ends bold and underline.
                        const int n = at(i + 2);
                        s.fontB = n & 1;
                        s.bold = n & 8;
                        s.heightMul = (n & 16) ? 2 : 1;
                        s.widthMul = (n & 32) ? 2 : 1;
                        s.underline = n & 128;
                        i += 3;
                        break;
                    }
                    case 't':
                    case 'p':
                        // Commands without a visible effect here must still be skipped by their
                        // full length, or their parameters would be printed as text.
                        i += cmd == 'p' ? 5 : 3;
                        break;
                    default:
                        i += 2;
                        break;
                }
            } else if (c == GS) {
                const char cmd = i + 1 < b.size() ? b.at(i + 1) : 0;
                switch (cmd) {
                    case '!': {
                        // The high four bits hold the width and the low four the height, each less
                        // one: 0x11 doubles both, 0x10 only the width.
                        const int n = at(i + 2);
                        s.widthMul = (n >> 4) + 1;
                        s.heightMul = (n & 15) + 1;
                        i += 3;
                        break;
                    }
                    case 'B':
                        s.reverse = at(i + 2) & 1;
                        i += 3;
                        break;
                    case 'H':
                        s.hri = at(i + 2) % 48;
                        i += 3;
                        break;
                    case 'f':
                        i += 3;
                        break;
                    case 'w':
                        // Kept at 1 or more, so the barcode's computed width cannot become zero.
                        s.barcodeModule = std::clamp(at(i + 2), 1, 6);
                        i += 3;
                        break;
                    case 'h':
                        s.barcodeHeight = std::max(1, at(i + 2));
                        i += 3;
                        break;
                    case 'V':
                        // Prints what is still in the buffer, then moves i to the end, so bytes
                        // after the cut are not drawn.
                        flush(false);
                        i = b.size();
                        break;  // the cut ends the paper
                    case 'k': {
                        // Two layouts share this command. From 65 up, a length byte precedes the
                        // data; below that, the data runs to a zero byte and is skipped without
                        // drawing, to the end of the job if no zero follows.
                        const int m = at(i + 2);
                        if (m >= 65) {
                            const int n = at(i + 3);
                            barcode(code128Text(b.mid(i + 4, n)));
                            i += 4 + n;
                        } else {
                            qsizetype end = b.indexOf('\0', i + 3);
                            i = end < 0 ? b.size() : end + 1;
                        }
                        break;
                    }
                    case '(': {
                        const char fn = i + 2 < b.size() ? b.at(i + 2) : 0;
                        // The length counts the bytes after it, so i can pass over any function,
                        // understood or not, by 5 + len.
                        const int len = at(i + 3) + 256 * at(i + 4);
                        const QByteArray params = b.mid(i + 5, len);
                        // For QR codes, 67 sets the module size, 80 stores the data after a
                        // three-byte prefix, and 81 prints. Size and data must therefore come
                        // before the print, and stay in force for later prints until replaced or
                        // reset.
                        if (fn == 'k' && params.size() >= 2 && params.at(0) == 49) {
                            const int f = static_cast<unsigned char>(params.at(1));
                            if (f == 67 && params.size() >= 3)
                                s.qrModule = std::max(1, int(params.at(2)));
                            else if (f == 80)
                                s.qrData = params.mid(3);
                            else if (f == 81)
                                qr();
                        }
                        i += 5 + len;
                        break;
                    }
                    case 'v': {
                        // w counts bytes of eight dots and h counts rows: 48 by 100 is 384 dots
                        // wide and takes 4800 bytes. The product is formed in qsizetype because
                        // two 16-bit values can exceed an int.
                        const int w = at(i + 4) + 256 * at(i + 5), h = at(i + 6) + 256 * at(i + 7);
                        raster(b.mid(i + 8, qsizetype(w) * h), w, h);
                        i += 8 + qsizetype(w) * h;
                        break;
                    }
                    default:
                        i += 2;
                        break;
                }
            } else if (c == FS) {
                i += 2;
            } else {
                put(cp1252(static_cast<unsigned char>(c)));
                ++i;
            }
        }
        // Text without a closing line feed still gets printed; an empty buffer adds no blank line.
        flush(false);
    }

private:
    // A stretch of characters that follow each other without a gap. x is measured before
    // justification, which flush adds.
    struct Run {
        double x;
        QString chars;
        double cell, height;
        bool bold, underline, reverse;
        int widthMul;
    };

    // Font A is 12 by 24 dots and font B 9 by 17, times the multipliers; 576 dots hold 48
    // characters of font A.
    double cellWidth() const { return (s.fontB ? 9.0 : 12.0) * s.widthMul; }
    double cellHeight() const { return (s.fontB ? 17.0 : 24.0) * s.heightMul; }

    void put(QChar ch) {
        // The 0.01 absorbs floating-point error, so a character ending exactly at the edge stays:
        // on 384 dots the 32nd fits and the 33rd wraps.
        if (m_x + cellWidth() > m_dots + 0.01) {  // the printer goes on on the next line
            flush(true);
            m_x = 0;
        }
        const bool same = !m_runs.empty() && m_runs.back().cell == cellWidth() && m_runs.back().bold == s.bold &&
                          m_runs.back().underline == s.underline && m_runs.back().reverse == s.reverse &&
                          std::abs(m_runs.back().x + m_runs.back().chars.size() * m_runs.back().cell - m_x) < 0.01;
        if (!same) m_runs.push_back({m_x, {}, cellWidth(), cellHeight(), s.bold, s.underline, s.reverse, s.widthMul});
        m_runs.back().chars += ch;
        m_x += cellWidth();
    }

    // Prints the line buffer; an empty line still feeds when `feed`.
    void flush(bool feed) {
        if (m_runs.empty()) {
            if (feed) {
                // As much as a line of plain font A: 24 dots and the 6 below it.
                y += 30;
                lines << QString();
            }
            m_x = 0;
            return;
        }
        double right = 0, height = 0;
        for (const Run& r : m_runs) {
            right = std::max(right, r.x + r.chars.size() * r.cell);
            height = std::max(height, r.height);
        }
        // Uses the alignment in force when the line is printed, not when its characters arrived.
        // Ten font-A characters on 384 dots are 120 wide and shift by 132 when centred or 264 when
        // right-aligned.
        const double shift = s.align == 1   ? std::max(0.0, (m_dots - right) / 2)
                             : s.align == 2 ? std::max(0.0, m_dots - right)
                                            : 0;
        // The line as read off the paper in font-A cells of 12 dots, justified like the printer.
        QString line;
        for (const Run& r : m_runs) {
            ReceiptStrip::Item it;
            it.kind = ReceiptStrip::Item::text;
            // Runs share the bottom edge of the line: beside a 48-dot run, a 24-dot one starts 24
            // dots lower.
            it.at = {r.x + shift, y + height - r.height};
            it.size = {r.chars.size() * r.cell, r.height};
            it.chars = r.chars;
            it.cell = r.cell;
            it.bold = r.bold;
            it.underline = r.underline;
            it.reverse = r.reverse;
            items.push_back(it);
            // Rounds x to the nearest 12-dot column: 17 goes to column 1, 18 to column 2.
            const int column = int(r.x + 6) / 12;
            if (line.size() < column) line += QString(column - line.size(), QLatin1Char(' '));
            QString stretched;
            // A wide character is repeated to fill its cells, "AB" at double width becoming
            // "AABB", so that the text after it keeps its column.
            for (QChar ch : r.chars) stretched += QString(r.widthMul, ch);
            line = line.left(column) + stretched + line.mid(column + stretched.size());
        }
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        const int cells = m_dots / 12;
        if (!line.isEmpty() && s.align == 1)
            line = QString(std::max(0, (cells - int(line.size())) / 2), QLatin1Char(' ')) + line;
        if (!line.isEmpty() && s.align == 2)
            line = QString(std::max(0, cells - int(line.size())), QLatin1Char(' ')) + line;
        lines << line;
        y += height + 6;
        m_runs.clear();
        m_x = 0;
    }

    // Places symbols and rasters by the same rule as text; one wider than the paper starts at 0
    // instead of a negative position.
    double alignedX(double width) const {
        return s.align == 1 ? std::max(0.0, (m_dots - width) / 2) : s.align == 2 ? std::max(0.0, m_dots - width) : 0;
    }

    void symbol(std::shared_ptr<pdf::Barcode> code, QSizeF size) {
        ReceiptStrip::Item it;
        it.kind = ReceiptStrip::Item::symbol;
        it.at = {alignedX(size.width()), y};
        it.size = size;
        it.code = std::move(code);
        items.push_back(std::move(it));
        y += size.height() + 6;
    }

    void barcode(const QString& data) {
        // Pending text goes out first, so it stands above the symbol and y is the symbol's top.
        flush(false);
        // Eleven modules a character, for three more than the data has, plus 13 for the stop
        // pattern. Ten characters at 3 dots a module need (143 + 13) * 3 = 468 dots, cut to 384 on
        // narrow paper.
        const double width = std::min<double>(m_dots, (11.0 * (data.size() + 3) + 13) * s.barcodeModule);
        const double height = s.barcodeHeight + (s.hri ? 24 : 0);
        auto made = pdf::Barcode::create(pdf::Symbology::Code128, data, width, height, s.hri != 0);
        // Data the encoder refuses prints nothing and takes no room.
        if (!made.element) return;
        // Layout is done here, in dots, because paintEvent only calls paint.
        made.element->layout(pdf::Constraints::tight({width, height}));
        symbol(std::shared_ptr<pdf::Barcode>(std::move(made.element)), {width, height});
    }

    void qr() {
        flush(false);
        const QString text = QString::fromUtf8(s.qrData);
        // Built only to learn how many modules the text needs, which sets the real size. The 8
        // added below is a quiet zone of 4 on each side: 21 modules at 3 dots give 29 * 3 = 87.
        auto probe = pdf::Barcode::create(pdf::Symbology::QrCode, text, 100, 100);
        if (!probe.element) return;
        const double side = std::min<double>(m_dots, (probe.element->modules().width() + 8) * s.qrModule);
        auto made = pdf::Barcode::create(pdf::Symbology::QrCode, text, side, side);
        made.element->layout(pdf::Constraints::tight({side, side}));
        symbol(std::shared_ptr<pdf::Barcode>(std::move(made.element)), {side, side});
    }

    void raster(const QByteArray& bits, int widthBytes, int rows) {
        flush(false);
        QImage image(widthBytes * 8, rows, QImage::Format_Mono);
        image.setColor(0, qRgb(255, 255, 255));
        image.setColor(1, qRgb(0, 0, 0));
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < widthBytes; ++x) {
                // Filled row by row because QImage pads each scan line to four bytes, while the
                // job's rows are packed: 5 bytes a row occupy 8 in the image. Bytes missing from a
                // short job become white.
                const qsizetype k = qsizetype(r) * widthBytes + x;
                image.scanLine(r)[x] = k < bits.size() ? bits.at(k) : 0;
            }
        ReceiptStrip::Item it;
        it.kind = ReceiptStrip::Item::raster;
        it.at = {alignedX(image.width()), y};
        it.size = image.size();
        it.image = image;
        items.push_back(std::move(it));
        // No gap is added, unlike after text and symbols, so a picture sent as several rasters in
        // a row joins up.
        y += rows;
    }

    int m_dots;
    PrinterState s;
    double m_x = 0;
    std::vector<Run> m_runs;
};

// In widget pixels, not dots; sizeHint and paintEvent must both use it to agree on the scale.
constexpr int kStripMargin = 15;

}  // namespace

ReceiptStrip::ReceiptStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("receiptStrip"));
}

void ReceiptStrip::setReceipt(const QByteArray& escpos, int dots, int width) {
    // A width of 0 or less falls back to 576, which also keeps m_dots positive for the divisions
    // in sizeHint and paintEvent.
    Interpreter reader(dots > 0 ? dots : 576);
    reader.run(escpos);
    m_items = std::make_shared<const std::vector<Item>>(std::move(reader.items));
    m_lines = reader.lines;
    while (!m_lines.isEmpty() && m_lines.last().isEmpty()) m_lines.removeLast();
    m_dots = dots > 0 ? dots : 576;
    m_width = width;
    m_heightDots = reader.y;
    // sizeHint reads m_dots, m_width and m_heightDots, so they must be set before this.
    setFixedSize(sizeHint());
    update();
}

QStringList ReceiptStrip::lines() const {
    return m_lines;
}

QSize ReceiptStrip::sizeHint() const {
    // Pixels a dot: a 400-pixel strip on 576 dots has (400 - 30) / 576, about 0.64. A receipt of
    // 1000 dots then gets 643 + 30 = 673 pixels of height.
    const double s = double(m_width - 2 * kStripMargin) / m_dots;
    return {m_width, int(std::ceil(m_heightDots * s)) + 2 * kStripMargin};
}

void ReceiptStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xFFE0E0E0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Before the first receipt there are no items, and the strip stays blank paper.
    if (!m_items) return;
    const double s = double(m_width - 2 * kStripMargin) / m_dots;
    p.translate(kStripMargin, kStripMargin);
    p.setRenderHint(QPainter::Antialiasing);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const Item& it : *m_items) {
        const QRectF box(it.at * s, it.size * s);
        if (it.kind == Item::text) {
            // The smaller of a height and a width limit, so that tall characters do not outgrow
            // their cells. Plain font A gives min(18, 19.2) = 18 dots, or 12 pixels at a scale of
            // 0.64; below 6 pixels it stops shrinking.
            mono.setPixelSize(std::max(6, int(std::lround(std::min(it.size.height() * 0.75, it.cell * 1.6) * s))));
            mono.setBold(it.bold);
            p.setFont(mono);
            if (it.reverse) p.fillRect(box, Qt::black);
            p.setPen(it.reverse ? Qt::white : Qt::black);
            // Each character in its own cell, as the printer places them.
            for (qsizetype k = 0; k < it.chars.size(); ++k) {
                const QRectF cell(box.left() + k * it.cell * s, box.top(), it.cell * s, box.height());
                p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, QString(it.chars.at(k)));
            }
            if (it.underline) p.drawLine(box.bottomLeft() + QPointF(0, 1), box.bottomRight() + QPointF(0, 1));
        } else if (it.kind == Item::symbol && it.code) {
            p.save();
            p.translate(box.topLeft());
            // The symbol was laid out in dots, so the painter is scaled instead of the symbol;
            // restore keeps that scale from the items that follow.
            p.scale(s, s);
            pdf::PaintContext ctx{&p};
            it.code->paint(ctx, {0, 0});
            p.restore();
        } else if (it.kind == Item::raster) {
            p.drawImage(box, it.image);
        }
    }
}

// ---- StudioPreviewPane ---------------------------------------------------------------------------

StudioPreviewPane::StudioPreviewPane(QWidget* parent) : QScrollArea(parent), m_body(new QWidget) {
    setObjectName(QStringLiteral("studioPreview"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_column = new QVBoxLayout(m_body);
    m_column->setContentsMargins(10, 10, 10, 10);
    m_column->setSpacing(12);
    m_column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Hands m_body, created without a parent, to the scroll area, which owns it from here on.
    setWidget(m_body);
}

void StudioPreviewPane::clearContent() {
    // deleteLater lets a page finish its own event when its nodePressed signal is what led to new
    // content. The pointers are cleared at once, so the getters no longer return the old widgets;
    // m_selected is kept for the next document.
    for (StudioPage* page : std::as_const(m_pages)) page->deleteLater();
    m_pages.clear();
    if (m_strip) m_strip->deleteLater();
    m_strip = nullptr;
    if (m_message) m_message->deleteLater();
    m_message = nullptr;
    m_tree.reset();
}

void StudioPreviewPane::setDocument(std::shared_ptr<pdf::DocumentTree> tree) {
    clearContent();
    m_tree = std::move(tree);
    // A null tree leaves the pane empty.
    if (!m_tree) return;
    for (int i = 0; i < m_tree->pageCount(); ++i) {
        auto* page = new StudioPage(m_body);
        page->setObjectName(QStringLiteral("studioPage%1").arg(i));
        page->setDocument(m_tree, i);
        // Pages are new for each document, so the remembered selection has to be given to them
        // again.
        page->setSelectedTag(m_selected);
        connect(page, &pdf::PdfPreviewWidget::elementPressed, this, &StudioPreviewPane::nodePressed);
        m_column->addWidget(page, 0, Qt::AlignHCenter);
        m_pages << page;
    }
    rescale();
}

void StudioPreviewPane::setReceipt(const QByteArray& escpos, int dots, const QString& pageFormat) {
    clearContent();
    m_strip = new ReceiptStrip(m_body);
    m_strip->setReceipt(escpos, dots, receiptStripWidth(pageFormat));
    m_column->addWidget(m_strip, 0, Qt::AlignHCenter);
}

void StudioPreviewPane::setMessage(const QString& text) {
    clearContent();
    m_message = new QLabel(text, m_body);
    m_message->setObjectName(QStringLiteral("previewMessage"));
    m_message->setFont(appFont(15, 500));
    m_message->setAlignment(Qt::AlignCenter);
    m_column->addWidget(m_message, 1, Qt::AlignCenter);
}

void StudioPreviewPane::setSelectedTag(const QString& tag) {
    // Stored even when no pages are shown, so a tag chosen before setDocument still gets marked.
    m_selected = tag;
    for (StudioPage* page : std::as_const(m_pages)) page->setSelectedTag(tag);
}

void StudioPreviewPane::rescale() {
    // Strips and messages have no tree, so they keep their size when the pane changes.
    if (!m_tree || m_pages.isEmpty()) return;
    // Starting at 1 keeps the division below from meeting a zero width.
    double widest = 1;
    for (int i = 0; i < m_tree->pageCount(); ++i) widest = std::max(widest, m_tree->page(i).size.width());
    const double room = std::max(100, viewport()->width() - 24);
    // One scale serves all pages, so their relative sizes hold. For a widest page of 595 points, a
    // viewport of 500 gives 476 / 595 = 0.8, while 1024 would give 1.68 and is held at 1.5.
    const double scale = std::clamp(room / widest, 0.3, 1.5);
    for (StudioPage* page : std::as_const(m_pages)) {
        page->setScale(scale);
        // Read after setScale, so the fixed size matches the new scale.
        page->setFixedSize(page->sizeHint());
    }
}

void StudioPreviewPane::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    rescale();
}

}  // namespace kemora::studios_kit
