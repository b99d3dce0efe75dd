#include "app/modules/crm/kit/widgets/create_meeting_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/meeting_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/media_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

class DashedBox : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(withOpacity(ThemeHelper::primaryColor(), 0.5), 1.5, Qt::DashLine);
        p.setPen(pen);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

// A chip: a badge, the text and a red cross.
QWidget* chip(QWidget* badge, const QString& text, std::function<void()> remove, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("chip"));
    box->setStyleSheet(QStringLiteral("#chip { border: 1px solid %1; border-radius: 14px; }")
                           .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 2, 4, 2);
    if (badge) row->addWidget(badge);
    row->addWidget(new CustomText(text, {.size = 12}, box));
    auto* cross = new RoundedIconButton(IconKind::close,
                                        {.iconColor = QColor::fromRgba(0xFFEB6363u),
                                         .circleColor = Qt::transparent,
                                         .iconSize = 12,
                                         .padding = 2,
                                         .onTap = std::move(remove)},
                                        box);
    cross->setObjectName(QStringLiteral("removeChip"));
    row->addWidget(cross);
    return box;
}

// Chips of an observable list, refilled when it changes.
template <class T>
QWidget* chipsOf(RxList<T>* list, std::function<QString(const T&)> label, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const auto fill = [list, label, row, box] {
        retireLayoutContents(row);
        for (int i = 0; i < list->size(); ++i) {
            const QString text = label(list->at(i));
            row->addWidget(chip(
                getAvatharCustomSize(text, 20, 8, box), text,
                [list, i] {
                    if (i < list->size()) list->removeAt(i);
                },
                box));
        }
        row->addStretch(1);
    };
    fill();
    list->subscribe(box, fill);
    return box;
}

QWidget* titled(const QString& title, QWidget* child, bool required, QWidget* parent) {
    return new FormChildWithTitle(title, child, {.isRequired = required}, parent);
}

CustomInputFormField* input(TextController* text, const QString& name, QWidget* parent,
                            InputKind kind = InputKind::text, bool password = false) {
    InputFieldOptions o;
    o.controller = text;
    o.required = false;  // the save checks what must be there
    o.textAlign = Qt::AlignLeft;
    o.keyboardType = kind;
    o.isPassword = password;
    auto* field = new CustomInputFormField(o, parent);
    field->setObjectName(name);
    return field;
}

