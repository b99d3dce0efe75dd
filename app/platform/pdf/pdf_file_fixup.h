// Second pass over the bytes QPdfWriter wrote: exact page boxes and optional uncompressed streams.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <vector>

namespace kemora::pdf::detail {

// QPdfWriter rounds every page box to whole points; this rewrites each page's /MediaBox with the exact
// size (in page order) and, when `inflate` is set, stores every Flate stream uncompressed. The object
// table is rebuilt. Returns an empty array when the input is not the writer's plain PDF layout.
QByteArray rewritePdf(const QByteArray& pdf, const std::vector<QSizeF>& pageSizes, bool inflate);

}  // namespace kemora::pdf::detail
