/*
 * Supplies the pieces that document detail pages are put together from: page bars, action sheets,
 * labelled lines, cards, tables and totals. Small builders feed the larger ones, so detailLine
 * fills the cards, and tableHeaderCell and tableValueCell fill threeColumnTable. The builders keep
 * nothing between calls; they read the theme, the session and the users controller as they run, so
 * a page has to be rebuilt to show a change in these. The widgets they return have no parent yet
 * and belong to whatever layout or container the caller puts them in.
 */
#include "app/modules/documents/kit/widgets/detail_tables.h"

#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/lookup_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::documents_kit {

namespace {

// Colours the transaction numbers in paymentLinesTable; the leading FF is the alpha byte, so the
// colour is opaque.
const QColor kTableOrange = QColor::fromRgba(0xFFF6761A);

}  // namespace

CustomText* detailText(const QString& t, double size, int weight, std::optional<QColor> color, Qt::Alignment align) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight, .align = align});
}

QWidget* detailHeading(const QString& t) {
    auto* h = detailText(t, 15, 600);
    h->setObjectName(QStringLiteral("heading"));
    return h;
}

// Takes over the given layout, which must not belong to a widget yet, and overwrites its margins.
// The #detailCard selector keeps the border on the frame itself; a rule without a selector would
// also reach the labels inside. The object name must therefore stay as it is, and callers that
// want to mark a card use a property.
QWidget* detailCard(QLayout* content) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("detailCard"));
    frame->setStyleSheet(QStringLiteral("#detailCard{border:1px solid %1;border-radius:10px;}")
                             .arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    content->setContentsMargins(12, 10, 12, 10);
    frame->setLayout(content);
    return frame;
}

// The object name is made from the trimmed label, punctuation included: "Date : " gives "line:Date
// :". Changing a label's text changes the name the line is found by.
documents_kit::LineDataWidget* detailLine(const QString& label, const QString& value,
                                          documents_kit::LineDataOptions options) {
    auto* w = new documents_kit::LineDataWidget(label, value, options);
    w->setObjectName(QStringLiteral("line:") + label.trimmed());
    return w;
}

// Converts to local time before formatting, so the day shown can differ from the stored one: 20:00
// UTC on the 3rd is 01:30 on the 4th at UTC+5:30. An absent date gives an empty string.
QString localDateText(const std::optional<QDateTime>& d, const QString& format) {
    return d ? d->toLocalTime().toString(format) : QString();
}

// The closing stretch keeps the back control and title on the left and pushes anything the caller
// adds later to the right edge.
QHBoxLayout* detailPageBar(const QString& title) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* heading = detailText(title, 18, 600);
    heading->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(heading);
    bar->addStretch(1);
    return bar;
}

// One handler serves the whole menu: each action holds a copy of its label and hands it back, so
// the caller tells entries apart by their text. Actions are built in the order of the labels,
// which pairs them by position.
QWidget* detailActionMenu(const QStringList& labels, std::function<void(const QString&)> run) {
    QList<Action> actions;
    for (const QString& l : labels) actions << [run, l] { run(l); };
    auto* menu = new CustomPopMenuButton(labels, actions);
    menu->setObjectName(QStringLiteral("actionMenu"));
    return menu;
}

// Here the title takes the spare width instead of a closing stretch, which puts the refresh and
// sheet buttons at the right edge.
QHBoxLayout* detailMobileBar(const QString& title, std::function<void()> reload, std::function<void()> openSheet,
                             IconKind sheetIcon) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* heading = detailText(title, 16, 600);
    heading->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(heading, 1);
    auto* refresh = new RefreshButtonMobile(std::move(reload));
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* actions = new FilterButtonMobile(std::move(openSheet), sheetIcon);
    actions->setObjectName(QStringLiteral("actionSheetButton"));
    bar->addWidget(actions);
    return bar;
}

void addExportButtons(QHBoxLayout* row, std::function<void()> toPdf, std::function<void()> toExcel) {
    auto* pdf = new PdfButton(std::move(toPdf));
    pdf->setObjectName(QStringLiteral("pdfButton"));
    row->addWidget(pdf);
    auto* excel = new ExcelButton(std::move(toExcel));
    excel->setObjectName(QStringLiteral("excelButton"));
    row->addWidget(excel);
}

