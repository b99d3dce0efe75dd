#include "app/widgets/data_grid/grid_parts.h"

#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/widget_style.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QTextOption>
#include <QTimer>
#include <utility>

namespace kemora {

// ---- GridHeader ------------------------------------------------------------------------------

GridHeader::GridHeader(const GridStyle* style, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_style(style) {
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setStretchLastSection(false);
    setMinimumSectionSize(30);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionResized, this, [this] { updateEditors(); });
    connect(this, &QHeaderView::sectionMoved, this, [this] { updateEditors(); });
    connect(this, &QHeaderView::geometriesChanged, this, [this] { updateEditors(); });
}

QSize GridHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(m_style->titleHeight + (m_filterRow ? m_style->filterHeight : 0));
    return s;
}

void GridHeader::reset() {
    // New rows under the same columns (a page, a sort, a filter) leave the titles and the filter
    // boxes as they were: the header's own reset would lay it out again and repaint all of it.
    QList<std::pair<QString, int>> now = titles();
    const bool same = !m_titles.isEmpty() && now == m_titles;
    m_titles = std::move(now);
    if (!same) QHeaderView::reset();
}

QList<std::pair<QString, int>> GridHeader::titles() const {
    QList<std::pair<QString, int>> out;
    if (!model()) return out;
    const int columns = model()->columnCount();
    out.reserve(columns);
    for (int c = 0; c < columns; ++c)
        out.append({model()->headerData(c, Qt::Horizontal).toString(),
                    model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()});
    return out;
}

void GridHeader::setFilterRowVisible(bool on) {
    if (m_filterRow == on) return;
    m_filterRow = on;
    updateGeometry();
    if (auto* v = qobject_cast<QAbstractItemView*>(parentWidget())) v->updateGeometry();
    updateEditors();
    viewport()->update();
}

void GridHeader::setSortShown(int logical, SortDirection direction) {
    m_sortColumn = logical;
    m_sortDirection = direction;
    viewport()->update();
}

QLineEdit* GridHeader::filterEditor(int logical) {
    if (auto* e = m_editors.value(logical)) return e;
    // One sheet on the row for every box (a sheet of its own was parsed again for each box, most of
    // building a grid's filter row), and one picture of the filter sign (below).
    if (prepareFilterSheet()) {
        // The row laid out again under its new sheet may have built this very box.
        if (auto* e = m_editors.value(logical)) return e;
    }
    auto* e = new QLineEdit(viewport());
    e->setObjectName(QStringLiteral("gridFilter"));
    e->setProperty("filterColumn", logical);
    e->setFont(m_style->cellFont);
    e->setPlaceholderText(filterTypeTitle(filterType(logical)));
    e->setClearButtonEnabled(true);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, m_style->background);
    pal.setColor(QPalette::Text, m_style->text);
    QColor hint = m_style->text;
    hint.setAlphaF(0.5);
    pal.setColor(QPalette::PlaceholderText, hint);
    e->setPalette(pal);
    if (m_filterIconColor != m_style->text || m_filterIcon.isNull()) {
        m_filterIcon = makeIcon(IconKind::filter, m_style->text, 14);
        m_filterIconColor = m_style->text;
    }
    auto* kind = e->addAction(m_filterIcon, QLineEdit::LeadingPosition);
    connect(kind, &QAction::triggered, e, [this, e, logical] {
        QMenu menu(e);
        auto* group = new QActionGroup(&menu);
        for (GridFilterType t : allFilterTypes()) {
            QAction* a = menu.addAction(filterTypeTitle(t));
            a->setCheckable(true);
            a->setChecked(t == filterType(logical));
            group->addAction(a);
            connect(a, &QAction::triggered, this, [this, logical, t] { setFilterType(logical, t); });
        }
        menu.exec(e->mapToGlobal(QPoint(0, e->height())));
    });
    connect(e, &QLineEdit::textChanged, this,
            [this, logical](const QString& text) { Q_EMIT filterEdited(logical, filterType(logical), text); });
    m_editors.insert(logical, e);
    return e;
}

bool GridHeader::prepareFilterSheet() {
    const QString sheet =
        QStringLiteral(
            "QLineEdit#gridFilter { border: 1px solid %1; border-radius: 4px; padding: 0 2px; background: %2; color: "
            "%3; }")
            .arg(m_style->border.name(QColor::HexArgb), m_style->background.name(), m_style->text.name());
    if (viewport()->styleSheet() == sheet) return false;
    viewport()->setStyleSheet(sheet);
    return true;
}