QWidget* meetingForm(QPointer<MeetingController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("meetingForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    column->addWidget(titled(QStringLiteral("Agenda"),
                             input(&c->agendaController, QStringLiteral("meetingAgenda"), body), true, body));
    auto* description = boundTextArea(&c->descriptionController, 5, body);
    description->setObjectName(QStringLiteral("meetingDescription"));
    column->addWidget(titled(QStringLiteral("Description"), description, false, body));
    auto* type = new CustomDropDownList(
        QStringLiteral("Select Meeting Type"), dropDownItems(c->meetingTypes),
        [c](const QString& v, FocusNode*) {
            if (c) c->meetingType.set(v);
        },
        {.initialvalue =
             c->meetingType.value().isEmpty() ? std::nullopt : std::optional<QString>(c->meetingType.value()),
         .isRequired = true},
        body);
    type->setObjectName(QStringLiteral("meetingTypeChoice"));
    column->addWidget(titled(QStringLiteral("Type"), type, true, body));
    auto* organizer = UserDropDownSearch(
        [] {
            auto* users = Registry::instance().findIfRegistered<UsersController>();
            return users ? users->users.value() : QList<UserModel>();
        },
        {.controller = &c->organizerController},
        [c](const UserModel& u) {
            if (c) c->setOrganizer(u);
        },
        {.hintText = QStringLiteral("Select Organizer")}, body);
    organizer->setObjectName(QStringLiteral("meetingOrganizer"));
    column->addWidget(titled(QStringLiteral("Organizer"), organizer, true, body));
    auto* meetId = titled(QStringLiteral("Meet Id"), input(&c->meetIdController, QStringLiteral("meetingMeetId"), body),
                          c->meetDetailsRequired(), body);
    auto* meetLink =
        titled(QStringLiteral("Meet Link"), input(&c->meetLinkController, QStringLiteral("meetingMeetLink"), body),
               c->meetDetailsRequired(), body);
    auto* online = new QWidget(body);
    auto* onlineColumn = new QVBoxLayout(online);
    onlineColumn->setContentsMargins(0, 0, 0, 0);
    const auto required = [c, onlineColumn, online] {
        retireLayoutContents(onlineColumn);
        if (!c) return;
        onlineColumn->addWidget(titled(QStringLiteral("Meet Id"),
                                       input(&c->meetIdController, QStringLiteral("meetingMeetId"), online),
                                       c->meetDetailsRequired(), online));
        onlineColumn->addWidget(titled(QStringLiteral("Meet Link"),
                                       input(&c->meetLinkController, QStringLiteral("meetingMeetLink"), online),
                                       c->meetDetailsRequired(), online));
    };
    delete meetId;
    delete meetLink;
    required();
    c->meetingType.subscribe(online, required);
    column->addWidget(online);
    // The password stays masked until its eye is pressed.
    auto* password = input(&c->meetPasswordController, QStringLiteral("meetingPassword"), body, InputKind::text, true);
    auto* reveal = new RoundedIconButton(
        IconKind::eye, {.iconColor = inkColor(), .circleColor = Qt::transparent, .iconSize = 16, .padding = 4}, body);
    reveal->setObjectName(QStringLiteral("revealMeetingPassword"));
    reveal->setCheckable(true);
    QObject::connect(reveal, &QAbstractButton::toggled, password, [password](bool on) {
        password->lineEdit()->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    auto* passwordRow = new QWidget(body);
    auto* pr = new QHBoxLayout(passwordRow);
    pr->setContentsMargins(0, 0, 0, 0);
    pr->addWidget(password, 1);
    pr->addWidget(reveal);
    column->addWidget(titled(QStringLiteral("Meet Password"), passwordRow, false, body));
    auto* date = new CustomInputDateFormField(
        {.controller = &c->dateController, .textAlign = Qt::AlignLeft, .required = false}, body);
    date->setObjectName(QStringLiteral("meetingDate"));
    column->addWidget(titled(QStringLiteral("Date"), date, true, body));
    auto* times = new QHBoxLayout;
    auto* start = new CustomInputTimeFormField(
        &c->startTimeController,
        [c](const QString&) {
            if (c) c->onStartTimeChanged();
        },
        false, body);
    start->setObjectName(QStringLiteral("meetingStart"));
    auto* end = new CustomInputTimeFormField(
        &c->endTimeController,
        [c](const QString&) {
            if (c) c->onEndTimeChanged();
        },
        false, body);
    end->setObjectName(QStringLiteral("meetingEnd"));
    times->addWidget(titled(QStringLiteral("Start Time"), start, true, body), 1);
    times->addWidget(titled(QStringLiteral("End Time"), end, true, body), 1);
    column->addLayout(times);
    auto* duration = input(&c->durationController, QStringLiteral("meetingDuration"), body, InputKind::number);
    QObject::connect(duration->lineEdit(), &QLineEdit::textEdited, duration, [c](const QString& t) {
        if (c && !t.isEmpty()) c->onDurationChanged();
    });
    column->addWidget(titled(QStringLiteral("Duration (in minutes)"), duration, true, body));
    auto* people = new QFrame(body);
    people->setObjectName(QStringLiteral("meetingParticipants"));
    people->setStyleSheet(QStringLiteral("#meetingParticipants { border: 1px solid %1; border-radius: 6px; }")
                              .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* pc = new QVBoxLayout(people);
    pc->addWidget(new CustomText(QStringLiteral("Staffs"), {.size = 13, .weight = 500}, people));
    auto* staff = UserMultiSelectDropdownSearch(
        [] {
            QList<UserModel> out;
            if (auto* users = Registry::instance().findIfRegistered<UsersController>())
                for (const UserModel& u : users->users)
                    if (u.isBlocked.has_value() && !*u.isBlocked) out << u;
            return out;
        },
        {.controller = &c->userSearchController}, &c->selectedUsers, people);
    staff->setObjectName(QStringLiteral("meetingStaff"));
    pc->addWidget(staff);
    pc->addWidget(chipsOf<UserModel>(
        &c->selectedUsers, [](const UserModel& u) { return u.name.value_or(QString()); }, people));
    pc->addWidget(new CustomText(QStringLiteral("Customers"), {.size = 13, .weight = 500}, people));
    auto* customers = CustomerMultiSelectDropdownSearch({.controller = &c->customerSearchController},
                                                        &c->selectedCustomers, {}, people);
    customers->setObjectName(QStringLiteral("meetingCustomers"));
    pc->addWidget(customers);
    pc->addWidget(chipsOf<AccountModel>(
        &c->selectedCustomers, [](const AccountModel& a) { return a.name.value_or(QString()); }, people));
    pc->addWidget(new CustomText(QStringLiteral("CRM Contacts"), {.size = 13, .weight = 500}, people));
    auto* contacts = CrmContactMultiSelectDropdownSearch(
        [] {
            auto* list = Registry::instance().findIfRegistered<CrmContactsController>();
            return list ? list->contacts.value() : QList<CrmContactModel>();
        },
        {.controller = &c->contactSearchController}, &c->selectedContacts, people);
    contacts->setObjectName(QStringLiteral("meetingContacts"));
    pc->addWidget(contacts);
    pc->addWidget(chipsOf<CrmContactModel>(
        &c->selectedContacts,
        [](const CrmContactModel& m) {
            return m.firstName.value_or(QString()) + QLatin1Char(' ') + m.lastName.value_or(QString());
        },
        people));
    column->addWidget(titled(QStringLiteral("Participants"), people, true, body));
    auto* tagRow = new QWidget(body);
    auto* tr = new QHBoxLayout(tagRow);
    tr->setContentsMargins(0, 0, 0, 0);
    auto* tag = input(&c->tagController, QStringLiteral("meetingTag"), tagRow);
    QObject::connect(tag->lineEdit(), &QLineEdit::returnPressed, tag, [c] {
        if (c) c->addTagHandler();
    });
    tr->addWidget(tag, 1);
    auto* addTag = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .iconColor = QColor(Qt::white),
                                     .onTap =
                                         [c] {
                                             if (c) c->addTagHandler();
                                         },
                                     .icon = IconKind::add},
                                    tagRow);
    addTag->setObjectName(QStringLiteral("addTag"));
    tr->addWidget(addTag);
    column->addWidget(titled(QStringLiteral("Tags"), tagRow, false, body));
    auto* tagChips = new QWidget(body);
    tagChips->setObjectName(QStringLiteral("meetingTags"));
    auto* tc = new QHBoxLayout(tagChips);
    tc->setContentsMargins(0, 0, 0, 0);
    const auto fillTags = [c, tc, tagChips] {
        retireLayoutContents(tc);
        if (!c) return;
        for (int i = 0; i < c->tags.size(); ++i)
            tc->addWidget(chip(
                nullptr, c->tags.at(i),
                [c, i] {
                    if (c) c->removeTagsHandler(i);
                },
                tagChips));
        tc->addStretch(1);
    };
    fillTags();
    c->tags.subscribe(tagChips, fillTags);
    column->addWidget(tagChips);
    column->addWidget(titled(QStringLiteral("Attachments"),
                             uploadBox(
                                 &c->selectedFilePath,
                                 [c] {
                                     if (c) fire(c->pickImage());
                                 },
                                 [c] {
                                     if (c) fire(c->uploadImage());
                                 },
                                 body),
                             false, body));
    column->addWidget(attachmentCards(
        &c->attachments,
        [c](int i) {
            if (c) c->removeAttachment(i);
        },
        body));
    column->addStretch(1);
    return plainScroll(body, nullptr);
}

}  // namespace

