/*
 * Draws the wizard as a fixed column of step rows beside a pane that names the current step. The
 * page reads titles and current index from the registered controller and builds one row per title;
 * the row's state then decides its marker, connector and title colour. The index is read while the
 * widgets are built and nothing here subscribes to it, so a later change shows only in a newly
 * built layout.
 */
#include "app/modules/repairs/jobcard_wizard/views/jobcard_wizard_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/jobcard_wizard/controllers/jobcard_wizard_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kemora::jobcard_wizard {

namespace {

using State = JobcardWizardController::StepState;

// The state is set once at construction, so a step that moves on needs a new marker.
class StepMarker : public QWidget {
public:
    explicit StepMarker(State state, QWidget* parent = nullptr) : QWidget(parent), m_state(state) {
        // The painting below counts on this size: a 16 pixel icon at 7 is centred, as 7 + 16 + 7 =
        // 30, and so is a 14 pixel icon at 8.
        setFixedSize(30, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset of 1 leaves room for the outline: half of the 1.5 pen, 0.75, falls outside the
        // ellipse and would otherwise be cut off at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_state == State::done) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(0xFF3BCF88));
            p.drawEllipse(r);
            // The screen's pixel ratio is passed so that the icon can be made sharp on dense
            // displays while keeping its logical size.
            p.drawPixmap(7, 7, iconPixmap(IconKind::check, Qt::white, 16, devicePixelRatioF()));
        } else if (m_state == State::current) {
            p.setPen(QPen(QColor::fromRgba(0xFF413DF6), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(0xFF413DF6));
            // The disc starts at 2.5 and the ring's inner edge lies at 1.75, which leaves a thin
            // gap of 0.75 between them.
            p.drawEllipse(QRectF(2.5, 2.5, 25, 25));
            p.drawPixmap(8, 8, iconPixmap(IconKind::lock, Qt::white, 14, devicePixelRatioF()));
        } else {
            p.setPen(QPen(QColor::fromRgba(0xFF9FA2A7), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r);
            p.drawPixmap(8, 8, iconPixmap(IconKind::more, QColor::fromRgba(0xFF9FA2A7), 14, devicePixelRatioF()));
        }
    }

private:
    State m_state;
};

}  // namespace

// Both positions count from 0. With current 1, index 0 is done, index 1 is current and the rest
// are pending.
QWidget* customStepperRepairWidget(int current, int index, const QString& title, bool isLast) {
    const State state = JobcardWizardController::stateOf(index, current);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("wizardStep"));
    // Stored as a plain number in the order of the enum: 0 done, 1 current, 2 pending. Reordering
    // the enum changes these values.
    row->setProperty("state", int(state));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(15);
    auto* markerColumn = new QVBoxLayout;
    markerColumn->setSpacing(4);
    markerColumn->addWidget(new StepMarker(state), 0, Qt::AlignHCenter);
    // A connector leads to the next step, so the last row has none: five steps give four
    // connectors.
    if (!isLast) {
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("wizardConnector"));
        bar->setOrientation(Qt::Vertical);
        bar->setTextVisible(false);
        // A range of two steps gives the three fills needed: 2 is full for a done step, 1 is half
        // for the current one, and 0 is empty for a pending one.
        bar->setRange(0, 2);
        bar->setValue(state == State::done ? 2 : state == State::current ? 1 : 0);
        bar->setFixedSize(6, 40);
        // A pending step gets the current step's colour too, but at value 0 no filled part is
        // drawn.
        const QString colour = state == State::done ? QStringLiteral("#3BCF88") : QStringLiteral("#413DF6");
        bar->setStyleSheet(
            QStringLiteral("QProgressBar { background: rgba(65,61,246,26); border: none; border-radius: 3px; }"
                           "QProgressBar::chunk { background: %1; border-radius: 3px; }")
                .arg(colour));
        markerColumn->addWidget(bar, 0, Qt::AlignHCenter);
    }
    // Keeps the marker and connector at the top when the row is taller than they are.
    markerColumn->addStretch(1);
    h->addLayout(markerColumn);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const bool pending = state == State::pending;
    // A step still to come is told by its faint title; its caption stays readable, in either theme.
    auto* caption = new CustomText(QStringLiteral("STEP ") + QString::number(index + 1),
                                   {.size = 11, .color = withOpacity(inkColor(), 0.6)});
    caption->setObjectName(QStringLiteral("wizardStepCaption"));
    texts->addWidget(caption);
    CustomTextOptions titleLook{.size = 15, .weight = 500};
    // Other titles leave the colour unset and take the text widget's default.
    if (pending) titleLook.color = withOpacity(inkColor(), 0.6);
    texts->addWidget(new CustomText(title, titleLook));
    texts->addStretch(1);
    h->addLayout(texts, 1);
    return row;
}