// The labels are asked for inside the sheet's builder and not at the call, so the entries follow
// the state of the document when the sheet is built. All three functions are moved into that
// builder because it can run after this function has returned.
void openDetailSheet(std::function<QStringList()> labels, std::function<void(const QString&)> run,
                     std::function<QWidget*()> beforeEdit) {
    customBottomSheetMobile([labels = std::move(labels), run = std::move(run), beforeEdit = std::move(beforeEdit)]() {
        QList<QWidget*> tiles;
        // Set at the first label that is not an export, so at most one gap is added. "Export to
        // PDF", "Export to Excel", "Edit", "Delete" gives two tiles, the gap, then two tiles; a
        // list that starts with "Edit" gets no gap, since there is nothing above it to part from.
        bool exportsDone = false;
        for (const QString& label : labels()) {
            // A small gap parts the two export entries from the document's actions.
            if (!exportsDone && !tiles.isEmpty() && !label.startsWith(QLatin1String("Export"))) {
                auto* gap = new QWidget;
                gap->setObjectName(QStringLiteral("sheetGap"));
                gap->setFixedHeight(10);
                tiles << gap;
            }
            if (!label.startsWith(QLatin1String("Export"))) exportsDone = true;
            // The extra widget goes directly above "Edit" and is left out when the list has no
            // such entry. It is made anew each time the sheet is built, as the sheet takes it
            // over.
            if (beforeEdit && label == QLatin1String("Edit")) tiles << beforeEdit();
            tiles << detailSheetTile(label, detailSheetIcon(label), [run, label] { run(label); });
        }
        return tiles;
    });
}

// The sheet is closed before the action runs: an action may open a page or dialog of its own, and
// going back afterwards would close that one instead. Labels that start with "Export" leave the
// sheet open, so both exports can be run in turn.
QWidget* detailSheetTile(const QString& label, IconKind icon, std::function<void()> run) {
    const bool keepsSheet = label.startsWith(QLatin1String("Export"));
    auto* tile = new MobileBottomSheetOptionTile(label, icon, [keepsSheet, run = std::move(run)] {
        if (!keepsSheet) navigatorBack();
        run();
    });
    tile->setObjectName(QStringLiteral("sheetEntry"));
    return tile;
}

// Compares the whole label, case included, so a reworded label falls through to the plain document
// icon without any error. Keep these texts in step with the labels passed to openDetailSheet.
IconKind detailSheetIcon(const QString& label) {
    if (label == QLatin1String("Export to PDF")) return IconKind::pdf;
    if (label == QLatin1String("Export to Excel")) return IconKind::excel;
    if (label == QLatin1String("Edit")) return IconKind::edit;
    if (label == QLatin1String("Delete")) return IconKind::remove;
    if (label == QLatin1String("Print Label")) return IconKind::qrCode;
    if (label == QLatin1String("Purchase Return") || label == QLatin1String("Sale Return")) return IconKind::swap;
    if (label == QLatin1String("Share PDF")) return IconKind::chat;
    if (label == QLatin1String("Print Invoice")) return IconKind::print;
    return IconKind::document;
}

