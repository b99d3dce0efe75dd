#include "app/platform/grid/grid_types.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kemora {

GridColumn percentColumn(const char* key, const char* title, GridColumnKind kind, double percent) {
    GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromUtf8(title)};
    c.kind = kind;
    c.width = {percent, true};
    c.minWidth = {percent, true};
    return c;
}

GridColumn centredPercentColumn(const char* key, const char* title, GridColumnKind kind, double percent) {
    GridColumn c = percentColumn(key, title, kind, percent);
    if (kind == GridColumnKind::number) {
        c.format = QStringLiteral("#,###.##");
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    c.titleAlignment = Qt::AlignCenter;
    return c;
}

GridColumn hiddenIdColumn(bool columnMenu) {
    return GridColumn{.key = QStringLiteral("id"),
                      .title = QStringLiteral("ID"),
                      .hidden = true,
                      .frozen = GridFrozen::start,
                      .width = {0, false},
                      .minWidth = {0, false},
                      .columnMenu = columnMenu};
}

GridColumn serialNumberColumn() {
    return GridColumn{.key = QStringLiteral("sn"),
                      .title = QStringLiteral("S/n"),
                      .kind = GridColumnKind::number,
                      .format = QStringLiteral("#,###"),
                      .width = {10, true},
                      .minWidth = {10, true},
                      .alignment = Qt::AlignCenter,
                      .titleAlignment = Qt::AlignCenter};
}

void fitPercentWidths(QList<GridColumn>& columns, double limit) {
    double total = 0;
    for (const GridColumn& c : columns)
        if (!c.hidden && c.width.percent) total += c.width.value;
    if (total <= limit) return;
    const double factor = limit / total;
    for (GridColumn& c : columns) {
        if (c.width.percent) c.width.value *= factor;
        if (c.minWidth.percent) c.minWidth.value *= factor;
    }
}

int columnIndex(const QList<GridColumn>& columns, const QString& key) {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].key == key) return i;
    return -1;
}

GridRow makeRow(const QList<GridColumn>& columns, const QString& id,
                const QList<std::pair<QString, QVariant>>& values) {
    GridRow row{id, QVariantList(columns.size())};
    for (const auto& [key, value] : values) {
        const int i = columnIndex(columns, key);
        if (i >= 0) row.cells[i] = value;
    }
    return row;
}

QString formatNumberPattern(double value, const QString& pattern) {
    if (!std::isfinite(value)) return QString::number(value);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const bool grouped = pattern.contains(QLatin1Char(','));
    // "#" decimals are dropped when zero, "0" decimals always shown ("#,##0.00" keeps two).
    const int kept = point < 0 ? 0 : int(pattern.mid(point + 1).count(QLatin1Char('0')));
    QString text = QString::number(std::abs(value), 'f', decimals);
    if (decimals > kept) {
        while (text.size() - text.indexOf(QLatin1Char('.')) - 1 > kept && text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    qsizetype end = text.indexOf(QLatin1Char('.'));
    if (end < 0) end = text.size();
    if (grouped)
        for (qsizetype i = end - 3; i > 0; i -= 3) text.insert(i, QLatin1Char(','));
    const bool negative = value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + text : text;
}

QString standardCellText(const GridColumn& column, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (column.kind) {
        case GridColumnKind::number: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok) return value.toString();
            return formatNumberPattern(d, column.format.isEmpty() ? QStringLiteral("#,###.##") : column.format);
        }
        case GridColumnKind::date: {
            const QString fmt = column.format.isEmpty() ? QStringLiteral("dd-MM-yyyy") : column.format;
            if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(fmt);
            if (value.typeId() == QMetaType::QDate) return value.toDate().toString(fmt);
            return value.toString();
        }
        case GridColumnKind::text:
            break;
    }
    return value.toString();
}

QString cellDisplayText(const GridColumn& column, const QVariant& value, const GridRow& row) {
    if (column.formatter) return column.formatter(value, row);
    return standardCellText(column, value);
}

QString cellShownText(const GridColumn& column, const QVariant& value, const GridRow& row) {
    if (column.paintedText) return column.paintedText(value, row);
    return cellDisplayText(column, value, row);
}

