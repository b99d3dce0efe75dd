/*
 * Converts document templates between several JSON forms and names the cache files of their
 * images. The gallery form uses the field tables directly, with node lists as arrays. The server
 * form carries node lists as JSON text, so reading it lifts that text out, reads the remaining
 * fields and decodes the text that the version selects. Both outgoing bodies start from toJson()
 * and then rename, fill in or leave out keys. Image paths are computed from the URL alone.
 */
#include "app/data/models/template_model.h"

#include "app/data/models/record_fields.h"
#include "app/platform/json_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPair>
#include <QRegularExpression>
#include <QUrl>

namespace kemora::template_model {

namespace {

const FieldList<ExternalImage>& imageFields() {
    static const FieldList<ExternalImage> list{
        field("url", &ExternalImage::url),
        field("name", &ExternalImage::name),
        field("devicePath", &ExternalImage::devicePath),
    };
    return list;
}

// Both node lists are mapped as arrays, which suits the gallery form; node lists that arrive as
// text must be removed before this table sees them. The "isHsnSummary" and "isHeightInfinity"
// flags are marked trueOnly(), unlike the other two flags.
const FieldList<TemplateModel>& templateFields() {
    using M = TemplateModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("locations", &M::locations).defaultOnRead(QJsonArray()),
        field("title", &M::title),
        field("pageFormat", &M::pageFormat),
        field("version", &M::version),
        field("business", &M::business),
        field("location", &M::location),
        field("type", &M::type),
        field("subType", &M::subType),
        field("thumbnail", &M::thumbnail),
        field("margin", &M::margin),
        field("height", &M::height),
        field("width", &M::width),
        field("horizontalPadding", &M::horizontalPadding),
        field("verticalPadding", &M::verticalPadding),
        field("isDefault", &M::isDefault),
        field("isPrivate", &M::isPrivate),
        field("isHsnSummary", &M::isHsnSummary).trueOnly(),
        field("isHeightInfinity", &M::isHeightInfinity).trueOnly(),
        field("itemLinePerPage", &M::itemLinePerPage),
        field("noOfItemPerPage", &M::noOfItemPerPage),
        field("noOfItemPerRow", &M::noOfItemPerRow),
        field("aspectRatio", &M::aspectRatio),
        field("pageHeight", &M::pageHeight),
        field("pageWidth", &M::pageWidth),
        field("hsnLinePerPage", &M::hsnLinePerPage).defaultOnRead(0),
        field("widgetLines", &M::widgetLines),
        field("widgetLinesV2", &M::widgetLinesV2),
        field("externalImages", &M::externalImages),
    };
    return list;
}

// These must match the keys in templateFields(): the server reader removes them from the object
// which that table then reads.
const QLatin1StringView kWidgetLines("widgetLines");
const QLatin1StringView kWidgetLinesV2("widgetLinesV2");

}  // namespace

KEMORA_RECORD_IMPL(ExternalImage, imageFields)
KEMORA_RECORD_IMPL(TemplateModel, templateFields)

QList<TemplateModel> templateModelsFromJson(const QByteArray& text, ReadContext context) {
    // Stored lists go through the capped reader; the server path applies capJsonNesting to the
    // embedded node text itself.
    return recordsFromCappedJsonText<TemplateModel>(text, context);
}

QByteArray templateModelsToJson(const QList<TemplateModel>& templates) {
    return recordsToJsonText(templates);
}

// Only a missing version becomes 1. A stored 0 is returned as 0 and still counts as first
// generation.
qint64 templateVersion(const TemplateModel& t) {
    return t.version.value_or(1);
}

bool isSecondGeneration(const TemplateModel& t) {
    return templateVersion(t) >= 2;
}

TemplateModel templateModelFromServerJson(const QJsonObject& element, ReadContext context) {
    QJsonObject object = element;
    // Node lists that came as text are taken out before reading; the selected one is decoded below.
    const QJsonValue v1 = object.value(kWidgetLines);
    // Both values are fetched before either key is removed, as a later lookup would find nothing
    // to decode.
    const QJsonValue v2 = object.value(kWidgetLinesV2);
    if (v1.isString()) object.remove(kWidgetLines);
    if (v2.isString()) object.remove(kWidgetLinesV2);

    // This has to run before the node text is chosen, because the choice depends on the version
    // read here. A node list that arrived as an array is still in the object and is read by this
    // call.
    TemplateModel t = TemplateModel::fromJson(object, context);
    for (ExternalImage& image : t.externalImages) image.devicePath.reset();

    const bool second = isSecondGeneration(t);
    const QJsonValue selected = second ? v2 : v1;
    // For version 2 with both lists as text, only v2 is decoded. If the selected list is not text,
    // there is nothing left to do: an array was already read above.
    if (selected.isString()) {
        // The context below is built from the address of this local, so it must not be used beyond
        // this block.
        JsonPathStep step{context.path(), second ? "widgetLinesV2" : "widgetLines", nullptr, -1};
        const ReadContext here = context.at(&step);
        // The cap works on the raw bytes, before arrayFromText builds any values from them.
        const QByteArray text = records::capJsonNesting(selected.toString().toUtf8(), records::kMaxJsonTextDepth, here);
        const QJsonArray nodes = records::arrayFromText(text, here);
        // The nodes sit one record level below the template.
        if (second) {
            records::readArray(QJsonValue(nodes), t.widgetLinesV2, here);
        } else {
            records::readArray(QJsonValue(nodes), t.widgetLines, here);
        }
    }
    return t;
}