QWidget* uploadBox(Rx<QString>* path, std::function<void()> pick, std::function<void()> upload, QWidget* parent) {
    auto* box = new DashedBox(parent);
    box->setObjectName(QStringLiteral("uploadBox"));
    box->setMinimumHeight(130);
    auto* column = new QVBoxLayout(box);
    const auto fill = [path, pick, upload, column, box] {
        retireLayoutContents(column);
        const QString chosen = path->value();
        if (chosen.isEmpty()) {
            auto* icon = new QLabel(box);
            icon->setPixmap(iconPixmap(IconKind::document, ThemeHelper::primaryColor(), 48, box->devicePixelRatioF()));
            column->addWidget(icon, 0, Qt::AlignHCenter);
            auto* select = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                             .titleColor = ThemeHelper::primaryColor(),
                                             .iconColor = ThemeHelper::primaryColor(),
                                             .onTap = pick,
                                             .title = QStringLiteral("Select a file to upload"),
                                             .icon = IconKind::add,
                                             .gap = 5},
                                            box);
            select->setObjectName(QStringLiteral("selectFile"));
            column->addWidget(select, 0, Qt::AlignHCenter);
        } else {
            auto* preview = new QLabel(box);
            preview->setObjectName(QStringLiteral("filePreview"));
            const QPixmap picture(chosen);
            if (!picture.isNull())
                preview->setPixmap(picture.scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            else
                preview->setText(QFileInfo(chosen).fileName());
            column->addWidget(preview, 0, Qt::AlignHCenter);
            auto* send = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                           .titleColor = QColor(Qt::white),
                                           .iconColor = QColor(Qt::white),
                                           .onTap = upload,
                                           .title = QStringLiteral("Upload"),
                                           .icon = IconKind::download,
                                           .gap = 5},
                                          box);
            send->setObjectName(QStringLiteral("uploadFile"));
            column->addWidget(send, 0, Qt::AlignHCenter);
        }
    };
    fill();
    path->subscribe(box, fill);
    return box;
}

