#include "app/modules/point_of_sale/pos/views/pos_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/widgets/price_group_picker.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/modules/point_of_sale/pos/widgets/pos_totals_bar.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/line_column.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::pos {

QStringList getPermissions(bool isEdit) {
    return isEdit ? QStringList{"Edit Sale"} : QStringList{"Add Sale"};
}

PosView::PosView(QWidget* parent) : QWidget(parent) {
    setObjectName("posView");
    auto* c = Registry::instance().find<PosController>();
    askBeforeLeaving(this);
    gateByEditMode(this, c->isEditMode, getPermissions, [c] { return new PosLargeScreenView(c); });
}

namespace {

// What the grid keeps in view above and below the cursor's row.
constexpr int kRowMargin = 12;
// Below this width the top bar's buttons show their icons alone.
constexpr int kWideBar = 1100;

QLabel* posHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet("font-weight: 600;");
    return l;
}

// The focus requests of a node reach the widget that shows it.
void bindPosFocus(QWidget* w, FocusNode* node) {
    node->focusRequests.subscribe(w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

PosLargeScreenView::PosLargeScreenView(PosController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName("posLargeScreenView");
    const SessionState* s = SessionState::current();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top bar: the business logo at the left; the location, the sale-price type, the price group, the
    // register's close, the sales list, a new product and the account menu at the right.
    auto* top = new QHBoxLayout;
    // In the screen's layout first: what the bar holds belongs to the screen from the start, so no
    // part of it is shown as a window of its own.
    root->addLayout(top);
    top->setContentsMargins(12, 4, 12, 4);
    top->setSpacing(8);
    top->addWidget(backControl());
    auto* logo = new QLabel;
    logo->setObjectName("businessLogo");
    logo->setFixedHeight(40);
    {
        // 40 high, as wide as its proportions give, a very wide picture cut at 160.
        const QString path = s ? s->settingsModel.value().logoPath.value_or(QString()) : QString();
        const QImage image = SettingsHelper::getBusinessLogo(path);
        if (!image.isNull()) {
            const QPixmap pixmap = QPixmap::fromImage(image.scaledToHeight(40, Qt::SmoothTransformation));
            logo->setPixmap(pixmap);
            logo->setFixedWidth(std::min(pixmap.width(), 160));
        } else {
            logo->setFixedWidth(0);
        }
    }
    top->addWidget(logo);
    top->addStretch(1);
    {
        LocationDropDownOptions o;
        if (m_c->selectedLocation.value().id) o.selected = m_c->selectedLocation.value();
        QPointer<PosController> c(m_c);
        auto* location = LocationDropDown(
            [c](const LocationModel& l, FocusNode*) {
                if (c && l.id) c->selectedLocation.set(l);
            },
            o);
        location->setObjectName("posLocation");
        location->setMinimumWidth(90);  // the bar, logo included, fits a window 800 wide
        location->setMaximumWidth(200);
        location->setFocusPolicy(Qt::NoFocus);
        top->addWidget(location);
    }
    auto* salePrice = new QComboBox;
    salePrice->setObjectName("salePriceType");
    salePrice->setPlaceholderText(QStringLiteral("Sale Price"));
    salePrice->setToolTip(QStringLiteral("Sale Price"));
    salePrice->setFixedWidth(130);
    auto* salePriceLabel = new QLabel(QStringLiteral("Sale Price"));
    m_wideBar << salePriceLabel;
    top->addWidget(salePriceLabel);
    salePrice->addItems({"Inclusive", "Exclusive"});
    salePrice->setCurrentText(m_c->itemPriceTaxType.value());
    bindPosFocus(salePrice, &m_c->salePriceTypeFocusNode);
    connect(salePrice, &QComboBox::textActivated, this,
            [this](const QString& t) { m_c->handleItemPriceTaxTypeChange(t); });
    top->addWidget(salePrice);
    // Decided once, when the screen is built: the setting and the right together.
    if (s && s->settingsModel.value().isPriceGroupActive.value_or(false) && m_c->isPriceGroupAllowed()) {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PriceGroupsController>(Scope::Session);
        r.find<PriceGroupsController>();
        QPointer<PosController> c(m_c);
        auto* group = catalogue_kit::PriceGroupDropdownSearch(
            {.controller = &m_c->priceGroupSearchController, .focusNode = &m_c->priceGroupFocusNode},
            [c](const PriceGroupModel& g) {
                if (c) c->selectedPriceGroup.set(g);
            },
            {.hintText = QStringLiteral("Price Group"), .onClear = [c] {
                 if (c) c->clearPriceGroup();
             }});
        group->setObjectName("priceGroupPicker");
        group->setMinimumWidth(120);
        group->setMaximumWidth(200);
        top->addWidget(group);
    }
    if (s && s->dayRegister.value().id && !s->dayRegister.value().id->isEmpty()) {
        QPointer<PosController> c(m_c);
        addBarButton(
            top, QStringLiteral("Close"), IconKind::close,
            [c] {
                if (!c) return;
                auto task = c->closeRegisterHandler();
                Q_UNUSED(task);
            },
            QStringLiteral("closeRegisterButton"));
    }
    addBarButton(
        top, QStringLiteral("Sales"), IconKind::document,
        [] {
            if (Navigator* nav = Navigator::instance()) {
                auto task = nav->pushNamed(QStringLiteral("/sales"));
                Q_UNUSED(task);
            }
        },
        QStringLiteral("salesButton"));
    auto* newProduct = new AppbarIconButton(
        [] {
            if (Navigator* nav = Navigator::instance()) {
                auto task = nav->pushNamed(QStringLiteral("/add-product"));
                Q_UNUSED(task);
            }
        },
        {.icon = IconKind::add});
    newProduct->setObjectName("addProductButton");
    newProduct->setToolTip(QStringLiteral("Add Product"));
    newProduct->setFocusPolicy(Qt::NoFocus);
    top->addWidget(newProduct);
    auto* account = new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost());
    account->setObjectName("accountButton");
    account->setFocusPolicy(Qt::NoFocus);
    top->addWidget(account);
    fitBar();

    // Header band: Date, Voucher Series, Customer, Tax.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 12, 8);
    header->setSpacing(12);
    auto* date = new QLineEdit;
    date->setObjectName("saleDate");
    bindLineEdit(date, &m_c->dateController, &m_c->dateFocusNode);
    date->setReadOnly(!m_c->isDateAlterationAllowed());
    // Digits and "-" only, shaped as "dd-MM-yyyy HH:mm" while typed.
    installDateInputFormatter(date, DateInputKind::dateTime);
    date->setInputMethodHints(Qt::ImhDigitsOnly);
    header->addLayout(posTitled("Date", date, true));
    QPointer<PosController> cc(m_c);
    // The sale voucher series the user may use; a choice moves on to the customer.
    CustomDropDownList* seriesField = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Sale Voucher"), m_c->voucherSeriesId.value(),
        [cc](const QString& id, FocusNode*) {
            if (!cc) return;
            if (!id.isEmpty()) cc->voucherSeriesId.set(id);
            cc->customerFocusNode.requestFocus();
        },
        &m_c->voucherSeriesFocusNode, &m_c->customerFocusNode);
    seriesField->setObjectName("voucherSeriesField");
    QComboBox* series = seriesField->comboBox();
    series->setObjectName("voucherSeries");
    // As narrow as a short series name: the header must fit a small window.
    series->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    series->setMinimumContentsLength(10);
    // The series chosen for a new sale, or the edited sale's own, arrives after the screen is built.
    m_c->voucherSeriesId.subscribe(seriesField, [seriesField, cc] {
        if (cc) seriesField->setValue(cc->voucherSeriesId.value());
    });
    header->addLayout(posTitled("Voucher Series", seriesField));
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    auto* customer =
        CustomerDropDownSearch({.controller = &m_c->customerNameController, .focusNode = &m_c->customerFocusNode},
                               [cc, on](const AccountModel& account) {
                                   if (!cc) return;
                                   cc->handleCustomerSelecion(account);
                                   if (on.gst || on.vat)
                                       cc->taxTypeFocusNode.requestFocus();
                                   else
                                       cc->entryLine.focus("skuFocusNode").requestFocus();
                               },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")},
                               {.hintText = QStringLiteral("Customer")});
    customer->setObjectName("customer");
    // Enter without the picker's list open passes on, so a sale for the default customer keeps to
    // the keyboard.
    m_customer = customer;
    customer->lineEdit()->installEventFilter(this);
    header->addLayout(posTitled("Customer", customer, true), 2);
    auto* addCustomer = new FormIconButton(
        IconKind::user,
        [cc] {
            accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"), [cc](const AccountModel& account) {
                if (cc) cc->handleCustomerSelecion(account);
            });
        },
        {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1), .iconColor = ThemeHelper::primaryColor()});
    addCustomer->setObjectName("addCustomerButton");
    addCustomer->setToolTip(QStringLiteral("Add Customer"));
    addCustomer->setFocusPolicy(Qt::NoFocus);
    header->addLayout(posTitled(" ", addCustomer));
    // "Tax" (GST: none, "LGST", "IGST") and "VAT" ("Domestic", "Intra GCC", "Outside GCC"), each
    // while its switch is on; both set the sale's one treatment and show it when it is theirs.
    const auto taxPicker = [this, c = QPointer<PosController>(m_c)](const char* name, const QString& hint,
                                                                    const QStringList& items) {
        auto* picker = new QComboBox;
        picker->setObjectName(name);
        picker->setPlaceholderText(hint);
        picker->addItems(items);
        const auto show = [picker, c, items] {
            if (c) picker->setCurrentIndex(int(items.indexOf(c->taxType.value())));
        };
        show();
        m_c->taxType.subscribe(picker, show);
        picker->installEventFilter(this);
        connect(picker, &QComboBox::textActivated, this, [this](const QString& t) {
            m_c->taxType.set(t);
            m_c->entryLine.focus("skuFocusNode").requestFocus();
        });
        return picker;
    };
    const auto placePicker = [this, header](const QString& title, QComboBox* picker) {
        auto* box = new QWidget(this);
        box->setLayout(posTitled(title, picker));
        box->layout()->setContentsMargins(0, 0, 0, 0);
        header->addWidget(box);
    };
    if (on.gst) {
        m_tax = taxPicker("taxType", QStringLiteral("Tax Type"),
                          {QString(), QStringLiteral("LGST"), QStringLiteral("IGST")});
        bindPosFocus(m_tax, &m_c->taxTypeFocusNode);
        placePicker(QStringLiteral("Tax"), m_tax);
    }
    if (on.vat) {
        m_vat = taxPicker("vatType", QStringLiteral("Vat Type"),
                          {QStringLiteral("Domestic"), QStringLiteral("Intra GCC"), QStringLiteral("Outside GCC")});
        if (!on.gst) bindPosFocus(m_vat, &m_c->taxTypeFocusNode);
        placePicker(QStringLiteral("VAT"), m_vat);
    }
    root->addLayout(header);

    // Enter along the header: Date → Series → Customer → Tax → SKU.
    connect(date, &QLineEdit::returnPressed, this, [this] { m_c->voucherSeriesFocusNode.requestFocus(); });
    m_series = series;
    series->installEventFilter(this);

    // The item grid.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A long sale's bar is painted again at every line added: in bands, off the engine's pool.
    scroll->setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
    m_lines = new LineColumn(QMargins(12, 0, 12, 300));
    m_lines->setObjectName("posLines");
    scroll->setWidget(m_lines);
    root->addWidget(scroll, 1);
    m_scroll = scroll;
    // The cursor's row stays on screen: Enter and the adds move the focus by code, which a scroll
    // area follows only for Tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_lines->isAncestorOf(now)) showRow(now);
    });
    // A grid that grew or a window resized keeps the cursor's row (after an add, the entry row) in view.
    connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (m_lines->count() == 0) return;
        QWidget* focus = QApplication::focusWidget();
        if (m_entryPending)
            showRow(m_lines->at(m_lines->count() - 1));
        else if (focus && m_lines->isAncestorOf(focus))
            showRow(focus);
        m_entryPending = false;
    });
    // Lines added at the end (the cashier's every add) and a changed line build their own row only;
    // a removal or a move builds the grid again.
    const RxNotifier* lines = m_c->itemLines.notifier();
    connect(lines, &RxNotifier::inserted, this,
            [this](qsizetype first, qsizetype count) { linesAdded(int(first), int(count)); });
    connect(lines, &RxNotifier::removed, this,
            [this](qsizetype first, qsizetype count) { linesRemoved(int(first), int(count)); });
    connect(lines, &RxNotifier::moved, this, [this] { rebuildLines(); });
    connect(lines, &RxNotifier::replaced, this, [this](qsizetype index) { lineReplaced(int(index)); });
    connect(lines, &RxNotifier::reset, this, [this] { rebuildLines(); });
    rebuildLines();

    QPointer<PosController> alive(m_c);
    auto saveSale = [alive] {
        if (!alive) return;
        auto task = alive->saveStep1Handler();
        Q_UNUSED(task);
    };
    root->addWidget(new BottomTotalArea(m_c, saveSale));

    // The screen's keys: Alt+Enter saves, Page Up opens the drawer, Page Down shows the purchase
    // costs, the arrows walk the fields.
    auto key = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    key(QKeySequence(Qt::ALT | Qt::Key_Return), saveSale);
    key(QKeySequence(Qt::ALT | Qt::Key_Enter), saveSale);
    key(QKeySequence(Qt::Key_PageUp), [alive] {
        if (!alive) return;
        auto task = alive->cashDrawerOpenHandler();
        Q_UNUSED(task);
    });
    key(QKeySequence(Qt::Key_PageDown), [alive] {
        if (alive) alive->enablePurchaseCost();
    });
    key(QKeySequence(Qt::Key_Up), [this] { focusNextPrevChild(false); });
    key(QKeySequence(Qt::Key_Down), [this] { focusNextPrevChild(true); });
    m_c->isPurchaseCostVisible.subscribe(this, [this] { rebuildLines(); });
    // A request under way (a SKU search, a customer's phone, a save) covers the screen.
    (new kemora::LoadingOverlay(m_c->isLoading, this))->setObjectName(QStringLiteral("saleLoadingOverlay"));
    // The first field takes the cursor once the screen is on show.
    QTimer::singleShot(0, this, [this] {
        if (m_c->isDateAlterationAllowed())
            m_c->dateFocusNode.requestFocus();
        else
            m_c->customerFocusNode.requestFocus();
    });
}

