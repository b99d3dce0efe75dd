#include "app/modules/administration/custom_field_settings/views/custom_field_settings_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/bindings/create_custom_field_binding.h"
#include "app/modules/administration/kit/bindings/custom_field_settings_binding.h"
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::custom_field_settings {

namespace {

// The editor for `field` (a copy is edited), reloading the settings list after a save.
void openFieldEditor(QPointer<CustomFieldSettingsController> c, bool edit, const CustomFieldWidgetModel& field) {
    CreateCustomFieldController* editor = CreateCustomFieldBinding::editor();
    if (!editor) return;
    editor->createCustomFieldDialog(edit, field, {.callBack = [c] {
                                        if (!c) return;
                                        auto t = c->getData();
                                        Q_UNUSED(t);
                                    }});
}

void createField(QPointer<CustomFieldSettingsController> c) {
    if (!c) return;
    CustomFieldWidgetModel field;
    field.ref = c->selectedRef();
    openFieldEditor(c, false, field);
}

void askAndDeleteField(QPointer<CustomFieldSettingsController> c, const CustomFieldWidgetModel& field) {
    auto ask = ConfirmationHelper::confirmationPopup(
        QStringLiteral("Are you sure you want to remove?"),
        [c, field] {
            if (!c) return;
            // The confirmation closes once the request has ended.
            auto run = [](QPointer<CustomFieldSettingsController> c, CustomFieldWidgetModel field) -> QCoro::Task<> {
                co_await c->deleteHandler(field);
                if (Navigator* nav = Navigator::instance()) nav->back(true);
            };
            auto t = run(c, field);
            Q_UNUSED(t);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    Q_UNUSED(ask);
}

// One chip per owner kind; the selected one filled with the primary colour.
class KindChip : public QAbstractButton {
public:
    KindChip(const QString& text, bool selected, QWidget* parent) : QAbstractButton(parent), m_selected(selected) {
        setText(text);
        setObjectName(QStringLiteral("kindChip"));
        setCursor(Qt::PointingHandCursor);
        setProperty("selected", selected);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 32, 32}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(m_selected ? Qt::NoPen : QPen(ThemeHelper::getCommenBorderColor(), 1));
        p.setBrush(m_selected ? ThemeHelper::primaryColor() : QColor(Qt::transparent));
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        QFont f = font();
        if (m_selected) f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(m_selected ? QColor(Qt::white) : palette().text().color());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_selected;
};

QWidget* kindStrip(CustomFieldSettingsController* c, QWidget* parent) {
    QPointer<CustomFieldSettingsController> controller(c);
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("kindStrip"));
    scroll->setFixedHeight(40);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* strip = new QWidget(scroll);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    const auto fill = [row, strip, controller] {
        retireLayoutRows(row);
        if (!controller) return;
        const QStringList kinds = CustomFieldSettingsController::refTypes();
        for (int i = 0; i < kinds.size(); ++i) {
            auto* chip = new KindChip(CustomFieldSettingsController::refLabel(kinds.at(i)),
                                      i == controller->selectedRefIndex.value(), strip);
            QObject::connect(chip, &QAbstractButton::clicked, chip, [controller, i] {
                if (controller) controller->selectRef(i);
            });
            row->addWidget(chip);
        }
        row->addStretch(1);
    };
    fill();
    c->selectedRefIndex.subscribe(strip, fill);
    scroll->setWidget(strip);
    return scroll;
}

// The action cell: "Action ▾", which opens the menu of "Edit" and "Delete".
void watchFieldActionClicks(DataGrid* grid, QPointer<CustomFieldSettingsController> c) {
    new RowTaps(
        grid, c, [c] { return c->columns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            const QString id =
                tap.cell.index.siblingAtColumn(columnIndex(c->columns, QStringLiteral("id"))).data().toString();
            const CustomFieldWidgetModel field = c->fieldById(id);
            QTableView* view = tap.cell.view;
            auto* menu = new QMenu(view);
            menu->setObjectName(QStringLiteral("fieldActionMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(QStringLiteral("Edit"), menu, [c, field] { openFieldEditor(c, true, field); });
            menu->addAction(QStringLiteral("Delete"), menu, [c, field] { askAndDeleteField(c, field); });
            menu->popup(view->viewport()->mapToGlobal(tap.pos()));
            return true;
        });
}

QWidget* fieldGrid(CustomFieldSettingsController* c, QWidget* parent) {
    QPointer<CustomFieldSettingsController> controller(c);
    QList<GridColumn> columns = c->columns;
    for (GridColumn& col : columns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
                p.save();
                const QRect chip(cell.center().x() - 40, cell.center().y() - 14, 80, 28);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(chip, 6, 6);
                p.setPen(ThemeHelper::primaryColor());
                p.drawText(chip, Qt::AlignCenter, QStringLiteral("Action ▾"));
                p.restore();
            };
    auto* rows = new RecordTableModel<CustomFieldWidgetModel>(
        columns, [controller](const CustomFieldWidgetModel& f, qsizetype i) {
            return controller ? controller->rowOf(f, i) : GridRow{};
        });
    rows->bind(c->customFieldList);
    auto* grid = new DataGrid(rows, {.style = {.borderRadius = 10, .rowHeight = 50}, .filterRow = true}, parent);
    rows->setParent(grid);  // after the grid's own parts, so it goes last
    grid->setObjectName(QStringLiteral("customFieldTable"));
    watchFieldActionClicks(grid, controller);
    return grid;
}

QWidget* fieldCard(const CustomFieldWidgetModel& field, QPointer<CustomFieldSettingsController> c, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("customFieldCard"));
    card->setStyleSheet(QStringLiteral("#customFieldCard { border: 1px solid %1; border-radius: 8px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 8, 8);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(field.title.value_or(QString()), card);
    title->setObjectName(QStringLiteral("fieldTitle"));
    QFont f = title->font();
    f.setWeight(QFont::Medium);
    title->setFont(f);
    auto* type = new QLabel(CustomFieldSettingsController::typeWords(field.type), card);
    type->setObjectName(QStringLiteral("fieldType"));
    texts->addWidget(title);
    texts->addWidget(type);
    row->addLayout(texts, 1);
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.circleColor = QColor(0xFFF6761A),
                                        .iconSize = 14,
                                        .padding = 6,
                                        .onTap = [c, field] { openFieldEditor(c, true, field); },
                                        .tooltip = QStringLiteral("Edit")},
                                       card);
    edit->setObjectName(QStringLiteral("editField"));
    row->addWidget(edit);
    return card;
}

QWidget* settingsLayout(CustomFieldSettingsController* c, bool small) {
    QPointer<CustomFieldSettingsController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Custom Field Settings"));
    s.page->setObjectName(small ? QStringLiteral("CustomFieldSettingsSmallView")
                                : QStringLiteral("CustomFieldSettingsLargeView"));
    if (!small) {
        auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = [controller] { createField(controller); },
                                         .title = QStringLiteral("Create Custom Field"),
                                         .icon = IconKind::add,
                                         .gap = 6},
                                        s.page);
        create->setObjectName(QStringLiteral("createCustomField"));
        s.actions->addWidget(create);
    }
    auto* divider = new QFrame(s.page);
    divider->setFrameShape(QFrame::HLine);
    s.body->addWidget(divider);
    auto* stripRow = new QHBoxLayout;
    stripRow->setContentsMargins(12, 0, 12, 0);
    stripRow->addWidget(kindStrip(c, s.page));
    s.body->addLayout(stripRow);
    if (!small) {
        auto* gridHost = new QWidget(s.page);
        auto* gridColumn = new QVBoxLayout(gridHost);
        gridColumn->setContentsMargins(12, 8, 12, 12);
        gridColumn->addWidget(fieldGrid(c, gridHost));
        s.body->addWidget(gridHost, 1);
        administration_kit::coverWhileLoading(gridHost, c->isLoading);
        return s.page;
    }
    const FabCardColumn column = addFabCardColumn(s.body, s.page,
                                                  {.onAdd = [controller] { createField(controller); },
                                                   .tooltip = QStringLiteral("Create Custom Field"),
                                                   .objectName = QStringLiteral("createCustomFieldFab")});
    QVBoxLayout* cards = column.cards;
    QWidget* list = column.list;
    const auto fill = [cards, list, controller] {
        retireLayoutRows(cards);
        if (!controller) return;
        for (const CustomFieldWidgetModel& f : controller->customFieldList)
            cards->addWidget(fieldCard(f, controller, list));
    };
    fill();
    c->customFieldList.subscribe(list, fill);
    administration_kit::coverWhileLoading(column.scroll, c->isLoading);
    return s.page;
}

}  // namespace

CustomFieldSettingsView::CustomFieldSettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CustomFieldSettingsView"));
    CustomFieldSettingsBinding::dependencies();
    CustomFieldSettingsController* c = Registry::instance().find<CustomFieldSettingsController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([c] { return settingsLayout(c, false); }, {},
                                           [c] { return settingsLayout(c, true); }, this));
}

}  // namespace kemora::custom_field_settings
