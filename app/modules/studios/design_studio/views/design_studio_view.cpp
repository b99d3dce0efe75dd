/*
 * Puts the designer screen together around one DesignStudioController, taken from the Registry,
 * which holds the template being edited. Its observable values drive InvoiceView::rebuild, which
 * shows the loading mark, the PDF viewer, the receipt strip or the laid-out pages. A press on a
 * page goes back to the controller as a selected node id, and the new selection then returns to
 * mark the page. The settings dialog writes each change straight into the controller's design, so
 * its save button has nothing to collect. Callbacks hold the controller through a QPointer and
 * test it first, because a dialog or a queued answer may outlast it.
 */
#include "app/modules/studios/design_studio/views/design_studio_view.h"

#include "app/data/models/media_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/widgets/element_tree.h"
#include "app/modules/studios/design_studio/widgets/property_host.h"
#include "app/modules/studios/kit/helper/settings_fields.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/modules/studios/kit/widgets/studio_panes.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/escpos/escpos_styles.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/templates/pos_receipt_common.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace kemora::design_studio {

namespace {

// getThemeStatus() is false in the dark theme, hence the negation before the dark colour.
QColor paneBackground() {
    return !getThemeStatus() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
}

// A plain child widget does not paint its Window colour by itself. Without the auto-fill flag the
// palette change would not show.
void fill(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// ---- the preview pane ---------------------------------------------------------------------------------

InvoiceView::InvoiceView(DesignStudioController* c, QWidget* parent)
    : QWidget(parent), m_c(c), m_pane(new studios_kit::StudioPreviewPane(this)), m_loading(new CustomLoading(this)) {
    setObjectName(QStringLiteral("invoiceView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loading, 0, Qt::AlignCenter);
    column->addWidget(m_pane, 1);
    QPointer<DesignStudioController> cc(c);
    connect(m_pane, &studios_kit::StudioPreviewPane::nodePressed, this, [cc](const QString& id) {
        // The pressed id is looked up first, so a page drawn before a node was removed cannot
        // select an id that the design no longer has.
        if (cc && cc->findNode(id)) cc->selectWidget(id);
    });
    // These five values decide which view is shown and what is in it, so a change to one of them
    // runs the whole choice again.
    for (const RxBase* rx : std::initializer_list<const RxBase*>{&c->selectedTab, &c->previewTree, &c->pdfBytes,
                                                                 &c->posBytes, &c->isLoading})
        rx->subscribe(this, [this] { rebuild(); });
    // A new selection just moves the mark. It stays out of the list above so that a click does not
    // lay the pages out again.
    c->selectedWidgetId.subscribe(this, [this] { m_pane->setSelectedTag(m_c->selectedWidgetId.value()); });
    rebuild();
}

// Chooses what the pane shows, in this order: loading, PDF, receipt, laid-out pages. It can run at
// any time and any number of times, as it works from the controller's current values and keeps a
// PDF viewer that still fits.
void InvoiceView::rebuild() {
    const bool loading = m_c->isLoading.value();
    m_loading->setVisible(loading);
    // Tab 0 is "PDF"; another value means "Edit".
    const bool pdfTab = m_c->selectedTab.value() == 0;
    const bool receipt = m_c->isReceipt();
    const bool showPdf = !loading && pdfTab && !receipt;
    // The viewer is dropped when it is not wanted or when its bytes are out of date. With new
    // bytes on the PDF tab, this block clears the old viewer and the block below builds the next
    // one in the same call. With equal bytes neither block runs and the viewer stays as it is.
    if (m_pdf && (!showPdf || m_shownPdf != m_c->pdfBytes.value())) {
        m_pdf->deleteLater();
        // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared
        // by hand. Otherwise the test for a missing viewer below would still find the old one.
        m_pdf = nullptr;
        m_shownPdf.clear();
    }
    m_pane->setVisible(!loading && !showPdf);
    if (loading) return;
    if (showPdf) {
        // Empty bytes build no viewer, so the pane stays blank until pdfBytes changes and calls
        // rebuild again.
        if (!m_pdf && !m_c->pdfBytes.value().isEmpty()) {
            m_shownPdf = m_c->pdfBytes.value();
            m_pdf = new PdfPreviewCommon(m_shownPdf, QString(), false, this);
            m_pdf->setObjectName(QStringLiteral("designPdf"));
            // The cast relies on the constructor having installed a QVBoxLayout. Change both
            // together.
            static_cast<QVBoxLayout*>(layout())->addWidget(m_pdf, 1);
        }
        return;
    }
    // A receipt uses m_pane on both tabs, with a message in place of the PDF and the paper strip
    // on "Edit". The strip's width in dots follows from the design's page format.
    if (receipt) {
        if (pdfTab)
            m_pane->setMessage(QStringLiteral("Pdf Not Supports"));
        else
            m_pane->setReceipt(m_c->posBytes.value(),
                               escpos::paperDots(templates::pos_receipt::receiptPaper(m_c->design.pageFormat)),
                               m_c->design.pageFormat.value_or(QString()));
        return;
    }
    m_pane->setDocument(m_c->previewTree.value());
    // The selection's own subscription does not fire when just the document changes, so the tag is
    // handed over again after each new document.
    m_pane->setSelectedTag(m_c->selectedWidgetId.value());
}

// ---- the screen -----------------------------------------------------------------------------------------

DesignStudioView::DesignStudioView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DesignStudioView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* c = Registry::instance().find<DesignStudioController>();
    // With no controller registered the screen stays empty and panes(), tree(), preview() and
    // properties() return null.
    if (!c) return;
    PageScaffold page = makePageScaffold(QStringLiteral("Design Studio"), this, false, true);
    column->addWidget(page.page);
    QPointer<DesignStudioController> tabOwner(c);
    page.actions->addWidget(studios_kit::studioTabToggle(
        c->selectedTab,
        [tabOwner](int tab) {
            if (tabOwner) tabOwner->setTab(tab);
        },
        page.page));

    m_tree = new WidgetTree(c);
    fill(m_tree, paneBackground());
    m_preview = new InvoiceView(c);

    const ScrollingColumn pane = scrollingColumnToFill();
    auto* propertyScroll = pane.scroll;
    auto* propertyBody = pane.body;
    auto* propertyColumn = pane.column;
    propertyColumn->setContentsMargins(10, 10, 10, 10);
    auto* caption = new QLabel(QStringLiteral("Properties"), propertyBody);
    caption->setFont(appFont(15, 500));
    propertyColumn->addWidget(caption);
    propertyColumn->addSpacing(10);
    m_properties = new AppDesign(c, propertyBody);
    propertyColumn->addWidget(m_properties);
    // The stretch takes up spare height, so a short property list stays at the top of the pane.
    propertyColumn->addStretch(1);
    propertyScroll->setWidget(propertyBody);

    m_panes = new studios_kit::StudioPanes(m_tree, m_preview, propertyScroll, page.page);
    page.body->addWidget(m_panes, 1);
    QPointer<DesignStudioController> cc(c);
    // The question is put to the controller at the time of leaving, not now. If the controller is
    // gone there is nothing to keep, and the answer is false.
    askBeforeLeaving(this, [cc] { return cc && cc->hasUnsavedChanges(); });
}

// ---- Design Settings -------------------------------------------------------------------------------------

SaveDialogueView::SaveDialogueView(DesignStudioController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SaveDialogueView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QPointer<DesignStudioController> cc(c);
    // The template's type decides which fields appear; an unset type is passed on as an empty
    // string.
    const QList<studios_kit::SettingField> fields = studios_kit::settingFields(c->design.type.value_or(QString()));
    QHBoxLayout* row = nullptr;
    int rowNumber = -1;
    // Returns the line for a row number and starts a new one when the number differs from the
    // previous call. It compares with the last number alone, so fields of one row must follow each
    // other: 3, 3, 4 gives two lines, while 3, 4, 3 gives three.
    auto rowFor = [&](int number) {
        if (number != rowNumber || !row) {
            row = new QHBoxLayout;
            row->setSpacing(10);
            column->addLayout(row);
            rowNumber = number;
        }
        return row;
    };
    // Builds a check box bound to one optional flag of the template through a member pointer. An
    // unset flag shows as unchecked and gets a value at the first toggle.
    auto check = [&](const QString& text, std::optional<bool> TemplateModel::*key, const QString& name) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        // The state is set before toggled is connected, so opening the dialog neither writes to
        // the design nor reports a change.
        box->setChecked((c->design.*key).value_or(false));
        connect(box, &QCheckBox::toggled, this, [cc, key](bool on) {
            if (!cc) return;
            cc->design.*key = on;
            cc->notifyTemplate();
        });
        return box;
    };
    for (const studios_kit::SettingField& field : fields) {
        auto* edit = new studios_kit::CustomTextField(
            {.title = field.caption,
             .initValue = studios_kit::settingText(c->design, field),
             .isNumberOnly = field.kind != studios_kit::SettingKind::text},
            [cc, field](const QString& text) {
                if (cc) studios_kit::applySetting(cc->design, field, text);
            },
            this);
        edit->setObjectName(QStringLiteral("setting_") + field.key);
        rowFor(field.row)->addWidget(edit, 1);
        // "Auto Height" asks for the same row number as the height field and so lands beside it.
        if (field.key == QLatin1String("pageHeight"))
            rowFor(field.row)->addWidget(
                check(QStringLiteral("Auto Height"), &TemplateModel::isHeightInfinity, QStringLiteral("autoHeight")));
    }
    auto* formats = studios_kit::customDropDown(
        QStringLiteral("Page Format"), studios_kit::pageFormatChoices(c->design.type),
        [cc](const QString& v) {
            if (!cc) return;
            cc->design.pageFormat = v;
            cc->notifyTemplate();
        },
        c->design.pageFormat.value_or(QString()), this);
    formats->setObjectName(QStringLiteral("pageFormat"));
    auto* locations = new QPushButton(makeIcon(IconKind::location, ThemeHelper::primaryColor(), 16),
                                      QStringLiteral("Locations"), this);
    locations->setObjectName(QStringLiteral("locations"));
    locations->setMinimumHeight(32);
    // The filter dialog gets a bare pointer to this list, so the list must outlive the click
    // handler. Both lambdas share ownership of it.
    auto chosen = std::make_shared<RxList<MultiSelectItem>>();
    connect(locations, &QPushButton::clicked, this, [cc, chosen] {
        if (!cc) return;
        QList<MultiSelectItem> items;
        for (const QString& id : cc->design.locations.value_or(QStringList{})) items.append({id, id});
        // The list is filled afresh from the design at each click, so it opens with the stored
        // locations. The id serves as both label and value.
        chosen->assign(items);
        showMultiLocationFilter(chosen.get(), [cc, chosen](const QVariant&) {
            if (!cc) return;
            QStringList ids;
            for (const MultiSelectItem& item : chosen->value()) ids << item.value.toString();
            // Clearing the whole choice stores an empty list, not an unset one.
            cc->design.locations = ids;
        });
    });
    // Rows 7 to 9 are fixed and come after the type's own fields, in rising order as rowFor needs.
    auto* formatRow = rowFor(7);
    formatRow->addWidget(formats, 1);
    formatRow->addWidget(locations, 0, Qt::AlignBottom);
    auto* subTypes = studios_kit::customDropDown(
        QStringLiteral("Assigned To"), studios_kit::subTypeChoices(),
        [cc](const QString& v) {
            if (!cc) return;
            cc->design.subType = v;
            cc->notifyTemplate();
        },
        c->design.subType.value_or(QString()), this);
    subTypes->setObjectName(QStringLiteral("subType"));
    rowFor(8)->addWidget(subTypes, 1);
    rowFor(9)->addWidget(check(QStringLiteral("Default"), &TemplateModel::isDefault, QStringLiteral("isDefault")));
    // The call to rowFor(9) has just set row, so "Private" joins "Default" on that line.
    row->addWidget(check(QStringLiteral("Private"), &TemplateModel::isPrivate, QStringLiteral("isPrivate")));
    row->addStretch(1);
    column->addWidget(dividerLine());
    // Deleting is offered just for a template opened for editing.
    if (c->isEdit.value()) {
        auto* deleteRow = new QHBoxLayout;
        deleteRow->addStretch(1);
        auto* ask = new QLabel(QStringLiteral("Do you want to delete?"), this);
        deleteRow->addWidget(ask);
        deleteRow->addSpacing(20);
        auto* remove = new QPushButton(makeIcon(IconKind::remove, QColor(0xFFEB6363), 18), QString(), this);
        remove->setObjectName(QStringLiteral("deleteTemplate"));
        remove->setStyleSheet(QStringLiteral(
            "QPushButton { background: #1AEB6363; border: 1px solid #EB6363; border-radius: 6px; padding: 6px; }"));
        connect(remove, &QPushButton::clicked, this, [cc] {
            if (!cc || !cc->confirm) return;
            // The pointer is a parameter and not a capture: parameters are copied into the
            // coroutine's frame, while captures would vanish with the temporary lambda at the
            // first co_await.
            fire([](QPointer<DesignStudioController> cc) -> QCoro::Task<> {
                const bool yes = co_await cc->confirm(QStringLiteral("Do you really want to delete this template?"));
                // The controller may have been destroyed while the question was open, so it is
                // tested again before use.
                if (!cc || !yes) co_return;
                if (Navigator* nav = Navigator::instance()) nav->back();  // the side dialog
                co_await cc->templateDeleteHandler(cc->design.id.value_or(QString()));
            }(cc));
        });
        deleteRow->addWidget(remove);
        column->addLayout(deleteRow);
    }
    column->addStretch(1);
}

// Opens the settings as a side dialog. The content is built inside the callback, which must return
// a widget, so a vanished controller yields an empty one.
void openDesignSettings(DesignStudioController* c) {
    QPointer<DesignStudioController> cc(c);
    openFilterSideDialogue([cc]() -> QWidget* {
        if (!cc) return new QWidget;
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(new SaveDialogueView(cc));
        return new SideDialogueWrapper(QStringLiteral("Design Settings"), scroll, [cc] {
            // The dialog closes before the save starts. Nothing is lost by that, because the
            // fields have already written their values into the controller's design.
            if (Navigator* nav = Navigator::instance()) nav->back();
            if (cc) fire(cc->saveButtonHandler());
        });
    });
}

}  // namespace kemora::design_studio