QWidget* jobcardWizardView() {
    // The builder below keeps this plain pointer, so the controller must live as long as the
    // layout can be built again.
    auto* c = Registry::instance().find<JobcardWizardController>();
    const auto large = [c] {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        PageScaffold s = makePageScaffold(QStringLiteral("Jobcard Wizard"), root);
        column->addWidget(s.page);
        auto* body = new QHBoxLayout;
        body->setContentsMargins(0, 0, 0, 0);
        body->setSpacing(0);
        // The step column and the step's pane stand on the card colour (white in the light theme).
        const QString card =
            (getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name(QColor::HexArgb);
        auto* steps = new QWidget;
        steps->setObjectName(QStringLiteral("wizardSteps"));
        steps->setFixedWidth(260);
        steps->setAttribute(Qt::WA_StyledBackground);
        // The selector matches the object name set above and keeps the border off the child
        // widgets, so the name and the rule must change together.
        steps->setStyleSheet(QStringLiteral("#wizardSteps { background: %1; border-top: 1px solid %2; }")
                                 .arg(card, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        auto* sc = new QVBoxLayout(steps);
        sc->setContentsMargins(20, 20, 20, 20);
        for (int i = 0; i < c->stepTitles.size(); ++i)
            sc->addWidget(customStepperRepairWidget(c->currentStep.value(), i, c->stepTitles.at(i),
                                                    i == c->stepTitles.size() - 1));
        sc->addStretch(1);
        body->addWidget(steps);
        // The index counts from 0 and the text from 1, so the starting index 1 reads "Step 2
        // View".
        auto* pane = new CustomText(
            QStringLiteral("Step ") + QString::number(c->currentStep.value() + 1) + QStringLiteral(" View"),
            {.size = 16, .align = Qt::AlignCenter});
        pane->setObjectName(QStringLiteral("wizardPane"));
        pane->setAttribute(Qt::WA_StyledBackground);
        pane->setStyleSheet(QStringLiteral("#wizardPane { background: %1; }").arg(card));
        // The margin sits on a holder, so the pane's own background stops 20 pixels short of the
        // edges.
        auto* paneHolder = new QWidget;
        auto* paneMargin = new QVBoxLayout(paneHolder);
        paneMargin->setContentsMargins(20, 20, 20, 20);
        paneMargin->addWidget(pane);
        body->addWidget(paneHolder, 1);
        s.body->addLayout(body, 1);
        return root;
    };
    // Uses nothing from the controller, so it shows no steps.
    const auto small = [] {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        PageScaffold s = makePageScaffold(QStringLiteral("JobcardWizardSmallView"), root, true);
        column->addWidget(s.page);
        s.body->addWidget(
            new CustomText(QStringLiteral("JobcardWizardSmallView is working"), {.size = 14, .align = Qt::AlignCenter}),
            1);
        return root;
    };
    // The middle layout is left empty; only the large and small ones are given.
    return new ResponsiveWidget(large, {}, small);
}

}  // namespace kemora::jobcard_wizard
