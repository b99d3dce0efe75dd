/*
 * Builds the label page around the registered controller, with a full layout for the two larger
 * sizes and a notice for the small one, all behind a permission check. Typed settings and toggles
 * go to the controller, which stores them, and subscriptions carry changes of its flags back to
 * the widgets. Callbacks hold the controller through a QPointer and do nothing once it is gone.
 * The controller has to be registered before the page is built, or a bare label takes the place of
 * the layouts.
 */
#include "app/modules/labels/print_labels_v2/views/print_labels_v2_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/labels/kit/widgets/label_widgets.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::print_labels_v2 {

namespace {

// Controls left to right, wrapping onto new rows, each row centred; `gap` between them.
class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent, int gap) : QLayout(parent), m_gap(gap) {}
    // The list owns its layout items, and the base class cannot reach it, so they are deleted
    // here. The widgets inside them belong to their parent widget and are not deleted by this.
    ~WrapLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // Gives null for an index outside the list, which is how Qt's own loops over a layout find the
    // end.
    QLayoutItem* itemAt(int i) const override { return m_items.value(i); }
    // Removing an item moves the later ones down, so taking index 0 repeatedly empties the list;
    // null then ends the loop in the destructor.
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < m_items.size() ? m_items.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Measures with the same routine that positions the controls, so the height reported for a
    // width is the height the rows really take. With false nothing is moved.
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    // Large enough for the widest and the tallest control plus the margins, since a narrow panel
    // can put each control on its own row. Controls of 130x34 and 84x40 with margins 12, 8, 12, 8
    // give 154x56. The height of several rows comes from heightForWidth instead.
    QSize minimumSize() const override {
        QSize s;
        for (QLayoutItem* item : m_items) s = s.expandedTo(item->minimumSize());
        const QMargins m = contentsMargins();
        return s + QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        place(rect, true);
    }

private:
    // Fills one row at a time, i being its first control and j the one after its last, and returns
    // the full height with margins. Example: a width of 324 with side margins of 12 leaves 300;
    // with gap 5, controls 130, 130 and 60 wide put two in the first row (265), as the third would
    // need 330. With all of them 34 high and margins of 8 above and below, the result is 8 + 34 +
    // 5 + 34 + 8 = 89.
    int place(const QRect& rect, bool apply) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        int y = area.y();
        int i = 0;
        while (i < m_items.size()) {
            int width = 0, height = 0, j = i;
            while (j < m_items.size()) {
                const QSize s = m_items[j]->sizeHint();
                const int next = width + (j > i ? m_gap : 0) + s.width();
                // The first control of a row is accepted even when it is wider than the area.
                // Without the j > i test such a control would leave j equal to i, and the outer
                // loop would never end.
                if (j > i && next > area.width()) break;
                width = next;
                height = std::max(height, s.height());
                ++j;
            }
            if (apply) {
                // Half of the unused width goes to the left: 265 used of 300 starts the row 17 in.
                // A row wider than the area starts at the left edge instead of at a negative
                // offset.
                int x = area.x() + std::max(0, (area.width() - width) / 2);
                for (int k = i; k < j; ++k) {
                    const QSize s = m_items[k]->sizeHint();
                    // Centres a lower control within the row: one 24 high in a row of 34 sits 5
                    // down.
                    m_items[k]->setGeometry(QRect(QPoint(x, y + (height - s.height()) / 2), s));
                    x += s.width() + m_gap;
                }
            }
            y += height + m_gap;
            i = j;
        }
        // Each row added a gap after itself, so the last one is taken off again; an empty layout
        // has none to take off and returns just its margins. The top margin is already in y.
        return y - rect.y() - (m_items.isEmpty() ? 0 : m_gap) + contentsMargins().bottom();
    }
    QList<QLayoutItem*> m_items;
    int m_gap;
};

// Makes one labelled input bound to a controller field. Callers give either an icon or a title,
// and an input without a title is slightly narrower, 56 against 64.
QWidget* settingField(PrintLabelsV2Controller* c, TextController& field, const QString& objectName, IconKind icon,
                      const QString& title) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    if (icon != IconKind::none) {
        auto* mark = new QLabel;
        mark->setObjectName(objectName + QStringLiteral("Icon"));
        mark->setPixmap(iconPixmap(icon, ThemeHelper::primaryColor(), 18));
        row->addWidget(mark);
    }
    if (!title.isEmpty()) row->addWidget(new QLabel(title));
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setFixedWidth(title.isEmpty() ? 56 : 64);
    edit->setFixedHeight(34);
    bindLineEdit(edit, &field);
    QPointer<PrintLabelsV2Controller> guard(c);
    // The field is a member of the controller, so this pointer is valid only as long as the
    // controller is; the guard must be tested before it is used.
    TextController* f = &field;
    // textEdited fires for the user's typing but not for setText, so text put in by the program
    // does not go back to the preferences.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [guard, f](const QString& t) {
        if (guard) guard->settingEdited(*f, t);
    });
    row->addWidget(edit);
    return box;
}