// The scroll area becomes the owner of the inner widget. Making it resizable lets the inner widget
// fill the viewport, so its stretches and right-aligned values use the full width; otherwise it
// would keep its own size.
QScrollArea* detailScroller(QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

// Wrapping keeps a long failure text from forcing the page wider than its window.
QWidget* detailNotFound(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("detailNotFound"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 2);
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}

// Absent and empty both become "N/A"; a text of blanks counts as a value and is shown as it
// stands.
QString textOrNa(const std::optional<QString>& v) {
    return v && !v->isEmpty() ? *v : QStringLiteral("N/A");
}

// Reads the users only from a controller that has already been built, so drawing a detail page
// does not create one as a side effect. Until then the name is looked up in an empty list, and a
// missing user id is looked up as an empty string.
QString addedByName(const std::optional<QString>& userId) {
    Registry& r = Registry::instance();
    QList<UserModel> users;
    if (r.isBuilt<UsersController>()) users = r.find<UsersController>()->users.value();
    return userNameFromId(users, userId.value_or(QString()));
}

// The pixel ratio comes from the caller because the icon label has no window yet that could supply
// it. The radius of 12 is half the fixed 24 pixel side, which makes the background a circle.
QHBoxLayout* detailIconHeading(const QString& head, qreal devicePixelRatio) {
    auto* headRow = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(iconPixmap(IconKind::document, QColor(Qt::white), 14, devicePixelRatio));
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(
        QStringLiteral("background:%1;border-radius:12px;").arg(ThemeHelper::primaryColor().name(QColor::HexArgb)));
    headRow->addWidget(icon);
    headRow->addWidget(detailHeading(head), 1);
    return headRow;
}

// Call this once the panel holds its lines: the stretch is appended at the end and keeps them at
// the top when a neighbouring panel is taller. The rule is a one pixel widget to the right of the
// panel, so the last panel of a band would pass false.
void addBandPanel(QHBoxLayout* band, QVBoxLayout* panel, int stretch, bool rule) {
    panel->setContentsMargins(12, 0, 12, 0);
    panel->addStretch(1);
    band->addLayout(panel, stretch);
    if (!rule) return;
    auto* v = new QWidget;
    v->setFixedWidth(1);
    v->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    band->addWidget(v);
}

QWidget* detailField(const QString& label, const QString& value, std::optional<QColor> tone,
                     std::optional<int> maxLines) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("field:") + label);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 2, 0, 2);
    col->setSpacing(1);
    col->addWidget(detailText(label, 11, 400, withOpacity(inkColor(), 0.6)));
    auto* v = detailText(value, 13, 500, tone);
    v->setObjectName(QStringLiteral("value"));
    // Without a limit the label's own wrapping is left alone, and a limit of 1 turns wrapping off.
    // A larger limit wraps and caps the height: 3 lines at a line spacing of 16 give 3 * 16 + 2 =
    // 50 pixels, and text beyond that is cut off.
    if (maxLines) {
        v->setWordWrap(*maxLines > 1);
        if (*maxLines > 1) v->setMaximumHeight(v->fontMetrics().lineSpacing() * *maxLines + 2);
    }
    col->addWidget(v);
    return box;
}

// The paid flag does not affect the look; it is only stored as a property. The colours come from
// the tone: white text on the full tone when filled, otherwise text in the tone on a 15 percent
// tint of it.
QWidget* paymentStatusBadge(const QString& status, bool paid, const QColor& tone, bool filled) {
    auto* b = detailText(status.toUpper(), 11, 600, filled ? QColor(Qt::white) : tone, Qt::AlignCenter);
    b->setObjectName(QStringLiteral("paymentStatusBadge"));
    b->setProperty("paid", paid);
    b->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;padding:3px 10px;")
                         .arg((filled ? tone : withOpacity(tone, 0.15)).name(QColor::HexArgb)));
    return b;
}

// The border argument is a colour in style sheet form, such as the ARGB name that threeColumnTable
// passes to header and value cells alike.
QWidget* tableHeaderCell(const QString& text, const QString& border) {
    auto* h = detailText(text, 11, 600, std::nullopt, Qt::AlignCenter);
    h->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;padding:5px;")
                         .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb), border));
    return h;
}

// The two styles differ in reach. The rule without a selector also applies to widgets inside the
// holder, so the value gets a border of its own; the scoped one names #tableCell and stays on the
// holder. A null value gives an empty bordered cell, which keeps the grid complete.
QWidget* tableValueCell(QWidget* value, const QString& border, bool scopedBorder) {
    auto* holder = new QWidget;
    if (scopedBorder) {
        holder->setObjectName(QStringLiteral("tableCell"));
        holder->setAttribute(Qt::WA_StyledBackground);
        holder->setStyleSheet(QStringLiteral("#tableCell{border:1px solid %1;}").arg(border));
    } else {
        holder->setStyleSheet(QStringLiteral("border:1px solid %1;").arg(border));
    }
    auto* l = new QHBoxLayout(holder);
    l->setContentsMargins(5, 5, 5, 5);
    if (value) l->addWidget(value, 0, Qt::AlignCenter);
    return holder;
}

// The amounts arrive as finished text, so decimals and any currency sign are settled by the
// caller.
void addFinalLines(QVBoxLayout* box, const QString& quantity, const QString& discount, const QString& tax,
                   const QString& grandTotal) {
    box->addWidget(detailLine(QStringLiteral("Total Qty"), quantity));
    box->addWidget(detailLine(QStringLiteral("Discount"), discount));
    box->addWidget(detailLine(QStringLiteral("Total Tax Amount"), tax));
    box->addWidget(detailLine(QStringLiteral("Grand Total"), grandTotal, {.highlighted = true}));
}

