// Text of the layout layer: fonts registered from TrueType bytes, text styles and paragraphs.
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QFont>
#include <memory>
#include <optional>

class QByteArray;
class QTextLayout;

namespace kemora::pdf {

struct TextStyle {
    QString font;  // a registered font name; empty (or unknown) = the document's default font
    double size = 10;
    bool bold = false;               // the family's bold face; synthesized for a font registered from one face
    bool italic = false;             // likewise
    QColor color = QColor(0, 0, 0);  // black, set at compile time (see `BorderSide`)
    double letterSpacing = 0;        // points added after every character
};

enum class TextAlign { Unset, Left, Center, Right, Justify };

// Fonts known to documents, by name. Registration happens on the user-interface thread (after login,
// or before a document is built); lookups are safe from any thread.
class FontRegistry {
public:
    static FontRegistry& instance();

    // Registers the TrueType bytes under `name`; false when they are not a readable font.
    bool registerFont(const QString& name, const QByteArray& bytes);
    // Forgets `name`. Its face leaves Qt's font database too, unless another name or the default font
    // uses it: every font added to that database makes Qt rebuild it, and what stays is rebuilt again
    // with each later one.
    void unregisterFont(const QString& name);
    bool contains(const QString& name) const;
    // The face for a style: the registered face of `style.font` (the default one when it is unknown),
    // at the style's size, hinting off. Bold and italic are the default family's real faces, and are
    // synthesized from the one face of a font registered from bytes.
    QFont font(const TextStyle& style) const;
    // Makes sure the default document font is loaded: DejaVu Sans (which covers "₹"), bundled with the
    // program in its four faces; false only if the bundle cannot be read.
    bool ensureDefaultFont();
    // Replaces the default document font with one face (bold and italic synthesized from it).
    bool setDefaultFont(const QByteArray& bytes);

private:
    friend class Text;
    friend class TextMeasures;
    FontRegistry() = default;
    QFont makeFont(const TextStyle& style) const;
    struct Impl;
    Impl& impl() const;
};

// What one document's paragraphs learn of their faces while it is laid out and painted: the
// advance of each character alone and what each pair of neighbours adds (kerning, a ligature),
// taken from the text engine the first time they are met, and a line's height and ascent. While
// one lives on a thread, a paragraph of plain text there that surely fits on one line at a fixed
// width is neither shaped nor broken into lines when laid out: it is drawn whole, as one run of
// the painter's text. Without one, every paragraph is laid out in full. A scope opened while
// another lives on the thread uses that one. When a document's scope ends, the numbers it learnt
// are kept for the program's later documents (on any thread), until a face is registered or
// removed; the fonts that learnt them stay with the document.
class TextMeasures {
public:
    TextMeasures();
    ~TextMeasures();
    TextMeasures(const TextMeasures&) = delete;
    TextMeasures& operator=(const TextMeasures&) = delete;
    struct Table;

private:
    std::unique_ptr<Table> m_own;  // none while an outer scope is in use
};

// While one lives on a thread, paragraphs laid out there are only measured, for a layout that is
// thrown away (rows of a long table, measured to split it into pages and built again to be painted):
// a plain line that surely fits skips shaping, whatever its alignment. The size is the same as a
// full layout gives.
class MeasuringOnly {
public:
    MeasuringOnly();
    ~MeasuringOnly();
    MeasuringOnly(const MeasuringOnly&) = delete;
    MeasuringOnly& operator=(const MeasuringOnly&) = delete;

private:
    TextMeasures m_measures;
};

// A paragraph: wraps at word boundaries (or anywhere when a word is too long) within the width it is
// given, breaks lines at "\n", aligns and shapes right-to-left text. Its width is its longest line,
// or the whole width offered when it is justified or aligned other than at the start.
// One line of plain text at a fixed width, flush left, is drawn whole (see `TextMeasures`): it
// lands exactly where the full layout puts it.
class Text final : public Element {
public:
    Text(QString text, TextStyle style = {}, TextAlign align = TextAlign::Unset, bool rightToLeft = false);
    ~Text() override;

    const QString& text() const { return m_text; }
    const TextStyle& style() const { return m_style; }
    // Distance from the top of the paragraph to the first baseline, after layout.
    double firstBaseline() const;
    // Where the lines fall, after layout, relative to the paragraph's top-left corner: past its size
    // when the paragraph was offered less room than it needs.
    QRectF inkRect() const;
    bool wrap = true;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    // A paragraph that is one line of plain text, drawn whole.
    struct OneLine {
        double height = 0, ascent = 0, advance = 0;
    };
    double layoutLines(double width);
    // The paragraph as one line when it surely fits in `width` unshaped (the thread's measures
    // tell); nullopt otherwise.
    std::optional<OneLine> oneLine(double width) const;

    QString m_text;
    TextStyle m_style;
    TextAlign m_align;
    bool m_rtl;
    std::unique_ptr<QTextLayout> m_layout;
    std::optional<OneLine> m_line;  // laid out as one plain line, without a layout
};

}  // namespace kemora::pdf
