// The SKU cell of a document form's entry row: Enter on an empty cell moves on to the product
// picker; on a code the form takes that SKU's product (`searchProductWithSku`) and, once it is
// taken, the focus moves on to `next`. Nothing happens once the form is gone.
#pragma once

#include "app/platform/ui/screen_routes.h"

#include <QCoro/QCoroTask>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace kemora {

template <class Form>
void onSkuEntered(QLineEdit* sku, QObject* context, Form* form, QString next) {
    QPointer<Form> c(form);
    QObject::connect(sku, &QLineEdit::returnPressed, context, [c, sku, next] {
        if (!c) return;
        const QString code = sku->text().trimmed();
        if (code.isEmpty()) {
            c->entryLine.focus(QStringLiteral("productFocusNode")).requestFocus();
            return;
        }
        fire([](QPointer<Form> c, QString code, QString next) -> QCoro::Task<> {
            const bool taken = co_await c->searchProductWithSku(code);
            if (c && taken) c->entryLine.focus(next).requestFocus();
        }(c, code, next));
    });
}

}  // namespace kemora
