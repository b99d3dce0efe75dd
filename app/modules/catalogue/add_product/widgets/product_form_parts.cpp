/*
 * Builds the tables, chip lists, image tiles and opening-stock panel of the product form on top of
 * one shared AddProductController. Parts that mirror controller data sit in a LiveBox, which
 * throws its content away and builds it anew when an observable it is subscribed to changes.
 * Clicks and edits go the other way: a callback calls a handler on the controller, and the screen
 * follows from the next change notice. Entry rows stay outside the boxes, so a rebuild does not
 * disturb what is being typed. Rows, chips and cards name their entry by list index, so the lists
 * shown must match the controller's lists.
 */
#include "app/modules/catalogue/add_product/widgets/product_form_parts.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_product {

namespace {

// Plain table text. The grids use no vertical spacing, so the minimum of 36 set here is what gives
// the text rows their height.
QWidget* tableCell(const QString& text, bool header = false) {
    auto* label = new CustomText(text, {.size = 13, .weight = header ? 600 : 400, .align = Qt::AlignCenter});
    label->setMinimumHeight(36);
    return label;
}

// Returns the frame without a parent, for the caller to place, and hands the grid back through the
// reference. Row 0 holds the headers, so callers put entry i on row i + 1. The length of stretches
// sets the number of columns the tint covers, so headers should have as many entries; an empty
// header stands over the column of remove buttons.
QWidget* tableFrame(QGridLayout*& grid, const QList<int>& stretches, const QStringList& headers) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("productFormTable"));
    // The border is bound to the object name; a bare rule would cascade to the labels inside and
    // draw a box round each cell.
    frame->setStyleSheet(QStringLiteral("#productFormTable{border:1px solid rgba(128,128,128,90);border-radius:5px;}"));
    grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < stretches.size(); ++i) grid->setColumnStretch(i, stretches.at(i));
    // The tint goes into the grid before the header texts. They share row 0, and widgets added
    // later are stacked on top, so adding it last would cover the titles with colour.
    auto* tint = new QWidget;
    tint->setAutoFillBackground(true);
    // HexArgb keeps the alpha in the colour text; the default name() drops it, and the header
    // would be painted in the solid primary colour.
    tint->setStyleSheet(QStringLiteral("background:") +
                        withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb) + ";");
    grid->addWidget(tint, 0, 0, 1, int(stretches.size()));
    for (int i = 0; i < headers.size(); ++i) grid->addWidget(tableCell(headers.at(i), true), 0, i);
    return frame;
}

// A missing value is shown as "0.00", the same as a real zero; 12.5 gives "12.50".
QString twoPlaces(const std::optional<double>& v) {
    return QString::number(v.value_or(0.0), 'f', 2);
}

QWidget* removeButton(std::function<void()> onTap, const QString& name) {
    auto* b = new RoundedIconButton(IconKind::minusCircle, {.iconColor = QColor::fromRgba(palette::kAccent),
                                                            .circleColor = Qt::transparent,
                                                            .iconSize = 20,
                                                            .padding = 4,
                                                            .onTap = std::move(onTap)});
    b->setObjectName(name);
    return b;
}

// The focus node lets the field before it in the entry row pass the focus on to this button, so a
// row can be filled in and added from the keyboard.
QWidget* tickButton(std::function<void()> onTap, FocusNode* focus, const QString& name) {
    auto* b = new RoundedIconButton(IconKind::check, {.iconColor = Qt::white,
                                                      .circleColor = QColor::fromRgba(palette::kSuccess),
                                                      .iconSize = 16,
                                                      .padding = 6,
                                                      .focusNode = focus,
                                                      .onTap = std::move(onTap)});
    b->setObjectName(name);
    return b;
}

// Three states: unset gives an empty cell, which stays distinct from "false".
QString fixedText(const std::optional<bool>& fixed) {
    if (!fixed) return {};
    return *fixed ? QStringLiteral("true") : QStringLiteral("false");
}

