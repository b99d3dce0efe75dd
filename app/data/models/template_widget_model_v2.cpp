/*
 * Describes the second-generation layout node as a table of JSON keys and members, binds that
 * table to the record type, and offers reading of one node, reading of a list and writing on top
 * of it. The node type contains lists of itself, so the same table serves nested children, table
 * footers and table styles. Control runs from a public function into the shared record helpers,
 * which work from the table; the functions here add no checks or changes of their own. They keep
 * no state besides the table, which is built once.
 */
#include "app/data/models/template_widget_model_v2.h"

#include "app/data/models/record_fields.h"

namespace kemora::template_widget_model_v2 {

namespace {

// In the order the keys are written.
const FieldList<TemplateWidgetModelV2>& nodeFields() {
    using M = TemplateWidgetModelV2;
    // Defaults differ from the first generation: flex, fullWidth and fullHeight have none here, so
    // a missing key leaves them empty, where the older node reads 1, false and false. Code that
    // handles both kinds must supply its own fallback. The page marks also lack the trueOnly rule
    // used there. Key spelling is mixed and has to stay as it is: the colour is "borderColor" but
    // the width is "boarderWidth".
    static const FieldList<M> list{
        field("id", &M::id).required(),
        field("title", &M::title),
        field("type", &M::type),
        field("valueType", &M::valueType).defaultOnRead(QStringLiteral("General")),
        field("customFieldValueRef", &M::customFieldValueRef),
        field("customFieldTitle", &M::customFieldTitle),
        field("fontSize", &M::fontSize),
        field("textColor", &M::textColor),
        field("isTaxPage", &M::isTaxPage),
        field("angle", &M::angle),
        field("isArabic", &M::isArabic),
        field("titleArabic", &M::titleArabic),
        field("isLastPage", &M::isLastPage),
        field("showTableBorder", &M::showTableBorder),
        field("showTableFooter", &M::showTableFooter),
        field("showTax", &M::showTax),
        field("showNarration", &M::showNarration),
        field("tableHeaderBgColor", &M::tableHeaderBgColor),
        field("tableHeaderTextColor", &M::tableHeaderTextColor),
        field("tableHeaderBorderColor", &M::tableHeaderBorderColor),
        field("tableHeaderPadding", &M::tableHeaderPadding),
        field("tableHeaderIsBold", &M::tableHeaderIsBold),
        field("tableItemBgColor", &M::tableItemBgColor),
        field("tableItemTextColor", &M::tableItemTextColor),
        field("tableItemBorderColor", &M::tableItemBorderColor),
        field("tableItemPadding", &M::tableItemPadding),
        field("tableItemIsBold", &M::tableItemIsBold),
        field("tableItemBgColor2", &M::tableItemBgColor2),
        field("tableItemColorMode", &M::tableItemColorMode),
        field("tableItemNameIsSeparate", &M::tableItemNameIsSeparate),
        field("tableFooterBgColor", &M::tableFooterBgColor),
        field("tableFooterTextColor", &M::tableFooterTextColor),
        field("tableFooterBorderColor", &M::tableFooterBorderColor),
        field("tableFooterPadding", &M::tableFooterPadding),
        field("tableFooterIsBold", &M::tableFooterIsBold),
        field("tableHeaderTextAlign", &M::tableHeaderTextAlign),
        field("tableItemTextAlign", &M::tableItemTextAlign),
        field("tableFooterTextAlign", &M::tableFooterTextAlign),
        field("tableStyles", &M::tableStyles).defaultOnRead(QJsonArray()),
        field("children", &M::children).defaultOnRead(QJsonArray()),
        field("tableFooter", &M::tableFooter).defaultOnRead(QJsonArray()),
        field("value", &M::value),
        field("isBold", &M::isBold),
        field("textFont", &M::textFont),
        field("showBarcodeValue", &M::showBarcodeValue),
        field("textStyle", &M::textStyle),
        field("color", &M::color),
        field("textAlign", &M::textAlign),
        field("textDirection", &M::textDirection),
        field("letterSpace", &M::letterSpace),
        field("isTextSuffix", &M::isTextSuffix),
        field("height", &M::height),
        field("width", &M::width),
        field("fixed", &M::fixed),
        field("barcodeType", &M::barcodeType),
        field("fullHeight", &M::fullHeight),
        field("fullWidth", &M::fullWidth),
        field("boarderWidth", &M::boarderWidth),
        field("leftPadding", &M::leftPadding),
        field("rightPadding", &M::rightPadding),
        field("topPadding", &M::topPadding),
        field("bottomPadding", &M::bottomPadding),
        field("leftMargin", &M::leftMargin),
        field("rightMargin", &M::rightMargin),
        field("topMargin", &M::topMargin),
        field("bottomMargin", &M::bottomMargin),
        field("borderRadius", &M::borderRadius).defaultOnRead(0.0),
        field("leftBorder", &M::leftBorder).defaultOnRead(true),
        field("rightBorder", &M::rightBorder).defaultOnRead(true),
        field("topBorder", &M::topBorder).defaultOnRead(true),
        field("bottomBorder", &M::bottomBorder).defaultOnRead(true),
        field("fillColor", &M::fillColor),
        field("borderColor", &M::borderColor),
        field("xAlignment", &M::xAlignment),
        field("yAlignment", &M::yAlignment),
        field("flex", &M::flex),
        field("stackAlignment", &M::stackAlignment),
        field("stackXAlignment", &M::stackXAlignment).defaultOnRead(0.0),
        field("stackYAlignment", &M::stackYAlignment).defaultOnRead(0.0),
        field("positionedLeft", &M::positionedLeft),
        field("positionedRight", &M::positionedRight),
        field("positionedTop", &M::positionedTop),
        field("positionedBottom", &M::positionedBottom),
        field("posTextHeight", &M::posTextHeight),
        field("posTextWidth", &M::posTextWidth),
        field("posTextReverse", &M::posTextReverse),
        field("posTextTurn90", &M::posTextTurn90),
        field("posTextUnderLine", &M::posTextUnderLine).defaultOnRead(false),
        field("alignment", &M::alignment),
        field("valuesList", &M::valuesList),
    };
    // The three node lists are optional and get an empty array as their read default. After
    // reading {"id":"r"}, children holds a list of 0 nodes and can be walked directly. A node made
    // in code with id "r" has no list at all, so it must be tested before use. The same split
    // applies to valueType, which is "General" after reading and empty after construction.
    return list;
}

}  // namespace

// The macro is given the table function by name, so that function has to be declared above this
// line. A member added to the struct takes no part in JSON until it also has a field entry in the
// table.
KEMORA_RECORD_IMPL(TemplateWidgetModelV2, nodeFields)

TemplateWidgetModelV2 templateWidgetModelV2FromJson(const QByteArray& text, ReadContext context) {
    // The context is passed on unchanged; the header gives it an empty default, so callers with no
    // special needs can leave it out.
    return recordFromCappedJsonText<TemplateWidgetModelV2>(text, context);
}

// Takes the node by const reference, so read defaults are not filled into the caller's node before
// writing.
QByteArray templateWidgetModelV2ToJson(const TemplateWidgetModelV2& node) {
    return recordToJsonText(node);
}

// Uses the list helper with the same node table, so an entry of the list follows the same key and
// default rules as a node read alone.
QList<TemplateWidgetModelV2> templateWidgetModelsV2FromJson(const QByteArray& text, ReadContext context) {
    return recordsFromCappedJsonText<TemplateWidgetModelV2>(text, context);
}

}  // namespace kemora::template_widget_model_v2
