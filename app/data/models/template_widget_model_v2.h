// One node of the layout tree of a second-generation document template. Compared with the first
// generation it has keys of its own for text style, table header / item / footer styles, stacking and
// positioning, rotation, custom-field values and receipt text styles.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QStringList>

namespace kemora::template_widget_model_v2 {

struct TemplateWidgetModelV2 {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> titleArabic;  // on a receipt "rowV2" the separator of its values
    std::optional<QString> type;
    std::optional<double> fontSize;
    std::optional<double> letterSpace;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<double> boarderWidth;
    std::optional<bool> fixed;
    std::optional<QString> textColor;
    std::optional<QString> value;
    std::optional<QString> valueType;            // "General" when missing
    std::optional<QString> customFieldValueRef;  // "jobSheet": the job sheet linked to the printed document
    std::optional<QString> customFieldTitle;
    std::optional<qint64> flex;
    std::optional<bool> isBold;
    std::optional<bool> isTextSuffix;
    std::optional<bool> fullHeight;
    std::optional<bool> fullWidth;
    std::optional<bool> isLastPage;
    std::optional<bool> isTaxPage;
    std::optional<QString> textFont;
    std::optional<QString> textStyle;
    std::optional<QString> textAlign;
    std::optional<QString> textDirection;
    std::optional<QString> fillColor;
    std::optional<QString> borderColor;
    std::optional<QString> xAlignment;
    std::optional<QString> yAlignment;
    std::optional<QString> barcodeType;
    std::optional<QString> color;
    std::optional<QString> tableHeaderBgColor;
    std::optional<QString> tableHeaderTextColor;
    std::optional<QString> tableHeaderBorderColor;
    std::optional<double> tableHeaderPadding;
    std::optional<bool> tableHeaderIsBold;
    std::optional<QString> tableItemBgColor;
    std::optional<QString> tableItemBgColor2;
    std::optional<QString> tableItemTextColor;
    std::optional<QString> tableItemBorderColor;
    std::optional<QString> tableItemColorMode;  // "All Row", "Odd Row" or "Even Row"
    std::optional<double> tableItemPadding;
    std::optional<bool> tableItemIsBold;
    std::optional<bool> tableItemNameIsSeparate;
    std::optional<QString> tableFooterBgColor;
    std::optional<QString> tableFooterTextColor;
    std::optional<QString> tableFooterBorderColor;
    std::optional<double> tableFooterPadding;
    std::optional<bool> tableFooterIsBold;
    std::optional<QString> tableHeaderTextAlign;
    std::optional<QString> tableItemTextAlign;
    std::optional<QString> tableFooterTextAlign;
    std::optional<double> leftPadding;
    std::optional<double> rightPadding;
    std::optional<double> topPadding;
    std::optional<double> bottomPadding;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> topMargin;
    std::optional<double> bottomMargin;
    std::optional<double> borderRadius;  // 0.0 when missing
    std::optional<double> angle;
    std::optional<bool> leftBorder;  // the four borders: true when missing
    std::optional<bool> rightBorder;
    std::optional<bool> topBorder;
    std::optional<bool> bottomBorder;
    std::optional<bool> showBarcodeValue;
    std::optional<bool> showNarration;
    std::optional<bool> isArabic;
    std::optional<bool> showTableBorder;
    std::optional<bool> showTableFooter;
    std::optional<bool> showTax;
    std::optional<QString> stackAlignment;
    std::optional<QString> alignment;       // inside a stack; "Custom" uses stackX/YAlignment
    std::optional<double> stackXAlignment;  // 0.0 when missing
    std::optional<double> stackYAlignment;  // 0.0 when missing
    std::optional<double> positionedLeft;
    std::optional<double> positionedRight;
    std::optional<double> positionedTop;
    std::optional<double> positionedBottom;
    std::optional<bool> posTextReverse;
    std::optional<bool> posTextTurn90;
    std::optional<bool> posTextUnderLine;                     // false when missing
    std::optional<QList<TemplateWidgetModelV2>> children;     // read: absent or null gives []; written null when null
    std::optional<QList<TemplateWidgetModelV2>> tableFooter;  // read: absent or null gives []; written null when null
    std::optional<QList<TemplateWidgetModelV2>> tableStyles;  // read: absent or null gives []; written null when null
    std::optional<QString> posTextHeight;
    std::optional<QString> posTextWidth;
    QStringList valuesList;

    TemplateWidgetModelV2() = default;
    explicit TemplateWidgetModelV2(std::optional<QString> nodeId) : id(std::move(nodeId)) {}

    KEMORA_RECORD(TemplateWidgetModelV2);
};

TemplateWidgetModelV2 templateWidgetModelV2FromJson(const QByteArray& text, ReadContext context = {});
QByteArray templateWidgetModelV2ToJson(const TemplateWidgetModelV2& node);
QList<TemplateWidgetModelV2> templateWidgetModelsV2FromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::template_widget_model_v2

namespace kemora {
using template_widget_model_v2::templateWidgetModelsV2FromJson;
using template_widget_model_v2::TemplateWidgetModelV2;
using template_widget_model_v2::templateWidgetModelV2FromJson;
using template_widget_model_v2::templateWidgetModelV2ToJson;
}  // namespace kemora