// A button of the top bar: its icon and caption on a wide window, the icon alone on a narrow one,
// so the one layout of every width keeps its whole bar.
void PosLargeScreenView::addBarButton(QHBoxLayout* bar, const QString& label, IconKind icon,
                                      std::function<void()> onTap, const QString& name) {
    auto* wide = new AppBarButton(label, icon, onTap);
    wide->setObjectName(name);
    wide->setFocusPolicy(Qt::NoFocus);
    auto* narrow = new AppBarButtonMobile(icon, onTap);
    narrow->setObjectName(name + QStringLiteral("Icon"));
    narrow->setToolTip(label);
    narrow->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(wide);
    bar->addWidget(narrow);
    m_wideBar << wide;
    m_narrowBar << narrow;
}

void PosLargeScreenView::fitBar() {
    const bool narrow = width() < kWideBar;
    for (QWidget* w : std::as_const(m_wideBar)) w->setVisible(!narrow);
    for (QWidget* w : std::as_const(m_narrowBar)) w->setVisible(narrow);
}

void PosLargeScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBar();
}

bool PosLargeScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_series) {
                m_c->customerFocusNode.requestFocus();
                return true;
            }
            if (m_customer && watched == m_customer->lineEdit() && !m_customer->isPopupOpen()) {
                if (FocusNode* next = m_c->getNextFocusNodeHandler(true, -1, "customer")) next->requestFocus();
                return true;
            }
            if (watched && (watched == m_tax || watched == m_vat)) {
                m_c->taxType.set(static_cast<QComboBox*>(watched)->currentText());
                m_c->entryLine.focus("skuFocusNode").requestFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* PosLargeScreenView::lineCell(QHBoxLayout* row, int column, bool entry, int index, SaleLineText line,
                                        const QString& focusKey, const QString& placeholder, bool editable) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setObjectName(
        QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), saleLineKey(line)));
    TextController* text = entry ? &saleEntryText(m_c->entryLine, line) : &m_c->lineForm.textOf(line, index);
    FocusNode* focus = focusKey.isEmpty()
                           ? nullptr
                           : (entry ? &m_c->entryLine.focus(focusKey) : &m_c->lineFields.focus(focusKey, index));
    bindLineEdit(edit, text, focus);
    edit->setReadOnly(!editable);
    if (!editable && focusKey.isEmpty()) edit->setFocusPolicy(Qt::NoFocus);
    // The grid's fields have no border: the entry row's are filled with the theme colour at 10 %, a
    // line's cell shows the same tint only while it holds the cursor.
    const QString tint = withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb);
    edit->setFrame(false);
    edit->setStyleSheet(entry ? QStringLiteral("QLineEdit { border: none; background: %1; }").arg(tint)
                              : QStringLiteral("QLineEdit { border: none; background: transparent; }"
                                               " QLineEdit:focus { background: %1; }")
                                    .arg(tint));
    addCell(row, edit, column);
    return edit;
}

