#include "app/platform/pdf/pdf_document.h"

#include "app/platform/pdf/pdf_file_fixup.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kemora::pdf {

namespace {
constexpr double kEpsilon = 1e-6;
// Content closer than this to a page edge is not reported (rounding of borders and glyph boxes).
constexpr double kOverflowTolerance = 0.01;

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
    PageBuilder header;  // drawn at the top of every page, above the content
};

PdfResult failure(PdfError e, QString message) {
    PdfResult r;
    r.error = e;
    r.message = std::move(message);
    return r;
}
}  // namespace

// ---- tree ----

namespace {
bool usableMargins(const EdgeInsets& m) {
    for (double side : {m.left, m.top, m.right, m.bottom})
        if (!(std::isfinite(side) && side >= 0)) return false;
    return true;
}

bool usableSide(double side) {
    return side >= kMinPageSide && side <= kMaxPageSide;
}

// A page the writer and the viewers can carry: sides from kMinPageSide to kMaxPageSide (a roll's height is
// resolved later) and margins of zero or more that leave some content width and height.
bool usablePage(const PageFormat& f, const EdgeInsets& m) {
    if (!usableSide(f.width) || !usableMargins(m) || !(m.horizontal() < f.width)) return false;
    if (f.isRoll()) return true;
    return usableSide(f.height) && m.vertical() < f.height;
}

PdfResult unusablePage() {
    return failure(PdfError::InvalidPage, QStringLiteral("A page has no usable size"));
}

// Margins that leave a sliver of content (a point wide prints one character a line) are refused: the
// content keeps at least kMinContentSide a side, or the whole side of a page smaller than that.
PdfResult checkContentRoom(const PageFormat& f, const EdgeInsets& m) {
    const auto tooSmall = [](double side, double margins) {
        return side - margins < std::min(kMinContentSide, side) - 1e-9;
    };
    const auto refusal = [](double room, const char* dimension) {
        return failure(PdfError::InvalidPage,
                       QStringLiteral("The margins leave %1 points of content %2; at least %3 are needed")
                           .arg(room, 0, 'f', 1)
                           .arg(QLatin1String(dimension))
                           .arg(kMinContentSide, 0, 'f', 0));
    };
    if (tooSmall(f.width, m.horizontal())) return refusal(f.width - m.horizontal(), "width");
    if (!f.isRoll() && tooSmall(f.height, m.vertical())) return refusal(f.height - m.vertical(), "height");
    return {};
}

// A roll's resolved length must make a page too: content of no height on a roll without margins
// would give a page of no length, which no reader opens.
PdfResult checkRollLength(double height) {
    if (std::isfinite(height) && usableSide(height)) return {};
    return failure(PdfError::InvalidPage,
                   std::isfinite(height) && height > kMaxPageSide
                       ? QStringLiteral("The roll would be %1 points long; a page can be at most %2")
                             .arg(height, 0, 'f', 0)
                             .arg(kMaxPageSide, 0, 'f', 0)
                       : QStringLiteral("A page has no usable size"));
}
}  // namespace