// The order of the addWidget calls is the order on screen, from left to right and then onto the
// next row.
QWidget* optionsPanel(PrintLabelsV2Controller* c) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("labelOptionsPanel"));
    auto* flow = new WrapLayout(panel, 5);
    flow->setContentsMargins(12, 8, 12, 8);
    flow->addWidget(settingField(c, c->fontSizeField, QStringLiteral("labelFontSize"), IconKind::textSize, {}));
    flow->addWidget(settingField(c, c->maxLinesField, QStringLiteral("labelMaxLines"), IconKind::alignLeft, {}));
    flow->addWidget(
        settingField(c, c->barcodeHeightField, QStringLiteral("labelBarcodeHeight"), IconKind::barcode, {}));
    flow->addWidget(settingField(c, c->labelHeightField, QStringLiteral("labelHeight"), IconKind::heightArrows, {}));
    flow->addWidget(settingField(c, c->labelWidthField, QStringLiteral("labelWidth"), IconKind::widthArrows, {}));
    QPointer<PrintLabelsV2Controller> guard(c);
    // The button starts from the value passed in, so the flags must already be loaded from the
    // preferences when the panel is built.
    const auto toggle = [panel](const QString& label, const QString& name, bool value, std::function<void(bool)> set) {
        auto* t = new CustomToggleButton(label, value, std::move(set), 4, panel);
        t->setObjectName(name);
        t->setMinimumWidth(130);
        return t;
    };
    auto* title = toggle(QStringLiteral("P.Title"), QStringLiteral("labelShowTitle"), c->showPriceTitle.value(),
                         [guard](bool on) {
                             if (guard) guard->setShowPriceTitle(on);
                         });
    auto* mrp = toggle(QStringLiteral("MRP"), QStringLiteral("labelShowMrp"), c->showMrp.value(), [guard](bool on) {
        if (guard) guard->setShowMrp(on);
    });
    auto* sale = toggle(QStringLiteral("Sale Price"), QStringLiteral("labelShowSalePrice"), c->showSalePrice.value(),
                        [guard](bool on) {
                            if (guard) guard->setShowSalePrice(on);
                        });
    // The way back from flag to button: a click calls setShowPriceTitle, which sets the flag, and
    // a change of the flag made elsewhere reaches the button here as well. The two subscriptions
    // below do the same for their flags.
    c->showPriceTitle.subscribe(title, [title, guard] {
        if (guard) title->setValue(guard->showPriceTitle.value());
    });
    c->showMrp.subscribe(mrp, [mrp, guard] {
        if (guard) mrp->setValue(guard->showMrp.value());
    });
    c->showSalePrice.subscribe(sale, [sale, guard] {
        if (guard) sale->setValue(guard->showSalePrice.value());
    });
    flow->addWidget(title);
    flow->addWidget(mrp);
    flow->addWidget(sale);
    QAbstractButton* config =
        labels_kit::labelButton(QStringLiteral("Printer Config"), QStringLiteral("printerConfig"), true);
    // The slot does not await the printer task; fire takes it over.
    QObject::connect(config, &QAbstractButton::clicked, config, [guard] {
        if (guard) fire(guard->getPrinters());
    });
    flow->addWidget(config);
    flow->addWidget(settingField(c, c->itemPerPageField, QStringLiteral("labelItemPerPage"), IconKind::none,
                                 QStringLiteral("NO.of Item Per Page")));
    flow->addWidget(settingField(c, c->itemPerRowField, QStringLiteral("labelItemPerRow"), IconKind::none,
                                 QStringLiteral("NO.of Item Per Row")));
    flow->addWidget(settingField(c, c->horizontalPaddingField, QStringLiteral("labelHorizontalPadding"), IconKind::none,
                                 QStringLiteral("Horizontal Padding")));
    flow->addWidget(settingField(c, c->verticalPaddingField, QStringLiteral("labelVerticalPadding"), IconKind::none,
                                 QStringLiteral("Vertical Padding")));
    return panel;
}

