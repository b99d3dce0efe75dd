/*
 * Builds the dialogs that open and close the day register, both from one routine that a flag
 * switches. openDayRegisterDialog makes sure a DayRegisterController is registered, then the
 * dialog's builder looks it up and hands it to the matching view. The typed balance is bound to a
 * text of the controller, so Save passes no amount: it starts the request and goes back without
 * waiting for the answer.
 */
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"

#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kemora::point_of_sale_kit {

namespace {

// `c` must not be null, as its members are reached at once. Everything added to the layout becomes
// a child of `self` and goes with it.
void buildRegisterDialog(QWidget* self, DayRegisterController* c, bool opening) {
    const QString label = opening ? QStringLiteral("Opening Balance") : QStringLiteral("Closing Balance");
    auto* column = new QVBoxLayout(self);
    auto* title = new QLabel(opening ? QStringLiteral("Open Day Register") : QStringLiteral("Close Day Register"));
    title->setStyleSheet("font-size: 16px; font-weight: 600;");
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label));
    auto* field = new QLineEdit;
    field->setObjectName("balanceField");
    field->setPlaceholderText(label);
    // The pattern has to match the whole text: "12", "12." and ".5" can be typed, "-1" and "1.2.3"
    // cannot. It also matches an empty field.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*")), field));
    bindLineEdit(field, opening ? &c->openingBalanceController : &c->closingBalanceController);
    row->addWidget(field, 1);
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        },
        QStringLiteral("Cancel"), {.width = 120, .height = 40});
    cancel->setObjectName("cancelButton");
    QPointer<DayRegisterController> alive(c);
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [alive, opening] {
                                    if (!alive) return;
                                    // The request is sent before the dialog (and maybe the controller with it) goes
                                    // away.
                                    auto task = opening ? alive->openRegister() : alive->closeRegister();
                                    // QCoro starts a task at the call and lets it run on when the
                                    // Task object is dropped, so leaving this scope does not
                                    // cancel the request.
                                    Q_UNUSED(task);
                                    if (Navigator* nav = Navigator::instance()) nav->back();
                                },
                                {.width = 120, .height = 40});
    save->setObjectName("saveButton");
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    // A line edit with a validator reports Enter only for acceptable text; an empty field is
    // acceptable here, so Enter clicks Save there as well.
    QObject::connect(field, &QLineEdit::returnPressed, save, &QAbstractButton::click);
    field->setFocus();
}

}  // namespace

OpenDayRegisterView::OpenDayRegisterView(DayRegisterController* controller, QWidget* parent) : QWidget(parent) {
    setObjectName("openDayRegisterView");
    buildRegisterDialog(this, controller, true);
}

CloseDayRegisterView::CloseDayRegisterView(DayRegisterController* controller, QWidget* parent) : QWidget(parent) {
    setObjectName("closeDayRegisterView");
    buildRegisterDialog(this, controller, false);
}

void openDayRegisterDialog(bool opening) {
    Registry& r = Registry::instance();
    // Has to come before the dialog is built: the builder's find() relies on this registration.
    r.lazyPutIfMissing<DayRegisterController>();
    CustomDialogue::showDialogue(
        nullptr,
        [opening]() -> QWidget* {
            auto* c = Registry::instance().find<DayRegisterController>();
            if (opening) return new OpenDayRegisterView(c);
            return new CloseDayRegisterView(c);
        },
        {}, 300, 150);
}

}  // namespace kemora::point_of_sale_kit
