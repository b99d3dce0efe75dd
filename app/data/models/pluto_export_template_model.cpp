#include "app/data/models/pluto_export_template_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::pluto_export_template_model {

namespace {

constexpr double kNewColumnWidth = 1.0;

Field<PlutoExportTemplateModel> widthsField() {
    using M = PlutoExportTemplateModel;
    return customField<M>(
        "additionalColumnsWidth",
        [](M& r, const QJsonValue& v, const FieldSpec&, const ReadContext& ctx) {
            if (!v.isArray()) {
                records::wrongKind(ctx, "a list", v);
                return false;
            }
            const QJsonArray array = v.toArray();
            r.additionalColumnsWidth.clear();
            for (qsizetype i = 0; i < array.size(); ++i) {
                JsonPathStep step{ctx.path(), nullptr, nullptr, i};
                const ReadContext here = ctx.at(&step);
                const QJsonValue e = array.at(i);
                std::optional<double> width;
                if (e.isNull()) {
                    here.issue(QStringLiteral("missing width; %1 used").arg(kNewColumnWidth));
                } else {
                    width = records::readNumber(e, here, false);
                }
                r.additionalColumnsWidth.append(width.value_or(kNewColumnWidth));
            }
            return true;
        },
        [](const M& r, const FieldSpec&, const WriteContext& ctx) {
            return QJsonValue(records::writeArray(r.additionalColumnsWidth, ctx));
        },
        [](const M& r) { return r.additionalColumnsWidth.isEmpty(); });
}

const FieldList<PlutoExportTemplateModel>& templateFields() {
    using M = PlutoExportTemplateModel;
    static const FieldList<M> list{
        field("id", &M::id),
        field("name", &M::name),
        field("tableType", &M::tableType),
        field("selectedHeaders", &M::selectedHeaders),
        field("orientation", &M::orientation),
        field("fontSize", &M::fontSize),
        field("additionalColumns", &M::additionalColumns),
        widthsField(),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(PlutoExportTemplateModel, templateFields)

QList<PlutoExportTemplateModel> plutoExportTemplateModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<PlutoExportTemplateModel>(text, context);
}

QByteArray plutoExportTemplateModelToJson(const QList<PlutoExportTemplateModel>& templates) {
    return recordsToJsonText(templates);
}

bool savePlutoExportTemplates(const printer_model::TextWriter& write,
                              const QList<PlutoExportTemplateModel>& templates) {
    return write(QString::fromLatin1(kPlutoTemplateDataKey), plutoExportTemplateModelToJson(templates));
}

QString plutoExportTemplateId(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    // Milliseconds are all the clock gives; the last three of the six digits are zeros.
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("000");
}

}  // namespace kemora::pluto_export_template_model