QList<int> PosLargeScreenView::columnStretch() const {
    return m_c->isMrpDisabled() ? QList<int>{1, 5, 2, 2, 2, 2, 3, 2} : QList<int>{1, 5, 2, 2, 2, 2, 2, 3, 2};
}

// Every row lays its cells out by the columns' shares alone (their own widths ignored), so the
// cells of all rows and the headings line up.
void PosLargeScreenView::addCell(QHBoxLayout* row, QWidget* cell, int column) {
    QSizePolicy policy = cell->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    cell->setSizePolicy(policy);
    row->addWidget(cell, columnStretch().value(column, 1));
}

QWidget* PosLargeScreenView::actionsCell(QWidget* a, QWidget* b) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(a);
    row->addWidget(b);
    return cell;
}

// The note of the entry row or of line `index`: a small dialog bound to the note's text, closed by
// "Done"; what is typed stays however it is closed.
QAbstractButton* PosLargeScreenView::noteButton(bool entry, int index) {
    QPointer<PosController> alive(m_c);
    auto* note = new IconButtonV2(
        {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
         .iconColor = ThemeHelper::primaryColor(),
         .onTap =
             [alive, entry, index] {
                 if (!alive) return;
                 TextController* text = entry ? &saleEntryText(alive->entryLine, SaleLineText::sellLineNote)
                                              : &alive->lineForm.textOf(SaleLineText::sellLineNote, index);
                 const int width = Navigator::instance() && Navigator::instance()->host()
                                       ? Navigator::instance()->host()->width() * 3 / 10
                                       : 400;
                 CustomDialogue::showDialogue(
                     nullptr,
                     [text, entry] {
                         auto* box = new QWidget;
                         box->setObjectName("noteDialog");
                         auto* column = new QVBoxLayout(box);
                         auto* heading = new QLabel(QStringLiteral("Note"));
                         heading->setStyleSheet("font-size: 16px; font-weight: 600;");
                         column->addWidget(heading);
                         auto* field = new QLineEdit;
                         field->setObjectName("noteField");
                         if (!entry) field->setPlaceholderText(QStringLiteral("Add IMEI / SN / Note..."));
                         bindLineEdit(field, text);
                         column->addLayout(posTitled("Add IMEI / SN / Note", field));
                         auto* done = new SaveButton(QStringLiteral("Done"),
                                                     [] {
                                                         if (Navigator* nav = Navigator::instance()) nav->back();
                                                     },
                                                     {.width = 120, .height = 40});
                         done->setObjectName("noteDoneButton");
                         QObject::connect(field, &QLineEdit::returnPressed, done, &QAbstractButton::click);
                         column->addWidget(done, 0, Qt::AlignRight);
                         QTimer::singleShot(0, field, [field] { field->setFocus(); });
                         return box;
                     },
                     {}, std::max(width, 280), 180);
             },
         .icon = IconKind::edit,
         .iconsize = 15});
    note->setObjectName(entry ? QStringLiteral("entry_note") : QStringLiteral("%1_note").arg(index));
    note->setToolTip(QStringLiteral("Note"));
    return note;
}