// A chip: the text and a red delete icon.
QWidget* chip(const QString& text, std::function<void()> onDelete, const QString& name) {
    // The name serves as object name and as style selector, so it must be a valid selector word.
    // Chips of one list share it, and their delete buttons share the name with "Delete" added.
    auto* w = new QFrame;
    w->setObjectName(name);
    w->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid rgba(128,128,128,90);border-radius:14px;}").arg(name));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(10, 2, 4, 2);
    row->setSpacing(4);
    row->addWidget(new CustomText(text, {.size = 12}));
    auto* del = new RoundedIconButton(IconKind::close, {.iconColor = Qt::white,
                                                        .circleColor = QColor::fromRgba(palette::kError),
                                                        .iconSize = 10,
                                                        .padding = 3,
                                                        .onTap = std::move(onDelete)});
    del->setObjectName(name + QStringLiteral("Delete"));
    row->addWidget(del);
    return w;
}

// Chips in lines that wrap at `perLine`.
QWidget* chipRows(const QStringList& texts, const std::function<void(int)>& onDelete, const QString& name) {
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    constexpr int perLine = 3;
    // With three to a line, the chip at index 4 lands on row 1, column 1.
    for (int i = 0; i < texts.size(); ++i)
        grid->addWidget(chip(
                            texts.at(i), [onDelete, i] { onDelete(i); }, name),
                        i / perLine, i % perLine, Qt::AlignLeft);
    // The column after the last chip takes the spare width, so the chips stay packed to the left
    // instead of spreading out.
    grid->setColumnStretch(perLine, 1);
    return w;
}

// The dashed "Click To Upload" tile.
class UploadTile : public QAbstractButton {
public:
    // A width of 0 leaves the tile free to fill its grid column, down to the minimum of 100. The
    // callback is called without a check, so it must not be empty.
    UploadTile(int width, int height, std::function<void()> onTap) {
        setObjectName(QStringLiteral("uploadTile"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(height);
        if (width > 0) setFixedWidth(width);
        setMinimumWidth(100);
        connect(this, &QAbstractButton::clicked, this, [onTap] { onTap(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(withOpacity(inkColor(), 0.5), 1, Qt::DashLine);
        p.setPen(pen);
        // The outline is drawn 1 in from the edge, so that the pen, which is centred on the path,
        // is not cut off by the widget's border.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        const int icon = 28;
        // The icon ends at mid-height and the caption starts 4 below it: in a tile 120 high the
        // icon covers 32 to 60 and the text box 64 to 84. The pixmap is made for the screen's
        // pixel ratio.
        p.drawPixmap(QRect(width() / 2 - icon / 2, height() / 2 - icon, icon, icon),
                     iconPixmap(IconKind::folder, withOpacity(inkColor(), 0.7), icon, devicePixelRatioF()));
        p.setPen(inkColor());
        p.setFont(appFont(12));
        p.drawText(QRect(0, height() / 2 + 4, width(), 20), Qt::AlignCenter, QStringLiteral("Click To Upload"));
    }
};

// A width of 0 in size leaves the tile free to stretch; the height is fixed in both cases. Removal
// goes by address and not by index, so it does not depend on the order of the images.
QWidget* imageTile(AddProductController* c, const QString& address, QSize size) {
    QPointer<AddProductController> self(c);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("productImage"));
    tile->setFixedHeight(size.height());
    if (size.width() > 0) tile->setFixedWidth(size.width());
    auto* image = new NetworkImage(address, size, paintImagePlaceholder, tile);
    image->setRadius(8);
    auto* layout = new QGridLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image, 0, 0);
    auto* remove = new RoundedIconButton(IconKind::close, {.iconColor = Qt::white,
                                                           .circleColor = QColor::fromRgba(palette::kError),
                                                           .iconSize = 10,
                                                           .padding = 3,
                                                           .onTap = [self, address] {
                                                               if (self) self->productImageRemoveHandler(address);
                                                           }});
    remove->setObjectName(QStringLiteral("removeImage"));
    // The button shares cell 0,0 with the image and is added after it, so it lies over the
    // picture's top right corner and gets the clicks there.
    layout->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
    return tile;
}

// The typed text lives in the controller's TextController, which is why onAdd takes no argument:
// the handler can read the text on its own side. The name is the stem for the object names, as in
// "badgeInput" and "badgeAdd".
QWidget* entryLine(TextController* text, const QString& hint, const QString& name, std::function<void()> onAdd) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* field = new CustomInputFormField(
        {.controller = text, .hintText = hint, .required = false, .textAlign = Qt::AlignLeft | Qt::AlignVCenter});
    field->setObjectName(name + QStringLiteral("Input"));
    row->addWidget(field, 1);
    auto* add = new RoundedIconButton(IconKind::add, {.iconColor = Qt::white,
                                                      .circleColor = ThemeHelper::primaryColor(),
                                                      .iconSize = 16,
                                                      .padding = 6,
                                                      .onTap = std::move(onAdd)});
    add->setObjectName(name + QStringLiteral("Add"));
    row->addWidget(add);
    return w;
}

}  // namespace

// Decides what a number field holds after an edit: the new text if it is a number so far, the old
// text if one bad character was typed, otherwise the part that could be kept.
QString numberFilter(const QString& oldText, const QString& newText) {
    const QString kept = leadingDecimalText(newText);
    if (kept == newText) return newText;
    // One typed character that does not fit: the text stays as it was.
    if (newText.size() == oldText.size() + 1) return oldText;
    // A paste or a replaced selection ends here. For a single keystroke this would lose digits:
    // with an x typed into "12" to make "1x2", keeping just the leading number would leave "1",
    // whereas the length check above restores "12".
    return kept;
}

// ---- LiveBox ------------------------------------------------------------------------------------

LiveBox::LiveBox(std::function<QWidget*()> build, QWidget* parent) : QWidget(parent), m_build(std::move(build)) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    // The build function already runs inside this constructor, so whatever it captures must be
    // ready before the box is created. The column has to exist first as well, since rebuild adds
    // to it.
    rebuild();
}