void GridHeader::setFilterText(int logical, const QString& text) {
    filterEditor(logical)->setText(text);
}

void GridHeader::setFilterType(int logical, GridFilterType type) {
    QLineEdit* e = filterEditor(logical);
    m_types.insert(logical, type);
    e->setPlaceholderText(filterTypeTitle(type));
    if (!e->text().isEmpty()) Q_EMIT filterEdited(logical, type, e->text());
}

void GridHeader::setUnfilterable(QSet<int> logicals) {
    m_unfilterable = std::move(logicals);
    updateEditors();
}

void GridHeader::updateEditors() {
    if (!model()) return;
    bool pending = false;
    bool made = false;
    for (int l = 0; l < count(); ++l) {
        const bool show = m_filterRow && !isSectionHidden(l) && !m_unfilterable.contains(l);
        if (!show) {
            if (auto* e = m_editors.value(l)) e->hide();
            continue;
        }
        QLineEdit* e = m_editors.value(l);
        if (!e) {
            if (m_editorsPerTurn > 0 && m_editorBudget <= 0) {
                pending = true;
                continue;
            }
            e = filterEditor(l);
            --m_editorBudget;
            made = true;
        }
        const int p = m_style->filterPadding;
        e->setGeometry(sectionViewportPosition(l) + p, m_style->titleHeight + p, sectionSize(l) - 2 * p,
                       m_style->filterHeight - 2 * p);
        e->show();
    }
    const bool was = std::exchange(m_editorsPending, pending);
    if (!pending) {
        if (was) Q_EMIT editorsMade();
        return;
    }
    // A row out of sight paints nothing: its next boxes come in the next turn (on a timer: queued
    // calls made in a pass of queued events run in that same pass, so every box came at once).
    if (!isVisible() && !std::exchange(m_nextQueued, true))
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { nextEditors(); });
    // A row in sight takes its next boxes after its paint (viewportEvent). A box shown paints
    // itself, not the row under it, so the titles are asked to repaint with the new boxes: without
    // that paint, boxes made outside a paint's turn would be the last ever made.
    if (made && isVisible()) viewport()->update(0, 0, viewport()->width(), m_style->titleHeight);
}

void GridHeader::setEditorsPerTurn(int count) {
    m_editorsPerTurn = std::max(0, count);
    m_editorBudget = m_editorsPerTurn;
    updateEditors();
}

void GridHeader::nextEditors() {
    m_nextQueued = false;
    m_editorBudget = m_editorsPerTurn;
    if (m_editorsPending) updateEditors();
}

void GridHeader::scrollContentsBy(int dx, int dy) {
    QHeaderView::scrollContentsBy(dx, dy);
    updateEditors();
}

bool GridHeader::viewportEvent(QEvent* event) {
    const bool r = QHeaderView::viewportEvent(event);
    if (event->type() == QEvent::Resize) updateEditors();
    // The boxes made so far are on the screen: the next few in a turn of their own.
    // (On a timer: a paint may come inside a pass of queued events, and the next boxes must come
    // after the loop has turned since.)
    if (event->type() == QEvent::Paint && m_editorsPending && !std::exchange(m_nextQueued, true))
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { nextEditors(); });
    return r;
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->pos();
    m_pressInTitle = event->pos().y() < m_style->titleHeight;
    if (!m_pressInTitle) return;  // the filter strip takes no title gestures
    setSectionsMovable(!m_fixed.contains(logicalIndexAt(event->pos())));
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressInTitle) return;
    const bool tap = (event->pos() - m_pressAt).manhattanLength() < QApplication::startDragDistance() &&
                     cursor().shape() != Qt::SplitHCursor;
    const int logical = logicalIndexAt(event->pos());
    QHeaderView::mouseReleaseEvent(event);
    if (tap && logical >= 0) Q_EMIT titleClicked(logical);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const {
    painter->save();
    const QRect title(rect.x(), rect.y(), rect.width(), m_style->titleHeight);
    painter->fillRect(rect, m_style->background);
    painter->fillRect(title, m_style->header);
    // Its lines as one-pixel rectangles (see GridDelegate::paint): the same pixels, none of the
    // raster engine's thread hand-over for a line taller than a few dozen pixels.
    painter->fillRect(QRect(rect.right(), title.top(), 1, rect.bottom() - title.top() + 1), m_style->border);
    painter->fillRect(QRect(title.left(), title.bottom(), title.width(), 1), m_style->border);
    if (m_filterRow) painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), m_style->border);
    const int pad = m_style->cellPadding;
    QRect textRect = title.adjusted(pad, 0, -pad, 0);
    const bool sorted = logical == m_sortColumn && m_sortDirection != SortDirection::none;
    if (sorted) textRect.setRight(textRect.right() - 16);
    painter->setFont(m_style->titleFont);
    painter->setPen(m_style->text);
    const QString text = model()->headerData(logical, Qt::Horizontal).toString();
    const auto align = Qt::Alignment(model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    painter->drawText(textRect, int(align), painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    if (sorted) {
        const QPointF c(title.right() - pad - 5, title.center().y());
        QPolygonF arrow;
        if (m_sortDirection == SortDirection::ascending)
            arrow << QPointF(c.x() - 5, c.y() + 3) << QPointF(c.x() + 5, c.y() + 3) << QPointF(c.x(), c.y() - 4);
        else
            arrow << QPointF(c.x() - 5, c.y() - 3) << QPointF(c.x() + 5, c.y() - 3) << QPointF(c.x(), c.y() + 4);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_style->text);
        painter->drawPolygon(arrow);
    }
    painter->restore();
}

