/*
 * Wraps one form builder into two page builders, wide and compact, and gives both to a
 * ResponsiveWidget.
 */
#include "app/modules/hrm/kit/widgets/scrolled_form_page.h"

#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace kemora::hrm_kit {

QWidget* scrolledFormPage(const QString& title, const std::function<QWidget*(bool compact)>& form, QWidget* parent) {
    // Calling page(compact) returns a builder, not a widget: the scaffold and form are made only
    // when that builder runs. It captures title and form by value because it outlives this call.
    const auto page = [title, form](bool compact) {
        return [title, form, compact]() -> QWidget* {
            PageScaffold scaffold = makePageScaffold(title);
            auto* scroll = new QScrollArea(scaffold.page);
            scroll->setFrameShape(QFrame::NoFrame);
            // Lets the form follow the viewport's width instead of keeping its own size.
            scroll->setWidgetResizable(true);
            scroll->setWidget(form(compact));
            scaffold.body->addWidget(scroll, 1);
            return scaffold.page;
        };
    };
    return new ResponsiveWidget(page(false), nullptr, page(true), parent);
}

}  // namespace kemora::hrm_kit