// A rebuild can be set off by a click on a button inside the old content, for example a row's
// remove button. The old widget is therefore handed to retireFromLayout and not deleted here. A
// missing build function or a null result leaves the box empty, and m_content is then null, so the
// same widget is not retired twice.
void LiveBox::rebuild() {
    retireFromLayout(m_column, m_content);
    m_content = m_build ? m_build() : nullptr;
    if (m_content) m_column->addWidget(m_content);
}

// ---- variations table ---------------------------------------------------------------------------

VariationsTable::VariationsTable(AddProductController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("variationsTable"));
    // The callbacks hold a QPointer, which turns null when the controller is destroyed, and they
    // check it on each call. The constructor itself uses c directly, so c must not be null.
    QPointer<AddProductController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* rows = new LiveBox([self]() -> QWidget* {
        QGridLayout* grid = nullptr;
        QWidget* frame = tableFrame(grid, {1, 2, 2, 2, 1},
                                    {QStringLiteral("S/n"), QStringLiteral("Name"), QStringLiteral("Item Lines"),
                                     QStringLiteral("Fixed"), QString()});
        // Without a controller the table still shows its header; the same happens below when the
        // product has no variations.
        if (!self) return frame;
        // value_or returns a copy, so the references taken in the loop point into this local list
        // and not into the product.
        const QList<VariationModel> types = self->product().variations.value_or(QList<VariationModel>{});
        for (int i = 0; i < types.size(); ++i) {
            const VariationModel& t = types.at(i);
            // The serial number and the grid row are both i + 1, while the handler gets i. The
            // first variation reads "1", stands on grid row 1 and is removed with index 0.
            grid->addWidget(tableCell(QString::number(i + 1)), i + 1, 0);
            grid->addWidget(tableCell(t.name.value_or(QString())), i + 1, 1);
            grid->addWidget(tableCell(t.itemLines.join(QLatin1Char(','))), i + 1, 2);
            grid->addWidget(tableCell(fixedText(t.isFixed)), i + 1, 3);
            grid->addWidget(removeButton(
                                [self, i] {
                                    if (self) self->removeVariationLine(i);
                                },
                                QStringLiteral("removeVariation")),
                            i + 1, 4, Qt::AlignCenter);
        }
        return frame;
    });
    // The lambda holds a plain pointer to the box, so the box itself is passed as the subscriber.
    // A change to the product rebuilds the table even if its variations stayed the same.
    c->product.subscribe(rows, [rows] { rows->rebuild(); });
    column->addWidget(rows);

    // The entry row is a separate widget below the box. Inside it, a rebuild would destroy the
    // picker while it is in use.
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("variationEntryRow"));
    auto* grid = new QGridLayout(entry);
    grid->setContentsMargins(0, 4, 0, 4);
    // These must equal the stretches given to tableFrame above, otherwise the entry cells drift
    // out of line with the columns.
    const QList<int> stretches{1, 2, 2, 2, 1};
    for (int i = 0; i < stretches.size(); ++i) grid->setColumnStretch(i, stretches.at(i));
    grid->addWidget(tableCell(QStringLiteral("#")), 0, 0);
    // The types come through a function and not as a list, so the picker can ask the controller
    // for its current ones. Choosing one just selects it; the tick button adds it to the product.
    auto* picker = VariationDropDownSearch([self] { return self ? self->variationTypes() : QList<VariationModel>{}; },
                                           {&c->variationController, &c->variationFocus, &c->variationAddFocus},
                                           [self](const VariationModel& t) {
                                               if (self) self->selectVariationItem(t);
                                           },
                                           Qt::transparent);
    picker->setObjectName(QStringLiteral("variationPicker"));
    grid->addWidget(picker, 0, 1);
    auto* name = new CustomText(QString(), {.align = Qt::AlignCenter});
    name->setObjectName(QStringLiteral("variationEntryName"));
    grid->addWidget(name, 0, 2);
    auto* fixed = new CustomText(QString(), {.align = Qt::AlignCenter});
    fixed->setObjectName(QStringLiteral("variationEntryFixed"));
    grid->addWidget(fixed, 0, 3);
    grid->addWidget(tickButton(
                        [self] {
                            if (self) self->addVariationItem();
                        },
                        &c->variationAddFocus, QStringLiteral("addVariation")),
                    0, 4, Qt::AlignCenter);
    // Copies the selected variation into the two read-only cells; unset values clear them. Both
    // labels are children of the entry widget, which is also the subscriber, so they live as long
    // as it does.
    auto show = [self, name, fixed] {
        if (!self) return;
        const VariationModel& t = self->selectedVariation();
        name->setText(t.name.value_or(QString()));
        fixed->setText(fixedText(t.isFixed));
    };
    c->selectedVariation.subscribe(entry, show);
    // Called once by hand, so that a variation selected before this table was built is shown too.
    show();
    column->addWidget(entry);
}