QString PdfResult::overflowMessage() const {
    QStringList lines;
    for (const PageOverflow& o : overflows) {
        QStringList sides;
        const std::pair<double, const char*> edges[] = {
            {o.top, "top"}, {o.right, "right"}, {o.bottom, "bottom"}, {o.left, "left"}};
        for (const auto& [by, edge] : edges)
            if (by > 0) sides << QStringLiteral("%1 pt past the %2 edge").arg(by, 0, 'f', 1).arg(QLatin1String(edge));
        if (o.pastBoxes == 1)
            sides << QStringLiteral("1 text past its box, by %1 pt").arg(o.pastBoxBy, 0, 'f', 1);
        else if (o.pastBoxes > 1)
            sides << QStringLiteral("%1 texts past their boxes, by up to %2 pt")
                         .arg(o.pastBoxes)
                         .arg(o.pastBoxBy, 0, 'f', 1);
        lines << QStringLiteral("Page %1: %2").arg(o.page + 1).arg(sides.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

struct DocumentTree::Impl {
    struct Page {
        PageFormat format;
        EdgeInsets margins;
        ElementPtr root;
    };
    std::vector<Page> pages;
    std::optional<FlowRequest> flow;
    std::vector<ElementPtr> footers;   // one per page of a flow (null where the builder gave none)
    std::vector<ElementPtr> headers;   // likewise, for the flow's page header
    double headerRoom = 0;             // the height every page of the flow keeps for its header
    std::vector<int> contentLastPage;  // a flow element's last page: it is released after that one
    bool compress = true;
    QString creator;
    std::optional<PdfResult> refused;  // a tree that must not be laid out (a document built twice)
    bool spent = false;                // written: its elements are gone

    bool laidOut = false;
    PdfResult layoutResult;
    std::vector<LaidOutPage> result;

    PdfResult layoutPages();
    PdfResult layoutFlow();
    // Splits the measured flow content into pages, with `reserved(i)` points kept for page i's footer.
    PdfResult paginate(const std::function<double(int)>& reserved, double contentH, std::vector<LaidOutPage>& out,
                       double& endY);
    void paint(QPainter& painter, int index, HitMap* hits, PaintExtent* extent) const;
    void release(int index);
};

DocumentTree::DocumentTree() : d(std::make_unique<Impl>()) {}
DocumentTree::~DocumentTree() = default;

PdfResult DocumentTree::Impl::layoutPages() {
    for (Page& p : pages) {
        if (!usablePage(p.format, p.margins)) return unusablePage();
        if (PdfResult room = checkContentRoom(p.format, p.margins); !room.ok()) return room;
        const double contentW = p.format.width - p.margins.horizontal();
        LaidOutPage out;
        out.margins = p.margins;
        if (p.format.isRoll()) {
            const QSizeF content = p.root ? p.root->layout({0, contentW, 0, kUnbounded}) : QSizeF();
            out.size = QSizeF(p.format.width, content.height() + p.margins.vertical());
            if (PdfResult r = checkRollLength(out.size.height()); !r.ok()) return r;
        } else {
            const double contentH = p.format.height - p.margins.vertical();
            if (p.root) p.root->layout({0, contentW, 0, contentH});
            out.size = QSizeF(p.format.width, p.format.height);
        }
        if (p.root) out.pieces.push_back({p.root.get(), QPointF(p.margins.left, p.margins.top)});
        result.push_back(std::move(out));
    }
    return {};
}

PdfResult DocumentTree::Impl::paginate(const std::function<double(int)>& reserved, double contentH,
                                       std::vector<LaidOutPage>& out, double& endY) {
    FlowRequest& f = *flow;
    const bool roll = f.format.isRoll();
    out.assign(1, {});
    contentLastPage.assign(f.content.size(), 0);
    double y = 0;
    auto avail = [&] { return contentH - reserved(int(out.size()) - 1); };
    auto newPage = [&]() -> bool {
        if (int(out.size()) >= f.maxPages) return false;
        out.emplace_back();
        y = 0;
        return true;
    };
    const PdfResult tooMany =
        failure(PdfError::PageLimitExceeded, QStringLiteral("The document needs more than %1 pages").arg(f.maxPages));

    for (size_t index = 0; index < f.content.size(); ++index) {
        Element* e = f.content[index].get();
        const QSizeF s = e->size();
        auto* table = dynamic_cast<Table*>(e);
        if (table && !roll && y + s.height() > avail() + kEpsilon) {
            const auto& heights = table->rowHeights();
            int i = 0;
            const int n = int(heights.size());
            while (i < n) {
                double h = 0;
                int j = i;
                while (j < n && y + h + heights[j] <= avail() + kEpsilon) h += heights[j++];
                if (j == i) {
                    if (y > 0) {
                        if (!newPage()) return tooMany;
                        continue;
                    }
                    h = heights[j++];  // a row taller than a page goes alone, overflowing it
                }
                out.back().pieces.push_back({e, QPointF(f.margins.left, f.margins.top + headerRoom + y), i, j});
                y += h;
                i = j;
                if (i < n && !newPage()) return tooMany;
            }
        } else {
            if (!roll && y > 0 && y + s.height() > avail() + kEpsilon && !newPage()) return tooMany;
            out.back().pieces.push_back({e, QPointF(f.margins.left, f.margins.top + headerRoom + y)});
            y += s.height();
        }
        contentLastPage[index] = int(out.size()) - 1;
    }
    endY = y;
    return {};
}

PdfResult DocumentTree::Impl::layoutFlow() {
    FlowRequest& f = *flow;
    if (f.maxPages <= 0)
        return failure(PdfError::InvalidPageLimit, QStringLiteral("A page flow needs a limit of at least one page"));
    if (f.content.empty()) return {};  // no page: nothing to print
    if (!usablePage(f.format, f.margins)) return unusablePage();
    if (PdfResult room = checkContentRoom(f.format, f.margins); !room.ok()) return room;
    const bool roll = f.format.isRoll();
    const double contentW = f.format.width - f.margins.horizontal();
    const Constraints across{0, contentW, 0, kUnbounded};
    // The page header keeps the same room on every page: the height of the first page's.
    headerRoom = 0;
    if (f.header)
        if (ElementPtr first = f.header({0, 1})) headerRoom = first->layout(across).height();
    const double pageH = roll ? kUnbounded : f.format.height - f.margins.vertical();
    if (!roll && headerRoom >= pageH - kEpsilon)
        return failure(PdfError::FooterTooTall,
                       QStringLiteral("The page header is %1 points tall; a page has %2 points for content")
                           .arg(headerRoom, 0, 'f', 1)
                           .arg(pageH, 0, 'f', 1));
    const double contentH = roll ? kUnbounded : pageH - headerRoom;
    for (ElementPtr& e : f.content) e->layout(across);  // once: only the page breaks depend on the footers

    // Each page keeps the room its own footer needs. The footers depend on the page count, known only
    // once the content is split, so the split is made again while a footer outgrows its room. Rooms only
    // grow; after a few rounds every page keeps the tallest footer's room, and that room grows until the
    // footers fit it. With a uniform room a split that is not settled always has more pages than the one
    // before, so the page limit bounds the rounds; a builder that never gives the same footer twice
    // is stopped by the round limit. Rows never run under a footer.
    auto footerHeight = [&](int index, int count) {
        ElementPtr footer = f.footer ? f.footer({index, count}) : nullptr;
        return footer ? footer->layout(across).height() : 0.0;
    };
    auto tooTall = [&](int index, double height) {
        return failure(PdfError::FooterTooTall,
                       QStringLiteral("The footer of page %1 is %2 points tall; a page has %3 points for content")
                           .arg(index + 1)
                           .arg(height, 0, 'f', 1)
                           .arg(contentH, 0, 'f', 1));
    };
    std::vector<double> room;
    double roomElsewhere = roll ? 0 : footerHeight(0, 1);
    if (!roll && roomElsewhere >= contentH - kEpsilon) return tooTall(0, roomElsewhere);
    bool uniform = false;
    constexpr int kPageRounds = 6;
    const int maxRounds = kPageRounds + std::min(f.maxPages, 1000) + 1;
    std::vector<LaidOutPage> out;
    double endY = 0;
    for (int round = 0;; ++round) {
        auto reserved = [&](int i) { return !uniform && i < int(room.size()) ? room[i] : roomElsewhere; };
        if (PdfResult r = paginate(reserved, contentH, out, endY); !r.ok()) return r;
        const int count = int(out.size());
        footers.clear();
        footers.resize(count);
        bool fits = true;
        std::vector<double> heights(count, 0);
        for (int i = 0; i < count && f.footer; ++i) {
            footers[i] = f.footer({i, count});
            heights[i] = footers[i] ? footers[i]->layout(across).height() : 0;
            if (!roll && heights[i] >= contentH - kEpsilon) return tooTall(i, heights[i]);
            fits = fits && heights[i] <= reserved(i) + kEpsilon;
        }
        if (fits || roll) break;
        if (round + 1 >= maxRounds)
            return failure(PdfError::FootersUnsettled,
                           QStringLiteral("The page footers keep changing; the pages cannot be laid out"));
        const double tallest = *std::max_element(heights.begin(), heights.end());
        if (round + 1 >= kPageRounds) {  // from now on every page keeps the tallest footer's room
            uniform = true;
            for (double r : room) roomElsewhere = std::max(roomElsewhere, r);
            roomElsewhere = std::max(roomElsewhere, tallest);
            room.clear();
            continue;
        }
        room.resize(count, roomElsewhere);
        for (int i = 0; i < count; ++i) room[i] = std::max(room[i], heights[i]);
        roomElsewhere = std::max(roomElsewhere, tallest);
    }

    const int count = int(out.size());
    headers.clear();
    headers.resize(count);
    for (int i = 0; i < count && f.header; ++i) {
        headers[i] = f.header({i, count});
        if (headers[i]) headers[i]->layout({0, contentW, 0, headerRoom});
    }
    for (int i = 0; i < count; ++i) {
        LaidOutPage& page = out[i];
        page.margins = f.margins;
        const double footerH = footers[i] ? footers[i]->size().height() : 0;
        page.size = QSizeF(f.format.width, roll ? endY + headerRoom + footerH + f.margins.vertical() : f.format.height);
        if (headers[i]) page.pieces.push_back({headers[i].get(), QPointF(f.margins.left, f.margins.top)});
        if (roll)
            if (PdfResult r = checkRollLength(page.size.height()); !r.ok()) return r;
        if (footers[i])
            page.pieces.push_back(
                {footers[i].get(), QPointF(f.margins.left, page.size.height() - f.margins.bottom - footerH)});
    }
    result = std::move(out);
    return {};
}

PdfResult DocumentTree::layout() {
    if (d->laidOut) return d->layoutResult;
    const TextMeasures measures;
    d->laidOut = true;
    d->result.clear();
    d->footers.clear();
    d->headers.clear();
    PdfResult r = d->refused ? *d->refused : d->flow ? d->layoutFlow() : d->layoutPages();
    if (r.ok() && d->result.empty()) r = failure(PdfError::NothingToPrint, QStringLiteral("Nothing to print"));
    if (!r.ok()) d->result.clear();
    r.pageCount = int(d->result.size());
    d->layoutResult = r;
    return r;
}

int DocumentTree::pageCount() const {
    return int(d->result.size());
}

const LaidOutPage& DocumentTree::page(int index) const {
    return d->result.at(index);
}

void DocumentTree::Impl::paint(QPainter& painter, int index, HitMap* hits, PaintExtent* extent) const {
    const LaidOutPage& page = result.at(index);
    PaintContext ctx{&painter, hits, extent};
    for (const auto& piece : page.pieces) {
        if (piece.firstRow >= 0)
            static_cast<const Table*>(piece.element)->paintRows(ctx, piece.at, piece.firstRow, piece.lastRow);
        else
            piece.element->paint(ctx, piece.at);
    }
}

void DocumentTree::paintPage(QPainter& painter, int index, HitMap* hits) const {
    const TextMeasures measures;
    d->paint(painter, index, hits, nullptr);
}

// Frees what page `index` painted and nothing later needs: memory stays flat however long the document.
void DocumentTree::Impl::release(int index) {
    LaidOutPage& page = result[index];
    for (const auto& piece : page.pieces)
        if (piece.firstRow >= 0)
            const_cast<Table*>(static_cast<const Table*>(piece.element))->releaseRows(piece.firstRow, piece.lastRow);
    page.pieces.clear();
    if (flow) {
        for (size_t i = 0; i < contentLastPage.size(); ++i)
            if (contentLastPage[i] == index) flow->content[i].reset();
        if (index < int(footers.size())) footers[index].reset();
        if (index < int(headers.size())) headers[index].reset();
    } else if (index < int(pages.size())) {
        pages[index].root.reset();
    }
}

PdfResult DocumentTree::writePdf(bool releaseAsPainted) {
    if (d->spent) return failure(PdfError::AlreadyBuilt, QStringLiteral("The document has already been written"));
    const TextMeasures measures;  // one document's: laid out and painted with the same
    PdfResult r = layout();
    if (!r.ok()) return r;
    d->spent = releaseAsPainted;

    // One growing array, as a plain buffer: it grows geometrically (in place for large blocks), and
    // output kept in separate 1 MB blocks left the writer's own per-page buffers on top of the heap,
    // which the allocator gave back to the system after every page and faulted in again for the next
    // (a fifth of a long flow's time).
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    std::vector<QSizeF> sizes;
    {
        QPdfWriter writer(&sink);
        writer.setResolution(72);  // one painter unit = one point
        if (!d->creator.isEmpty()) writer.setCreator(d->creator);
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
            PaintExtent extent;
            extent.deviceToPage = painter.transform().inverted();
            d->paint(painter, i, nullptr, &extent);
            if (releaseAsPainted) d->release(i);
            const QRectF& e = extent.rect;
            PageOverflow o{i, std::max(0.0, -e.left()), std::max(0.0, -e.top()),
                           std::max(0.0, e.right() - size.width()), std::max(0.0, e.bottom() - size.height())};
            if (e.isNull() || std::max({o.left, o.top, o.right, o.bottom}) <= kOverflowTolerance) o = PageOverflow{i};
            o.pastBoxes = extent.pastBoxes;
            o.pastBoxBy = extent.pastBoxBy;
            if (o.pastBoxes > 0 || std::max({o.left, o.top, o.right, o.bottom}) > 0) r.overflows.push_back(o);
        }
        painter.end();
    }
    const QByteArray written = sink.data();
    QByteArray bytes = detail::rewritePdf(written, sizes, !d->compress);
    if (bytes.isEmpty()) {
        // Should the writer's layout ever change, print with its own (whole-point) page boxes rather
        // than not at all.
        qWarning("pdf: page boxes left as written");
        bytes = written;
    }
    r.bytes = std::move(bytes);
    return r;
}

// ---- document ----

struct Document::Impl {
    std::vector<PageRequest> pages;
    std::optional<FlowRequest> flow;
    bool compress = true;
    QString creator;
    bool built = false;
};

Document::Document() : d(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::addPage(const PageFormat& format, const EdgeInsets& margins, PageBuilder build) {
    d->pages.push_back({format, margins, std::move(build)});
}

int Document::pageCount() const {
    return int(d->pages.size());
}

void Document::setFlow(const PageFormat& format, const EdgeInsets& margins, std::vector<ElementPtr> content,
                       PageBuilder footer, int maxPages) {
    d->flow = FlowRequest{format, margins, std::move(content), std::move(footer), maxPages, {}};
}

void Document::setFlowHeader(PageBuilder header) {
    if (d->flow) d->flow->header = std::move(header);
}

void Document::setCompressed(bool on) {
    d->compress = on;
}
bool Document::compressed() const {
    return d->compress;
}
void Document::setCreator(const QString& creator) {
    d->creator = creator;
}

std::shared_ptr<DocumentTree> Document::build() {
    FontRegistry::instance().ensureDefaultFont();
    std::shared_ptr<DocumentTree> tree(new DocumentTree);
    tree->d->compress = d->compress;
    tree->d->creator = d->creator;
    if (d->built) {
        // Its content went to the first tree; an empty second one would read as "Nothing to print".
        tree->d->refused = failure(PdfError::AlreadyBuilt, QStringLiteral("The document has already been built"));
        return tree;
    }
    d->built = true;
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

PdfResult Document::save() {
    return build()->writePdf(true);
}

}  // namespace kemora::pdf