QWidget* largeLayout(PrintLabelsV2Controller* c) {
    PageScaffold frame = makePageScaffold(QStringLiteral("Print Labels V2"));
    frame.page->setObjectName(QStringLiteral("printLabelsV2Large"));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 8, 16, 8);
    column->addWidget(labels_kit::labelHeading(QStringLiteral("Add products to generate Labels")));
    column->addWidget(labels_kit::labelProductSearch(c));
    QPointer<PrintLabelsV2Controller> guard(c);
    frame.body->addLayout(column);
    // Stretch 1 gives the table the height that the other parts leave, so it shrinks when the
    // options panel opens and grows back when it closes.
    frame.body->addWidget(labels_kit::labelLinesTable(c, {.countsUpdateLines = true, .editablePrices = false}), 1);
    QWidget* panel = optionsPanel(c);
    // Sets the first state from the flag; later changes come through the subscription below.
    panel->setVisible(c->showMoreOptions.value());
    frame.body->addWidget(panel);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 12);
    auto* more = new QPushButton(QStringLiteral("More Options"));
    more->setObjectName(QStringLiteral("labelMoreOptions"));
    more->setMinimumHeight(40);
    // Derives the look from the flag alone: green when the panel is open, white when closed. It is
    // copied into the subscription, so the first paint and later ones share the same code.
    const auto paintMore = [more, guard] {
        if (!guard) return;
        const bool on = guard->showMoreOptions.value();
        more->setStyleSheet(
            on ? QStringLiteral("QPushButton{background:#2E7D32;color:white;border-radius:8px;padding:0 18px;}")
               : QStringLiteral("QPushButton{background:white;color:#1F2937;border:1px solid "
                                "#D0D5DD;border-radius:8px;padding:0 18px;}"));
    };
    paintMore();
    // Only flips the flag. The colour and the panel follow through the subscription, so they stay
    // in step however the flag is changed.
    QObject::connect(more, &QPushButton::clicked, more, [guard] {
        if (guard) guard->showMoreOptions.set(!guard->showMoreOptions.value());
    });
    // The panel and the button are separate widgets, and the panel may be destroyed first; the
    // QPointer then turns null and the callback skips it.
    QPointer<QWidget> p(panel);
    c->showMoreOptions.subscribe(more, [paintMore, p, guard] {
        paintMore();
        if (p && guard) p->setVisible(guard->showMoreOptions.value());
    });
    bottom->addWidget(more);
    // One stretch on each side of the totals shares the free width, keeping them between the two
    // buttons.
    bottom->addStretch();
    bottom->addWidget(labels_kit::totalsText(c));
    bottom->addStretch();
    QAbstractButton* print = labels_kit::labelButton(QStringLiteral("Print"), QStringLiteral("labelPrint"), false);
    QObject::connect(print, &QAbstractButton::clicked, print, [guard] {
        if (guard) fire(guard->printHandler());
    });
    // The same button has a second action: a long press goes to startPrint2, while a click goes to
    // printHandler.
    labels_kit::onLongPress(print, [guard] {
        if (guard) guard->startPrint2();
    });
    bottom->addWidget(print);
    frame.body->addLayout(bottom);
    return frame.page;
}

// Needs no controller, because it shows only the notice about switching to the desktop view.
QWidget* smallLayout() {
    PageScaffold frame = makePageScaffold(QStringLiteral("PrintLabelsV2"));
    frame.page->setObjectName(QStringLiteral("printLabelsV2Small"));
    frame.body->addWidget(new SwitchToDesktopModView(true), 1);
    return frame.page;
}

}  // namespace

QWidget* printLabelsV2View() {
    auto* c = Registry::instance().find<PrintLabelsV2Controller>();
    QWidget* content = nullptr;
    if (!c) {
        // The placeholder is wrapped in the permission check like the real content, so the caller
        // gets the same kind of widget either way.
        content = new QLabel(QStringLiteral("Print Labels V2"));
    } else {
        const auto large = [c] { return largeLayout(c); };
        // The first two sizes share one builder; only the third gets the notice.
        content = new ResponsiveWidget(large, large, [] { return smallLayout(); });
    }
    auto* view = new PermissionCheckerView({QStringLiteral("Print Label")}, content, true);
    view->setObjectName(QStringLiteral("PrintLabelsV2View"));
    return view;
}

}  // namespace kemora::print_labels_v2
