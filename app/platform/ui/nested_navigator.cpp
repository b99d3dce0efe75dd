#include "app/platform/ui/nested_navigator.h"

#include <QStackedLayout>

namespace kemora {

namespace {

NestedNavigator::PageFactory& shellPageFactory() {
    static NestedNavigator::PageFactory factory;
    return factory;
}

}  // namespace

NestedNavigator::NestedNavigator(PageFactory factory, QWidget* parent)
    : QWidget(parent), m_factory(std::move(factory)), m_stack(new QStackedLayout(this)) {
    m_stack->setContentsMargins(0, 0, 0, 0);
}

void NestedNavigator::push(const QString& name, const QVariant& arguments) {
    QWidget* page = m_factory(name, arguments);
    if (!page) page = new QWidget;
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    m_names.append(name);
    Q_EMIT currentChanged(name);
}

void NestedNavigator::replaceAll(const QString& name, const QVariant& arguments) {
    while (m_stack->count() > 0) {
        QWidget* w = m_stack->widget(m_stack->count() - 1);
        m_stack->removeWidget(w);
        w->deleteLater();
    }
    m_names.clear();
    push(name, arguments);
}

bool NestedNavigator::back() {
    if (m_stack->count() <= 1) return false;
    QWidget* top = m_stack->widget(m_stack->count() - 1);
    m_stack->removeWidget(top);
    top->deleteLater();
    m_names.removeLast();
    m_stack->setCurrentIndex(m_stack->count() - 1);
    Q_EMIT currentChanged(m_names.last());
    return true;
}

int NestedNavigator::depth() const { return m_stack->count(); }
QStringList NestedNavigator::names() const { return m_names; }
QWidget* NestedNavigator::currentPage() const { return m_stack->currentWidget(); }

void setShellPageFactory(NestedNavigator::PageFactory factory) { shellPageFactory() = std::move(factory); }

NestedNavigator* localNavigator(QWidget* parent) {
    // Read at each page, so a factory installed after the shell was built still serves it.
    auto* navigator = new NestedNavigator(
        [](const QString& name, const QVariant& args) -> QWidget* {
            const NestedNavigator::PageFactory& factory = shellPageFactory();
            return factory ? factory(name, args) : nullptr;
        },
        parent);
    navigator->setObjectName(QStringLiteral("localNavigator"));
    navigator->push(QStringLiteral("/"));
    navigator->push(QStringLiteral("/dashboard"));
    return navigator;
}

}  // namespace kemora
