/*
 * Maps a template layout node to and from JSON through one table that pairs each key with a struct
 * member. The table is bound to the record type by a macro, and the public functions then hand
 * their text or node to the shared record helpers. Children, footer cells and style nodes have the
 * same type as their parent, so the one table describes the whole tree.
 */
#include "app/data/models/template_widget_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::template_widget_model {

namespace {

const FieldList<TemplateWidgetModel>& nodeFields() {
    using M = TemplateWidgetModel;
    // The key texts are the JSON names, so respelling "Size" or "boarderWidth" here would leave
    // those members unfilled from existing templates. Defaults act on reading only: {"id":"a"}
    // gives flex 1 and four true borders, while a node built in code with id "a" leaves those
    // members empty.
    static const FieldList<M> list{
        field("id", &M::id).required(),
        field("title", &M::title),
        field("title2", &M::title2),
        field("type", &M::type),
        field("Size", &M::size),
        field("children", &M::children),
        field("tableFooter", &M::tableFooter),
        field("tableStyles", &M::tableStyles),
        field("height", &M::height),
        field("width", &M::width),
        field("color", &M::color),
        field("fillColor", &M::fillColor),
        field("boarderColor", &M::boarderColor),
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
        field("fullWidth", &M::fullWidth).defaultOnRead(false),
        field("valuesList", &M::valuesList),
        field("fullHeight", &M::fullHeight).defaultOnRead(false),
        field("flex", &M::flex).defaultOnRead(1),
        field("leftBorder", &M::leftBorder).defaultOnRead(true),
        field("rightBorder", &M::rightBorder).defaultOnRead(true),
        field("topBorder", &M::topBorder).defaultOnRead(true),
        field("bottomBorder", &M::bottomBorder).defaultOnRead(true),
        field("xAlignment", &M::xAlignment),
        field("yAlignment", &M::yAlignment),
        field("textHeight", &M::textHeight),
        field("textWidth", &M::textWidth),
        field("fixed", &M::fixed).trueOnly(),
        field("value", &M::value),
        field("isTaxPage", &M::isTaxPage).trueOnly(),
        field("isLastPage", &M::isLastPage).trueOnly(),
        field("isArabic", &M::isArabic).trueOnly(),
        field("style", &M::style),
    };
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(TemplateWidgetModel, nodeFields)

TemplateWidgetModel templateWidgetModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromCappedJsonText<TemplateWidgetModel>(text, context);
}

QByteArray templateWidgetModelToJson(const TemplateWidgetModel& node) {
    return recordToJsonText(node);
}

QList<TemplateWidgetModel> templateWidgetModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromCappedJsonText<TemplateWidgetModel>(text, context);
}

}  // namespace kemora::template_widget_model
