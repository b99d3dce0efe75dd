// The shell's nested navigator: one stack of in-shell pages made by a page factory. It is one
// widget, so the shell can move it between its large and small layouts without rebuilding pages.
#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace kemora {

class NestedNavigator : public QWidget {
    Q_OBJECT
public:
    // Turns a requested name (possibly empty) and arguments into a page; never returns nullptr.
    using PageFactory = std::function<QWidget*(const QString& name, const QVariant& arguments)>;

    explicit NestedNavigator(PageFactory factory, QWidget* parent = nullptr);
    ~NestedNavigator() override;

    void push(const QString& name, const QVariant& arguments = {});
    // Replaces the whole stack with one page.
    void replaceAll(const QString& name, const QVariant& arguments = {});
    bool back();

    int depth() const;
    QStringList names() const;
    QWidget* currentPage() const;

Q_SIGNALS:
    void currentChanged(const QString& name);

private:
    class PageStack;
    // Shows `next` (now the top page) and hides `prev` (the page that goes, or none); `moveFocus`: a
    // focus inside `prev` moves into `next`.
    void showPage(QWidget* prev, QWidget* next, bool moveFocus);

    PageFactory m_factory;
    PageStack* m_stack;
    QStringList m_names;
};

// The shell's page factory. The routes install theirs (the in-shell router) before the shell opens,
// so the shell, a module, never reaches up to them; until then pages are empty.
void setShellPageFactory(NestedNavigator::PageFactory factory);
// The shell's nested navigator on that factory: its first pages are "/" and "/dashboard".
NestedNavigator* localNavigator(QWidget* parent = nullptr);

}  // namespace kemora
