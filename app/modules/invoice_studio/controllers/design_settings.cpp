/*
 * Describes the editable settings of an invoice template as a table of fields and converts each
 * between its stored value and its text. A field's kind selects the conversion, and its key leads
 * through decimalOf or wholeOf to the template member, so reading and writing share one mapping.
 * Other functions choose which fields, page formats and assignments a template type offers.
 */
#include "app/modules/invoice_studio/controllers/design_settings.h"

#include <QRegularExpression>

namespace kemora::design_settings {

namespace {

// The result has two levels: a null pointer means the key names no decimal member, while a pointer
// to an empty optional means the value is not set.
std::optional<double>* decimalOf(TemplateModel& t, const QString& key) {
    if (key == QLatin1String("margin")) return &t.margin;
    if (key == QLatin1String("height")) return &t.height;
    if (key == QLatin1String("width")) return &t.width;
    if (key == QLatin1String("horizontalPadding")) return &t.horizontalPadding;
    if (key == QLatin1String("verticalPadding")) return &t.verticalPadding;
    if (key == QLatin1String("pageHeight")) return &t.pageHeight;
    if (key == QLatin1String("pageWidth")) return &t.pageWidth;
    if (key == QLatin1String("aspectRatio")) return &t.aspectRatio;
    return nullptr;
}

std::optional<qint64>* wholeOf(TemplateModel& t, const QString& key) {
    if (key == QLatin1String("itemLinePerPage")) return &t.itemLinePerPage;
    if (key == QLatin1String("hsnLinePerPage")) return &t.hsnLinePerPage;
    if (key == QLatin1String("noOfItemPerPage")) return &t.noOfItemPerPage;
    if (key == QLatin1String("noOfItemPerRow")) return &t.noOfItemPerRow;
    return nullptr;
}

// A decimal in its usual text form: a whole value keeps its ".0".
QString decimalText(double v) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". 12 becomes
    // "12.0", while 1e20 reads "1e+20" and gets no suffix because it has an exponent.
    QString s = QString::number(v, 'g', 15);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

}  // namespace

const QList<SettingField>& textFields() {
    // Each row gives the label, kind, key, text shown while unset, and whether only label types
    // have the field. A new number field also needs its key in decimalOf or wholeOf; otherwise it
    // shows its unset text and refuses input.
    static const QList<SettingField> fields{
        {QStringLiteral("Design Name"), FieldKind::text, QStringLiteral("title"), {}, false},
        {QStringLiteral("Margin"), FieldKind::decimal, QStringLiteral("margin"), QStringLiteral("0"), false},
        {QStringLiteral("Products Per Page"), FieldKind::whole, QStringLiteral("itemLinePerPage"), {}, false},
        {QStringLiteral("Hsn Per Page"), FieldKind::whole, QStringLiteral("hsnLinePerPage"), {}, false},
        {QStringLiteral("Height"), FieldKind::decimal, QStringLiteral("height"), {}, true},
        {QStringLiteral("Width"), FieldKind::decimal, QStringLiteral("width"), {}, true},
        {QStringLiteral("No Of Item Per Page"), FieldKind::whole, QStringLiteral("noOfItemPerPage"), QStringLiteral("0"), true},
        {QStringLiteral("No Of Item Per Row"), FieldKind::whole, QStringLiteral("noOfItemPerRow"), QStringLiteral("0"), true},
        {QStringLiteral("Horizontal Padding"), FieldKind::decimal, QStringLiteral("horizontalPadding"), QStringLiteral("0"), true},
        {QStringLiteral("Vertical Padding"), FieldKind::decimal, QStringLiteral("verticalPadding"), QStringLiteral("0"), true},
        {QStringLiteral("Page Height"), FieldKind::decimal, QStringLiteral("pageHeight"), {}, false},
        {QStringLiteral("Page Width"), FieldKind::decimal, QStringLiteral("pageWidth"), {}, false},
        {QStringLiteral("Aspect Ratio"), FieldKind::decimal, QStringLiteral("aspectRatio"), {}, false},
    };
    return fields;
}

bool showsLabelRows(const QString& type) {
    return type == QLatin1String("Barcode") || type == QLatin1String("JobSheetLabel");
}

// Keeps the table's order. "Barcode" and "JobSheetLabel" get all 13 fields, other types the 7 that
// are not limited to labels.
QList<SettingField> fieldsFor(const QString& type) {
    QList<SettingField> out;
    for (const SettingField& f : textFields())
        if (!f.labelsOnly || showsLabelRows(type)) out.append(f);
    return out;
}

QString filterNumberText(const QString& typed) {
    // Every part of the pattern is optional, so it matches any input, if only with an empty text:
    // "12.5.3" gives "12.5", "7kg" gives "7" and "-4" gives "".
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(typed).captured(0);
}

QString fieldText(const TemplateModel& t, const SettingField& field) {
    // The cast only lets the lookup helpers serve a const template. Nothing may be written through
    // m, since the caller's object may really be const.
    TemplateModel& m = const_cast<TemplateModel&>(t);
    if (field.kind == FieldKind::text) return t.title.value_or(QString());
    if (field.kind == FieldKind::decimal) {
        const std::optional<double>* v = decimalOf(m, field.key);
        // An unknown key and an unset value both end in the field's unset text, which is "0" for
        // the margin and empty for the height.
        return v && *v ? decimalText(**v) : field.unsetText;
    }
    const std::optional<qint64>* v = wholeOf(m, field.key);
    return v && *v ? QString::number(**v) : field.unsetText;
}

bool applyFieldText(TemplateModel& t, const SettingField& field, const QString& text) {
    if (text.isEmpty()) return false;  // a cleared field keeps the stored value
    if (field.kind == FieldKind::text) {
        t.title = text;
        return true;
    }
    bool ok = false;
    if (field.kind == FieldKind::decimal) {
        const double v = text.toDouble(&ok);
        std::optional<double>* target = decimalOf(t, field.key);
        // The target is written only after both checks, so text such as "." leaves the old value
        // in place and returns false.
        if (!ok || !target) return false;
        *target = v;
        return true;
    }
    // Whole fields take no fraction: "5" is stored, but "5.5" fails to parse and changes nothing,
    // even though filterNumberText lets it through.
    const qint64 v = text.toLongLong(&ok);
    std::optional<qint64>* target = wholeOf(t, field.key);
    if (!ok || !target) return false;
    *target = v;
    return true;
}

QStringList pageFormatsFor(const QString& type) {
    // The two POS types print on rolls only. Roll58 is offered just here and Roll57 just in the
    // general list, so a format kept across a change of type may not be among the new choices.
    if (type == QLatin1String("InvoicePos") || type == QLatin1String("KotPos"))
        return {QStringLiteral("Roll58"), QStringLiteral("Roll80")};
    return {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6"), QStringLiteral("Roll57"),
            QStringLiteral("Roll80"), QStringLiteral("Custom")};
}

QStringList assignedToChoices() {
    // The first choice is an empty string, so a template can be left without an assignment.
    return {QString(), QStringLiteral("Final"), QStringLiteral("Quotation"), QStringLiteral("Draft"),
            QStringLiteral("Credit Note"), QStringLiteral("Debit Note")};
}

}  // namespace kemora::design_settings
