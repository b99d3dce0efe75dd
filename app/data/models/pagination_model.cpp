/*
 * Reads one page of a paged list and turns its optional counters into plain numbers for a pager.
 * Text becomes a PaginationModel, PageCounts::of checks and fills in its counters, and pageIndex
 * narrows the page number for lists that use an int.
 */
#include "app/data/models/pagination_model.h"

#include "app/data/models/record_fields.h"

#include <QDebug>
#include <algorithm>
#include <limits>

namespace kemora {

namespace {
// Two entries share the `perPage` member: "limit" fills it on reading and "perPage" carries it on
// writing. An incoming "perPage" key therefore does not set it.
const FieldList<PaginationModel>& paginationFields() {
    using M = PaginationModel;
    // clang-format off
    static const FieldList<M> list{
        field("totalPages", &M::totalPages),
        field("totalDocs", &M::totalDocs),
        field("docs", &M::docs),
        field("perPage", &M::perPage).writeOnly(),
        field("pageNo", &M::pageNo),
        field("from", &M::from),
        field("to", &M::to),
        field("limit", &M::perPage).readOnly(),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(PaginationModel, paginationFields)

PageCounts PageCounts::of(const PaginationModel& page) {
    PageCounts out;
    out.totalPages = page.totalPages.value_or(0);
    out.totalDocs = page.totalDocs.value_or(0);
    out.perPage = page.perPage.value_or(0);
    out.pageNo = page.pageNo.value_or(0);
    out.from = page.from.value_or(0);
    out.to = page.to.value_or(0);
    // One negative figure discards the others too: page -1 with 40 rows gives 0 for both. The page
    // size is not tested. The warning comes before the reset so that it shows the refused figures.
    if (out.totalPages < 0 || out.totalDocs < 0 || out.pageNo < 0 || out.from < 0 || out.to < 0) {
        qWarning().nospace() << "Page: refused the server's counts (pages " << out.totalPages << ", rows "
                             << out.totalDocs << ", page " << out.pageNo << ", from " << out.from << ", to " << out.to
                             << ")";
        // Saved first because the reset below clears every counter.
        const qint64 perPage = out.perPage;
        out = {};
        out.perPage = perPage;
    }
    return out;
}

int PageCounts::pageIndex() const {
    // The minimum is taken in 64 bits before the cast; casting 4294967296 directly would wrap to
    // page 0.
    return int(std::min<qint64>(pageNo, std::numeric_limits<int>::max()));
}

PaginationModel paginationModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<PaginationModel>(text, context);
}

}  // namespace kemora