void PosLargeScreenView::rebuildLines() {
    m_lines->clear();
    const bool mrp = !m_c->isMrpDisabled();
    QStringList heads{"S/n", "Item Name", "Qty"};
    if (mrp) heads << "Mrp";
    heads << "Price"
          << "Discount"
          << "Tax"
          << "SubTotal"
          << "";
    auto* head = new QWidget;
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->setSpacing(4);
    for (int i = 0; i < heads.size(); ++i) addCell(headRow, posHeading(heads[i]), i);
    m_lines->insert(0, head);
    const int n = static_cast<int>(m_c->itemLines.value().size());
    for (int i = 0; i < n; ++i) m_lines->insert(1 + i, buildRow(i, false));
    m_lines->insert(1 + n, buildRow(n, true));
    m_shownLines = n;
    ++m_gridBuilds;
}

void PosLargeScreenView::linesAdded(int first, int count) {
    // Only an add at the end keeps the rows above; anything else is drawn again.
    if (first != m_shownLines || count <= 0) {
        rebuildLines();
        return;
    }
    // The new rows go above the entry row, whose widgets stay (and keep the cursor); the heading is
    // the column's first row.
    QList<QWidget*> rows;
    for (int i = first; i < first + count; ++i) rows << buildRow(i, false);
    scrollAheadOfAdd(m_lines->heightFor(rows));
    for (int k = 0; k < count; ++k) m_lines->insert(1 + first + k, rows[k]);
    m_shownLines = first + count;
    m_rowsBuilt += count;
    showEntryRowSoon();
}