double cellNumber(const QVariant& value) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// ---- filters ------------------------------------------------------------------------------

QString filterTypeTitle(GridFilterType type) {
    switch (type) {
        case GridFilterType::contains:
            return QStringLiteral("Search");
        case GridFilterType::equals:
            return QStringLiteral("Equals");
        case GridFilterType::startsWith:
            return QStringLiteral("Starts with");
        case GridFilterType::endsWith:
            return QStringLiteral("Ends with");
        case GridFilterType::greaterThan:
            return QStringLiteral("Greater than");
        case GridFilterType::greaterThanOrEqual:
            return QStringLiteral("Greater than or equal to");
        case GridFilterType::lessThan:
            return QStringLiteral("Less than");
        case GridFilterType::lessThanOrEqual:
            return QStringLiteral("Less than or equal to");
    }
    return {};
}

QList<GridFilterType> allFilterTypes() {
    return {GridFilterType::contains, GridFilterType::equals,         GridFilterType::startsWith,
            GridFilterType::endsWith, GridFilterType::greaterThan,    GridFilterType::greaterThanOrEqual,
            GridFilterType::lessThan, GridFilterType::lessThanOrEqual};
}

namespace {

bool isOrdering(GridFilterType t) {
    return t == GridFilterType::greaterThan || t == GridFilterType::greaterThanOrEqual ||
           t == GridFilterType::lessThan || t == GridFilterType::lessThanOrEqual;
}

bool orderHolds(GridFilterType t, int cmp) {
    switch (t) {
        case GridFilterType::greaterThan:
            return cmp > 0;
        case GridFilterType::greaterThanOrEqual:
            return cmp >= 0;
        case GridFilterType::lessThan:
            return cmp < 0;
        case GridFilterType::lessThanOrEqual:
            return cmp <= 0;
        default:
            return false;
    }
}

std::optional<double> parseNumber(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QDate parseDate(const QString& text) {
    for (const char* fmt : {"dd-MM-yyyy", "yyyy-MM-dd", "d-M-yyyy"}) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(fmt));
        if (d.isValid()) return d;
    }
    return {};
}

QDate cellDate(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return parseDate(v.toString());
}

}  // namespace

GridRowTest::GridRowTest(const QList<GridColumn>& columns, const QList<GridFilter>& filters) : m_columns(columns) {
    QHash<int, size_t> groupOf;
    for (const GridFilter& f : filters) {
        if (f.value.isEmpty()) continue;
        const int col = f.columnKey == allColumnsKey() ? -1 : columnIndex(columns, f.columnKey);
        if (col < 0 && f.columnKey != allColumnsKey()) continue;  // a filter on a column the grid lacks
        Clause c{col, f.type, f.value.toLower(), parseNumber(f.value)};
        auto it = groupOf.find(col);
        if (it == groupOf.end()) {
            groupOf.insert(col, m_groups.size());
            m_groups.push_back({c});
        } else {
            m_groups[*it].push_back(c);
        }
    }
}

bool GridRowTest::matchesCell(const Clause& c, int column, const GridRow& row) const {
    const GridColumn& col = m_columns[column];
    const QVariant value = column < row.cells.size() ? row.cells[column] : QVariant();
    if (isOrdering(c.type)) {
        if (col.kind == GridColumnKind::number) {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok || !c.number) return false;
            return orderHolds(c.type, d < *c.number ? -1 : (d > *c.number ? 1 : 0));
        }
        if (col.kind == GridColumnKind::date) {
            const QDate a = cellDate(value), b = parseDate(c.text);
            if (!a.isValid() || !b.isValid()) return false;
            return orderHolds(c.type, a < b ? -1 : (a > b ? 1 : 0));
        }
        return orderHolds(c.type, cellDisplayText(col, value, row).toLower().compare(c.text));
    }
    const QString text = cellDisplayText(col, value, row).toLower();
    switch (c.type) {
        case GridFilterType::contains:
            return text.contains(c.text);
        case GridFilterType::equals:
            return text == c.text;
        case GridFilterType::startsWith:
            return text.startsWith(c.text);
        case GridFilterType::endsWith:
            return text.endsWith(c.text);
        default:
            return false;
    }
}

