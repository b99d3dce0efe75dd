#include "app/platform/pdf/pdf_document.h"

#include "app/platform/pdf/pdf_file_fixup.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace kemora::pdf {

namespace {
constexpr double kEpsilon = 1e-6;

struct PageRequest {
    PageFormat format;
    EdgeInsets margins;
    PageBuilder build;
};

struct FlowRequest {
    PageFormat format;
    EdgeInsets margins;
    std::vector<ElementPtr> content;
    PageBuilder footer;
    int maxPages = 1000;
};

PdfResult failure(PdfError e, QString message) {
    PdfResult r;
    r.error = e;
    r.message = std::move(message);
    return r;
}
}  // namespace

// ---- tree ----

struct DocumentTree::Impl {
    struct Page {
        PageFormat format;
        EdgeInsets margins;
        ElementPtr root;
    };
    std::vector<Page> pages;
    std::optional<FlowRequest> flow;
    std::vector<ElementPtr> footers;
    bool compress = true;

    bool laidOut = false;
    PdfResult layoutResult;
    std::vector<LaidOutPage> result;

    PdfResult layoutPages();
    PdfResult layoutFlow();
};

DocumentTree::DocumentTree() : d(std::make_unique<Impl>()) {}
DocumentTree::~DocumentTree() = default;

PdfResult DocumentTree::Impl::layoutPages() {
    for (Page& p : pages) {
        const double contentW = p.format.width - p.margins.horizontal();
        if (!(p.format.width > 0) || contentW < 0 || (!p.format.isRoll() && !(p.format.height > 0)))
            return failure(PdfError::InvalidPage, QStringLiteral("A page has no usable size"));
        LaidOutPage out;
        out.margins = p.margins;
        QSizeF content;
        if (p.format.isRoll()) {
            content = p.root ? p.root->layout({0, contentW, 0, kUnbounded}) : QSizeF();
            out.size = QSizeF(p.format.width, content.height() + p.margins.vertical());
        } else {
            const double contentH = std::max(0.0, p.format.height - p.margins.vertical());
            if (p.root) p.root->layout({0, contentW, 0, contentH});
            out.size = QSizeF(p.format.width, p.format.height);
        }
        if (p.root) out.pieces.push_back({p.root.get(), QPointF(p.margins.left, p.margins.top)});
        result.push_back(std::move(out));
    }
    return {};
}

PdfResult DocumentTree::Impl::layoutFlow() {
    FlowRequest& f = *flow;
    if (f.content.empty()) return {};  // no page: nothing to print
    const double contentW = f.format.width - f.margins.horizontal();
    if (!(f.format.width > 0) || contentW < 0)
        return failure(PdfError::InvalidPage, QStringLiteral("A page has no usable size"));
    const bool roll = f.format.isRoll();
    const double contentH = roll ? kUnbounded : std::max(0.0, f.format.height - f.margins.vertical());
    const Constraints across{0, contentW, 0, kUnbounded};

    double footerH = 0;
    if (f.footer) {
        if (auto probe = f.footer({0, 1})) footerH = probe->layout(across).height();
    }
    const double avail = contentH - footerH;
    const int limit = std::max(1, f.maxPages);

    std::vector<LaidOutPage> out(1);
    double y = 0;
    auto newPage = [&]() -> bool {
        if (int(out.size()) >= limit) return false;
        out.emplace_back();
        y = 0;
        return true;
    };
    const PdfResult tooMany =
        failure(PdfError::PageLimitExceeded, QStringLiteral("The document needs more than %1 pages").arg(limit));

    for (ElementPtr& e : f.content) {
        const QSizeF s = e->layout(across);
        auto* table = dynamic_cast<Table*>(e.get());
        if (table && !roll && y + s.height() > avail + kEpsilon) {
            const auto& heights = table->rowHeights();
            int i = 0;
            const int n = int(heights.size());
            while (i < n) {
                double h = 0;
                int j = i;
                while (j < n && y + h + heights[j] <= avail + kEpsilon) h += heights[j++];
                if (j == i) {
                    if (y > 0) {
                        if (!newPage()) return tooMany;
                        continue;
                    }
                    h = heights[j++];  // a row taller than a page goes alone, overflowing it
                }
                out.back().pieces.push_back({e.get(), QPointF(f.margins.left, f.margins.top + y), i, j});
                y += h;
                i = j;
                if (i < n && !newPage()) return tooMany;
            }
            continue;
        }
        if (!roll && y > 0 && y + s.height() > avail + kEpsilon && !newPage()) return tooMany;
        out.back().pieces.push_back({e.get(), QPointF(f.margins.left, f.margins.top + y)});
        y += s.height();
    }

    const int count = int(out.size());
    for (int i = 0; i < count; ++i) {
        LaidOutPage& page = out[i];
        page.margins = f.margins;
        page.size = QSizeF(f.format.width, roll ? y + footerH + f.margins.vertical() : f.format.height);
        if (!f.footer) continue;
        ElementPtr footer = f.footer({i, count});
        if (!footer) continue;
        const double h = footer->layout(across).height();
        page.pieces.push_back({footer.get(), QPointF(f.margins.left, page.size.height() - f.margins.bottom - h)});
        footers.push_back(std::move(footer));
    }
    result = std::move(out);
    return {};
}