void PosLargeScreenView::linesRemoved(int first, int count) {
    // Only the last lines' removal keeps the rows above: every later row's fields and buttons are
    // bound to its place.
    if (count <= 0 || first < 0 || first + count != m_shownLines) {
        rebuildLines();
        return;
    }
    m_lines->removeFrom(1 + first, count);
    m_shownLines = first;
}

void PosLargeScreenView::showRow(QWidget* w) {
    // The row of the column that holds `w`.
    while (w && w->parentWidget() != m_lines) w = w->parentWidget();
    if (w && m_scroll) m_scroll->ensureWidgetVisible(w, 0, kRowMargin);
}

// The grid scrolled first, to where the entry row will stand once `room` more comes above it, as
// showing it then would scroll: nothing in view moved yet, so the scroll moves the pixels on screen
// and only the new rows and the entry row are painted. Scrolled after the rows came, it painted
// every row in view again.
void PosLargeScreenView::scrollAheadOfAdd(int room) {
    QWidget* entry = m_lines->count() > 0 ? m_lines->at(m_lines->count() - 1) : nullptr;
    if (!entry || !m_scroll || !m_scroll->isVisible() || room <= 0) return;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int seen = m_scroll->viewport()->height();
    const int top = bar->value();
    const int bottom = top + seen - 1;
    QRect later = entry->geometry().translated(0, room);
    if (later.top() >= top && later.bottom() <= bottom) return;
    later.adjust(0, -kRowMargin, 0, kRowMargin);
    if (later.height() > seen) return;  // taller than the view: left to showRow
    const int to = later.bottom() > bottom ? later.bottom() - seen + 1 : later.top();
    m_lines->reserve(room);
    bar->setValue(to);
}

