/*
 * Builds the client log form: client and date, a title, a larger text box and a save button, all
 * in one scrolling column. The view makes sure the controller is registered, looks it up and
 * passes it to both layout builders. Only the date field is tied to the controller; the other
 * inputs keep their content in their own widgets.
 */
#include "app/modules/crm/add_new_client_log_activity/views/add_new_client_log_activity_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/add_new_client_log_activity/controllers/add_new_client_log_activity_controller.h"
#include "app/modules/crm/kit/views/fixed_screen_parts.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_new_client_log_activity {

namespace {

// One function serves both widths. The flag changes the side margins and whether client and date
// stand below or beside each other; the object name is the same in both.
QWidget* screenLayout(AddNewClientLogActivityController* c, bool compact) {
    PageScaffold s = makePageScaffold(QStringLiteral("Add New Client Log/Activity"));
    s.page->setObjectName(QStringLiteral("AddNewClientLogActivityLargeScreenView"));
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(compact ? 10 : 50, 16, compact ? 10 : 50, 16);
    column->setSpacing(14);
    // The casts give both branches the common type QBoxLayout*, which the conditional expression
    // needs because neither layout class converts to the other.
    auto* first = compact ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    auto* client = crm_kit::fixedChoice(QString(), QStringLiteral("Select Client"),
                                        {QStringLiteral("sample 1"), QStringLiteral("sample 2")}, false, form);
    first->addWidget(new FormChildWithTitle(QStringLiteral("Client"), client, {.isRequired = true}, form), 1);
    // The field gets a pointer to the controller's own dateController. Both layouts therefore work
    // on the same text object, and the controller must stay alive as long as a field uses it.
    auto* date = new CustomInputDateFormField(
        {.controller = &c->dateController, .hintText = QStringLiteral("Select date"), .required = false}, form);
    date->setObjectName(QStringLiteral("clientLogDate"));
    first->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}, form), 1);
    // A third share of the width stays empty, so client and date take about a third each instead
    // of half the row.
    if (!compact) first->addStretch(1);
    column->addLayout(first);
    column->addWidget(dividerLine());
    column->addWidget(new FormChildWithTitle(
        QStringLiteral("Title"),
        new CustomInputFormField(
            {.hintText = QStringLiteral("Enter Activity Title"), .required = false, .textAlign = Qt::AlignLeft}, form),
        {.isRequired = true}, form));
    auto* more = new QPlainTextEdit(form);
    more->setPlaceholderText(QStringLiteral("...."));
    // Room for five lines of the current font plus 16 pixels: a line spacing of 17 gives 17 * 5 +
    // 16 = 101. The height is worked out once, here.
    more->setFixedHeight(more->fontMetrics().lineSpacing() * 5 + 16);
    column->addWidget(new FormChildWithTitle(QStringLiteral("More info"), more, {}, form));
    auto* save = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                   .titleColor = QColor(Qt::white),
                                   .title = QStringLiteral("Save"),
                                   .showBorder = true},
                                  form);
    save->setObjectName(QStringLiteral("fixedSave"));
    // The alignment keeps the button at its own width; without it the column would be free to
    // stretch it across the form.
    column->addWidget(save, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto* scroll = new QScrollArea(s.page);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the form follow the width of the scroll area, so its margins and rows adapt when the
    // window changes.
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    s.body->addWidget(scroll, 1);
    return s.page;
}

}  // namespace

AddNewClientLogActivityView::AddNewClientLogActivityView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewClientLogActivityView"));
    Registry& r = Registry::instance();
    // Registration has to come before the find below. Repeating it here lets the view be built
    // even where the route's binding has not run.
    r.lazyPutIfMissing<AddNewClientLogActivityController>();
    auto* c = r.find<AddNewClientLogActivityController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Both builders capture the same controller pointer, so a layout built later is bound to the
    // same date text.
    column->addWidget(
        new ResponsiveWidget([c] { return screenLayout(c, false); }, {}, [c] { return screenLayout(c, true); }, this));
}

}  // namespace kemora::add_new_client_log_activity