bool GridRowTest::matches(const Clause& c, const GridRow& row) const {
    if (c.column >= 0) return matchesCell(c, c.column, row);
    for (int i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].hidden && matchesCell(c, i, row)) return true;
    return false;
}

bool GridRowTest::operator()(const GridRow& row) const {
    for (const auto& group : m_groups) {
        bool any = false;
        for (const Clause& c : group)
            if ((any = matches(c, row))) break;
        if (!any) return false;
    }
    return true;
}

// ---- sorting -------------------------------------------------------------------------------

int compareCells(GridColumnKind kind, const QVariant& a, const QVariant& b) {
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (kind) {
        case GridColumnKind::number: {
            const double x = cellNumber(a), y = cellNumber(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case GridColumnKind::date: {
            const QDate x = cellDate(a), y = cellDate(b);
            if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
                const QDateTime p = a.toDateTime(), q = b.toDateTime();
                return p < q ? -1 : (p > q ? 1 : 0);
            }
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case GridColumnKind::text:
            break;
    }
    const QString x = a.toString(), y = b.toString();
    const int c = x.compare(y, Qt::CaseInsensitive);
    return c != 0 ? c : x.compare(y);
}

namespace {

// The sort key of a text cell: compareCells' order (no value first, then the text without regard
// to case, then as written, then held order) on keys made once per row rather than at every
// comparison. A key is small and holds no string of its own: each text stands folded and then as
// written in one buffer shared by all keys (read in order, not from wherever each cell lives), and
// its first four folded code units ride in the key, which decides most comparisons alone.
struct TextSortKey {
    quint64 head = 0;  // the first four folded code units, the first in the highest bits
    quint32 at = 0;    // offset in the buffer: `size` folded code units, then as many as written
    qint32 size = -1;  // -1: no value
    int row = 0;
};

// Three-way comparison of two runs of UTF-16 code units, as QString compares them (by code unit),
// four units at a time.
int compareUnits(const char16_t* a, const char16_t* b, qsizetype n) {
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= n; i += 4) {
            quint64 x, y;
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            if (x != y) {
                const qsizetype k = i + std::countr_zero(x ^ y) / 16;  // the first unit that differs
                return a[k] < b[k] ? -1 : 1;
            }
        }
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// Case folding one code unit at a time is what QString's case-insensitive compare does, as long
// as no surrogate pair needs folding as one character (false for a text with a surrogate).
bool foldForSort(QStringView text, char16_t* out) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.utf16()[i];
        if (u < 0x80) {
            out[i] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;  // ASCII folds to lower case alone
            continue;
        }
        if (QChar::isSurrogate(u)) return false;
        out[i] = char16_t(QChar::toCaseFolded(char32_t(u)));
    }
    return true;
}

// Sorts `order` (held rows, ascending) by a text column through precomputed keys, in exactly
// compareCells' order with ties in held order. Gives false, leaving `order` as it was, when a
// text holds a surrogate pair.
template <class Cell>
bool sortTextByKeys(std::vector<int>& order, bool descending, const Cell& cell) {
    const size_t n = order.size();
    // First where each text is (the cells lie all over the heap: reading them in a short loop lets
    // the processor fetch many at once), then the texts themselves.
    std::vector<QStringView> texts(n);
    std::vector<QString> converted;  // texts of cells that hold no string (numbers in a text column)
    size_t units = 0;
    for (size_t i = 0; i < n; ++i) {
        const QVariant& v = cell(order[i]);
        if (!v.isValid() || v.isNull()) continue;
        if (v.typeId() == QMetaType::QString) {
            texts[i] = *static_cast<const QString*>(v.constData());  // no copy of the cell's string
        } else {
            converted.push_back(v.toString());  // its characters stay put when the vector grows
            texts[i] = converted.back();
        }
        if (texts[i].isNull()) texts[i] = QStringView(u"", 0);  // a value, if an empty one
        units += 2 * size_t(texts[i].size());
    }
    std::vector<TextSortKey> keys(n);
    std::vector<char16_t> buffer(units);
    quint32 at = 0;
    for (size_t i = 0; i < n; ++i) {
        TextSortKey& k = keys[i];
        k.row = order[i];
        if (i + 8 < n && !texts[i + 8].isNull()) __builtin_prefetch(texts[i + 8].utf16());
        const QStringView text = texts[i];
        if (text.isNull()) continue;
        const auto size = qsizetype(text.size());
        char16_t* folded = buffer.data() + at;
        if (!foldForSort(text, folded)) return false;
        std::copy_n(text.utf16(), size, folded + size);
        for (qsizetype u = 0; u < 4; ++u) k.head = (k.head << 16) | (u < size ? folded[u] : 0);
        k.at = at;
        k.size = qint32(size);
        at += quint32(2 * size);
    }
    const char16_t* base = buffer.data();
    const auto three = [base](const TextSortKey& a, const TextSortKey& b) {
        if (a.size < 0 || b.size < 0) return (a.size >= 0) - (b.size >= 0);
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        const char16_t *x = base + a.at, *y = base + b.at;
        if (a.size != b.size) {
            const int c = compareUnits(x, y, std::min(a.size, b.size));
            return c != 0 ? c : (a.size < b.size ? -1 : 1);
        }
        return compareUnits(x, y, 2 * qsizetype(a.size));  // folded, then as written
    };
    // A total order (held order breaks every tie), so an unstable sort gives the stable result.
    if (descending)
        std::sort(keys.begin(), keys.end(), [&three](const TextSortKey& a, const TextSortKey& b) {
            const int c = three(a, b);
            return c != 0 ? c > 0 : a.row < b.row;
        });
    else
        std::sort(keys.begin(), keys.end(), [&three](const TextSortKey& a, const TextSortKey& b) {
            const int c = three(a, b);
            return c != 0 ? c < 0 : a.row < b.row;
        });
    for (size_t i = 0; i < n; ++i) order[i] = keys[i].row;
    return true;
}

// A row's number as a sort key (see filterAndSort).
struct NumberKey {
    std::uint64_t bits;
    int row;
};

// The bits of a finite number whose unsigned order is the numbers' order; -0 and 0 alike, as they
// compare equal.
std::uint64_t orderedBits(double value, bool descending) {
    if (value == 0) value = 0.0;
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    bits = (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
    return descending ? ~bits : bits;
}

// Stable sort of the keys by their bits: one counting pass for all eight bytes, then one
// distribution per byte, lowest first; a byte every key shares is skipped.
void radixSort(std::vector<NumberKey>& keys) {
    const size_t n = keys.size();
    if (n < 2) return;
    std::vector<std::array<size_t, 256>> counts(8);
    for (auto& c : counts) c.fill(0);
    for (const NumberKey& k : keys)
        for (int b = 0; b < 8; ++b) ++counts[size_t(b)][(k.bits >> (8 * b)) & 0xff];
    std::vector<NumberKey> spare(n);
    for (int b = 0; b < 8; ++b) {
        std::array<size_t, 256>& c = counts[size_t(b)];
        if (c[(keys[0].bits >> (8 * b)) & 0xff] == n) continue;
        size_t at = 0;
        for (size_t& slot : c) {
            const size_t count = slot;
            slot = at;
            at += count;
        }
        for (const NumberKey& k : keys) spare[c[(k.bits >> (8 * b)) & 0xff]++] = k;
        keys.swap(spare);
    }
}

}  // namespace

std::vector<int> filterAndSort(const QList<GridColumn>& columns, const QList<GridRow>& rows,
                               const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
    std::vector<int> order;
    order.reserve(rows.size());
    const GridRowTest test(columns, filters);
    if (test.isEmpty()) {
        for (int i = 0; i < rows.size(); ++i) order.push_back(i);
    } else {
        for (int i = 0; i < rows.size(); ++i)
            if (test(rows[i])) order.push_back(i);
    }
    if (!sort || sort->direction == SortDirection::none) return order;
    const int col = columnIndex(columns, sort->key);
    if (col < 0) return order;
    const bool descending = sort->direction == SortDirection::descending;
    const GridColumnKind kind = columns[col].kind;
    auto cell = [&rows, col](int r) -> const QVariant& {
        static const QVariant none;
        const QVariantList& cells = rows[r].cells;
        return col < cells.size() ? cells[col] : none;
    };
    if (kind == GridColumnKind::number) {
        // Sort plain keys: no variant is touched while the sort runs. No value sorts first. The keys
        // are the numbers' bit patterns turned so that their unsigned order is the numbers' order
        // (descending: the other way round), sorted a byte at a time from the lowest: a radix sort
        // is stable, so equal numbers keep the rows' order, and it costs less than a comparison sort.
        const size_t n = order.size();
        std::vector<NumberKey> keys(n);
        for (size_t i = 0; i < n; ++i) {
            const int r = order[i];
            const QVariant& v = cell(r);
            double value = -HUGE_VAL;
            if (v.isValid() && !v.isNull()) {
                // A double cell (most of them) read as cellNumber reads it, without a conversion.
                if (v.typeId() == QMetaType::Double) {
                    value = *static_cast<const double*>(v.constData());
                    if (!std::isfinite(value)) value = 0.0;
                } else {
                    value = cellNumber(v);
                }
            }
            keys[i] = {orderedBits(value, descending), r};
        }
        radixSort(keys);
        for (size_t i = 0; i < n; ++i) order[i] = keys[i].row;
        return order;
    }
    if (kind == GridColumnKind::text && sortTextByKeys(order, descending, cell)) return order;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compareCells(kind, cell(a), cell(b));
        return descending ? c > 0 : c < 0;
    });
    return order;
}