void PosLargeScreenView::showEntryRowSoon() {
    // The column has placed the new rows; the scroll area takes its new height at its next layout
    // (then its range changes), and a call queued now runs after that.
    m_entryPending = true;
    QPointer<PosLargeScreenView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || !self->m_entryPending || self->m_lines->count() == 0) return;
            self->m_entryPending = false;
            self->showRow(self->m_lines->at(self->m_lines->count() - 1));
        },
        Qt::QueuedConnection);
}

// A changed line keeps its row: its fields follow their texts already, so only what the row draws
// from the line itself is brought up to date (the hide mark and the purchase cost).
void PosLargeScreenView::lineReplaced(int index) {
    QWidget* row = index >= 0 && index < m_shownLines ? m_lines->at(1 + index) : nullptr;
    if (!row || index >= m_c->itemLines.value().size()) {
        rebuildLines();
        return;
    }
    if (auto* eye = row->findChild<QToolButton*>(QStringLiteral("hide_%1").arg(index)))
        showHidden(eye, m_c->itemLines.value()[index].isHidden.value_or(false));
    if (auto* cost = row->findChild<QLabel*>(QStringLiteral("%1_cost").arg(index)))
        cost->setText(m_c->purchaseCostText(index));
    ++m_rowsUpdated;
}