// ---- combo table --------------------------------------------------------------------------------

ComboTable::ComboTable(AddProductController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("comboTable"));
    QPointer<AddProductController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // One list serves the table and the entry row, which keeps their columns in proportion. It is
    // captured by value because the box builds again long after this constructor has returned.
    const QList<int> stretches{1, 4, 2, 2, 2, 2, 1};
    auto* rows = new LiveBox([self, stretches]() -> QWidget* {
        QGridLayout* grid = nullptr;
        QWidget* frame =
            tableFrame(grid, stretches,
                       {QStringLiteral("S/n"), QStringLiteral("Item"), QStringLiteral("Qty"),
                        QStringLiteral("Purchase"), QStringLiteral("MRP"), QStringLiteral("Sale"), QString()});
        if (!self) return frame;
        const QList<ComboLine>& lines = self->comboLines.value();
        for (int i = 0; i < lines.size(); ++i) {
            const ComboLine& l = lines.at(i);
            grid->addWidget(tableCell(QString::number(i + 1)), i + 1, 0);
            // A line without a product or a name still gets its row, with an empty cell. Skipping
            // it would shift the numbering shown against the list.
            grid->addWidget(tableCell(l.product ? l.product->name.value_or(QString()) : QString()), i + 1, 1);
            grid->addWidget(tableCell(twoPlaces(l.quantity)), i + 1, 2);
            grid->addWidget(tableCell(twoPlaces(l.purchasePriceExc)), i + 1, 3);
            grid->addWidget(tableCell(twoPlaces(l.unitMrp)), i + 1, 4);
            grid->addWidget(tableCell(twoPlaces(l.unitPrice)), i + 1, 5);
            grid->addWidget(removeButton(
                                [self, i] {
                                    if (self) self->removeProduct(i);
                                },
                                QStringLiteral("removeComboLine")),
                            i + 1, 6, Qt::AlignCenter);
        }
        return frame;
    });
    c->comboLines.subscribe(rows, [rows] { rows->rebuild(); });
    column->addWidget(rows);

    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("comboEntryRow"));
    auto* grid = new QGridLayout(entry);
    grid->setContentsMargins(0, 4, 0, 4);
    // The entry row fills columns 0, 1, 2 and 6. The price columns 3 to 5 stay empty, but their
    // stretch holds the space, so the tick button stays under the remove buttons.
    for (int i = 0; i < stretches.size(); ++i) grid->setColumnStretch(i, stretches.at(i));
    grid->addWidget(tableCell(QStringLiteral("#")), 0, 0);
    // A reference, not a copy: the widgets below get the addresses of the controller's own text
    // and focus members. That is how addProductHandler can work without arguments.
    ComboEntryRow& row = c->staticProductLine;
    auto* picker = ProductDropDownSearch({&row.productName, &row.productFocusNode, &row.qtyFocusNode},
                                         [self](const ProductModel& p) {
                                             if (self) self->selectProductHandler(p, 1);
                                         });
    picker->setObjectName(QStringLiteral("comboProductPicker"));
    grid->addWidget(picker, 0, 1);
    // The focus nodes chain the row together: product, then quantity, then the tick button.
    // numberFilter keeps the text a decimal number while it is typed.
    auto* qty = new CustomInputFormField({.controller = &row.quantity,
                                          .hintText = QStringLiteral("1"),
                                          .focusNode = &row.qtyFocusNode,
                                          .nextfocusNode = &row.addFocusNode,
                                          .keyboardType = InputKind::decimal,
                                          .inputformatter = {numberFilter}});
    qty->setObjectName(QStringLiteral("comboQuantity"));
    grid->addWidget(qty, 0, 2);
    grid->addWidget(tickButton(
                        [self] {
                            if (self) self->addProductHandler();
                        },
                        &row.addFocusNode, QStringLiteral("addComboLine")),
                    0, 6, Qt::AlignCenter);
    column->addWidget(entry);
}