// The status row holds the caller's badge, for which paymentStatusBadge makes a fitting widget;
// the label's stretch pushes it to the right.
void addPaymentSummary(QVBoxLayout* box, const QString& payable, const QString& paid, const QString& due,
                       QWidget* badge) {
    box->addWidget(detailLine(QStringLiteral("Payable Amount"), payable));
    box->addWidget(detailLine(QStringLiteral("Paid Amount"), paid));
    box->addWidget(detailLine(QStringLiteral("Due Amount"), due));
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(detailText(QStringLiteral("Payment Status")), 1);
    statusRow->addWidget(badge);
    box->addLayout(statusRow);
}

// Exactly one of the transaction number and the amount is highlighted, depending on the flag. A
// payment without a date shows an empty date here, whereas paymentLinesTable falls back to the
// document's date. A missing amount reads "0.00".
QWidget* paymentLineCard(const TransactionModel& t, bool highlightAmount) {
    auto* box = new QVBoxLayout;
    box->addWidget(detailLine(QStringLiteral("Date : "), localDateText(t.date, QStringLiteral("dd-MM-yyyy hh:mm AP"))));
    box->addWidget(detailLine(QStringLiteral("Transaction No :"), t.transactionNo.value_or(QString()),
                              {.highlighted = !highlightAmount}));
    box->addWidget(detailLine(QStringLiteral("Amount :"), QString::number(t.amount.value_or(0), 'f', 2),
                              {.highlighted = highlightAmount}));
    box->addWidget(detailLine(QStringLiteral("Account"), paymentAccountText(t)));
    box->addWidget(detailText(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55),
                              Qt::AlignRight | Qt::AlignVCenter));
    QWidget* card = detailCard(box);
    // Marked by a property because the object name is already taken by the selector that draws the
    // card's border.
    card->setProperty("paymentCard", true);
    return card;
}

