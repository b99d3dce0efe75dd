// A sale-side document printed through the first-generation invoice engine on A4 and read back with
// pdftotext: a line a row (name, then its total) and the document's tax, discount and total, for
// the round trips of the sale, the sales return and the quotation.
#pragma once

#include "tests/app/templates/engine_fixtures.h"

#include <QRegularExpression>
#include <QStringList>

namespace kemora::test::printed {

// The printed rows, spaces squeezed and digit grouping dropped ("1,250.05" reads "1250.05"); one
// "error: …" row when the engine refused.
inline QStringList invoiceLines(const SaleModel& sale) {
    using engine::node;
    TemplateWidgetModel table = node(QStringLiteral("table"));
    const auto column = [](const QString& title, const QString& value, double width) {
        TemplateWidgetModel c = node(QStringLiteral("column"), title);
        c.title = title;
        c.value = value;
        c.width = width;
        return c;
    };
    table.children = {column(QStringLiteral("Item"), QStringLiteral("$itemName"), 6),
                      column(QStringLiteral("Line total"), QStringLiteral("$totalAmount"), 3)};
    const QList<TemplateWidgetModel> nodes{table, engine::text({}, QStringLiteral("Tax: $totalTaxAmount")),
                                           engine::text({}, QStringLiteral("Discount: $billDiscountAmount")),
                                           engine::text({}, QStringLiteral("Total: $totalAmount"))};
    const auto r = engine::print(engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"), nodes), sale);
    if (!r.ok()) return {QStringLiteral("error: ") + r.error};
    pdfprobe::Probe probe;
    QStringList out;
    const QString text = pdfprobe::Probe::text(probe.write(r.bytes), {QStringLiteral("-layout")});
    for (QString line : text.split(u'\n')) {
        line = line.simplified();
        line.remove(QRegularExpression(QStringLiteral("(?<=\\d),(?=\\d)")));
        if (!line.isEmpty()) out << line;
    }
    return out;
}

// Whether a printed row starts with `name` and ends with `amount` (two decimals).
inline bool hasRow(const QStringList& lines, const QString& name, double amount) {
    const QString figure = QString::number(amount, 'f', 2);
    for (const QString& l : lines)
        if (l.startsWith(name) && l.endsWith(QLatin1Char(' ') + figure)) return true;
    return false;
}

}  // namespace kemora::test::printed
