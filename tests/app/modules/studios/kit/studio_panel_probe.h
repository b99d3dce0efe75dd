// Finding and driving the controls of a designer's property panel by the names the panel kit gives
// them ("<style type>/<label>", "head<i>", "footer<i>"), and a node's JSON as the panel left it.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/studios/kit/helper/panel_kit.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/widgets/collapsible_section.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <utility>

namespace kemora::test::panels {

inline bool receiptType(const QString& type) {
    return type == QLatin1String("InvoicePos") || type == QLatin1String("KotPos");
}

// The style node a row of `target` writes, or the node itself for none.
template <class N>
N* styleOf(N* n, const QString& target) {
    return target.isEmpty() ? n : studios_kit::panel::styleNode(n, target);
}

// The named controls a layout holds, in the order it lays them out (pairs left to right).
inline QStringList layoutOrder(QLayout* layout) {
    QStringList out;
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget()) {
            if (!w->objectName().isEmpty()) out << w->objectName();
        } else if (item->layout()) {
            out += layoutOrder(item->layout());
        }
    }
    return out;
}

inline QString controlName(const QString& target, const QString& label) {
    return target.isEmpty() ? label : target + QLatin1Char('/') + label;
}

inline QComboBox* combo(QWidget* panel, const QString& name) {
    QWidget* w = panel->findChild<QWidget*>(name);
    return w ? studios_kit::dropDownOf(w) : nullptr;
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

// The columns of a table of panel rows that each write one key: the template type, the node kind, the
// style node the row writes ("" the node itself), the row's label, the choice made (drop-downs only)
// and the key.
inline void addKeyColumns(bool withPick) {
    QTest::addColumn<QString>("templateType");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("label");
    if (withPick) QTest::addColumn<QString>("pick");
    QTest::addColumn<QString>("key");
}

// The current row of those columns ("pick" empty where the table has none).
struct KeyRow {
    QString templateType, kind, target, label, pick, key;
};
inline KeyRow keyRow(bool withPick) {
    const auto cell = [](const char* column) {
        return *static_cast<QString*>(QTest::qData(column, qMetaTypeId<QString>()));
    };
    return {cell("templateType"), cell("kind"), cell("target"), cell("label"), withPick ? cell("pick") : QString(),
            cell("key")};
}

// A table head titled `title` and its footer cell ("f<title>", captioned "foot <title>"), of either
// generation.
template <class N>
std::pair<N, N> headAndFooter(const QString& title) {
    N head(title);
    head.type = QStringLiteral("tbHead");
    head.title = title;
    N cell(QStringLiteral("f") + title);
    cell.type = QStringLiteral("text");
    cell.title = QStringLiteral("foot ") + title;
    return {head, cell};
}

// The property pane `host` in a scroll area of `size`, shown.
inline void showPane(QScrollArea& area, QWidget* host, const QSize& size) {
    area.setWidget(host);
    area.setWidgetResizable(true);
    area.resize(size);
    area.show();
}

// Where a panel's picture goes: "<studio>_panel_<page|receipt>_<kind>_<w>x<h>.png" in the screenshots.
inline QString panelShotFile(const QString& studio, const QString& templateType, const QString& kind,
                             const QSize& size) {
    return test::screenshotDir() + QLatin1Char('/') + studio + QStringLiteral("_panel_") +
           (receiptType(templateType) ? QStringLiteral("receipt_") : QStringLiteral("page_")) + kind +
           QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
}

// A table panel's picture `file` taken again with the named groups of `editor` opened, as
// "..._table_opened_...".
inline void saveWithGroupsOpened(QScrollArea& area, QWidget* editor, const QStringList& groups, const QString& file) {
    for (const QString& g : groups) editor->findChild<CollapsibleSection*>(g)->header()->click();
    QString opened = file;
    opened.replace(QStringLiteral("_table_"), QStringLiteral("_table_opened_"));
    QVERIFY2(test::grabSettled(&area).save(opened), qPrintable(opened));
}

// Types a sentence key by key into every text field of the panel `panel()` gives (the number fields
// carry a validator), as a user types: each key goes to whichever widget has the focus, and the
// event loop runs between keys. Each field keeps the focus and every key; `stored()` (the template
// as text) holds the sentence unless the field takes no text at all (a number kept in a text field).
inline void typeIntoEveryTextField(QScrollArea& area, const std::function<QWidget*()>& panel,
                                   const std::function<QString()>& stored) {
    const auto textFields = [&panel] {
        QList<QLineEdit*> out;
        if (QWidget* p = panel())
            for (QLineEdit* e : p->findChildren<QLineEdit*>(QStringLiteral("field")))
                if (!e->validator() && e->isVisible()) out << e;
        return out;
    };
    const int count = int(textFields().size());
    if (count == 0) QSKIP("no text field on this panel");
    for (int i = 0; i < count; ++i) {
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = textFields().value(i)) != nullptr);
        area.ensureWidgetVisible(field);  // a click lands on what is under it
        QTRY_VERIFY(!field->visibleRegion().isEmpty());
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        const QString before = stored();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        const QString sentence = QStringLiteral("Walk B was here %1").arg(i);
        for (const QChar ch : sentence) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(qobject_cast<QLineEdit*>(focused), qPrintable(QStringLiteral("field %1 lost the focus").arg(i)));
            QTest::keyClick(focused, ch.toLatin1());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(typed, qPrintable(QStringLiteral("field %1 lost the focus").arg(i)));
        QCOMPARE(typed->text(), sentence);
        if (stored() != before)
            QVERIFY2(
                stored().contains(sentence),
                qPrintable(QStringLiteral("field %1 (%2) not stored").arg(i).arg(typed->parentWidget()->objectName())));
    }
}

}  // namespace kemora::test::panels