// The caller supplies the heading builder, so each layout can style its section titles while the
// order and wording of the lines stay the same.
void addPurchaseInfoLines(QVBoxLayout* info, const purchase_model::PurchaseModel& p,
                          const std::function<QWidget*(const QString&)>& heading) {
    info->addWidget(heading(QStringLiteral("Basic Info")));
    info->addWidget(detailLine(QStringLiteral("Voucher No :"), p.voucherNo.value_or(QString())));
    info->addWidget(detailLine(QStringLiteral("Date :"), localDateText(p.purchaseDate, QStringLiteral("dd-MM-yyyy"))));
    info->addWidget(detailLine(QStringLiteral("Reference No :"), textOrNa(p.refNo)));
    info->addWidget(detailLine(QStringLiteral("Type :"), p.type.value_or(QString()).toUpper(), {.highlighted = true}));
    info->addWidget(heading(QStringLiteral("Additional Info")));
    // The document's own GST type, as the large layout shows it.
    info->addWidget(detailLine(QStringLiteral("GST Type :"), textOrNa(p.gstType)));
    // With no supplier the name stays empty while the phone line reads "N/A".
    info->addWidget(detailLine(QStringLiteral("Supplier :"),
                               p.supplier ? p.supplier->name.value_or(QString()) : QString(), {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Phone No :"),
                               p.supplier ? textOrNa(p.supplier->phone) : QStringLiteral("N/A"),
                               {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Added By :"), addedByName(p.addedBy)));
    info->addWidget(detailLine(QStringLiteral("Location :"), getLocationNameFromId(p.location.value_or(QString())),
                               {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Staff Note :"), textOrNa(p.staffNote)));
    info->addWidget(heading(QStringLiteral("Final")));
    // An absent total leaves the value empty, which keeps it apart from a true total of "0.00".
    auto* total = detailLine(QStringLiteral("Total Amount"),
                             p.finalTotal ? QString::number(*p.finalTotal, 'f', 2) : QString(), {.highlighted = true});
    total->valueLabel()->setFont(appFont(16, 700));
    info->addWidget(total);
}

// The line total is worked out here from the tax-inclusive unit price and the quantity, not read
// from the line: 118 at a quantity of 3 with two decimals shows "354.00". If either is missing it
// counts as 0 and the total reads "0.00".
QWidget* purchaseItemCard(const purchase_model::ItemLine& l, int position, int decimals, bool variationsByName) {
    const auto fixed = [decimals](double v) { return QString::number(v, 'f', decimals); };
    // Two ways to show a number: fixed needs a value, so its callers turn a missing one into 0,
    // while fixedOrEmpty leaves a missing one blank.
    const auto fixedOrEmpty = [&fixed](const std::optional<double>& v) { return v ? fixed(*v) : QString(); };
    auto* total = detailLine(QStringLiteral("Total Amount"), fixed(l.unitPriceIncTax.value_or(0) * l.qty.value_or(0)),
                             {.highlighted = true});
    total->valueLabel()->setFont(appFont(15, 700));
    const QList<ProductVariationModel> batches = l.variations.value_or(QList<ProductVariationModel>{});
    QList<QWidget*> batchCards;
    for (const ProductVariationModel& v : batches) {
        auto* box = new QVBoxLayout;
        box->addWidget(detailLine(QStringLiteral("SKU :"), v.subSku.value_or(QString())));
        // Goes through the three variation slots in order and skips those not filled in, so a
        // batch shows between none and three variation lines.
        for (const auto* var : {&v.variation1, &v.variation2, &v.variation3}) {
            if (!*var || !(*var)->id) continue;
            // The flag chooses which field a slot must have to be shown, its name or its id. When
            // going by id, a slot without a name still gets its line, with nothing before the
            // colon.
            if (variationsByName ? !(*var)->id->name : !(*var)->id->id) continue;
            box->addWidget(detailLine((*var)->id->name.value_or(QString()) + QStringLiteral(" :"),
                                      (*var)->value.value_or(QString())));
        }
        // A missing batch quantity stays blank, unlike the two prices below it, which show zero
        // when absent.
        box->addWidget(detailLine(QStringLiteral("Qty :"),
                                  v.purchaseQty ? documents_kit::plainDecimal(*v.purchaseQty) : QString()));
        box->addWidget(detailLine(QStringLiteral("MRP :"), fixed(v.mrpInc.value_or(0))));
        box->addWidget(detailLine(QStringLiteral("Unit (Selling Price) :"), fixed(v.salePriceInc.value_or(0))));
        batchCards << detailCard(box);
    }
    // The section is added even when the line has no batches; it is then simply empty.
    auto* variations = new CustomExpansionTile(QStringLiteral("Variations"), batchCards);
    variations->setObjectName(QStringLiteral("variationsSection"));
    // The selling price among these lines is that of the first batch only and blank without
    // batches; prices of further batches appear on their own cards. The quantity goes in the
    // subtitle, beside the product name.
    auto* tile = new CustomExpansionTile(
        l.product ? l.product->name.value_or(QString()) : QString(),
        {detailLine(QStringLiteral("S/n :"), QString::number(position)),
         detailLine(QStringLiteral("SKU :"), l.product ? l.product->sku.value_or(QString()) : QString()),
         detailLine(QStringLiteral("Unit Cost (Before Tax) :"), fixedOrEmpty(l.unitPriceExcTax)),
         detailLine(QStringLiteral("Unit Cost (Inc Tax) :"), fixedOrEmpty(l.unitPriceIncTax)),
         detailLine(QStringLiteral("MRP :"), fixedOrEmpty(l.unitMrp)),
         detailLine(QStringLiteral("Unit (Selling Price) :"),
                    batches.isEmpty() ? QString() : fixedOrEmpty(batches.first().salePriceInc)),
         total, variations},
        {.subtitle = QStringLiteral("Qty : ") + (l.qty ? documents_kit::plainDecimal(*l.qty) : QString())});
    tile->setObjectName(QStringLiteral("itemCard"));
    return tile;
}

// The arrow stays even when a side is missing: a payment from "Cash" with no receiving account
// reads "Cash -> ", and one with neither account reads " -> ".
QString paymentAccountText(const TransactionModel& t) {
    return (t.from ? t.from->name.value_or(QString()) : QString()) + QStringLiteral(" -> ") +
           (t.to ? t.to->name.value_or(QString()) : QString());
}

// Each block takes two grid rows, its headers and below them its values, so the second block
// starts at row 2 and the third at row 4. Headers and values are matched by position only; a
// shorter value list leaves a hole without a border, so pass a null widget for a blank cell.
QWidget* threeColumnTable(const QString& title, const QList<QPair<QStringList, QList<QWidget*>>>& blocks,
                          bool scopedCellBorder) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("table:") + title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(detailHeading(title));
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    int row = 0;
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    for (const auto& [headers, values] : blocks) {
        for (int i = 0; i < headers.size(); ++i) grid->addWidget(tableHeaderCell(headers.at(i), border), row, i);
        for (int i = 0; i < values.size(); ++i)
            grid->addWidget(tableValueCell(values.at(i), border, scopedCellBorder), row + 1, i);
        row += 2;
    }
    // Equal stretches keep the three columns the same width, whatever their contents, so the
    // blocks line up.
    for (int i = 0; i < 3; ++i) grid->setColumnStretch(i, 1);
    column->addLayout(grid);
    return box;
}

QWidget* paymentLinesTable(const QList<TransactionModel>& lines, int decimals, const QList<int>& stretches,
                           const std::optional<QDateTime>& documentDate) {
    auto* payments = new QGridLayout;
    payments->setSpacing(0);
    const QStringList heads{QStringLiteral("Date"), QStringLiteral("Transaction NO"), QStringLiteral("Account "),
                            QStringLiteral("Amount")};
    for (int i = 0; i < 4; ++i) {
        auto* h = detailText(heads.at(i), 11, 600);
        h->setStyleSheet(
            QStringLiteral("background:%1;padding:6px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
        payments->addWidget(h, 0, i);
        // Columns without a given stretch get 1: a list of {2, 3} gives 2, 3, 1, 1, and an empty
        // list gives four equal columns.
        payments->setColumnStretch(i, stretches.value(i, 1));
    }
    // Row 0 holds the headings, so payments start at row 1; with no payments the headings stand
    // alone.
    int row = 1;
    for (const TransactionModel& t : lines) {
        // A payment without a date of its own shows the document's date; if that is absent too,
        // the cell is blank.
        payments->addWidget(
            detailText(localDateText(t.date ? t.date : documentDate, QStringLiteral("dd-MM-yyyy hh:mm AP"))), row, 0);
        payments->addWidget(detailText(t.transactionNo.value_or(QString()), 12, 500, kTableOrange), row, 1);
        auto* account = new QVBoxLayout;
        account->addWidget(detailText(paymentAccountText(t)));
        account->addWidget(detailText(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55)));
        payments->addLayout(account, row, 2);
        payments->addWidget(detailText(QString::number(t.amount.value_or(0), 'f', decimals)), row, 3);
        ++row;
    }
    // Setting the layout on the holder is what gives the cells a parent; until then they belong to
    // no widget.
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("paymentTable"));
    holder->setLayout(payments);
    return holder;
}

// For callers whose product total and grand total are the same: one text fills both rows.
QWidget* productTotalBlock(int lines, const QString& amount, int width, const QColor& tone) {
    return productTotalBlock(lines, amount, amount, width, tone);
}

// The currency symbol and the tone go on the grand total only; the product total is shown exactly
// as passed. Without a session, or without a symbol in its currency, the total is the amount after
// a leading space.
QWidget* productTotalBlock(int lines, const QString& productTotal, const QString& amount, int width,
                           const QColor& tone) {
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("productTotal"));
    // The fixed width keeps the block from stretching with the page, so the caller decides how
    // wide the amounts are set out.
    box->setFixedWidth(width);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 6, 0, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(
        detailText(QStringLiteral("Product Total (") + QString::number(lines) + QStringLiteral(" item )"), 12, 500), 1);
    auto* products = detailText(productTotal, 12, 500, std::nullopt, Qt::AlignRight | Qt::AlignVCenter);
    products->setObjectName(QStringLiteral("productTotalAmount"));
    first->addWidget(products);
    col->addLayout(first);
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    col->addWidget(rule);
    auto* second = new QHBoxLayout;
    second->addWidget(detailText(QStringLiteral("Total Amount"), 13, 600), 1);
    auto* total = detailText(symbol + QLatin1Char(' ') + amount, 13, 600, tone, Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(QStringLiteral("grandTotal"));
    second->addWidget(total);
    col->addLayout(second);
    return box;
}

}  // namespace kemora::documents_kit