QWidget* attachmentCards(RxList<MediaModel>* files, std::function<void(int)> remove, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("attachmentCards"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const auto fill = [files, remove, column, box] {
        retireLayoutContents(column);
        for (int i = 0; i < files->size(); ++i) {
            auto* tile = new QWidget(box);
            auto* row = new QHBoxLayout(tile);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(new CustomMediaWidget(files->at(i), true, tile), 1);
            auto* cross = new RoundedIconButton(IconKind::close,
                                                {.iconColor = Qt::white,
                                                 .circleColor = QColor::fromRgba(0xFFEB6363u),
                                                 .iconSize = 12,
                                                 .padding = 3,
                                                 .onTap =
                                                     [remove, i] {
                                                         if (remove) remove(i);
                                                     }},
                                                tile);
            cross->setObjectName(QStringLiteral("removeAttachment"));
            row->addWidget(cross, 0, Qt::AlignTop);
            column->addWidget(tile);
        }
    };
    fill();
    files->subscribe(box, fill);
    return box;
}

void showCreateMeetingDialog(MeetingController* controller) {
    QPointer<MeetingController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            QWidget* form = meetingForm(c);
            // A save or an upload under way: the program's icon over the form.
            auto* loading = new LoadingOverlay(c->isLoading, form);
            loading->setObjectName(QStringLiteral("meetingLoading"));
            auto* frame = new SideDialogueWrapper(
                (c->isEditMode.value() ? QStringLiteral("Edit") : QStringLiteral("Add")) + QStringLiteral(" Meeting"),
                form,
                [c] {
                    if (c) fire(c->saveHandler());
                },
                {.onCancel = [c] {
                    if (c) c->cancel();
                }});
            frame->setObjectName(QStringLiteral("meetingDialog"));
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isLoading);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::crm_kit