// ---- images, badges, tags -----------------------------------------------------------------------

ImagesAndTags::ImagesAndTags(AddProductController* c, bool smallLayout, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imagesAndTags"));
    QPointer<AddProductController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Starts the picking and uses no result here. The images box shows whatever the product holds
    // when it is next rebuilt.
    auto pick = [self] {
        if (self) fire(self->pickProductImages());
    };

    // The layout is chosen once, when the panel is made, and captured by value. Both forms put the
    // upload tile first, so it is there even when the product has no images.
    auto* images = new LiveBox([self, pick, smallLayout]() -> QWidget* {
        auto* w = new QWidget;
        if (!self) return w;
        const QStringList addresses = self->product().images;
        if (smallLayout) {
            auto* strip = new QHBoxLayout(w);
            strip->setContentsMargins(0, 0, 0, 0);
            strip->setSpacing(10);
            strip->addWidget(new UploadTile(120, 100, pick));
            for (const QString& a : addresses) strip->addWidget(imageTile(self, a, {120, 100}));
            strip->addStretch(1);
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            // The tiles are 100 high, so 20 is left for the horizontal scroll bar. The vertical
            // bar is switched off, as the strip moves sideways.
            scroll->setFixedHeight(120);
            scroll->setWidgetResizable(true);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setWidget(w);
            return scroll;
        }
        auto* grid = new QGridLayout(w);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(10);
        // The upload tile takes the first place of the two-column grid, so image i goes to place i
        // + 1: image 0 to row 0, column 1, image 1 to row 1, column 0, and image 2 to row 1,
        // column 1.
        grid->addWidget(new UploadTile(0, 120, pick), 0, 0);
        for (int i = 0; i < addresses.size(); ++i)
            grid->addWidget(imageTile(self, addresses.at(i), {0, 120}), (i + 1) / 2, (i + 1) % 2);
        // Equal stretch on both columns keeps the upload tile at half the width when there is no
        // image beside it.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        return w;
    });
    auto* badgeChips = new LiveBox([self]() -> QWidget* {
        if (!self) return new QWidget;
        return chipRows(
            self->product().badges,
            [self](int i) {
                if (self) self->removeBadgesHandler(i);
            },
            QStringLiteral("badgeChip"));
    });
    auto* tagChips = new LiveBox([self]() -> QWidget* {
        if (!self) return new QWidget;
        return chipRows(
            self->product().tags,
            [self](int i) {
                if (self) self->removeTagsHandler(i);
            },
            QStringLiteral("tagChip"));
    });
    // One subscription serves the three boxes, so a change to the product rebuilds the images as
    // well as both chip lists.
    c->product.subscribe(this, [images, badgeChips, tagChips] {
        images->rebuild();
        badgeChips->rebuild();
        tagChips->rebuild();
    });
    auto* badges = new QWidget;
    auto* badgeColumn = new QVBoxLayout(badges);
    badgeColumn->setContentsMargins(0, 0, 0, 0);
    // The input line stands beside the chip box and not in it, so a half-typed badge survives a
    // rebuild. The tags below follow the same pattern.
    badgeColumn->addWidget(entryLine(&c->badgeController, QStringLiteral("Badges"), QStringLiteral("badge"), [self] {
        if (self) self->addBadgesHandler();
    }));
    badgeColumn->addWidget(badgeChips);
    auto* tags = new QWidget;
    auto* tagColumn = new QVBoxLayout(tags);
    tagColumn->setContentsMargins(0, 0, 0, 0);
    tagColumn->addWidget(entryLine(&c->tagController, QStringLiteral("Tags"), QStringLiteral("tag"), [self] {
        if (self) self->addTagHandler();
    }));
    tagColumn->addWidget(tagChips);

    // The parts built above get their place in one of two arrangements: three expansion tiles
    // here, or one titled card below. A new part has to be added to both, or it is left without a
    // parent in one of them.
    if (smallLayout) {
        column->addWidget(new CustomExpansionTile(QStringLiteral("Product Images"), {images}));
        column->addWidget(new CustomExpansionTile(QStringLiteral("Badges"), {badges}));
        column->addWidget(new CustomExpansionTile(QStringLiteral("Tags"), {tags}));
        return;
    }
    auto* body = new QWidget;
    auto* card = new QVBoxLayout(body);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(10);
    card->addWidget(images);
    card->addWidget(dividerLine());
    card->addWidget(new CustomText(QStringLiteral("Badges"), {.size = 14, .weight = 600}));
    card->addWidget(badges);
    card->addWidget(dividerLine());
    card->addWidget(new CustomText(QStringLiteral("Tags"), {.size = 14, .weight = 600}));
    card->addWidget(tags);
    column->addWidget(new ContainerWrapper(body, {.title = QStringLiteral("Add Product Image")}));
}