void PosLargeScreenView::showHidden(QToolButton* eye, bool hidden) {
    eye->setIcon(makeIcon(hidden ? IconKind::eyeOff : IconKind::eye,
                          hidden ? QColor(0xf6, 0x76, 0x1a) : QColor(0x8a, 0x8a, 0x8a), 16));
    eye->setToolTip(hidden ? QStringLiteral("Hidden") : QStringLiteral("Shown"));
    eye->setProperty("hiddenLine", hidden);
}

QWidget* PosLargeScreenView::buildRow(int i, bool entry) {
    const bool mrp = !m_c->isMrpDisabled();
    const bool price = m_c->isItemSalePriceAlterationAllowed();
    const bool discount = m_c->isDiscountAlterationAllowed();
    auto wire = [this](QLineEdit* e, bool entry, int index, const QString& field) {
        // Left by Tab or a click as by Enter, the line is worked out again: never a stale figure.
        QPointer<PosController> c(m_c);
        reworkWhenLeft(e, [c, entry, index] {
            if (c) c->subTotalAmountHandler(entry, entry ? -1 : index);
        });
        connect(e, &QLineEdit::returnPressed, this,
                [this, entry, index, field] { m_c->handleInputSummitHandler(entry, index, field); });
    };
    auto* rowWidget = new QWidget;
    rowWidget->setObjectName(entry ? QStringLiteral("posEntryRow") : QStringLiteral("posLine_%1").arg(i));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    {
        int col = 0;
        QLineEdit* sn = nullptr;
        if (entry) {
            sn = lineCell(row, col++, true, i, SaleLineText::sku, "skuFocusNode", "SKU", true);
        } else {
            // What is typed in a line's number cell is not used: it is only a stop of the chain.
            sn = new QLineEdit;
            sn->setObjectName(QStringLiteral("%1_sn").arg(i));
            sn->setPlaceholderText(QString::number(i + 1));
            sn->setReadOnly(true);
            sn->setFrame(false);
            sn->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"
                                             " QLineEdit:focus { background: %1; }")
                                  .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
            bindPosFocus(sn, &m_c->lineFields.focus("skuFocusNode", i));
            // The hide toggle beside the number: closed and orange while the line is hidden.
            auto* eye = new QToolButton;
            eye->setObjectName(QStringLiteral("hide_%1").arg(i));
            eye->setFocusPolicy(Qt::NoFocus);
            eye->setAutoRaise(true);
            eye->setIconSize(QSize(16, 16));
            eye->setFixedSize(24, 24);
            showHidden(eye, m_c->itemLines.value()[i].isHidden.value_or(false));
            connect(eye, &QToolButton::clicked, this, [this, i] { m_c->handleHideProduct(i); });
            auto* snCell = new QWidget;
            auto* snRow = new QHBoxLayout(snCell);
            snRow->setContentsMargins(0, 0, 0, 0);
            snRow->setSpacing(2);
            snRow->addWidget(sn, 1);
            snRow->addWidget(eye);
            addCell(row, snCell, col++);
        }
        {
            // Item Name: the entry row takes the product; a line's picker replaces its product.
            QPointer<PosController> c(m_c);
            PickerBinding binding{.controller = entry ? &saleEntryText(m_c->entryLine, SaleLineText::productName)
                                                      : &m_c->lineForm.textOf(SaleLineText::productName, i),
                                  .focusNode = entry ? &m_c->entryLine.focus("productFocusNode")
                                                     : &m_c->lineFields.focus("productFocusNode", i)};
            auto* product = ProductDropDownSearch(
                binding,
                [c, entry, i](const ProductModel& p) {
                    if (!c) return;
                    auto run = [](QPointer<PosController> c, ProductModel p, bool entry, int i) -> QCoro::Task<> {
                        if (entry) {
                            co_await c->selectProductHandler(p);
                            if (!c) co_return;
                            // Refused or no batch chosen: the row shows what it holds, not the choice.
                            if (!c->entryProduct || c->entryProduct->id != p.id) {
                                saleEntryText(c->entryLine, SaleLineText::productName)
                                    .setText(c->entryProduct ? c->entryProduct->name.value_or(QString()) : QString());
                                co_return;
                            }
                        } else {
                            co_await c->editProduct(p, i);
                        }
                        if (!c) co_return;
                        FocusNode& qty =
                            entry ? c->entryLine.focus("qtyFocusNode") : c->lineFields.focus("qtyFocusNode", i);
                        if (entry || i < c->itemLines.value().size()) qty.requestFocus();
                    };
                    auto task = run(c, p, entry, i);
                    Q_UNUSED(task);
                },
                {.fillColor = entry ? std::optional<QColor>(QColor(31, 111, 235, 26)) : std::nullopt,
                 .borderEnabled = false,
                 .hintText = QStringLiteral("Item Name")});
            product->setObjectName(
                QStringLiteral("%1_productName").arg(entry ? QStringLiteral("entry") : QString::number(i)));
            addCell(row, product, col++);
        }
        wire(lineCell(row, col++, entry, i, SaleLineText::quantity, "qtyFocusNode", "qty", true), entry, i,
             saleLineKey(SaleLineText::quantity));
        if (mrp) {
            QLineEdit* m = lineCell(row, col++, entry, i, SaleLineText::unitMrp, "unitMrpFocusNode", "MRP", entry);
            if (entry) wire(m, true, -1, saleLineKey(SaleLineText::unitMrp));
        }
        QLineEdit* priceEdit =
            lineCell(row, col++, entry, i, SaleLineText::unitPrice, "priceFocusNode", "price", price);
        wire(priceEdit, entry, entry ? -1 : i, saleLineKey(SaleLineText::unitPrice));
        if (!entry && m_c->isPurchaseCostVisible.value()) {
            auto* cell = new QWidget;
            auto* stack = new QVBoxLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
            // In the price's place, with its column's share and size policy.
            cell->setSizePolicy(priceEdit->sizePolicy());
            delete row->replaceWidget(priceEdit, cell);
            stack->addWidget(priceEdit);
            auto* cost = new QLabel(m_c->purchaseCostText(i));
            cost->setObjectName(QStringLiteral("%1_cost").arg(i));
            cost->setStyleSheet("color: #f6761a; font-size: 11px;");
            stack->addWidget(cost);
        }
        wire(
            lineCell(row, col++, entry, i, SaleLineText::lineDiscountAmount, "discountFocusNode", "discount", discount),
            entry, entry ? -1 : i, "discount");
        lineCell(row, col++, entry, i, SaleLineText::itemTax, QString(), "tax", false);
        lineCell(row, col++, entry, i, SaleLineText::subTotal, QString(), entry ? "Subtotal" : "subtotal", false);
        if (entry) {
            connect(sn, &QLineEdit::returnPressed, this, [this, sn] {
                const QString sku = sn->text().trimmed();
                if (sku.isEmpty()) {
                    m_c->entryLine.focus("productFocusNode").requestFocus();
                    return;
                }
                QPointer<PosLargeScreenView> self(this);
                auto run = [](QPointer<PosLargeScreenView> view, PosController* c, QString code) -> QCoro::Task<> {
                    const bool taken = co_await c->searchProductWithSku(code);
                    if (view && taken) c->entryLine.focus("qtyFocusNode").requestFocus();
                };
                auto task = run(self, m_c, sku);
                Q_UNUSED(task);
            });
            auto* add = new IconButtonV2({.bgColor = QColor(0x2e, 0x9d, 0x4d),
                                          .iconColor = QColor(Qt::white),
                                          .onTap = [this] { m_c->handleInputSummitHandler(true, -1, "discount"); },
                                          .icon = IconKind::add,
                                          .iconsize = 15});
            add->setObjectName("addLineButton");
            add->setToolTip(QStringLiteral("Add"));
            addCell(row, actionsCell(noteButton(true, -1), add), col);
        } else {
            auto* remove = new IconButtonV2({.bgColor = QColor(0xf6, 0x76, 0x1a),
                                             .iconColor = QColor(Qt::white),
                                             .onTap = [this, i] { m_c->removeProduct(i); },
                                             .icon = IconKind::remove,
                                             .iconsize = 15});
            remove->setObjectName(QStringLiteral("remove_%1").arg(i));
            remove->setToolTip(QStringLiteral("Remove"));
            addCell(row, actionsCell(noteButton(false, i), remove), col);
        }
    }
    return rowWidget;
}

}  // namespace kemora::pos
