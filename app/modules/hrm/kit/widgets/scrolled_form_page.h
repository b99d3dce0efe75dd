// The HRM forms that fill a page: the page's title above a frameless scroll area holding the form,
// wide from 768 px of window width up and compact below.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kemora::hrm_kit {

// The switch between the two pages; `form(compact)` builds the form each one scrolls.
QWidget* scrolledFormPage(const QString& title, const std::function<QWidget*(bool compact)>& form, QWidget* parent);

}  // namespace kemora::hrm_kit