// ---- opening stock panel ------------------------------------------------------------------------

OpeningStockEntryView::OpeningStockEntryView(AddProductController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("openingStockEntry"));
    QPointer<AddProductController> self(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    // A rebuild makes a new scroll area and new input fields, so the scroll position, the cursor
    // and the focus are lost. It should therefore not run on each keystroke.
    auto* cards = new LiveBox([self]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* list = pane.body;
        auto* rows = pane.column;
        rows->setContentsMargins(0, 0, 8, 0);
        rows->setSpacing(10);
        if (self) {
            const QList<ProductVariationModel> lines =
                self->product().variationLines.value_or(QList<ProductVariationModel>{});
            const SessionState* s = SessionState::current();
            for (int i = 0; i < lines.size(); ++i) {
                const ProductVariationModel& line = lines.at(i);
                // "N/A" stays when there is no session, when the line has no location, when no
                // known location matches, or when the match has no name.
                QString place = QStringLiteral("N/A");
                if (s && line.location) {
                    // The business's locations, as the line's location picker offers them.
                    QList<LocationModel> known = s->business.value().locations.value_or(QList<LocationModel>{});
                    // The business's own locations come first and the search stops at the first
                    // match, so for an id found in both lists the business's name is the one
                    // shown.
                    known += s->allLocations.value();
                    // The test for line.location above matters here: both sides may be unset, and
                    // two empty optionals compare equal, so a line without a location would take
                    // the name of a location without an id.
                    for (const LocationModel& l : known)
                        if (l.id == line.location) {
                            place = l.name.value_or(QStringLiteral("N/A"));
                            break;
                        }
                }
                auto* card = new QWidget;
                card->setObjectName(QStringLiteral("openingStockLine"));
                auto* grid = new QGridLayout(card);
                grid->setContentsMargins(0, 0, 0, 0);
                auto* title =
                    new CustomText(QStringLiteral("Item: %1 - %2").arg(i + 1).arg(place), {.size = 14, .weight = 600});
                title->setObjectName(QStringLiteral("openingStockLineTitle"));
                grid->addWidget(title, 0, 0, 1, 2);
                // The label is only shown; the field is the key passed to setOpeningStockLineValue
                // and part of the input's object name. Changing a key means changing the
                // controller too. The filtered flag picks the decimal keyboard and the character
                // filter together.
                struct Input {
                    const char* label;
                    const char* field;
                    std::optional<double> value;
                    bool filtered;
                };
                const Input inputs[] = {{"In Stock", "openingStock", line.openingStock, true},
                                        {"Purchase Price (Exc)", "purchasePriceExc", line.purchasePriceExc, false},
                                        {"MRP", "mrpInc", line.mrpInc, true},
                                        {"Sale Price", "salePriceInc", line.salePriceInc, true}};
                int at = 0;
                for (const Input& in : inputs) {
                    const QString field = QString::fromLatin1(in.field);
                    // Formatting with 15 significant digits drops trailing zeros and the binary
                    // tail: 10.0 shows as "10" and 0.1 as "0.1". A missing value gives an empty
                    // field, while a zero gives "0".
                    InputFieldOptions options{
                        .initialValue = in.value ? QString::number(*in.value, 'g', 15) : QString(),
                        .required = false,
                        .keyboardType = in.filtered ? InputKind::decimal : InputKind::text,
                        .textAlign = Qt::AlignLeft | Qt::AlignVCenter};
                    if (in.filtered)
                        options.inputformatter = {[](const QString&, const QString& typed) {
                            QString out;
                            for (QChar ch : typed)
                                if (ch.isDigit() || ch == QLatin1Char('.')) out += ch;
                            return out;
                        }};
                    // The index and the key are captured by value, because the inputs array is
                    // gone by the time the user types.
                    options.onChanged = [self, i, field](const QString& t) {
                        if (self) self->setOpeningStockLineValue(i, field, t);
                    };
                    auto* input = new CustomInputFormField(options);
                    input->setObjectName(QStringLiteral("line%1_%2").arg(i).arg(field));
                    // Row 0 is the title, so the four inputs fill rows 1 and 2 in pairs: the
                    // third, at = 2, goes to row 2, column 0. A fifth would land on row 3, column
                    // 0, where the location picker is placed.
                    grid->addWidget(new FormChildWithTitle(QString::fromLatin1(in.label), input), 1 + at / 2, at % 2);
                    ++at;
                }
                // Just the lines without an id can get another location or be removed here. A line
                // with an id shows its location in the title and offers neither control.
                if (!line.id || line.id->isEmpty()) {
                    auto* location = LocationDropDownSearch({}, [self, i](const LocationModel& l) {
                        if (self) self->setOpeningStockLineLocation(i, l.id.value_or(QString()));
                    });
                    location->setObjectName(QStringLiteral("lineLocation"));
                    grid->addWidget(new FormChildWithTitle(QStringLiteral("Location"), location), 3, 0);
                    auto* remove = new CancelButton(
                        [self, i] {
                            if (self) self->removeOpeningStockLine(i);
                        },
                        QStringLiteral("Remove"), {.width = 120, .height = 36});
                    remove->setObjectName(QStringLiteral("removeLine"));
                    grid->addWidget(remove, 3, 1, Qt::AlignRight | Qt::AlignBottom);
                }
                rows->addWidget(new ContainerWrapper(card, {.outerBorder = true}));
            }
        }
        // The stretch at the end takes the spare height, so a few cards stay at the top and keep
        // their natural size.
        rows->addStretch(1);
        scroll->setWidget(list);
        return scroll;
    });
    // Only the count of lines or a location changes the cards; typed values are written quietly.
    c->product.subscribe(cards, [cards] { cards->rebuild(); });
    // The cards take the spare height, and the add button stays below them, outside the scrolling
    // part and untouched by a rebuild.
    bodyColumn->addWidget(cards, 1);
    auto* add = new RoundedIconButton(IconKind::add, {.iconColor = Qt::white,
                                                      .circleColor = ThemeHelper::primaryColor(),
                                                      .iconSize = 22,
                                                      .padding = 10,
                                                      .onTap = [self] {
                                                          if (self) self->addOpeningStockLine();
                                                      }});
    add->setObjectName(QStringLiteral("addOpeningStockLine"));
    bodyColumn->addWidget(add, 0, Qt::AlignRight);
    // Serves both as the wrapper's close action and as its "Back" button, so both ways out save
    // the entries. Saving comes before the navigation, while the panel is still open. If the
    // controller is gone, nothing is saved and the panel does not navigate.
    auto close = [self] {
        if (!self) return;
        self->openingStockDataSaveHandler();
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    column->addWidget(new SideDialogueWrapper(QStringLiteral("Opening Stock Entry"), body, close,
                                              {.cancelLabel = QStringLiteral("Back"), .onCancel = close}));
}

}  // namespace kemora::add_product
