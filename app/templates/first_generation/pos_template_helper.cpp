/*
 * Renders first-generation widget nodes as ESC/POS bytes by lending the shared receipt templates a
 * description of this generation. FirstGenerationNodes supplies the key table, the value lookup
 * and the bytes of texts and rules, and the free functions below instantiate the shared templates
 * with it. A whole job enters through getInvoicePosData and a single node through
 * generatePosTemplateData, both handing the caller's ReceiptContext on by reference. A node that
 * cannot be printed gives an EscPosResult failure with one of the two messages at the end.
 */
#include "app/templates/first_generation/pos_template_helper.h"

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/templates/first_generation/template_values.h"
#include "app/templates/pos_receipt_nodes.h"

namespace kemora::templates::first_generation::pos_template_helper {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosColumn;
using escpos::PosStyles;
using templates::template_values::TemplateSession;

namespace {

// Makes an absent text and an empty one look the same; code that must tell them apart tests the
// optional itself, as text() and rule() do with the title.
QString textOf(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// A first-generation node keeps its print style in the general node keys and one word in "color" for
// alignments (and for a barcode's text font).
struct FirstGenerationNodes : templates::pos_receipt::ReceiptNodes<FirstGenerationNodes, TemplateWidgetModel> {
    using N = TemplateWidgetModel;
    // Pointers to members let the shared templates read a style without knowing which field holds
    // it. Since align and barcodeFont point at the same field, one node cannot set the two apart.
    static constexpr templates::pos_receipt::ReceiptKeys<N> keys{
        .bold = &N::fullWidth,
        .reverse = &N::leftBorder,
        .underline = &N::bottomBorder,
        .turn90 = &N::rightBorder,
        .textHeight = &N::textHeight,
        .textWidth = &N::textWidth,
        .font = &N::yAlignment,
        .align = &N::color,
        .barcodeFont = &N::color,
        .nameOnOwnLine = &N::topBorder,
        .separator = &N::title2,
        .otherStateTitle = "IGST",  // a tax prints under its own title
        .lines = &TemplateModel::widgetLines,
        .dialect = escpos::EscPosDialect::firstGeneration,
        .generation = templates::template_values::Generation::First,
    };

    // The node parameter stays unnamed because this generation resolves a value from the text,
    // type, document and session alone.
    static QString lookup(const QString& text, const N*, const QString& type, const TemplateDocument& document,
                          const TemplateSession& session) {
        return templates::first_generation::getValue(text, type, document, session);
    }

    // The value filled and the title behind it; the title alone without a value; neither fails.
    EscPosResult text(const N& node, EscPosGenerator& g) {
        // An empty value counts as no value, but the title is only tested for presence, so a node
        // with an empty title and no value prints an empty text and does not fail.
        QString content;
        if (textOf(node.value).isEmpty()) {
            if (!node.title) return EscPosResult::failure(textWithoutContentMessage());
            content = *node.title;
        } else {
            // Only the value goes through fill. The title is appended as it stands with nothing
            // between the two, so a gap has to be part of the title: value "A" with title " kg"
            // reads "A kg" if fill leaves "A" alone.
            content = values.fill(*node.value) + textOf(node.title);
        }
        // Outside tables one node supplies both the style keys and the alignment, hence the same
        // argument twice.
        return {g.text(content, styles(node, node)), {}};
    }

    // The title's first character, '-' without a title; an empty title fails.
    static EscPosResult rule(const N& node, EscPosGenerator& g) {
        // The emptiness test has to come before at(0), which needs an existing character. A title
        // "=*" draws with '=', and a missing title keeps '-'.
        QChar ch = QLatin1Char('-');
        if (node.title) {
            if (node.title->isEmpty()) return EscPosResult::failure(ruleWithoutCharacterMessage());
            ch = node.title->at(0);
        }
        return templates::pos_receipt::ruleBytes(node, g, ch);
    }
};

}  // namespace

PosStyles getPosStyles(const TemplateWidgetModel& styleNode, const TemplateWidgetModel& alignNode) {
    return FirstGenerationNodes::styles(styleNode, alignNode);
}

PosColumn getPosColumnData(const TemplateWidgetModel& child, const QString& type, const TemplateDocument& document,
                           const TemplateSession& session) {
    return templates::pos_receipt::columnData<FirstGenerationNodes>(child, type, document, session);
}

PosColumn getTableHeaderData(const TemplateWidgetModel& child, const TemplateWidgetModel& headerStyle) {
    return templates::pos_receipt::tableHeaderCell<FirstGenerationNodes>(child, headerStyle);
}

PosColumn getTableProductData(const TemplateWidgetModel& child, const sale_model::SaleModel& sale, qsizetype index,
                              const TemplateWidgetModel& itemStyle, bool isProductNameOnly) {
    // With isProductNameOnly the lookup is skipped and the cell builder gets an empty text.
    // Otherwise the list handed over holds all of the sale's lines, so index counts from the
    // sale's first line; a sale without lines passes an empty list.
    const QString text = isProductNameOnly ? QString()
                                           : templates::first_generation::getTableValue(
                                                 textOf(child.value), sale, index,
                                                 sale.itemLines.value_or(QList<sale_model::ItemLine>()));
    return templates::pos_receipt::tableItemCell<FirstGenerationNodes>(child, itemStyle, text);
}

PosColumn getTableKotItemData(const TemplateWidgetModel& child, const order_model::KotModel& ticket, qsizetype index,
                              const TemplateWidgetModel& itemStyle, bool isProductNameOnly) {
    // Here the name-only flag is passed on, so the shared cell builder decides what it means,
    // unlike in getTableProductData, where it is settled before the call.
    return templates::pos_receipt::kotItemCell<FirstGenerationNodes>(child, ticket.orderItems, index, itemStyle,
                                                                     isProductNameOnly);
}

QString getRowV2Values(const TemplateWidgetModel& node, const QString& type, const TemplateDocument& document,
                       const TemplateSession& session) {
    return templates::pos_receipt::rowV2Values<FirstGenerationNodes>(node, type, document, session);
}

EscPosResult generatePosTemplateData(const TemplateWidgetModel& node, const TemplateDocument& document,
                                     const QString& type, EscPosGenerator& g, ReceiptContext& context) {
    return templates::pos_receipt::oneNodeBytes<FirstGenerationNodes>(node, g, document, type, context);
}

EscPosResult getInvoicePosData(const TemplateModel& receiptTemplate, const TemplateDocument& document,
                               ReceiptContext& context) {
    return templates::pos_receipt::receiptJob<FirstGenerationNodes>(receiptTemplate, document, context);
}

QString textWithoutContentMessage() {
    return QStringLiteral("A receipt text has neither a value nor a title");
}
QString ruleWithoutCharacterMessage() {
    return QStringLiteral("A receipt line has no character to draw");
}

}  // namespace kemora::templates::first_generation::pos_template_helper
