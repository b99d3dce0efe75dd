#include "app/widgets/search_picker/picker_popup.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kemora {

// The picker's options as list rows. It holds no copy: its row count is the picker's option count,
// which only changes inside a reset (PickerPopup::beginOptionsChange), so a view never holds rows
// the picker no longer has.
class PickerOptionsModel : public QAbstractListModel {
public:
    PickerOptionsModel(PickerCore* picker, QObject* parent) : QAbstractListModel(parent), m_picker(picker) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_picker->optionCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!has(index) || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
        return m_picker->rowAt(index.row()).title;
    }
    bool has(const QModelIndex& index) const {
        return index.isValid() && index.row() >= 0 && index.row() < m_picker->optionCount();
    }
    void begin() { beginResetModel(); }
    void end() { endResetModel(); }

private:
    PickerCore* m_picker;
};

namespace {

constexpr int kRowGap = 2;

// Draws one option row: title (and subtitle) at the left, trailing text at the right, an outline,
// the highlight in the theme's focus colour, and a check box for multi-choice rows.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(PickerCore* picker, QObject* parent) : QStyledItemDelegate(parent), m_picker(picker) {}

    // A row the picker no longer has (a view asking between two notices) is neither sized nor drawn.
    bool has(const QModelIndex& index) const { return index.row() >= 0 && index.row() < m_picker->optionCount(); }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (!has(index)) return {};
        const PickerRow row = m_picker->rowAt(index.row());
        const bool dense = m_picker->look().checkRows;
        int h = row.subtitle.isEmpty() ? (dense ? 36 : 40) : (dense ? 44 : 52);
        if (!row.elideTitle) h += 14;
        return {100, h + kRowGap};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!has(index)) return;
        const PickerRow row = m_picker->rowAt(index.row());
        const PickerLook& look = m_picker->look();
        const bool light = getThemeStatus();
        const bool highlighted = !look.checkRows && index.row() == m_picker->highlighted();
        const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kRowGap);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QColor surface = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
        const QColor fill = highlighted ? ThemeHelper::primaryColor() : surface;
        const QColor ink = highlighted ? QColor(Qt::white) : inkColor();
        p->setPen(look.outlinedRows ? QPen(getBorderColor(light, false), 0.5) : Qt::NoPen);
        p->setBrush(fill);
        p->drawRoundedRect(r, 5, 5);

        QRectF text = r.adjusted(12, 4, -12, -4);
        if (look.checkRows) {
            const QRectF box(text.right() - 18, text.center().y() - 9, 18, 18);
            p->setPen(QPen(ink, 1.5));
            p->setBrush(Qt::NoBrush);
            const bool on = m_picker->chosenAt(index.row());
            if (on) {
                p->setBrush(ThemeHelper::primaryColor());
                p->setPen(QPen(ThemeHelper::primaryColor(), 1.5));
            }
            p->drawRoundedRect(box, 3, 3);
            if (on) {
                p->setPen(QPen(Qt::white, 2));
                p->drawPolyline(QPolygonF({box.topLeft() + QPointF(4, 9), box.topLeft() + QPointF(8, 13),
                                           box.topLeft() + QPointF(14, 5)}));
            }
            text.setRight(box.left() - 8);
        }
        if (!row.trailing.isEmpty()) {
            const QFont tf = appFont(look.checkRows ? 12 : 13, 500);
            const int tw = qMin<int>(QFontMetrics(tf).horizontalAdvance(row.trailing) + 4, int(text.width() / 3));
            const QRectF trail(text.right() - tw, text.top(), tw, text.height());
            p->setFont(tf);
            p->setPen(ink);
            p->drawText(trail, Qt::AlignCenter | Qt::TextWordWrap, row.trailing);
            text.setRight(trail.left() - 8);
        }
        const QFont title = appFont(13, 500);
        const QFont sub = appFont(11);
        p->setPen(ink);
        p->setFont(title);
        const QFontMetrics tm(title);
        const QFontMetrics sm(sub);
        const double titleH = row.elideTitle ? tm.height() : tm.height() * 2;
        const double total = titleH + (row.subtitle.isEmpty() ? 0 : sm.height() + 2);
        QRectF line(text.left(), text.center().y() - total / 2, text.width(), titleH);
        if (row.elideTitle)
            p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, tm.elidedText(row.title, Qt::ElideRight, int(line.width())));
        else
            p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.title);
        if (!row.subtitle.isEmpty()) {
            p->setFont(sub);
            QColor sc = ink;
            if (!highlighted) sc.setAlphaF(0.7);
            p->setPen(sc);
            const QRectF s(text.left(), line.bottom() + 2, text.width(), sm.height());
            p->drawText(s, Qt::AlignLeft | Qt::AlignVCenter, sm.elidedText(row.subtitle, Qt::ElideRight, int(s.width())));
        }
        p->restore();
    }

private:
    PickerCore* m_picker;
};

}  // namespace

PickerPopup::PickerPopup(PickerCore* picker)
    : QFrame(nullptr), m_picker(picker), m_model(new PickerOptionsModel(picker, this)), m_list(new QListView(this)) {
    setObjectName(QStringLiteral("pickerPopup"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_list);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Thousands of suggestions are laid out a batch per turn of the loop, not in one pause.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new RowDelegate(picker, m_list));
    m_list->viewport()->installEventFilter(this);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    setAutoFillBackground(true);
    hide();
}

void PickerPopup::beginOptionsChange() { m_model->begin(); }
void PickerPopup::endOptionsChange() { m_model->end(); }

void PickerPopup::showRows(int highlight) {
    place();
    show();
    raise();
    setHighlight(highlight);
}

void PickerPopup::setHighlight(int index) {
    if (index >= 0 && index < m_model->rowCount())
        m_list->scrollTo(m_model->index(index), QAbstractItemView::PositionAtCenter);
    m_list->viewport()->update();
}

QRect PickerPopup::rowRect(int index) const {
    const QRect r = m_list->visualRect(m_model->index(index));
    return QRect(m_list->viewport()->mapTo(this, r.topLeft()), r.size());
}

void PickerPopup::place() {
    QWidget* host = m_picker->window();
    if (parentWidget() != host) setParent(host);
    const PickerLook& look = m_picker->look();
    int width = m_picker->width();
    switch (look.popupWidth) {
    case PopupWidth::field: break;
    case PopupWidth::standard: width = getDropDownSearchWidth(); break;
    case PopupWidth::fixed: width = int(look.popupWidthValue); break;
    case PopupWidth::windowFraction: width = int(host->width() * look.popupWidthValue); break;
    }
    // Rows measured only until the panel is full: a long answer scrolls.
    int rows = 0;
    for (int i = 0, n = m_model->rowCount(); i < n && rows + 8 < look.maxPopupHeight; ++i) rows += m_list->sizeHintForRow(i);
    const int height = qMin(look.maxPopupHeight, rows + 8);
    // Hangs from the field's lower left corner (the decorated box, not the message under it).
    QPoint corner = m_picker->box()->mapTo(host, QPoint(0, m_picker->box()->height()));
    width = qMin(width, host->width() - corner.x());
    setGeometry(corner.x(), corner.y() + 2, qMax(width, 80), height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    setPalette(pal);
    m_list->setPalette(pal);
}

bool PickerPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_list->indexAt(me->position().toPoint());
        if (m_model->has(index)) m_picker->choose(index.row());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kemora
