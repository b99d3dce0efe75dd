/*
 * Binds the shared receipt templates of pos_receipt to second-generation nodes.
 * SecondGenerationNodes tells them which node members hold the print style and how a node's text
 * is found, and the free functions below pass their arguments to a shared template instantiated
 * with that struct. Text is reached in two ways: the static lookup works from a document and a
 * session alone, while filled belongs to a job and reads the table of values the base holds. Whole
 * receipts and single nodes both take the caller's ReceiptContext.
 */
#include "app/templates/second_generation/pos_template_helper_v2.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/pos_receipt_nodes.h"
#include "app/templates/second_generation/document_values.h"

namespace kemora::templates::second_generation::pos_template_helper {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosColumn;
using escpos::PosStyles;

namespace {

// Makes an absent text and an empty one the same, so the checks below need only isEmpty().
QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// A second-generation node keeps its print style in keys of its own, and a custom field is looked up
// apart from the document's values.
struct SecondGenerationNodes : templates::pos_receipt::ReceiptNodes<SecondGenerationNodes, TemplateWidgetModelV2> {
    using N = TemplateWidgetModelV2;
    // Pointers to members, through which the shared code reads a node without knowing its type.
    // The designated initialisers have to keep the order in which ReceiptKeys declares its
    // members. Barcodes take the same font member as plain text, and a row's separator comes from
    // titleArabic.
    static constexpr templates::pos_receipt::ReceiptKeys<N> keys{
        .bold = &N::isBold,
        .reverse = &N::posTextReverse,
        .underline = &N::posTextUnderLine,
        .turn90 = &N::posTextTurn90,
        .textHeight = &N::posTextHeight,
        .textWidth = &N::posTextWidth,
        .font = &N::textFont,
        .align = &N::textAlign,
        .barcodeFont = &N::textFont,
        .nameOnOwnLine = &N::tableItemNameIsSeparate,
        .separator = &N::titleArabic,
        .otherStateTitle = "IGST",
        .lines = &TemplateModel::widgetLinesV2,
        .dialect = escpos::EscPosDialect::secondGeneration,
        .generation = templates::template_values::Generation::Second,
    };

    // Outside a job a node's "valueType" says how its text is looked up.
    static QString lookup(const QString& text, const N* node, const QString& type, const TemplateDocument& document,
                          const TemplateSession& session) {
        // Without a node the options keep their defaults and only the text and the type steer the
        // lookup.
        ValueOptions options;
        if (node) options.valueType = textOf(node->valueType);
        return getValue(text, type, document, session, options);
    }

    // A node's text through the job's tables: a custom field is looked up as before, anything else filled.
    QString filled(const N& node, const QString& text) {
        // `type`, `document` and `values` come from the base, so this works only on an object that
        // a job has set up.
        if (textOf(node.valueType) == QLatin1String("Custom Field"))
            return getCustomFieldValue(text, type, {}, document);
        return values.fill(text);
    }

    // The node is its own source of both style and alignment; table cells take their style from a
    // separate node.
    EscPosResult text(const N& node, EscPosGenerator& g) { return {g.text(textContent(node), styles(node, node)), {}}; }
    QString textContent(const N& node) {
        const QString title = textOf(node.title);
        // Leaving here for a missing value also guarantees that node.value holds something when it
        // is dereferenced below.
        if (textOf(node.value).isEmpty()) return title;
        const QString value = filled(node, *node.value);
        // Without a caption the value stands alone, not behind a stray space.
        if (title.isEmpty()) return value;
        // With the title "Total" and the value "50.00" this gives "Total 50.00", or "50.00 Total"
        // when isTextSuffix is set.
        return node.isTextSuffix.value_or(false) ? value + QLatin1Char(' ') + title : title + QLatin1Char(' ') + value;
    }

    // The title's first character; '-' without one.
    static EscPosResult rule(const N& node, EscPosGenerator& g) {
        const QString title = textOf(node.title);
        // at(0) needs a non-empty title, hence the test before it; a title of "=-" draws the rule
        // with '='.
        return templates::pos_receipt::ruleBytes(node, g, title.isEmpty() ? QLatin1Char('-') : title.at(0));
    }
};

}  // namespace

PosStyles getPosStyles(const TemplateWidgetModelV2& styleNode, const TemplateWidgetModelV2& alignNode) {
    return SecondGenerationNodes::styles(styleNode, alignNode);
}

PosColumn getPosColumnData(const TemplateWidgetModelV2& column, const QString& type, const TemplateDocument& document,
                           const TemplateSession& session) {
    return templates::pos_receipt::columnData<SecondGenerationNodes>(column, type, document, session);
}

PosColumn getTableHeaderData(const TemplateWidgetModelV2& column, const TemplateWidgetModelV2& headerStyle) {
    return templates::pos_receipt::tableHeaderCell<SecondGenerationNodes>(column, headerStyle);
}

PosColumn getTableProductData(const TemplateWidgetModelV2& column, const sale_model::SaleModel& sale, qsizetype index,
                              const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    // A row that carries only the product name leaves its other cells empty, so the value is not
    // looked up at all. A sale without item lines hands over an empty list.
    const QString text =
        isProductNameOnly ? QString()
                          : table_value_helper::getTableValue(textOf(column.value), sale, index,
                                                              sale.itemLines.value_or(QList<sale_model::ItemLine>()));
    return templates::pos_receipt::tableItemCell<SecondGenerationNodes>(column, itemStyle, text);
}

PosColumn getTableKotItemData(const TemplateWidgetModelV2& column, const order_model::KotModel& ticket, qsizetype index,
                              const TemplateWidgetModelV2& itemStyle, bool isProductNameOnly) {
    // Unlike the sale cell, the text is not worked out here: the item list, the index and the
    // name-only choice all go on to the shared cell.
    return templates::pos_receipt::kotItemCell<SecondGenerationNodes>(column, ticket.orderItems, index, itemStyle,
                                                                      isProductNameOnly);
}

QString getRowV2Values(const TemplateWidgetModelV2& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session) {
    return templates::pos_receipt::rowV2Values<SecondGenerationNodes>(node, type, document, session);
}

EscPosResult generatePosTemplateData(const TemplateWidgetModelV2& node, const TemplateDocument& document,
                                     const QString& type, EscPosGenerator& g, ReceiptContext& context) {
    return templates::pos_receipt::oneNodeBytes<SecondGenerationNodes>(node, g, document, type, context);
}

EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                               ReceiptContext& context) {
    return templates::pos_receipt::receiptJob<SecondGenerationNodes>(receiptTemplate, document, context);
}

}  // namespace kemora::templates::second_generation::pos_template_helper