// ---- GridFooterStrip ------------------------------------------------------------------------

GridFooterStrip::GridFooterStrip(const DataGrid* grid, QHeaderView* header, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_header(header) {
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionCountChanged, this, qOverload<>(&QWidget::update));
}

QSize GridFooterStrip::sizeHint() const {
    return {m_header->length(), m_grid->style().titleHeight};
}

void GridFooterStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const GridStyle& s = m_grid->style();
    p.fillRect(rect(), s.background);
    p.fillRect(QRect(0, 0, width(), 1), s.border);
    const QList<GridColumn>& columns = m_grid->model()->columns();
    const int offset =
        m_header->viewport()->mapTo(m_header->window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    for (int l = 0; l < m_header->count(); ++l) {
        if (m_header->isSectionHidden(l) || l >= columns.size()) continue;
        const QRect cell(offset + m_header->sectionViewportPosition(l), 0, m_header->sectionSize(l), height());
        p.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), s.border);
        const GridColumn& c = columns[l];
        if (c.footer == GridFooter::none) continue;
        QFont f = s.cellFont;
        if (c.footer != GridFooter::text) f.setWeight(QFont::Medium);
        p.setFont(f);
        const QString text = m_grid->footerText(c.key);
        const bool negative = c.signedFooter && text.startsWith(QLatin1Char('-'));
        const bool total = c.footer != GridFooter::text;
        p.setPen(c.footerColorOf ? QColor::fromRgba(c.footerColorOf())
                 : c.footerColor ? QColor::fromRgba(*c.footerColor)
                 : negative      ? QColor::fromRgba(0xFFEB6363)
                 : total         ? s.footerSum
                                 : s.text);
        const int pad = s.cellPadding;
        p.drawText(cell.adjusted(pad, 0, -pad, 0), int(total ? Qt::AlignCenter : (c.alignment | Qt::AlignVCenter)),
                   text);
    }
}

// ---- GridDelegate ---------------------------------------------------------------------------

GridDelegate::GridDelegate(const DataGrid* grid, QTableView* view)
    : QStyledItemDelegate(view), m_grid(grid), m_view(view) {}

QRect GridDelegate::checkRect(const QRect& cell, int padding) {
    return QRect(cell.x() + padding, cell.center().y() - 8, 16, 16);
}

QRect GridDelegate::textRect(const QRect& cell, int column) const {
    const GridStyle& s = m_grid->style();
    QRect content = cell.adjusted(s.cellPadding, 0, -s.cellPadding, 0);
    if (column == m_grid->model()->checkColumn()) content.setLeft(checkRect(cell, s.cellPadding).right() + 8);
    return content;
}