QList<TemplateModel> templateModelsFromServerJson(const QJsonArray& data, ReadContext context) {
    QList<TemplateModel> out;
    out.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Adds the element's index to the path, so that a problem is reported against its position
        // in the answer.
        JsonPathStep step{context.path(), nullptr, nullptr, i};
        const ReadContext here = context.at(&step);
        const QJsonValue e = data.at(i);
        // An element that is not an object is reported and skipped, so positions can shift: from
        // object, number, object come two templates, the second from index 2.
        if (!e.isObject()) {
            records::wrongKind(here, "an object", e);
            continue;
        }
        out.append(templateModelFromServerJson(e.toObject(), here));
    }
    return out;
}

// The caller's generation decides which node list is sent, not the version stored in the template.
QJsonObject templateSaveBody(const TemplateModel& t, DesignerGeneration generation) {
    const QJsonObject own = t.toJson();
    QJsonObject body;
    // For a key that toJson() did not write, value() gives Undefined, and QJsonObject then stores
    // no entry; a written null is copied as null.
    auto copy = [&](const char* key) { body.insert(QLatin1StringView(key), own.value(QLatin1StringView(key))); };
    body.insert(QStringLiteral("id"), own.value(QLatin1StringView("_id")));
    copy("title");
    // The second-generation designer sends 2 even if the template holds another version; the first
    // sends no version at all.
    if (generation == DesignerGeneration::Second) body.insert(QStringLiteral("version"), 2);
    // Unset locations go out as an empty array instead of null.
    body.insert(QStringLiteral("locations"),
                t.locations ? own.value(QLatin1StringView("locations")) : QJsonValue(QJsonArray()));
    copy("pageFormat");
    copy("business");
    copy("location");
    copy("type");
    body.insert(QStringLiteral("isDefault"), t.isDefault.value_or(false));
    for (const char* key : {"margin", "itemLinePerPage", "isHsnSummary", "noOfItemPerPage", "noOfItemPerRow", "height",
                            "width", "verticalPadding", "horizontalPadding", "hsnLinePerPage"}) {
        copy(key);
    }
    body.insert(QStringLiteral("isPrivate"), t.isPrivate.value_or(false));
    for (const char* key : {"pageHeight", "pageWidth", "aspectRatio", "isHeightInfinity", "thumbnail", "subType"}) {
        copy(key);
    }
    if (generation == DesignerGeneration::Second) {
        // The array is turned into text first and inserted as a string, so the receiver has to
        // parse it a second time.
        body.insert(kWidgetLinesV2, QString::fromUtf8(records::toText(recordsToJsonArray(t.widgetLinesV2))));
    } else {
        body.insert(kWidgetLines, QString::fromUtf8(records::toText(recordsToJsonArray(t.widgetLines))));
    }
    return body;
}

QByteArray templateImportBody(const TemplateModel& t) {
    const QJsonObject own = t.toJson();
    QList<QPair<QString, QJsonValue>> fields;
    // Appends one pair in call order; `from` names the source key when it differs from the key
    // being sent.
    auto field = [&](const char* key, const char* from = nullptr) {
        fields.append({QString::fromLatin1(key), own.value(QLatin1StringView(from ? from : key))});
    };
    fields.append({QStringLiteral("id"), own.value(QLatin1StringView("_id"))});
    for (const char* key : {"title", "version", "pageFormat", "business", "location", "type"}) field(key);
    fields.append({QStringLiteral("isDefault"), t.isDefault.value_or(false)});
    for (const char* key : {"margin", "itemLinePerPage", "height", "width"}) field(key);
    // A horizontalPadding of 12 is sent twice, here as "horizontalMargin" and below under its own
    // name.
    field("horizontalMargin", "horizontalPadding");
    field("verticalMargin", "verticalPadding");
    for (const char* key :
         {"hsnLinePerPage", "noOfItemPerPage", "noOfItemPerRow", "isHsnSummary", "horizontalPadding", "verticalPadding",
          "thumbnail", "pageHeight", "pageWidth", "aspectRatio", "isHeightInfinity"})
        field(key);
    // A template without a version is a first-generation one (templateVersion): its nodes travel too.
    const bool second = isSecondGeneration(t);
    // Both node keys are present in the body; a default QJsonValue is null and marks the list that
    // is not sent.
    fields.append(
        {kWidgetLines,
         second ? QJsonValue() : QJsonValue(QString::fromUtf8(records::toText(recordsToJsonArray(t.widgetLines))))});
    fields.append(
        {kWidgetLinesV2,
         second ? QJsonValue(QString::fromUtf8(records::toText(recordsToJsonArray(t.widgetLinesV2)))) : QJsonValue()});

    return orderedJsonObjectText(fields);
}

QString externalImageCachePath(const QString& cacheFolder, const QString& url) {
    if (url.isEmpty()) return {};
    // The hash covers the whole URL, so addresses that differ only in their query get separate
    // files. SHA-256 in hex is 64 characters, however long the URL is.
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Keep a short, plain extension so that image readers can tell the format; anything else is dropped.
    static const QRegularExpression plainExtension(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // Taking the path alone leaves out the query, where a "?v=3.1" would otherwise yield the
    // suffix "1".
    const QString suffix = QFileInfo(QUrl(url).path()).suffix();
    QString name = QString::fromLatin1(hash);
    // A path ending in "logo.PNG" gives the hash plus ".png"; "jpeg2000" has eight characters,
    // fails the pattern and leaves the bare hash.
    if (plainExtension.match(suffix).hasMatch()) name += QLatin1Char('.') + suffix.toLower();
    // This only joins the names; it neither creates the file nor checks that it exists.
    return QDir(cacheFolder).filePath(name);
}

// An image without a URL yields an empty path, so test for that before opening.
QString cachedImagePath(const ExternalImage& image, const QString& cacheFolder) {
    return externalImageCachePath(cacheFolder, image.url.value_or(QString()));
}

}  // namespace kemora::template_model