// ---- pages ---------------------------------------------------------------------------------

int pageCount(qsizetype rows, int pageSize) {
    const qsizetype size = std::max(1, pageSize);
    return int((rows + size - 1) / size);
}

GridPage localPage(const QList<GridColumn>& columns, const QList<GridRow>& rows, const GridPageRequest& request,
                   int pageSize, QList<GridRow>* filtered) {
    const std::vector<int> order = filterAndSort(columns, rows, request.filters, request.sort);
    const int size = std::max(1, pageSize);
    GridPage page;
    page.totalPages = pageCount(qsizetype(order.size()), size);
    const qsizetype start = std::max<qsizetype>(0, qsizetype(request.page - 1) * size);
    const qsizetype end = std::min<qsizetype>(start + size, qsizetype(order.size()));
    if (filtered) {
        filtered->clear();
        filtered->reserve(qsizetype(order.size()));
        for (int r : order) filtered->append(rows[r]);
    }
    for (qsizetype i = start; i < end; ++i) page.rows.append(rows[order[size_t(i)]]);
    return page;
}

// ---- filter lists of server-paged grids ----------------------------------------------------

FilterMaps filtersAsMaps(const QList<GridFilter>& filters) {
    FilterMaps out;
    for (const GridFilter& f : filters) out.append({{f.columnKey, {filterTypeTitle(f.type), f.value}}});
    return out;
}

