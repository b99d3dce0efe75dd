// Finding and driving the controls of a designer's property panel by the names the panel kit gives
// them ("<style type>/<label>", "head<i>", "footer<i>"), and a node's JSON as the panel left it.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/design_studio/widgets/studio_controls.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

namespace kemora::test::panels {

inline QString controlName(const QString& target, const QString& label) {
    return target.isEmpty() ? label : target + QLatin1Char('/') + label;
}

inline QComboBox* combo(QWidget* panel, const QString& name) {
    QWidget* w = panel->findChild<QWidget*>(name);
    return w ? design_studio::dropDownOf(w) : nullptr;
}

inline QLineEdit* field(QWidget* panel, const QString& name) {
    QWidget* w = panel->findChild<QWidget*>(name);
    return w ? w->findChild<QLineEdit*>(QStringLiteral("field")) : nullptr;
}

// Picks `text` as a user's click on it would.
inline void choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
}

// Replaces the field's text as a paste would: one edit, through the field's filter.
inline void paste(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->insert(text);
}

inline QJsonObject json(const TemplateWidgetModelV2& n) {
    return QJsonDocument::fromJson(templateWidgetModelV2ToJson(n)).object();
}
inline QJsonObject json(const TemplateWidgetModel& n) {
    return QJsonDocument::fromJson(templateWidgetModelToJson(n)).object();
}

}  // namespace kemora::test::panels
