#include "app/modules/vouchers/add_voucher_series/views/add_voucher_series_view.h"

#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace kemora::add_voucher_series {

namespace {

// Digits only: any other key is dropped.
QString digitsOnly(const QString& before, const QString& after) {
    for (const QChar ch : after)
        if (!ch.isDigit()) return before;
    return after;
}

QWidget* text(TextController* controller, FocusNode* focusNode, const QString& hint, const char* name, bool required,
              bool digits = false, bool focus = false) {
    auto* f = new CustomInputFormField(
        {.controller = controller,
         .hintText = hint,
         .focusNode = focusNode,
         .autofocus = focus,
         .required = required,
         .keyboardType = digits ? InputKind::number : InputKind::text,
         .inputformatter = digits ? QList<InputFormatter>{&digitsOnly} : QList<InputFormatter>{}});
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QWidget* switchRow(const QString& title, bool value, std::function<void(bool)> onChanged, const char* name) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* s = new CustomSwitch(value, std::move(onChanged));
    s->setObjectName(QString::fromLatin1(name));
    row->addWidget(s);
    row->addWidget(new CustomText(title, {.size = 13}));
    row->addStretch(1);
    return box;
}

QWidget* form(AddVoucherSeriesController* controller, bool compact) {
    QPointer<AddVoucherSeriesController> c(controller);
    const VoucherSeriesModel s = controller->series.value();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // On a wide page the first `firstRow` cells stand in one row and the rest in a second one (with
    // `firstRow` 0: `perRow` a row); on a compact one every cell has its own row.
    auto place = [compact](QGridLayout* grid, const QList<QWidget*>& cells, int perRow, int firstRow = 0) {
        if (compact) {
            for (int i = 0; i < cells.size(); ++i) grid->addWidget(cells[i], i, 0);
            return;
        }
        if (firstRow > 0) {
            auto* top = new QHBoxLayout;
            auto* rest = new QHBoxLayout;
            for (int i = 0; i < cells.size(); ++i) (i < firstRow ? top : rest)->addWidget(cells[i], 1);
            grid->addLayout(top, 0, 0);
            grid->addLayout(rest, 1, 0);
            return;
        }
        for (int i = 0; i < cells.size(); ++i) grid->addWidget(cells[i], i / perRow, i % perRow);
    };
    auto* info = new QWidget;
    auto* grid = new QGridLayout(info);
    auto* type = new CustomDropDownList(QStringLiteral("Slect Voucher Type"), dropDownItems(controller->voucherTypes),
                                        [c](const QString& v, FocusNode* next) {
                                            if (c) c->setType(v);
                                            if (c && next) next->requestFocus();
                                        },
                                        {.initialvalue = s.type.value_or(QStringLiteral("Sale Voucher")),
                                         .isRequired = true,
                                         .nextFocus = &controller->prefixFocusNode});
    type->setObjectName(QStringLiteral("seriesType"));
    place(grid,
          {new FormChildWithTitle(QStringLiteral("Name *"),
                                  text(&controller->nameController, &controller->nameFocusNode, QStringLiteral("Name"),
                                       "seriesName", true, false, true)),
           new FormChildWithTitle(QStringLiteral("Type *"), type),
           switchRow(
               QStringLiteral("Use As Default"), s.isDefault.value_or(false),
               [c](bool on) {
                   if (c) c->setDefault(on);
               },
               "seriesDefault"),
           new FormChildWithTitle(QStringLiteral("Prefix"),
                                  text(&controller->prefixController, &controller->prefixFocusNode,
                                       QStringLiteral("Enter Prefix"), "seriesPrefix", false)),
           new FormChildWithTitle(QStringLiteral("Suffix"),
                                  text(&controller->suffixController, &controller->suffixFocusNode,
                                       QStringLiteral("Enter Suffix"), "seriesSuffix", false)),
           new FormChildWithTitle(QStringLiteral("Sequence Starting No *"),
                                  text(&controller->startingNumberController, &controller->startingNumberFocusNode,
                                       QStringLiteral("Enter Starting No"), "seriesStart", true, true)),
           new FormChildWithTitle(QStringLiteral("Sequence Minimum Length *"),
                                  text(&controller->minimumLengthController, &controller->minimumLengthFocusNode,
                                       QStringLiteral("Enter Minimum Length"), "seriesPadding", true, true)),
           new FormChildWithTitle(QStringLiteral("Separator *"),
                                  text(&controller->separatorController, &controller->separatorFocusNode,
                                       QStringLiteral("-"), "seriesSeparator", true))},
          3, 3);
    column->addWidget(
        new ContainerWrapper(info, {.title = QStringLiteral("Voucher Series Information"),
                                    .subtitle = QStringLiteral("Please Fill Voucher Series Information, Required *")}));
    auto* extra = new QWidget;
    auto* grid2 = new QGridLayout(extra);
    auto* placement = new CustomDropDownList(
        QStringLiteral("Slect Placement"), dropDownItems({QStringLiteral("prefix"), QStringLiteral("suffix")}),
        [c](const QString& v, FocusNode* next) {
            if (c) c->setPlacement(v);
            if (c && next) next->requestFocus();
        },
        {.initialvalue = s.embedDatePlacement, .nextFocus = &controller->dateFormatFocusNode});
    placement->setObjectName(QStringLiteral("seriesPlacement"));
    place(grid2,
          {switchRow(
               QStringLiteral("Enable Inline Date"), s.isEmbedDateEnabled.value_or(false),
               [c](bool on) {
                   if (c) c->setInlineDate(on);
               },
               "seriesInlineDate"),
           new FormChildWithTitle(QStringLiteral("Placement *"), placement),
           new FormChildWithTitle(QStringLiteral("Date Format"),
                                  text(&controller->dateFormatController, &controller->dateFormatFocusNode,
                                       QStringLiteral("YYYY"), "seriesDateFormat", false))},
          3);
    column->addWidget(new ContainerWrapper(extra, {.title = QStringLiteral("Additional Informations"),
                                                   .subtitle = QStringLiteral("Type Specific Optional Informations")}));
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), {.width = 160, .height = 42});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [c] {
                                    if (c) fire(c->saveVoucherSeriesHandler());
                                },
                                {.width = 160, .height = 42});
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    auto* alt = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), page);
    QObject::connect(alt, &QShortcut::activated, page, [c] {
        if (c) fire(c->saveVoucherSeriesHandler());
    });
    // Up and Down step through the form's controls, whichever has the focus.
    for (const bool forward : {true, false}) {
        auto* step = new QShortcut(QKeySequence(forward ? Qt::Key_Down : Qt::Key_Up), page);
        step->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(step, &QShortcut::activated, page, [page, forward] {
            QWidget* f = QApplication::focusWidget();
            if (!f || !page->isAncestorOf(f)) return;
            // The next (or previous) control that takes the focus by Tab, within the form.
            QWidget* to = f;
            do to = forward ? to->nextInFocusChain() : to->previousInFocusChain();
            while (to != f && !(page->isAncestorOf(to) && to->isVisible() && to->isEnabled() &&
                                (to->focusPolicy() & Qt::TabFocus)));
            if (to != f) to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        });
    }
    // A refused save shows each required field's message under it.
    controller->showFieldErrors = [info = QPointer<QWidget>(info)] {
        if (info) validateForm(info);
    };
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

}  // namespace

QWidget* addVoucherSeriesView(AddVoucherSeriesController* controller) {
    QPointer<AddVoucherSeriesController> c(controller);
    PageScaffold frame = makePageScaffold(controller->isEdit.value() ? QStringLiteral("Edit Voucher Series")
                                                                     : QStringLiteral("Add New Voucher Series"));
    frame.page->setObjectName(QStringLiteral("addVoucherSeries"));
    frame.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? form(c, false) : new QWidget; }, {},
                                               [c]() -> QWidget* { return c ? form(c, true) : new QWidget; }),
                          1);
    return frame.page;
}

}  // namespace kemora::add_voucher_series
