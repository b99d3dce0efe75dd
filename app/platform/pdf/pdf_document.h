// Documents of the layout layer: page formats, explicit pages and page flows, writing PDF bytes.
//
//   Document doc;
//   doc.addPage(PageFormat::a4(), EdgeInsets::all(20), [](const PageContext& pc) { ...return root; });
//   PdfResult r = doc.save();           // or co_await saveAsync(std::move(doc))
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QByteArray>
#include <cmath>
#include <functional>

namespace kemora::pdf {

// A page size in points; a roll has an unbounded height (its page is as tall as its content plus its
// margins, at most kMaxPageSide). The formats carry no margins of their own.
struct PageFormat {
    double width = 0;
    double height = 0;

    static PageFormat a4() { return millimetres(210, 297); }
    static PageFormat a5() { return millimetres(148, 210); }
    static PageFormat a6() { return millimetres(105, 148); }
    static PageFormat roll57() { return {57 * kPointsPerMm, kUnbounded}; }
    static PageFormat roll80() { return {80 * kPointsPerMm, kUnbounded}; }
    // A custom size; a height of kUnbounded gives a roll of that width.
    static PageFormat millimetres(double w, double h) {
        return {w * kPointsPerMm, h < kUnbounded ? h * kPointsPerMm : kUnbounded};
    }
    bool isRoll() const { return std::isinf(height) && height > 0; }
    PageFormat landscape() const { return isRoll() ? *this : PageFormat{height, width}; }
};

struct PageContext {
    int index = 0;  // from 0
    int count = 0;  // pages of the whole document
};

using PageBuilder = std::function<ElementPtr(const PageContext&)>;

enum class PdfError {
    None,
    NothingToPrint,     // the document has no page
    PageLimitExceeded,  // a page flow needs more pages than its limit
    InvalidPage,        // a page without a usable size (or a roll longer than a page can be)
    InvalidPageLimit,   // a page flow limited to less than one page
    AlreadyBuilt,       // the document (or its tree) was already built or written once
    FooterTooTall,      // a page flow's footer leaves no room for content
    FootersUnsettled,   // a page flow's footers never settle on a layout that keeps rows clear of them
    WriteFailed,
};

// Content painted past a page's edges (it is printed, not clipped): how far past each edge, in points;
// and paragraphs drawn past their own box while on the page (over their neighbours, unless a clipping
// box cut them): how many, and the farthest any reaches past its box.
struct PageOverflow {
    int page = 0;  // from 0
    double left = 0, top = 0, right = 0, bottom = 0;
    int pastBoxes = 0;
    double pastBoxBy = 0;
};

struct PdfResult {
    QByteArray bytes;
    PdfError error = PdfError::None;
    QString message;
    int pageCount = 0;
    // Pages whose content runs past their edges; the document is still written.
    std::vector<PageOverflow> overflows;
    bool ok() const { return error == PdfError::None; }
    // One line per overflowing page ("Page 4: 40.0 pt past the bottom edge", "Page 1: 2 texts past
    // their boxes, by up to 12.5 pt"); empty when none.
    QString overflowMessage() const;
};

// A laid-out page, ready to paint onto a PDF writer or a widget.
struct LaidOutPage {
    QSizeF size;  // points; a roll's height already resolved
    EdgeInsets margins;
    struct Piece {
        const Element* element = nullptr;
        QPointF at;
        int firstRow = -1, lastRow = -1;  // a slice of a table split by the page flow
    };
    std::vector<Piece> pieces;
};

class DocumentTree;

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Explicit pages: the builder runs when the document is built, knowing the final page count.
    void addPage(const PageFormat& format, const EdgeInsets& margins, PageBuilder build);
    int pageCount() const;

    // Page flow: the content continues on new pages of the format; tables split between rows; the
    // footer is built for every page (it may run on a worker thread, so it must own its data) and each
    // page keeps room for its own footer; more than `maxPages` pages fail the document, and a limit
    // below one page is refused. A flow replaces any explicit pages.
    void setFlow(const PageFormat& format, const EdgeInsets& margins, std::vector<ElementPtr> content,
                 PageBuilder footer = {}, int maxPages = 1000);
    // A header for every page of the flow set before (built like the footer, at the top of the page);
    // every page keeps the room of the first page's header above its content.
    void setFlowHeader(PageBuilder header);

    // Streams are compressed by default.
    void setCompressed(bool on);
    bool compressed() const;
    // The creator named in the file's information (none by default).
    void setCreator(const QString& creator);

    // Runs the page builders now, on this thread, and hands over the element trees; the tree owns
    // everything it paints, so it may be laid out and written on another thread. A document is built
    // once: building it again gives a tree that fails with AlreadyBuilt.
    std::shared_ptr<DocumentTree> build();
    // build() + write, here.
    PdfResult save();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class DocumentTree {
public:
    ~DocumentTree();
    // Measures every page (once); a flow over its limit, a page without a usable size, or no page at
    // all, is an error.
    PdfResult layout();
    int pageCount() const;
    const LaidOutPage& page(int index) const;
    // Paints page `index` with its top-left corner at the painter's origin, one unit per point.
    void paintPage(QPainter& painter, int index, HitMap* hits = nullptr) const;
    // Lays out (if needed) and writes the PDF bytes, page by page. With `releaseAsPainted` each page's
    // elements are freed once painted, so that memory stays flat with length; the tree is spent then (it
    // paints nothing and cannot be written again). Document::save() and saveAsync() release.
    PdfResult writePdf(bool releaseAsPainted = false);

private:
    friend class Document;
    DocumentTree();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace kemora::pdf