bool GridDelegate::drawsLaidOut(const QString& text) const {
    // Several lines, tabs or a right-to-left view go the painter's own way, as they always did.
    if (m_view->layoutDirection() != Qt::LeftToRight) return false;
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

const QFont& GridDelegate::textFont() const {
    if (!m_textFontKnown) {
        // As QPainter::setFont resolves it on the viewport: a laid-out text drawn in another font
        // would be laid out again at each paint.
        QWidget* device = m_view->viewport();
        m_textFont = QFont(m_grid->style().cellFont.resolve(QFont(device->font(), device)), device);
        m_textFontKnown = true;
    }
    return m_textFont;
}

GridDelegate::CellText GridDelegate::layOut(const QString& text, int width) const {
    const QFont& font = textFont();
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    CellText t;
    t.laidOut.setTextFormat(Qt::PlainText);
    // A line in the view's direction, its trailing spaces counted, as the view's painter lays it out.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    t.laidOut.setTextOption(option);
    t.laidOut.setText(elided);
    t.laidOut.prepare(QTransform(), font);
    const QSizeF size = t.laidOut.size();
    t.advance = size.width();
    t.height = size.height();
    return t;
}

const GridDelegate::CellText& GridDelegate::cellText(const QString& text, int width) const {
    const std::pair<QString, int> key(text, width);
    if (auto it = m_texts.constFind(key); it != m_texts.cend()) return *it;
    // Scrolling through thousands of rows keeps no more than a few screens of texts.
    constexpr qsizetype kMostTexts = 4000;
    if (m_texts.size() >= kMostTexts) m_texts.clear();
    return *m_texts.insert(key, layOut(text, width));
}

bool GridDelegate::prepareCellsOf(const QList<GridRow>& rows, const QList<int>& widths, bool fresh,
                                  const QDeadlineTimer& deadline) const {
    if (fresh) {
        m_nextTexts.clear();
        // The cell font as the viewport resolves it now (the one known may be of before the grid's
        // style was in), as the reset will resolve it.
        m_textFontKnown = false;
        m_nextFont = textFont();
        m_nextAt = 0;
        m_nextDone = false;
    }
    if (m_nextDone) return true;
    if (!m_view->isVisibleTo(m_view->parentWidget())) return m_nextDone = true;
    const QList<GridColumn>& columns = m_grid->model()->columns();
    const QRect area = m_view->viewport()->rect();
    // The rows from the top that the pane's height holds (a new list shows from its first row).
    const qsizetype inView = std::min<qsizetype>(
        rows.size(), area.height() / std::max(1, m_view->verticalHeader()->defaultSectionSize()) + 1);
    // The columns in view at their widths to come, in the pane's order, with a text of their own:
    // column, text width.
    QList<std::pair<int, int>> cells;
    const QHeaderView* header = m_view->horizontalHeader();
    int x = -header->offset();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (c < 0 || c >= columns.size() || c >= widths.size() || m_view->isColumnHidden(c)) continue;
        const int w = widths[c];
        const bool shown = x + w > area.left() && x <= area.right();
        x += w;
        if (!shown || columns[c].painter) continue;
        // The cell's rectangle as the view gives it to paint(): its line gap (one pixel) kept out.
        cells.append({c, textRect(QRect(0, 0, w - 1, 1), c).width()});
    }
    const qsizetype units = cells.size() * inView;
    while (m_nextAt < units) {
        const auto [c, width] = cells[m_nextAt / inView];
        const GridRow& row = rows[m_nextAt % inView];
        ++m_nextAt;
        // The text the grid's model gives for the cell (GridModel::data).
        const QString text = cellDisplayText(columns[c], c < row.cells.size() ? row.cells[c] : QVariant(), row);
        if (text.isEmpty() || !drawsLaidOut(text)) continue;
        const std::pair<QString, int> key(text, width);
        if (!m_nextTexts.contains(key)) m_nextTexts.insert(key, layOut(text, width));
        if (m_nextAt < units && deadline.hasExpired()) return false;
    }
    return m_nextDone = true;
}

void GridDelegate::renewCellTexts(bool prepared) const {
    m_texts.clear();
    m_textFontKnown = false;
    if (prepared && m_nextDone && textFont() == m_nextFont) m_texts = std::move(m_nextTexts);
    m_nextTexts.clear();
    m_nextDone = false;
    m_nextAt = 0;
}

