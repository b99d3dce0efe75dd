/*
 * Supplies the settings form of a design template: its starting values, its rows, and the
 * conversion between typed text and stored values. settingFields builds a list of descriptors, and
 * settingText and applySetting take one descriptor at a time to read or write a TemplateModel. The
 * descriptor's kind picks the conversion and its key picks the member, through one pair of look-up
 * helpers, so reading and writing reach the same member. No state is kept between calls except a
 * constant list of sub types.
 */
#include "app/modules/studios/kit/helper/settings_fields.h"

#include "app/modules/studios/kit/controllers/node_library.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"

namespace kemora::studios_kit {

// Members not assigned here, such as title, hsnLinePerPage and the page size, keep whatever
// TemplateModel itself gives them. The two item counts belong together: 65 per page at 5 per row
// makes 13 rows.
TemplateModel newDesignTemplate() {
    TemplateModel t;
    t.pageFormat = QStringLiteral("A4");
    t.type = QStringLiteral("Invoice");
    t.margin = 15.0;
    t.itemLinePerPage = 15;
    t.noOfItemPerPage = 65;
    t.noOfItemPerRow = 5;
    t.aspectRatio = 1.0;
    t.height = 25.0;
    t.width = 38.0;
    t.horizontalPadding = 5.0;
    t.verticalPadding = 10.0;
    return t;
}

namespace {

// The pointer leads into t, so it must not outlive t. It refers to the optional, not the number,
// which lets a caller clear the value as well as set it. A key spelled differently from the one in
// settingFields gives null, and the row then shows its unset text and ignores edits.
std::optional<double>* realField(TemplateModel& t, const QString& key) {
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

std::optional<qint64>* integerField(TemplateModel& t, const QString& key) {
    if (key == QLatin1String("itemLinePerPage")) return &t.itemLinePerPage;
    if (key == QLatin1String("hsnLinePerPage")) return &t.hsnLinePerPage;
    if (key == QLatin1String("noOfItemPerPage")) return &t.noOfItemPerPage;
    if (key == QLatin1String("noOfItemPerRow")) return &t.noOfItemPerRow;
    return nullptr;
}

// A real number in its usual text form: always with its decimal part ("15.0").
QString realText(double v) {
    QString text = QString::number(v, 'g', 15);
    // 15.0 formats as "15" and gains ".0", while 1e15 formats as "1e+15" and must stay as it is,
    // since a suffix after the exponent would spoil the number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace

QList<SettingField> settingFields(const QString& type) {
    const bool labels = type == QLatin1String("Barcode") || type == QLatin1String("JobSheetLabel");
    QList<SettingField> out{
        {QStringLiteral("Design Name"), QStringLiteral("title"), SettingKind::text, {}, 1},
        {QStringLiteral("Margin"), QStringLiteral("margin"), SettingKind::margin, QStringLiteral("0"), 2},
        {QStringLiteral("Products Per Page"), QStringLiteral("itemLinePerPage"), SettingKind::integer, {}, 2},
        {QStringLiteral("Hsn Per Page"), QStringLiteral("hsnLinePerPage"), SettingKind::integer, {}, 2},
    };
    // Label types get six more rows here, 13 in all against 7 for other types. They are inserted
    // before the page rows, so the list stays in ascending order of its last number.
    if (labels) {
        out << SettingField{QStringLiteral("Height"), QStringLiteral("height"), SettingKind::real, {}, 3}
            << SettingField{QStringLiteral("Width"), QStringLiteral("width"), SettingKind::real, {}, 3}
            << SettingField{QStringLiteral("No Of Item Per Page"), QStringLiteral("noOfItemPerPage"),
                            SettingKind::integer, QStringLiteral("0"), 3}
            << SettingField{QStringLiteral("No Of Item Per Row"), QStringLiteral("noOfItemPerRow"),
                            SettingKind::integer, QStringLiteral("0"), 4}
            << SettingField{QStringLiteral("Horizontal Padding"), QStringLiteral("horizontalPadding"),
                            SettingKind::real, QStringLiteral("0"), 4}
            << SettingField{QStringLiteral("Vertical Padding"), QStringLiteral("verticalPadding"), SettingKind::real,
                            QStringLiteral("0"), 4};
    }
    out << SettingField{QStringLiteral("Page Height"), QStringLiteral("pageHeight"), SettingKind::real, {}, 5}
        << SettingField{QStringLiteral("Page Width"), QStringLiteral("pageWidth"), SettingKind::real, {}, 6}
        << SettingField{QStringLiteral("Aspect Ratio"), QStringLiteral("aspectRatio"), SettingKind::real, {}, 6};
    return out;
}

QString settingText(const TemplateModel& t, const SettingField& field) {
    TemplateModel& m = const_cast<TemplateModel&>(t);  // read only: the same look-up as the writer
    // The key is not consulted for text, so any field of this kind reads the title.
    if (field.kind == SettingKind::text) return t.title.value_or(field.unsetText);
    if (field.kind == SettingKind::integer) {
        const std::optional<qint64>* v = integerField(m, field.key);
        return v && *v ? QString::number(**v) : field.unsetText;
    }
    const std::optional<double>* v = realField(m, field.key);
    // Margin fields arrive here too, as they are stored as reals. The first test covers an unknown
    // key, the second a member without a value.
    return v && *v ? realText(**v) : field.unsetText;
}

void applySetting(TemplateModel& t, const SettingField& field, const QString& typed) {
    if (field.kind == SettingKind::text) {
        // Empty input is stored as an empty title, not as unset, so settingText then returns it
        // instead of the unset text.
        t.title = typed;
        return;
    }
    const QString text = numberOnlyPrefix(typed);
    bool ok = false;
    if (field.kind == SettingKind::integer) {
        const qint64 v = text.toLongLong(&ok);
        // Text that does not parse as a whole number, such as an empty string, leaves the earlier
        // count in place.
        if (ok)
            if (std::optional<qint64>* f = integerField(t, field.key)) *f = v;
        return;
    }
    const double v = text.toDouble(&ok);
    // Looked up before ok is tested because a failed parse may still have to change the member:
    // clearing the margin box unsets the margin, while other reals keep their last value.
    std::optional<double>* f = realField(t, field.key);
    if (!f) return;
    if (ok)
        *f = v;
    else if (field.kind == SettingKind::margin)
        f->reset();
}

QStringList pageFormatChoices(const std::optional<QString>& type) {
    // A missing type is passed on as an empty string, so isReceiptType decides that case as well.
    // Only Roll80 is in both lists, so a format chosen under one type may not be offered under
    // another.
    if (invoice_library::isReceiptType(type.value_or(QString())))
        return {QStringLiteral("Roll58"), QStringLiteral("Roll80")};
    return {QStringLiteral("A4"),     QStringLiteral("A5"),     QStringLiteral("A6"),
            QStringLiteral("Roll57"), QStringLiteral("Roll80"), QStringLiteral("Custom")};
}

const QStringList& subTypeChoices() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The first entry is the blank choice.
    static const QStringList list{QString(),
                                  QStringLiteral("Final"),
                                  QStringLiteral("Quotation"),
                                  QStringLiteral("Draft"),
                                  QStringLiteral("Credit Note"),
                                  QStringLiteral("Debit Note")};
    return list;
}

}  // namespace kemora::studios_kit
