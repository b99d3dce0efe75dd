/*
 * Lays out bill of materials lines either as a grid with one row a line or as stacked cards, both
 * ending in the summed quantity. Both builders read the lines once and keep no link to them, so a
 * changed list needs a new widget. A remove callback turns either one from a read-only display
 * into an editor; it receives the line's position in the list that was passed in. The two share
 * the same sum and unit lookups, and leave a value empty where the item or its field is missing.
 * leadingDecimal stands apart and cleans typed quantities.
 */
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace kemora::manufacturing_kit {

namespace {

// A line without a quantity counts as 0, so 4, none and 2.5 add up to 6.5. Quantities are added
// whatever their units.
double sumOf(const QList<bill_of_material_model::BomProductLine>& lines) {
    double sum = 0;
    for (const bill_of_material_model::BomProductLine& l : lines) sum += l.quantity.value_or(0.0);
    return sum;
}

// The item and its unit can each be missing, so both are tested before the name is read; any gap
// gives an empty string.
QString unitOf(const bill_of_material_model::BomProductLine& l) {
    return l.item && l.item->unit ? l.item->unit->name.value_or(QString()) : QString();
}

}  // namespace

QWidget* bomLinesTable(const QList<bill_of_material_model::BomProductLine>& lines, BomLinesOptions options) {
    // The callback alone decides on the sixth column: without it, neither its header icon nor its
    // stretch is set.
    const bool editable = bool(options.onRemove);
    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("bomLinesTable"));
    // The id selector keeps the border on the frame; a bare rule would also reach the labels
    // inside it.
    table->setStyleSheet(QStringLiteral("#bomLinesTable{border:1px solid %1;border-radius:6px;}")
                             .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const int columns = editable ? 6 : 5;
    for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, kBomLineStretch.at(c));
    int row = 0;
    const QStringList titles{QStringLiteral("Sn"), QStringLiteral("SKU"), QStringLiteral("Item"), QStringLiteral("Qty"),
                             QStringLiteral("Unit")};
    for (int c = 0; c < titles.size(); ++c)
        grid->addWidget(new CustomText(titles.at(c), {.size = 13, .weight = 600}), row, c);
    if (editable) {
        auto* more = new QLabel;
        more->setPixmap(iconPixmap(IconKind::more, ThemeHelper::primaryColor(), 16));
        grid->addWidget(more, row, 5, Qt::AlignCenter);
    }
    ++row;
    for (int i = 0; i < lines.size(); ++i, ++row) {
        const bill_of_material_model::BomProductLine& l = lines.at(i);
        const QStringList cells{QString::number(i + 1), l.item ? l.item->sku.value_or(QString()) : QString(),
                                l.item ? l.item->name.value_or(QString()) : QString(), plainQuantity(l.quantity),
                                unitOf(l)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* text = new CustomText(cells.at(c), {.size = 13, .maxLines = 2});
            text->setObjectName(QStringLiteral("bomLineCell"));
            grid->addWidget(text, row, c);
        }
        if (editable) {
            const std::function<void(int)> remove = options.onRemove;
            auto* button = new FormIconButton(IconKind::close, [remove, i] { remove(i); }, {});
            button->setObjectName(QStringLiteral("removeLine"));
            grid->addWidget(button, row, 5, Qt::AlignCenter);
        }
    }
    // Adding the entry row to the grid makes it a child of the table, which then deletes it along
    // with itself.
    if (options.entryRow) grid->addWidget(options.entryRow, row++, 0, 1, columns);
    grid->addWidget(dividerLine(), row++, 0, 1, columns);
    grid->addWidget(new CustomText(QStringLiteral("Total"), {.size = 13, .weight = 600}), row, 2);
    auto* total = new CustomText(plainQuantity(sumOf(lines)), {.size = 13, .weight = 600});
    total->setObjectName(QStringLiteral("bomLinesTotal"));
    grid->addWidget(total, row, 3);
    return table;
}

QWidget* bomLinesCards(const QList<bill_of_material_model::BomProductLine>& lines,
                       std::function<void(int index)> onRemove) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("bomLinesCards"));
    box->setStyleSheet(QStringLiteral("#bomLinesCards{border:1px solid %1;border-radius:8px;}")
                           .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 8, 10, 8);
    for (int i = 0; i < lines.size(); ++i) {
        const bill_of_material_model::BomProductLine& l = lines.at(i);
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("bomLineCard"));
        auto* v = new QVBoxLayout(card);
        v->setContentsMargins(0, 4, 0, 4);
        v->setSpacing(2);
        const QList<std::pair<QString, QString>> rows{
            {QStringLiteral("Item:"), l.item ? l.item->name.value_or(QString()) : QString()},
            {QStringLiteral("Sku:"), l.item ? l.item->sku.value_or(QString()) : QString()},
            {QStringLiteral("Qty:"), plainQuantity(l.quantity)},
            {QStringLiteral("Unit:"), unitOf(l)}};
        for (const auto& [label, value] : rows) {
            auto* h = new QHBoxLayout;
            h->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
            h->addWidget(new CustomText(value, {.size = 13, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter}),
                         1);
            v->addLayout(h);
        }
        if (onRemove) {
            auto* remove = new IconButtonV2({.bgColor = Qt::transparent,
                                             .titleColor = QColor::fromRgba(0xFFEB6363),
                                             .onTap = [onRemove, i] { onRemove(i); },
                                             .title = QStringLiteral("Remove"),
                                             .showBorder = true});
            remove->setObjectName(QStringLiteral("removeLine"));
            v->addWidget(remove, 0, Qt::AlignRight);
        }
        column->addWidget(card);
        column->addWidget(dividerLine());
    }
    auto* total = new QHBoxLayout;
    total->addWidget(new CustomText(QStringLiteral("Total Qty:"), {.size = 13, .weight = 600}));
    auto* sum = new CustomText(plainQuantity(sumOf(lines)),
                               {.size = 13, .weight = 600, .align = Qt::AlignRight | Qt::AlignVCenter});
    sum->setObjectName(QStringLiteral("bomLinesTotal"));
    total->addWidget(sum, 1);
    column->addLayout(total);
    return box;
}

// All parts of the pattern are optional, so it matches any text, at worst with nothing. "12.5.3"
// gives "12.5", ".5" stays, "1x2" gives "1" and "-3" becomes empty. The old text plays no part:
// everything from the first misfit on is dropped.
QString leadingDecimal(const QString&, const QString& newText) {
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(newText).captured(0);
}

}  // namespace kemora::manufacturing_kit
