// Documents of the layout layer: page formats, explicit pages and page flows, writing PDF bytes.
//
//   Document doc;
//   doc.addPage(PageFormat::a4(), EdgeInsets::all(20), [](const PageContext& pc) { ...return root; });
//   PdfResult r = doc.save();           // or co_await saveAsync(std::move(doc))
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QByteArray>
#include <functional>

namespace kemora::pdf {

// A page size in points; a roll has an unbounded height (its page is as tall as its content plus its
// margins). The formats carry no margins of their own.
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
    bool isRoll() const { return !(height < kUnbounded); }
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
    InvalidPage,        // a page without a usable size
    WriteFailed,
};

struct PdfResult {
    QByteArray bytes;
    PdfError error = PdfError::None;
    QString message;
    int pageCount = 0;
    bool ok() const { return error == PdfError::None; }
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
    // footer is built for every page (it may run on a worker thread, so it must own its data); more
    // than `maxPages` pages fail the document. A flow replaces any explicit pages.
    void setFlow(const PageFormat& format, const EdgeInsets& margins, std::vector<ElementPtr> content,
                 PageBuilder footer = {}, int maxPages = 1000);

    // Streams are compressed by default.
    void setCompressed(bool on);
    bool compressed() const;

    // Runs the page builders now, on this thread, and hands over the element trees; the tree owns
    // everything it paints, so it may be laid out and written on another thread.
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
    // Measures every page (once); a flow over its limit, or no page at all, is an error.
    PdfResult layout();
    int pageCount() const;
    const LaidOutPage& page(int index) const;
    // Paints page `index` with its top-left corner at the painter's origin, one unit per point.
    void paintPage(QPainter& painter, int index, HitMap* hits = nullptr) const;
    // Lays out (if needed) and writes the PDF bytes.
    PdfResult writePdf();

private:
    friend class Document;
    DocumentTree();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace kemora::pdf