PdfResult DocumentTree::layout() {
    if (d->laidOut) return d->layoutResult;
    d->laidOut = true;
    d->result.clear();
    d->footers.clear();
    PdfResult r = d->flow ? d->layoutFlow() : d->layoutPages();
    if (r.ok() && d->result.empty()) r = failure(PdfError::NothingToPrint, QStringLiteral("Nothing to print"));
    if (!r.ok()) d->result.clear();
    r.pageCount = int(d->result.size());
    d->layoutResult = r;
    return r;
}

int DocumentTree::pageCount() const { return int(d->result.size()); }

const LaidOutPage& DocumentTree::page(int index) const { return d->result.at(index); }

void DocumentTree::paintPage(QPainter& painter, int index, HitMap* hits) const {
    const LaidOutPage& page = d->result.at(index);
    PaintContext ctx{&painter, hits};
    for (const auto& piece : page.pieces) {
        if (piece.firstRow >= 0)
            static_cast<const Table*>(piece.element)->paintRows(ctx, piece.at, piece.firstRow, piece.lastRow);
        else
            piece.element->paint(ctx, piece.at);
    }
}

PdfResult DocumentTree::writePdf() {
    PdfResult r = layout();
    if (!r.ok()) return r;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<QSizeF> sizes;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);  // one painter unit = one point
        QPainter painter;
        for (int i = 0; i < pageCount(); ++i) {
            const QSizeF size = d->result[i].size;
            sizes.push_back(size);
            const QPageSize pageSize(QSizeF(size.width() / kPointsPerMm, size.height() / kPointsPerMm),
                                     QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
            writer.setPageSize(pageSize);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            if (i == 0) {
                if (!painter.begin(&writer))
                    return failure(PdfError::WriteFailed, QStringLiteral("The PDF could not be written"));
            } else if (!writer.newPage()) {
                return failure(PdfError::WriteFailed, QStringLiteral("The PDF could not be written"));
            }
            // The writer's page box is rounded to whole points and its origin is the top of that box:
            // shift so that our exact page's top edge is at y = 0 once the box is made exact.
            const double roundedHeight = writer.pageLayout().fullRectPoints().height();
            painter.resetTransform();
            painter.translate(0, roundedHeight - size.height());
            painter.setRenderHint(QPainter::Antialiasing);
            paintPage(painter, i);
        }
        painter.end();
    }
    QByteArray bytes = detail::rewritePdf(buffer.data(), sizes, !d->compress);
    if (bytes.isEmpty()) {
        // Should the writer's layout ever change, print with its own (whole-point) page boxes rather
        // than not at all.
        qWarning("pdf: page boxes left as written");
        bytes = buffer.data();
    }
    r.bytes = std::move(bytes);
    return r;
}

// ---- document ----

struct Document::Impl {
    std::vector<PageRequest> pages;
    std::optional<FlowRequest> flow;
    bool compress = true;
};

Document::Document() : d(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::addPage(const PageFormat& format, const EdgeInsets& margins, PageBuilder build) {
    d->pages.push_back({format, margins, std::move(build)});
}

int Document::pageCount() const { return int(d->pages.size()); }

void Document::setFlow(const PageFormat& format, const EdgeInsets& margins, std::vector<ElementPtr> content,
                       PageBuilder footer, int maxPages) {
    d->flow = FlowRequest{format, margins, std::move(content), std::move(footer), maxPages};
}

void Document::setCompressed(bool on) { d->compress = on; }
bool Document::compressed() const { return d->compress; }

std::shared_ptr<DocumentTree> Document::build() {
    FontRegistry::instance().ensureDefaultFont();
    std::shared_ptr<DocumentTree> tree(new DocumentTree);
    tree->d->compress = d->compress;
    if (d->flow) {
        tree->d->flow = std::move(d->flow);
        d->flow.reset();
    } else {
        const int count = int(d->pages.size());
        for (int i = 0; i < count; ++i) {
            PageRequest& request = d->pages[i];
            ElementPtr root = request.build ? request.build({i, count}) : nullptr;
            tree->d->pages.push_back({request.format, request.margins, std::move(root)});
        }
    }
    d->pages.clear();
    return tree;
}

PdfResult Document::save() { return build()->writePdf(); }

}  // namespace kemora::pdf
