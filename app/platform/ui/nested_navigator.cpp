#include "app/platform/ui/nested_navigator.h"

#include <QLayout>
#include <QPointer>
#include <algorithm>

namespace kemora {

namespace {

NestedNavigator::PageFactory& shellPageFactory() {
    static NestedNavigator::PageFactory factory;
    return factory;
}

// The least size a layout leaves a page, by the documented rules of QWidget and QSizePolicy: in
// each direction its minimum size where one is set, else its minimum size hint where its policy
// lets it shrink and its size hint where not, nothing where the direction is ignored; never above
// its maximum size. A stacked layout counts this for every page, shown or not.
QSize leastPageSize(const QWidget* page) {
    const QSizePolicy policy = page->sizePolicy();
    const QSize hint = page->sizeHint();
    const QSize least = page->minimumSizeHint();
    const auto side = [](QSizePolicy::Policy direction, int hinted, int leastHinted, int set) {
        if (set > 0) return set;
        if (direction == QSizePolicy::Ignored) return 0;
        return (direction & QSizePolicy::ShrinkFlag) ? leastHinted : std::max(hinted, leastHinted);
    };
    const QSize size(side(policy.horizontalPolicy(), hint.width(), least.width(), page->minimumWidth()),
                     side(policy.verticalPolicy(), hint.height(), least.height(), page->minimumHeight()));
    return size.boundedTo(page->maximumSize()).expandedTo(QSize(0, 0));
}

}  // namespace

// The navigator's pages, the top one shown, sized as a stacked layout sizes them. A stacked
// layout turns updates off and on over its whole parent at every change of page: the hidden pages'
// trees (the dashboard's, hundreds of widgets) walked twice and the shown page's every widget asked
// to repaint, which was a large part of a navigation's turn. Here a change of page is a hide and a
// show: the window repaints what they uncover and no more.
class NestedNavigator::PageStack : public QLayout {
public:
    explicit PageStack(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~PageStack() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override { return index >= 0 && index < count() ? m_items.takeAt(index) : nullptr; }

    QWidget* top() const { return pageAt(count() - 1); }
    QWidget* pageAt(int index) const {
        QLayoutItem* item = itemAt(index);
        return item ? item->widget() : nullptr;
    }

    // As a stacked layout: the largest of the pages' hints, an ignored direction counting nothing.
    QSize sizeHint() const override {
        QSize size(0, 0);
        for (QLayoutItem* item : m_items) {
            QWidget* page = item->widget();
            if (!page) continue;
            QSize hint = page->sizeHint();
            if (page->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) hint.setWidth(0);
            if (page->sizePolicy().verticalPolicy() == QSizePolicy::Ignored) hint.setHeight(0);
            size = size.expandedTo(hint);
        }
        return size;
    }
    QSize minimumSize() const override {
        QSize size(0, 0);
        for (QLayoutItem* item : m_items)
            if (QWidget* page = item->widget()) size = size.expandedTo(leastPageSize(page));
        return size;
    }
    bool hasHeightForWidth() const override {
        return std::any_of(m_items.begin(), m_items.end(), [](QLayoutItem* item) { return item->hasHeightForWidth(); });
    }
    int heightForWidth(int width) const override {
        int height = 0;
        for (QLayoutItem* item : m_items)
            if (QWidget* page = item->widget()) height = std::max(height, page->heightForWidth(width));
        return std::max(height, minimumSize().height());
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        if (QWidget* page = top()) page->setGeometry(rect);
    }

private:
    QList<QLayoutItem*> m_items;
};

NestedNavigator::NestedNavigator(PageFactory factory, QWidget* parent)
    : QWidget(parent), m_factory(std::move(factory)), m_stack(new PageStack(this)) {}

NestedNavigator::~NestedNavigator() = default;

void NestedNavigator::showPage(QWidget* prev, QWidget* next, bool moveFocus) {
    // The focus inside the page that goes moves into the one that comes, as a stacked layout moves it.
    QPointer<QWidget> focused = moveFocus ? window()->focusWidget() : nullptr;
    const bool focusWasOnOldPage = focused && prev && prev->isAncestorOf(focused);
    if (prev) {
        prev->clearFocus();
        prev->hide();
    }
    next->raise();
    next->show();
    if (!focusWasOnOldPage) return;
    if (QWidget* own = next->focusWidget()) {
        own->setFocus();
        return;
    }
    // Else the first widget of the new page in the focus chain, else the page itself.
    for (QWidget* w = focused->nextInFocusChain(); w != focused; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(next) &&
            w->isEnabled() && next->isAncestorOf(w)) {
            w->setFocus();
            return;
        }
    }
    next->setFocus();
}

void NestedNavigator::push(const QString& name, const QVariant& arguments) {
    QWidget* page = m_factory(name, arguments);
    if (!page) page = new QWidget;
    // Out of sight until it is the shown page, so it is shown once.
    page->hide();
    QWidget* below = m_stack->top();
    m_stack->addWidget(page);
    showPage(below, page, true);
    m_names.append(name);
    Q_EMIT currentChanged(name);
}

void NestedNavigator::replaceAll(const QString& name, const QVariant& arguments) {
    while (m_stack->count() > 0) {
        QWidget* w = m_stack->pageAt(m_stack->count() - 1);
        m_stack->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
    m_names.clear();
    push(name, arguments);
}

bool NestedNavigator::back() {
    if (m_stack->count() <= 1) return false;
    QWidget* top = m_stack->pageAt(m_stack->count() - 1);
    m_stack->removeWidget(top);
    // The page beneath shows before the top one hides, so a focus inside the top one passes to it.
    showPage(nullptr, m_stack->top(), false);
    top->hide();
    top->deleteLater();
    m_names.removeLast();
    Q_EMIT currentChanged(m_names.last());
    return true;
}

int NestedNavigator::depth() const {
    return m_stack->count();
}
QStringList NestedNavigator::names() const {
    return m_names;
}
QWidget* NestedNavigator::currentPage() const {
    return m_stack->top();
}

void setShellPageFactory(NestedNavigator::PageFactory factory) {
    shellPageFactory() = std::move(factory);
}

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
