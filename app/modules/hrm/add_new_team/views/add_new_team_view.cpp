/*
 * Builds a new-team form from fixed sample data in two arrangements, stacked or side by side. The
 * outer view hands a builder to the shared scrolling page, which calls it with the compact flag to
 * get the matching form. Small helpers make the titled fields, staff pickers and table cells. The
 * callbacks are empty, so no choice or button press changes anything else on the form.
 */
#include "app/modules/hrm/add_new_team/views/add_new_team_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/widgets/scrolled_form_page.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace kemora::add_new_team {

namespace {

// The three staff pickers offer these same two fixed entries.
QList<DropDownItem> samples() {
    return {{QStringLiteral("1"), QStringLiteral("sample1")}, {QStringLiteral("2"), QStringLiteral("sample2")}};
}

// The returned box has no parent yet. The caller has to place it in a layout that belongs to a
// widget, which then owns the box and the child inside it.
QWidget* titled(const QString& title, QWidget* child) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CustomText(title, {.size = 13, .weight = 500}, box));
    child->setParent(box);
    column->addWidget(child);
    return box;
}

// The callback ignores the choice, so only the picker itself shows it. The object name is what
// tells the otherwise equal pickers apart.
QWidget* staffChoice(const char* name) {
    auto* choice = new CustomDropDownList(QStringLiteral("Select Staff"), samples(), [](const QString&, FocusNode*) {});
    choice->setObjectName(QString::fromLatin1(name));
    return choice;
}

QLabel* cell(const QString& text, QWidget* parent, bool head = false) {
    return new CustomText(text, {.size = 13, .weight = head ? 600 : 400}, parent);
}

}  // namespace

AddNewTeamLargeScreenView::AddNewTeamLargeScreenView(bool compact, QWidget* parent)
    : QWidget(parent), m_compact(compact) {
    // The object name records which arrangement was built, so the two can be told apart from
    // outside.
    setObjectName(compact ? QStringLiteral("addNewTeamCompact") : QStringLiteral("addNewTeamWide"));
    auto* column = new QVBoxLayout(this);
    const int margin = compact ? 10 : 50;
    column->setContentsMargins(margin, 16, margin, 16);
    column->setSpacing(14);
    auto* title = new CustomInputFormField({.hintText = QStringLiteral("Enter Team Title")});
    title->setObjectName(QStringLiteral("teamTitle"));
    // Only the direction differs between the arrangements: compact puts the three fields in a
    // column, wide puts them in a row where equal stretches give equal shares of the width.
    auto* firstFields = new QBoxLayout(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    firstFields->setSpacing(14);
    firstFields->addWidget(titled(QStringLiteral("Title*"), title), 1);
    firstFields->addWidget(titled(QStringLiteral("Team Leader*"), staffChoice("teamLeader")), 1);
    firstFields->addWidget(titled(QStringLiteral("Team Manager*"), staffChoice("teamManager")), 1);
    column->addLayout(firstFields);
    auto* description = new QPlainTextEdit;
    description->setObjectName(QStringLiteral("teamDescription"));
    description->setPlaceholderText(QStringLiteral("...."));
    // Room for five text lines plus 16 pixels: a line spacing of 18 gives 5 * 18 + 16 = 106.
    description->setFixedHeight(5 * description->fontMetrics().lineSpacing() + 16);
    column->addWidget(titled(QStringLiteral("Description"), description));
    column->addWidget(dividerLine());
    column->addWidget(new CustomText(QStringLiteral("Team Members*"), {.size = 15, .weight = 600}, this));
    auto* pick = new QHBoxLayout;
    // The picker takes the spare width and the button keeps its own size. Pressing the button adds
    // no row to the table below.
    pick->addWidget(staffChoice("teamMemberChoice"), 1);
    pick->addWidget(new FormIconButton(
        IconKind::add, [] {}, {}, this));
    column->addLayout(pick);
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("teamMembers"));
    auto* grid = new QGridLayout(table);
    const QStringList heads{QStringLiteral("S/n"), QStringLiteral("Name"), QStringLiteral("Id"),
                            QStringLiteral("More")};
    // Headings fill grid row 0, so the one sample member goes in row 1.
    for (int i = 0; i < heads.size(); ++i) grid->addWidget(cell(heads.at(i), table, true), 0, i);
    grid->addWidget(cell(QStringLiteral("1"), table), 1, 0);
    grid->addWidget(cell(QStringLiteral("Emp ID"), table), 1, 1);
    grid->addWidget(cell(QStringLiteral("123"), table), 1, 2);
    // A plain label with a red cross, not a button, so a click on it removes nothing.
    auto* remove = new QLabel(table);
    remove->setPixmap(iconPixmap(IconKind::close, Qt::red, 16));
    grid->addWidget(remove, 1, 3);
    // The number column gets one share and the others two each: 700 pixels divide into roughly
    // 100, 200, 200 and 200.
    for (int i = 0; i < 4; ++i) grid->setColumnStretch(i, i == 0 ? 1 : 2);
    column->addWidget(table);
    // A sample form: "Save" keeps nothing and sends nothing.
    auto* save = new SaveButton(QStringLiteral("Save"), [] {}, {.width = 120, .height = 40});
    save->setObjectName(QStringLiteral("teamSave"));
    column->addWidget(save, 0, Qt::AlignRight);
    // Takes up the leftover height, which keeps the fields together at the top.
    column->addStretch(1);
}

// The scrolling page receives a builder instead of a finished form. Each call makes a new form,
// and nothing here carries typed text over from one to the next.
AddNewTeamView::AddNewTeamView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewTeamView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The switch spans the window, so the form follows the window's width (768 and up: wide).
    outer->addWidget(hrm_kit::scrolledFormPage(
        QStringLiteral("Add New Team"), [](bool compact) -> QWidget* { return new AddNewTeamLargeScreenView(compact); },
        this));
}

}  // namespace kemora::add_new_team