bool GridDelegate::prepareShownCells(const QDeadlineTimer& deadline) const {
    if (!m_view->isVisibleTo(m_view->parentWidget())) return true;
    const GridModel* model = m_grid->model();
    const QAbstractItemModel* shown = m_view->model();
    if (!shown) return true;
    const QRect area = m_view->viewport()->rect();
    const int firstRow = std::max(0, m_view->rowAt(area.top()));
    const int lastRow = m_view->rowAt(area.bottom()) < 0 ? shown->rowCount() - 1 : m_view->rowAt(area.bottom());
    for (int c = 0; c < shown->columnCount() && c < model->columns().size(); ++c) {
        if (m_view->isColumnHidden(c) || model->columns()[c].painter) continue;
        const int x = m_view->columnViewportPosition(c);
        const int w = m_view->columnWidth(c);
        if (x + w <= area.left() || x > area.right()) continue;
        // The cell's rectangle as the view gives it to paint(): its line gap (one pixel) kept out.
        const int width = textRect(QRect(0, 0, w - 1, 1), c).width();
        for (int r = firstRow; r <= lastRow; ++r) {
            const QString text = shown->index(r, c).data(Qt::DisplayRole).toString();
            if (text.isEmpty() || !drawsLaidOut(text)) continue;
            cellText(text, width);
            if (deadline.hasExpired()) return false;
        }
    }
    return true;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const GridStyle& s = m_grid->style();
    const GridModel* model = m_grid->model();
    const GridRow& row = m_grid->shown()->shownRow(index.row());
    const GridColumn& col = model->columns()[index.column()];
    painter->save();
    QColor bg = s.background;
    if (m_grid->rowTinted(row)) bg = s.tint;
    painter->fillRect(option.rect, bg);
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, s.selected);
    const QRect content = textRect(option.rect, index.column());
    if (index.column() == model->checkColumn()) {
        QStyleOptionButton box;
        box.rect = checkRect(option.rect, s.cellPadding);
        box.state = QStyle::State_Enabled | (model->isChecked(row.id) ? QStyle::State_On : QStyle::State_Off);
        box.palette = option.palette;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }
    const QVariant value = index.data(GridModel::RawRole);
    if (col.painter) {
        col.painter(*painter, option.rect, value, row);
    } else {
        painter->setFont(s.cellFont);
        painter->setPen(col.textColor ? QColor::fromRgba(*col.textColor) : s.text);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!drawsLaidOut(text)) {
            painter->drawText(content, int(col.alignment),
                              painter->fontMetrics().elidedText(text, Qt::ElideRight, content.width()));
        } else if (!text.isEmpty()) {
            // Placed as drawText places one line in a rectangle.
            const CellText& t = cellText(text, content.width());
            const Qt::Alignment a = col.alignment;
            const qreal x = a & Qt::AlignRight     ? content.width() - t.advance
                            : a & Qt::AlignHCenter ? (content.width() - t.advance) / 2
                                                   : 0;
            const qreal y = a & Qt::AlignBottom    ? content.height() - t.height
                            : a & Qt::AlignVCenter ? (content.height() - t.height) / 2
                                                   : 0;
            const QRectF bounds(content.x() + x, content.y() + y, t.advance, t.height);
            if (QRectF(content).contains(bounds)) {
                painter->drawStaticText(bounds.topLeft(), t.laidOut);
            } else {
                painter->save();
                painter->setClipRect(content, Qt::IntersectClip);
                painter->drawStaticText(bounds.topLeft(), t.laidOut);
                painter->restore();
            }
        }
    }
    // The cell's lines in its gap, right and below, where the view's own grid would stand (their
    // crossing drawn twice, as the view's lines cross): short rectangles fill without the engine's
    // thread hand-over that lines the height of the pane take.
    const QRect& r = option.rect;
    painter->fillRect(QRect(r.right() + 1, r.top(), 1, r.height() + 1), s.border);
    painter->fillRect(QRect(r.left(), r.bottom() + 1, r.width() + 1, 1), s.border);
    painter->restore();
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    // The view hears of a click that toggled a tick (see kTickClick); a new press forgets it.
    if (event->type() == QEvent::MouseButtonPress) m_view->setProperty(kTickClick, false);
    if (event->type() == QEvent::MouseButtonRelease && index.column() == m_grid->model()->checkColumn()) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (checkRect(option.rect, m_grid->style().cellPadding).adjusted(-4, -4, 4, 4).contains(me->pos())) {
            const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            m_view->setProperty(kTickClick, true);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace kemora
