// A document template: page format and geometry, printing settings and the node tree of its
// generation (version missing or below 2: first generation, "widgetLines"; 2 or more: second
// generation, "widgetLinesV2"). The other generation's list is carried along, normally empty.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"

#include <QByteArray>
#include <QStringList>

namespace kemora::template_model {

// An image from the web that a template shows, and the local copy the client keeps of it.
struct ExternalImage {
    std::optional<QString> url;
    std::optional<QString> name;
    // Where a copy was cached. Never trusted to open a file: use cachedImagePath() instead.
    std::optional<QString> devicePath;

    KEMORA_RECORD(ExternalImage);
};

struct TemplateModel {
    std::optional<QString> id;  // "_id"
    std::optional<qint64> version;
    std::optional<QString> title;
    std::optional<QString> pageFormat;
    std::optional<QString> business;
    std::optional<QStringList> locations;  // read: absent or null gives []; written null when null
    std::optional<QString> location;
    std::optional<QString> type;     // "Invoice", "InvoicePos", "JobSheet", "JobSheetLabel", "Barcode", …
    std::optional<QString> subType;  // "", "Final", "Quotation", "Draft", "Credit Note", "Debit Note"
    std::optional<QString> thumbnail;
    std::optional<double> margin;
    std::optional<bool> isDefault;
    std::optional<bool> isPrivate;
    std::optional<bool> isHsnSummary;      // true only for JSON true
    std::optional<bool> isHeightInfinity;  // true only for JSON true
    std::optional<qint64> itemLinePerPage;
    std::optional<qint64> hsnLinePerPage;  // 0 when missing
    std::optional<qint64> noOfItemPerPage;
    std::optional<qint64> noOfItemPerRow;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<double> horizontalPadding;
    std::optional<double> verticalPadding;
    std::optional<double> pageHeight;
    std::optional<double> pageWidth;
    std::optional<double> aspectRatio;
    QList<TemplateWidgetModel> widgetLines;
    QList<TemplateWidgetModelV2> widgetLinesV2;
    QList<ExternalImage> externalImages;

    KEMORA_RECORD(TemplateModel);
};

// The gallery's stored lists: the record's own JSON, node lists as arrays.
QList<TemplateModel> templateModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray templateModelsToJson(const QList<TemplateModel>& templates);

// The version rule: a missing version counts as 1; 2 or more is the second generation.
qint64 templateVersion(const TemplateModel& t);
bool isSecondGeneration(const TemplateModel& t);

// One element of the server's "design-studio/template/designs" answer, whose node list is JSON text:
// only the text of the element's generation is decoded (the other one, when it is text, is dropped
// unread). "devicePath" of the images is dropped: it names a file on another machine.
TemplateModel templateModelFromServerJson(const QJsonObject& element, ReadContext context = {});
QList<TemplateModel> templateModelsFromServerJson(const QJsonArray& data, ReadContext context = {});

// The body that a designer sends to create or update a template: not toJson, its own keys, the node
// list of the designer's generation as JSON text.
enum class DesignerGeneration { First, Second };
QJsonObject templateSaveBody(const TemplateModel& t, DesignerGeneration generation);

// The body that imports an offered template among the business's own: its own keys in a fixed order
// (so written as text: a JSON object would sort them), missing fields as null, the padding values
// under both their margin and padding names, and only the node list of the template's generation
// as JSON text (the other one null).
QByteArray templateImportBody(const TemplateModel& t);

// Where the cached copy of the image at `url` lives: a file named after a hash of the URL inside
// `cacheFolder`, whatever name or path the template sent. Empty when there is no URL.
QString externalImageCachePath(const QString& cacheFolder, const QString& url);
// The path to open for an image of a template: recomputed, never taken from "devicePath".
QString cachedImagePath(const ExternalImage& image, const QString& cacheFolder);

}  // namespace kemora::template_model

namespace kemora {
using template_model::ExternalImage;
using template_model::TemplateModel;
using template_model::templateModelsFromJson;
using template_model::templateModelsToJson;
}  // namespace kemora