bool areListsDeepEqual(const FilterMaps& lhs, const FilterMaps& rhs) {
    if (lhs.size() != rhs.size()) return false;
    for (qsizetype i = 0; i < lhs.size(); ++i) {
        if (lhs[i].size() != rhs[i].size()) return false;
        for (auto it = lhs[i].cbegin(); it != lhs[i].cend(); ++it) {
            const auto other = rhs[i].constFind(it.key());
            if (other == rhs[i].cend() || *other != *it) return false;
        }
    }
    return true;
}

GridReload columnFilterReload(const QList<GridFilter>& filters, QString (*typeTitle)(GridFilterType),
                              const FilterMaps& lastLoaded, bool& hadFilter) {
    FilterMaps now;
    for (const GridFilter& f : filters) now.append({{f.columnKey, {typeTitle(f.type), f.value}}});
    if (!now.isEmpty()) hadFilter = true;
    if (!now.isEmpty() && !areListsDeepEqual(now, lastLoaded)) return GridReload::firstPage;
    if (now.isEmpty() && hadFilter) {
        hadFilter = false;
        return GridReload::samePage;
    }
    return GridReload::none;
}

std::optional<GridSort> sortInForce(const std::optional<GridSort>& sort) {
    return sort && sort->direction != SortDirection::none ? sort : std::nullopt;
}

}  // namespace kemora
