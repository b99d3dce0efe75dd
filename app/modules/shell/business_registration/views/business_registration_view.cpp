/*
 * Draws the sign-up in two layouts, a wide one with a stepper beside the form and a small one with
 * a sheet over a coloured band. The controller owns the texts, focus nodes and current step, and
 * the widgets are thrown away and built anew when the step changes. Building a form also hands the
 * controller a validator for it, so the check behind "Next" follows the form built last. Choices
 * in the drop-downs are written back to the controller and read again on the next build, which is
 * how they survive it.
 */
#include "app/modules/shell/business_registration/views/business_registration_view.h"

#include "app/data/constant.h"
#include "app/data/constant/dial_countries.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::business_registration {

namespace {

using Controller = BusinessRegistrationController;

// The size is relative to the label's own font, so 1.3 turns 10 pt into 13 pt. An object name is
// set only when one is given.
QLabel* registrationText(const QString& text, double scale, int weight, QWidget* parent, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setWeight(QFont::Weight(weight));
    l->setFont(f);
    return l;
}

// One step of the vertical stepper: a numbered circle (ticked once complete) and its title.
class StepMark : public QWidget {
public:
    // The state is fixed here; a step change brings new marks instead of updating these.
    StepMark(int number, const QString& title, bool active, bool complete, QWidget* parent)
        : QWidget(parent), m_number(number), m_title(title), m_active(active), m_complete(complete) {
        setObjectName(QStringLiteral("stepMark"));
        setProperty("active", active);
        setProperty("complete", complete);
        setMinimumHeight(44);
    }

protected:
    // Complete wins over active: a complete mark is green with a check, an active one has the
    // primary colour and its number, and any other is a grey outline with a grey number.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The circle is centred by height: at the minimum of 44 its top lies at (44 - 28) / 2 = 8.
        const QRectF circle(2, (height() - 28) / 2.0, 28, 28);
        const QColor primary = ThemeHelper::primaryColor();
        p.setPen(m_active || m_complete ? Qt::NoPen : QPen(QColor(0xFF9E9E9E), 1.5));
        p.setBrush(m_complete ? QColor(0xFF2E9E5B) : (m_active ? primary : QColor(Qt::transparent)));
        p.drawEllipse(circle);
        p.setPen(m_active || m_complete ? QColor(Qt::white) : QColor(0xFF9E9E9E));
        if (m_complete) {
            // A finished step shows the check icon in its circle.
            const QPixmap check = iconPixmap(IconKind::check, Qt::white, 16, devicePixelRatioF());
            // Half of the 16-wide icon is taken off the centre on both axes to centre it in the
            // circle.
            p.drawPixmap(QPointF(circle.center().x() - 8, circle.center().y() - 8), check);
        } else {
            p.drawText(circle, Qt::AlignCenter, QString::number(m_number));
        }
        QFont f = font();
        f.setWeight(m_active ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(palette().text().color());
        // The circle ends at x = 2 + 28 = 30, so the title starts 10 to its right.
        p.drawText(QRectF(40, 0, width() - 40, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    }

private:
    int m_number;
    QString m_title;
    bool m_active, m_complete;
};

// The options are taken by value, so the controller and hint filled in here do not reach the
// caller's copy. The hint is used by the small field only; a wide field that needs a placeholder
// must set it itself.
CustomInputFormField* textField(TextController* text, const QString& hint, bool small, InputFieldOptions more = {}) {
    more.controller = text;
    if (small) {
        more.hintText = hint;
        more.labelText = hint;  // the small field shows its label while empty
    }
    return small ? new CustomInputFormFieldMobile(more) : new CustomInputFormField(more);
}

QWidget* titled(const QString& title, QWidget* field) {
    return new FormChildWithTitle(title, field);
}

// A wide window's step: its title over a line, then its fields three to a row, each column as wide.
void addWideStep(QVBoxLayout* column, QWidget* form, const QString& title, const QList<QWidget*>& fields) {
    column->addWidget(registrationText(title, 1.3, 600, form));
    auto* divider = new QFrame(form);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // Index 4 lands in row 4 / 3 = 1, column 4 % 3 = 1. The four personal fields thus take two
    // rows and the nine business fields three.
    for (int i = 0; i < fields.size(); ++i) grid->addWidget(fields.at(i), i / 3, i % 3, Qt::AlignTop);
    // All three columns get the same stretch, so a last row with one field does not widen that
    // field.
    for (int col = 0; col < 3; ++col) grid->setColumnStretch(col, 1);
    column->addLayout(grid);
}

// Step 0: e-mail, name, password and its confirmation.
QWidget* personalForm(Controller* c, bool small) {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("AddPersonalDataView"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    // The order here is the order on screen in both layouts.
    const QList<QWidget*> fields{
        titled(QStringLiteral("Email"), textField(&c->emailController, QStringLiteral("Enter Email"), small,
                                                  {.keyboardType = InputKind::email})),
        titled(QStringLiteral("Full Name"),
               textField(&c->fullNameController, QStringLiteral("Enter Full Name"), small)),
        titled(QStringLiteral("Password"),
               textField(&c->passwordController, QStringLiteral("Enter Password"), small, {.isPassword = true})),
        titled(QStringLiteral("Confirm Password"),
               textField(&c->confirmPasswordController, QStringLiteral("Enter Confirm Password"), small,
                         {.isPassword = true}))};
    if (small) {
        for (QWidget* f : fields) column->addWidget(f);
    } else {
        addWideStep(column, form, QStringLiteral("Personal Information"), fields);
    }
    // The stretch takes the spare height, so the fields stay together at the top.
    column->addStretch(1);
    return form;
}

// Step 1: the business, its address and currency.
QWidget* businessForm(Controller* c, bool small) {
    // The drop-down callbacks below hold this guarded pointer and do nothing once the controller
    // is gone.
    QPointer<Controller> controller(c);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("AddBusinessDataView"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    // The focus nodes belong to the controller, so the addresses handed to the fields stay the
    // same from one build of the form to the next. The indexes follow the order given at
    // businessFocus: 2 is the currency, 5 the country, 6 the state and 7 the pin code.
    auto& focus = c->businessFocus;
    // This is a copy of the list as it stands now. Currencies that arrive later show up only
    // through a rebuild, which RegistrationPage does.
    QList<DropDownItem> currencies;
    for (const CurrencyModel& cur : c->currencies)
        currencies << DropDownItem{cur.id.value_or(QString()), cur.name.value_or(QString())};
    // A drop-down is not given a TextController as the text fields are, so an earlier choice has
    // to be passed in as its initial value. Without that, a rebuild would show an empty picker
    // while the controller still held the choice.
    DropDownOptions currencyOptions{.isRequired = true, .currentFocus = &focus[2], .nextFocus = &focus[3]};
    if (!c->currencyController.text.value().isEmpty())
        currencyOptions.initialvalue = c->currencyController.text.value();
    auto* currency = new CustomDropDownList(
        small ? QStringLiteral("Select Currency") : QString(), currencies,
        [controller, small](const QString& v, FocusNode* next) {
            // The value is the currency's id, not its name, and the id is what the registration
            // sends.
            if (!controller) return;
            controller->currencyController.setText(v);
            // On the small layout picking a currency leaves the focus alone; the wide one goes on
            // to the address.
            if (!small && next) next->requestFocus();
        },
        currencyOptions);
    currency->setObjectName(QStringLiteral("registrationCurrency"));
    QList<DropDownItem> countries;
    // The name serves as both value and label, since the address is sent with the country's name.
    for (const DialCountry& country : dialCountries()) countries << DropDownItem{country.name, country.name};
    DropDownOptions countryOptions{.currentFocus = &focus[5], .nextFocus = &focus[6]};
    if (!c->countryController.text.value().isEmpty()) countryOptions.initialvalue = c->countryController.text.value();
    auto* country = new CustomDropDownList(
        QStringLiteral("Select Country"), countries,
        [controller](const QString& v, FocusNode* next) {
            if (!controller) return;
            controller->countryController.setText(v);
            if (next) next->requestFocus();
        },
        countryOptions);
    country->setObjectName(QStringLiteral("registrationCountry"));
    QList<DropDownItem> states;
    // Here the value is the code and the label the name, so the callback gets a code and
    // chooseState looks up the name for it.
    for (const auto& [code, name] : indianStateList()) states << DropDownItem{code, name};
    DropDownOptions stateOptions{.currentFocus = &focus[6], .nextFocus = &focus[7]};
    // The items are keyed by code, so the earlier choice is restored from the code field and not
    // from the state's name.
    if (!c->stateCodeController.text.value().isEmpty()) stateOptions.initialvalue = c->stateCodeController.text.value();
    auto* state = new CustomDropDownList(
        QStringLiteral("Select Sate"), states,
        [controller](const QString& code, FocusNode* next) {
            if (!controller) return;
            // This fills both the state and its code; the code field below is static and gets its
            // text this way.
            controller->chooseState(code);
            if (next) next->requestFocus();
        },
        stateOptions);
    state->setObjectName(QStringLiteral("registrationState"));
    // It has no focus node, so the keyboard order goes from the state (6) straight to the pin code
    // (7).
    auto* stateCode =
        textField(&c->stateCodeController, QStringLiteral("(auto)"), small, {.isStatic = true, .required = false});
    // The wide field was not given the hint by textField, so its placeholder is set directly.
    if (!small) stateCode->lineEdit()->setPlaceholderText(QStringLiteral("(auto)"));
    // The small layout below picks "State" and "State Code" by their positions 6 and 7, so adding
    // or moving an entry before them means changing those indexes too.
    const QList<QWidget*> fields{
        titled(QStringLiteral("Business Name"),
               textField(&c->businessNameController, QStringLiteral("Enter Business Name"), small,
                         {.focusNode = &focus[0], .nextfocusNode = &focus[1]})),
        titled(QStringLiteral("GST No"),
               textField(&c->gstController, QStringLiteral("Enter GST No"), small,
                         {.focusNode = &focus[1], .nextfocusNode = &focus[2], .required = false})),
        titled(QStringLiteral("Currency"), currency),
        titled(QStringLiteral("Address"),
               textField(&c->addressController, QStringLiteral("Enter Address"), small,
                         {.focusNode = &focus[3], .nextfocusNode = &focus[4], .required = false})),
        titled(QStringLiteral("Land Mark"),
               textField(&c->landmarkController, QStringLiteral("Enter Land Mark"), small,
                         {.focusNode = &focus[4], .nextfocusNode = &focus[5], .required = false})),
        titled(QStringLiteral("Country"), country),
        titled(QStringLiteral("State"), state),
        titled(QStringLiteral("State Code"), stateCode),
        titled(QStringLiteral("Pin Code"), textField(&c->pincodeController, QStringLiteral("Enter Pin Code"), small,
                                                     {.focusNode = &focus[7],
                                                      .required = false,
                                                      .keyboardType = InputKind::number,
                                                      .inputformatter = {&Controller::pincodeInput}}))};
    if (small) {
        for (int i = 0; i < fields.size(); ++i) {
            if (i == 6) {  // "State" and "State Code" side by side
                auto* pair = new QHBoxLayout;
                // The name gets two thirds of the stretch and the code one third.
                pair->addWidget(fields.at(6), 2);
                pair->addWidget(fields.at(7), 1);
                column->addLayout(pair);
                // Skips the code field, which is already placed: i goes from 6 to 7 here and to 8
                // in the loop, so the pin code comes next.
                ++i;
                continue;
            }
            column->addWidget(fields.at(i));
        }
    } else {
        addWideStep(column, form, QStringLiteral("Business Information"), fields);
    }
    column->addStretch(1);
    return form;
}

// The current step's form in `host`, rebuilt when the step changes; the controller validates through it.
void showStepForm(QVBoxLayout* host, Controller* c, bool small) {
    retireLayoutRows(host);
    QWidget* form = c->currentStep.value() == 0 ? personalForm(c, small) : businessForm(c, small);
    host->addWidget(form);
    QPointer<QWidget> shown(form);
    // Each build replaces the validator, so the last form built is the one that is checked. The
    // guarded pointer covers the time after that form is destroyed: the validator then answers
    // true and the controller's own rules decide alone. The step passed in is ignored, as the form
    // already belongs to one step.
    c->formValidator = [shown](int) { return shown ? validateForm(shown) : true; };
}

// The label is chosen once, at build time; it turns from "Next" to "Submit" because a step change
// rebuilds the whole layout.
QWidget* nextButton(Controller* c, bool expand, QWidget* parent) {
    QPointer<Controller> controller(c);
    auto* next = new SaveButton(c->currentStep.value() == 0 ? QStringLiteral("Next") : QStringLiteral("Submit"),
                                [controller] {
                                    if (controller) controller->nextHandler();
                                },
                                {.width = 200, .height = 45, .expand = expand});
    next->setObjectName(QStringLiteral("registrationNext"));
    // The constructor is given no parent, so it is set here.
    next->setParent(parent);
    return next;
}

// Builds the top bar and, below it, two panels: the stepper and help on the left, the form and its
// buttons in the card on the right. It reads the step while building, so the result is right only
// for that step.
QWidget* largeLayout(Controller* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BusinessRegistarationLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("registrationTopBar"));
    bar->setFixedHeight(56);
    // The selector by name keeps the border on the bar itself; a bare rule would also reach the
    // labels and buttons inside it.
    bar->setStyleSheet(QStringLiteral("#registrationTopBar { border-bottom: 1px solid %1; }")
                           .arg(ThemeHelper::getCommenBorderColor().name()));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    // The empty 32 on the left matches the 32-wide account button on the right, which keeps the
    // title in the middle of the bar.
    barRow->addSpacing(32);
    barRow->addWidget(
        registrationText(QStringLiteral("Business Registration"), 1.4, 600, bar, QStringLiteral("registrationTitle")),
        1, Qt::AlignCenter);
    barRow->addWidget(
        new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost(), AccountMenuActions::session(), bar));
    column->addWidget(bar);

    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(24, 20, 24, 20);
    panels->setSpacing(24);
    auto* left = new QFrame(page);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->addWidget(registrationText(QStringLiteral("Business Registration From"), 1.5, 700, left));
    leftColumn->addWidget(registrationText(
        QStringLiteral("Streamline Your Success: Quick and Easy Business Registration"), 1.0, 400, left));
    auto* divider = new QFrame(left);
    divider->setFrameShape(QFrame::HLine);
    leftColumn->addWidget(divider);
    auto* stepper = new QWidget(left);
    stepper->setObjectName(QStringLiteral("registrationStepper"));
    auto* steps = new QVBoxLayout(stepper);
    steps->setContentsMargins(0, 8, 0, 8);
    const int step = c->currentStep.value();
    // With step 1 the first mark is complete and the second active; with step 2 both are complete
    // and neither is active.
    steps->addWidget(new StepMark(1, QStringLiteral("Personal Information"), step == 0, step >= 1, stepper));
    steps->addWidget(new StepMark(2, QStringLiteral("Business Information"), step == 1, step >= 2, stepper));
    leftColumn->addWidget(stepper);
    leftColumn->addStretch(1);
    auto* help = new QHBoxLayout;
    // The product mark (the program's icon) and name stand in for the logo picture.
    help->addWidget(illustrationWidget(QStringLiteral("assets/icons/icon.svg"), 52, 52));
    help->addWidget(registrationText(QStringLiteral("Kemora"), 1.3, 700, left));
    help->addStretch(1);
    help->addWidget(registrationText(QStringLiteral("How Can Help You"), 1.0, 500, left));
    // The help button opens the help and support page (its FAQ and tickets).
    auto* helpButton = new RoundedIconButton(IconKind::chat,
                                             {.circleColor = ThemeHelper::primaryColor(),
                                              .onTap =
                                                  [] {
                                                      if (Navigator* nav = Navigator::instance())
                                                          fire(nav->pushNamed(QStringLiteral("/help-support")));
                                                  },
                                              .tooltip = QStringLiteral("Help")},
                                             left);
    helpButton->setObjectName(QStringLiteral("registrationHelp"));
    help->addWidget(helpButton);
    leftColumn->addLayout(help);
    // The panels share the width 2 to 3, with the larger part for the form's card.
    panels->addWidget(left, 2);

    auto* card = new QFrame(page);
    card->setObjectName(QStringLiteral("registrationCard"));
    card->setStyleSheet(QStringLiteral("#registrationCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name()));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 16, 20, 16);
    auto* formHost = new QVBoxLayout;
    // The host joins the card's layout before the form is put in, so the form gets the card as its
    // parent at once.
    cardColumn->addLayout(formHost, 1);
    showStepForm(formHost, c, false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The first step has nothing to go back to, so it gets no such button.
    if (step >= 1) {
        QPointer<Controller> controller(c);
        auto* back = new CancelButton(
            [controller] {
                if (controller) controller->backHandler();
            },
            QStringLiteral("Back"));
        back->setObjectName(QStringLiteral("registrationBack"));
        back->setParent(card);
        buttons->addWidget(back);
    }
    buttons->addWidget(nextButton(c, false, card));
    cardColumn->addLayout(buttons);
    panels->addWidget(card, 3);
    column->addLayout(panels, 1);
    return page;
}

// The page itself has no layout: the band and the sheet overlap, which a box layout cannot do, so
// the event filter at the end places them by hand. Inside the sheet everything is in one scrolling
// column.
QWidget* smallLayout(Controller* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BusinessRegistarationSmallView"));
    // A band 200 high in the accent colour over its picture, and over it a sheet rising from the
    // bottom to 80 % of the height.
    auto* band = new QFrame(page);
    band->setObjectName(QStringLiteral("registrationBand"));
    band->setFixedHeight(200);
    band->setStyleSheet(
        QStringLiteral(
            "#registrationBand { background-color: %1; background-image: url(:/assets/images/bg_particle.png);"
            " background-position: center; }")
            .arg(ThemeHelper::primaryColor().name()));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 10, 12, 10);
    bandRow->setAlignment(Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* heading = registrationText(QStringLiteral("Business Registration From"), 1.3, 700, band);
    heading->setStyleSheet(QStringLiteral("color: white;"));
    auto* line = registrationText(QStringLiteral("Streamline Your Success: Quick and "), 1.0, 400, band);
    line->setStyleSheet(QStringLiteral("color: white;"));
    texts->addWidget(heading);
    texts->addWidget(line);
    bandRow->addLayout(texts, 1);
    auto* picture = illustrationWidget(QStringLiteral("assets/svg/addCustomer.svg"), 50, 50);
    picture->setObjectName(QStringLiteral("registrationBandPicture"));
    picture->setParent(band);
    bandRow->addWidget(picture, 0, Qt::AlignTop);
    // Not in the layout as drawn: a user who cannot register now must still be able to sign out.
    bandRow->addWidget(new AccountButtonMobile(navigationShellHost(), AccountMenuActions::session(), band), 0,
                       Qt::AlignTop);
    auto* sheetFrame = new QFrame(page);
    sheetFrame->setObjectName(QStringLiteral("registrationSheet"));
    // White when getThemeStatus() is true, otherwise a shade of the dark theme.
    const QColor sheetColour = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(1);
    sheetFrame->setStyleSheet(
        QStringLiteral(
            "#registrationSheet { background: %1; border-top-left-radius: 20px; border-top-right-radius: 20px; }")
            .arg(sheetColour.name()));
    auto* column = new QVBoxLayout(sheetFrame);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = sheetFrame, .bodyUnderScroll = true});
    auto* sheet = pane.scroll;
    auto* inner = pane.body;
    auto* innerColumn = pane.column;
    innerColumn->setContentsMargins(16, 14, 16, 16);
    auto* labels = new QHBoxLayout;
    labels->addWidget(registrationText(QStringLiteral("Personal Information"), 1.0, 600, inner));
    labels->addStretch(1);
    labels->addWidget(registrationText(QStringLiteral("Business Information  "), 1.0, 600, inner));
    innerColumn->addLayout(labels);
    auto* progress = new QProgressBar(inner);
    progress->setObjectName(QStringLiteral("registrationProgress"));
    progress->setRange(0, 2);
    // The bar is half full on the personal step (1 of 2) and full from the business step on (2 of
    // 2).
    progress->setValue(c->currentStep.value() == 0 ? 1 : 2);
    progress->setTextVisible(false);
    progress->setFixedHeight(3);
    innerColumn->addWidget(progress);
    auto* formHost = new QVBoxLayout;
    innerColumn->addLayout(formHost);
    // The form and the button below it share the scrolled column, so on a low window the button is
    // reached by scrolling.
    showStepForm(formHost, c, true);
    innerColumn->addWidget(nextButton(c, true, inner));
    innerColumn->addStretch(1);
    sheet->setWidget(inner);
    column->addWidget(sheet, 1);
    // Keeps the band and the sheet in place as the page changes size. It is a child of the page,
    // as are both widgets, so they go together.
    struct Place : QObject {
        QWidget* band;
        QWidget* sheet;
        Place(QWidget* owner, QWidget* b, QWidget* s) : QObject(owner), band(b), sheet(s) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            // Show is handled as well as Resize, so the places are set anew whenever the page
            // appears.
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                auto* p = static_cast<QWidget*>(watched);
                band->setGeometry(0, 0, p->width(), band->height());
                // Multiplying first keeps the whole-number division exact enough: a page 800 high
                // gives 640, so the sheet starts at 160 and covers the lowest 40 of the band's
                // 200.
                const int high = p->height() * 8 / 10;
                sheet->setGeometry(0, p->height() - high, p->width(), high);
                // The sheet has to stay above the band where the two overlap.
                sheet->raise();
            }
            // The event is only watched; returning true would keep it from the page.
            return false;
        }
    };
    page->installEventFilter(new Place(page, band, sheetFrame));
    return page;
}

// Rebuilds its layout whenever the step changes (or the currencies arrive).
class RegistrationPage : public QWidget {
public:
    // The first content is built directly, and the subscriptions then cover later changes.
    RegistrationPage(Controller* c, bool small) : m_c(c), m_small(small) {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        rebuild();
        c->currentStep.subscribe(this, [this] { rebuild(); });
        // Only the business form shows the currencies.
        c->currencies.subscribe(this, [this] {
            // Currencies that arrive on the personal step need no rebuild, which would only
            // disturb the typing; the step change reads the list anyway.
            if (m_c && m_c->currentStep.value() != 0) rebuild();
        });
    }

private:
    // This can run inside the click of a button that sits in the old content, as "Next" sets the
    // step and the step calls here. A plain delete at this point would destroy that button during
    // its own handler, so the old content is handed to retireFromLayout instead.
    void rebuild() {
        if (!m_c) return;
        retireFromLayout(m_column, m_content);
        m_content = m_small ? smallLayout(m_c) : largeLayout(m_c);
        m_column->addWidget(m_content);
    }
    QPointer<Controller> m_c;
    bool m_small;
    QVBoxLayout* m_column;
    // Empty before the first build, and it clears itself if the content is destroyed elsewhere.
    QPointer<QWidget> m_content;
};

}  // namespace

BusinessRegistrationView::BusinessRegistrationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BusinessRegistrationView"));
    Registry& r = Registry::instance();
    // The route's binding does the same; repeating it lets the view find its controller when it is
    // built without that route.
    r.lazyPutIfMissing<Controller>();
    Controller* c = r.find<Controller>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both layouts are built on the same controller, so the typed texts and the step carry over
    // when the window changes from one to the other. The first function makes the wide page and
    // the last the small one.
    layout->addWidget(new ResponsiveWidget([c] { return static_cast<QWidget*>(new RegistrationPage(c, false)); },
                                           nullptr,
                                           [c] { return static_cast<QWidget*>(new RegistrationPage(c, true)); }, this));
    // While the registration runs the veil takes every click.
    new kemora::LoadingOverlay(c->isLoading, this);
}

}  // namespace kemora::business_registration
