// One node of the layout tree of a first-generation document template: text, rows and columns,
// boxes, tables and their columns, footers and style nodes, codes, images. One record serves every
// kind ("type"); text-bearing nodes keep their text settings in general keys (font size in "Size",
// font name in "fillColor", bold in "fullWidth", alignment in "xAlignment", direction in
// "boarderColor", letter spacing in "topMargin").
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QStringList>

namespace kemora::template_widget_model {

struct TemplateWidgetModel {
    std::optional<QString> id;  // required
    std::optional<QString> title;
    std::optional<QString> title2;  // Arabic label; on a receipt "rowV2" the separator of its values
    std::optional<QString> type;
    std::optional<double> size;              // "Size"
    QList<TemplateWidgetModel> children;     // for a table, its columns
    QList<TemplateWidgetModel> tableFooter;  // a table's footer cells
    QList<TemplateWidgetModel> tableStyles;  // style nodes, told apart by "type"
    QStringList valuesList;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<QString> color;         // on a "barcode" node the symbology
    std::optional<QString> fillColor;     // on text-bearing nodes the font name
    std::optional<QString> boarderColor;  // key spelt so; on text-bearing nodes the text direction
    std::optional<double> boarderWidth;
    std::optional<double> leftPadding;
    std::optional<double> rightPadding;
    std::optional<double> topPadding;
    std::optional<double> bottomPadding;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> topMargin;  // on text-bearing nodes the letter spacing
    std::optional<double> bottomMargin;
    std::optional<double> borderRadius;  // 0.0 when missing; on a "rotation" node the angle
    std::optional<bool> fullWidth;       // false when missing; on text-bearing nodes bold
    std::optional<bool> fullHeight;      // false when missing
    std::optional<qint64> flex;          // 1 when missing
    std::optional<bool> leftBorder;      // the four borders: true when missing
    std::optional<bool> rightBorder;
    std::optional<bool> topBorder;
    std::optional<bool> bottomBorder;
    std::optional<QString> xAlignment;
    std::optional<QString> yAlignment;  // on plain text nodes the font style
    std::optional<QString> textHeight;
    std::optional<QString> textWidth;
    std::optional<QString> style;
    std::optional<QString> value;
    std::optional<bool> fixed;  // the four page marks: true only for JSON true
    std::optional<bool> isLastPage;
    std::optional<bool> isTaxPage;
    std::optional<bool> isArabic;

    TemplateWidgetModel() = default;
    explicit TemplateWidgetModel(std::optional<QString> nodeId) : id(std::move(nodeId)) {}

    KEMORA_RECORD(TemplateWidgetModel);
};

TemplateWidgetModel templateWidgetModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray templateWidgetModelToJson(const TemplateWidgetModel& node);
QList<TemplateWidgetModel> templateWidgetModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::template_widget_model

namespace kemora {
using template_widget_model::TemplateWidgetModel;
using template_widget_model::templateWidgetModelFromJson;
using template_widget_model::templateWidgetModelsFromJson;
using template_widget_model::templateWidgetModelToJson;
}  // namespace kemora
