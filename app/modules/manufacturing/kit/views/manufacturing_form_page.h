// What the bill of material form and the production voucher form share: their page (the title that
// follows the mode and the layout, the leave question) and their "Cancel" and "Save".
#pragma once

#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <functional>

namespace kemora::manufacturing_kit {

// "Cancel" ("cancelButton": back, asking first when something was typed) and "Save" ("saveButton",
// running `save`), both of `size`; the caller lays them out.
struct CancelSave {
    CancelButton* cancel = nullptr;
    SaveButton* save = nullptr;
};
inline CancelSave cancelSaveButtons(const std::function<void()>& save, ActionButtonSize size) {
    CancelSave out;
    out.cancel = new CancelButton([] { guardedBack(); }, QStringLiteral("Cancel"), size);
    out.cancel->setObjectName(QStringLiteral("cancelButton"));
    out.save = new SaveButton(
        QStringLiteral("Save"), [save] { save(); }, size);
    out.save->setObjectName(QStringLiteral("saveButton"));
    return out;
}

// The small layout of a form ("<name>"): a column (12 at the sides, 10 above, below and between)
// scrolling in the page's `outer` column; the caller fills `column`, then sets `inner` into `scroll`.
struct SmallFormFrame {
    QWidget* page = nullptr;
    QVBoxLayout* outer = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* inner = nullptr;
    QVBoxLayout* column = nullptr;
};
inline SmallFormFrame smallFormFrame(const QString& name) {
    SmallFormFrame f;
    f.page = new QWidget;
    f.page->setObjectName(name);
    f.outer = new QVBoxLayout(f.page);
    f.outer->setContentsMargins(0, 0, 0, 0);
    f.scroll = new QScrollArea;
    f.scroll->setWidgetResizable(true);
    f.scroll->setFrameShape(QFrame::NoFrame);
    f.inner = new QWidget;
    f.column = new QVBoxLayout(f.inner);
    f.column->setContentsMargins(12, 10, 12, 10);
    f.column->setSpacing(10);
    return f;
}

// How a form's page is named: the page ("<pageName>"), its small layout's name (`smallLayoutName`),
// and the title, "Add <noun>" or "Edit <noun>" on large windows and always "Add <noun>" on the small
// layout. `edgeToEdge`: the layouts keep their own margins.
struct FormPageNames {
    QString pageName;
    QString smallLayoutName;
    QString noun;
    bool edgeToEdge = false;
};

// The page of form `controller`: its layouts (`large` from 768 wide, `small` below) under a title,
// and Back asking before it leaves a form with unsaved entries.
template <class Form>
QWidget* manufacturingFormPage(Form* controller, const FormPageNames& names, std::function<QWidget*(Form*)> large,
                               std::function<QWidget*(Form*)> small) {
    QPointer<Form> c(controller);
    PageScaffold frame = makePageScaffold(QString());
    frame.page->setObjectName(names.pageName);
    auto* switcher = new ResponsiveWidget([c, large]() -> QWidget* { return c ? large(c) : new QWidget; }, {},
                                          [c, small]() -> QWidget* { return c ? small(c) : new QWidget; });
    if (auto* title = frame.page->findChild<QLabel*>(QStringLiteral("pageTitle"))) {
        auto retitle = [c, title, switcher, names] {
            if (!c) return;
            const bool isSmall =
                switcher->currentView() && switcher->currentView()->objectName() == names.smallLayoutName;
            const QString mode = !isSmall && c->isEditMode() ? QStringLiteral("Edit ") : QStringLiteral("Add ");
            title->setText(mode + names.noun);
        };
        c->isEditMode.subscribe(title, retitle);
        QObject::connect(switcher, &ResponsiveWidget::layoutChanged, title, retitle);
        retitle();
    }
    // The switch then has the window's whole width, so 768 is large.
    if (names.edgeToEdge) frame.body->setContentsMargins(0, 0, 0, 0);
    frame.body->addWidget(switcher, 1);
    Navigator::setBackGuard(frame.page, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    return frame.page;
}

}  // namespace kemora::manufacturing_kit
