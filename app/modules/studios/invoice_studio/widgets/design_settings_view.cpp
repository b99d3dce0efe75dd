/*
 * Builds the settings form from the current template and writes each control's change back through
 * the controller. Combo boxes and checkboxes call refresh after the edit, which announces the
 * template and has the whole form built again; typing and the location filter edit without
 * announcing, so the form stays as it is. The rebuild is queued and not run inside the control's
 * own signal. A delete row follows only in edit mode, and the dialog opener wraps the form with
 * the save action.
 */
#include "app/modules/studios/invoice_studio/widgets/design_settings_view.h"

#include "app/modules/studios/invoice_studio/controllers/design_settings.h"
#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::invoice_studio {

namespace {

using namespace design_settings;

// Adding the control to the layout moves it under the new wrapper, so whatever parent it was made
// with, it is destroyed with the wrapper.
QWidget* titled(const QString& caption, QWidget* control, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(new QLabel(caption + QLatin1Char(':'), w));
    v->addWidget(control);
    return w;
}

}  // namespace

DesignSettingsView::DesignSettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("designSettingsView"));
    Registry& r = Registry::instance();
    InvoiceEditorBinding::dependencies();
    m_c = r.find<InvoiceController>();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 10, 0, 10);
    m_layout->setAlignment(Qt::AlignTop);
    // Without a controller the form stays empty; rebuild uses the pointer unchecked and must not
    // be reached.
    if (!m_c) return;
    // A choice announces the template: redraw after the control that made it has returned.
    m_c->templ.subscribe(this, [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    rebuild();
}

void DesignSettingsView::rebuild() {
    retirePaneContent(m_layout);
    QPointer<InvoiceController> c(m_c);
    const TemplateModel& t = m_c->templ.value();
    const QString type = t.type.value_or(QString());
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    int row = 0, col = 0;
    // Fills a grid of three columns from left to right and wraps when the span does not fit: at
    // column 2 a span of 2 would reach 4, so it goes to column 0 of the next row.
    auto place = [&](QWidget* w, int span = 1) {
        if (col + span > 3) {
            ++row;
            col = 0;
        }
        grid->addWidget(w, row, col, 1, span);
        col += span;
    };
    // Leaves the row number alone when the current row is still empty, so two calls in succession
    // make no gap.
    auto newRow = [&] {
        if (col != 0) ++row;
        col = 0;
    };
    for (const SettingField& field : fieldsFor(type)) {
        auto* edit = new QLineEdit(fieldText(t, field), body);
        edit->setObjectName(QStringLiteral("setting_") + field.key);
        // textEdited fires for the user's typing and not for setText, so writing the filtered text
        // back does not enter this handler again.
        connect(edit, &QLineEdit::textEdited, this, [edit, c, field](const QString& typed) {
            QString text = typed;
            if (field.kind != SettingKind::text) {
                text = filterNumberText(typed);
                // Typing x after 12 gives "12x", which is put back to "12"; text that passes is
                // left alone because setText moves the cursor to the end.
                if (text != typed) edit->setText(text);
            }
            if (c) applyFieldText(c->templ.edit(), field, text);  // typing redraws nothing
        });
        if (field.key == QLatin1String("title")) {
            place(titled(field.caption, edit, body), 3);
            newRow();
            continue;
        }
        // Height and width each start a row; the auto height box then lands beside the height
        // field, in column 1.
        if (field.key == QLatin1String("pageHeight") || field.key == QLatin1String("pageWidth")) newRow();
        place(titled(field.caption, edit, body));
        if (field.key == QLatin1String("pageHeight")) {
            auto* autoHeight = new QCheckBox(QStringLiteral("Auto Height"), body);
            autoHeight->setObjectName(QStringLiteral("setting_isHeightInfinity"));
            autoHeight->setChecked(t.isHeightInfinity.value_or(false));
            // Connected after setChecked, so showing the stored value neither writes it back nor
            // announces it.
            connect(autoHeight, &QCheckBox::toggled, this, [c](bool on) {
                if (!c) return;
                c->templ.edit().isHeightInfinity = on;
                c->templ.refresh();
            });
            place(autoHeight);
        }
    }
    newRow();
    auto* format = new QComboBox(body);
    format->setObjectName(QStringLiteral("setting_pageFormat"));
    const QStringList formats = pageFormatsFor(type);
    format->addItems(formats);
    format->setCurrentIndex(formats.indexOf(t.pageFormat.value_or(QString())));  // -1: no choice shown
    connect(format, &QComboBox::activated, this, [c, format](int i) {
        if (!c || i < 0) return;
        c->templ.edit().pageFormat = format->itemText(i);
        c->templ.refresh();
    });
    place(titled(QStringLiteral("Page Format"), format, body));
    auto* locations = new QPushButton(makeIcon(IconKind::location, palette().buttonText().color(), 18),
                                      QStringLiteral("Locations"), body);
    locations->setObjectName(QStringLiteral("setting_locations"));
    connect(locations, &QPushButton::clicked, this, [c] {
        if (!c) return;
        QList<MultiSelectItem> items;
        // The template stores ids alone, so each id serves as both key and value; the callback
        // below reads value back as the id.
        for (const QString& id : c->templ.value().locations.value_or(QStringList())) {
            MultiSelectItem item;
            item.key = id;
            item.value = id;
            items.append(item);
        }
        c->selectedLocations.assign(items);
        showMultiLocationFilter(&c->selectedLocations, [c](const QVariant&) {
            if (!c) return;
            QStringList ids;
            for (const MultiSelectItem& item : c->selectedLocations.value()) ids.append(item.value.toString());
            c->templ.edit().locations = ids;  // not announced
        });
    });
    // Page Format took column 0, so a span of 2 fills the rest of this row.
    place(locations, 2);
    newRow();
    auto* assigned = new QComboBox(body);
    assigned->setObjectName(QStringLiteral("setting_subType"));
    const QStringList choices = assignedToChoices();
    assigned->addItems(choices);
    // An unset or unknown subtype gives index -1, raised to 0: the first choice is shown, and
    // nothing is stored until the user picks.
    assigned->setCurrentIndex(qMax(0, int(choices.indexOf(t.subType.value_or(QString())))));
    connect(assigned, &QComboBox::activated, this, [c, assigned](int i) {
        if (!c) return;
        c->templ.edit().subType = assigned->itemText(i);
        c->templ.refresh();
    });
    place(titled(QStringLiteral("Assigned To"), assigned, body), 3);
    newRow();
    // The member pointer selects which optional flag of the template is read and written; the
    // handler captures it by value, so it stays usable after rebuild returns.
    auto flag = [&](const QString& caption, const QString& key, std::optional<bool> TemplateModel::*member) {
        auto* box = new QCheckBox(caption, body);
        box->setObjectName(QStringLiteral("setting_") + key);
        box->setChecked((t.*member).value_or(false));
        connect(box, &QCheckBox::toggled, this, [c, member](bool on) {
            if (!c) return;
            c->templ.edit().*member = on;
            c->templ.refresh();
        });
        place(box);
    };
    flag(QStringLiteral("Default"), QStringLiteral("isDefault"), &TemplateModel::isDefault);
    flag(QStringLiteral("Private"), QStringLiteral("isPrivate"), &TemplateModel::isPrivate);
    m_layout->addWidget(body);
    m_layout->addWidget(dividerLine());
    if (!m_c->isEdit.value()) return;
    auto* deleteRow = new QWidget(this);
    auto* h = new QHBoxLayout(deleteRow);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch();
    h->addWidget(new QLabel(QStringLiteral("Do you want to delete?"), deleteRow));
    auto* remove = new QPushButton(makeIcon(IconKind::remove, Qt::white, 18), QStringLiteral("Delete"), deleteRow);
    remove->setObjectName(QStringLiteral("deleteTemplate"));
    remove->setStyleSheet(
        QStringLiteral("QPushButton{background:#E53935;color:white;border:none;border-radius:5px;padding:6px 14px;}"));
    connect(remove, &QPushButton::clicked, this, [c] {
        // The pointer is a parameter and not a capture, because the coroutine keeps its own copy
        // of a parameter, while the temporary lambda is destroyed once this statement ends.
        [](QPointer<InvoiceController> c) -> QCoro::Task<> {
            const bool yes = co_await alertBox(QStringLiteral("Do you really want to delete this template?"));
            // The controller can go away while the question is open, so it is tested again after
            // the wait.
            if (!yes || !c) co_return;
            // The side dialog goes at once; the answer comes as a toast.
            Navigator::closeTopDialog();
            auto task = c->templateDeleteHandler(c->templ.value().id.value_or(QString()));
            Q_UNUSED(task);
        }(c);
    });
    h->addWidget(remove);
    m_layout->addWidget(deleteRow);
}

void openDesignSettings(InvoiceController* controller) {
    QPointer<InvoiceController> c(controller);
    // The form gets no controller from here and looks it up in the registry; the guarded pointer
    // serves the save action alone.
    openFilterSideDialogue([c]() -> QWidget* {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(new DesignSettingsView);
        return new SideDialogueWrapper(QStringLiteral("Design Settings"), scroll, [c] {
            // Closed first, so that a created template's studio can then close itself.
            Navigator::closeTopDialog();
            if (!c) return;
            auto task = c->saveButtonHandler();
            Q_UNUSED(task);
        });
    });
}

}  // namespace kemora::invoice_studio
