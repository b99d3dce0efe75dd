/*
 * Follows the start-up loads through one shared model in the session state. handleLoading fills
 * the lines and starts doHandler, the loaders change a line's status through setStatusHandler, and
 * the poller counts those statuses once a round. Items in error go to handleErroredProcess, which
 * starts their loads again; retryHandler begins a new run on the same lines. The run counter, the
 * sleeper and the reload table are plain statics without a lock, so these calls belong on one
 * thread.
 */
#include "app/session/ui/startup_helper.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace kemora {

namespace {

StartupHelper::Sleeper g_sleeper;
quint64 g_generation = 0;

UserstateController* startupSession() {
    return Registry::instance().find<UserstateController>();
}

QCoro::Task<> realSleep(int ms) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(timing::scaled(ms)));
}

QHash<QString, std::function<void()>>& reloaders() {
    static QHash<QString, std::function<void()>> table;
    return table;
}

// The marks of the sync panel's lines.
class StatusMark : public QWidget {
public:
    static constexpr const char* kErrorPicture = "assets/svg/load_error.svg";

    // The status is fixed for the widget's life, so a line whose status changes needs a new mark.
    // The text must be lower case already, as the comparisons here are exact.
    StatusMark(QString status, QWidget* parent) : QWidget(parent), m_status(std::move(status)) {
        setObjectName(QStringLiteral("statusMark"));
        setProperty("status", m_status);
        if (m_status == QLatin1String("error")) setProperty("picture", QString::fromLatin1(kErrorPicture));
        setFixedSize(m_status == QLatin1String("loading") ? QSize(30, 30) : QSize(25, 25));
        if (m_status == QLatin1String("loading")) {
            auto* timer = new QTimer(this);
            timer->setInterval(100);  // twelve steps of a turn of 1200 ms
            connect(timer, &QTimer::timeout, this, [this] {
                m_step = (m_step + 1) % 12;
                update();
            });
            timer->start();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        const QRectF box(0.5, 0.5, width() - 1, height() - 1);
        auto tick = [&p](const QRectF& r, const QColor& c) {
            QPen pen(c, 2);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            const QPointF c0 = r.center();
            p.drawPolyline(QList<QPointF>{c0 + QPointF(-4.5, 0), c0 + QPointF(-1.5, 3.5), c0 + QPointF(5, -3.5)});
        };
        if (m_status == QLatin1String("pending")) {
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(primary, 0.10));
            p.drawEllipse(box);
            tick(box, Qt::gray);
        } else if (m_status == QLatin1String("completed")) {
            p.setPen(Qt::NoPen);
            p.setBrush(primary);
            p.drawEllipse(box);
            tick(box, Qt::white);
        } else if (m_status == QLatin1String("loading")) {
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 12; ++i) {
                QColor dot = primary;
                // Dot m_step is the faintest and the one before it the brightest. With m_step 3,
                // dot 3 gives 0 and alpha 0.15, dot 2 gives 11 and alpha 1.0, so the bright end
                // moves clockwise as the step grows. Adding 12 keeps the remainder from going
                // negative when i is below m_step.
                dot.setAlphaF(0.15 + 0.85 * (((i - m_step + 12) % 12) / 11.0));
                p.setBrush(dot);
                p.save();
                p.translate(box.center());
                p.rotate(i * 30.0);
                p.drawEllipse(QPointF(0, -11), 2.2, 2.2);
                p.restore();
            }
        } else if (m_status == QLatin1String("error")) {
            QSvgRenderer(QStringLiteral(":/") + QLatin1String(kErrorPicture))
                .render(&p, QRectF(0, 0, width(), height()));
        }
    }

private:
    QString m_status;
    int m_step = 0;
};

}  // namespace

QStringList StartupHelper::itemNames() {
    return {QStringLiteral("Categories"),
            QStringLiteral("Account Groups"),
            QStringLiteral("Users Master"),
            QStringLiteral("Variations"),
            QStringLiteral("Brands"),
            QStringLiteral("Day Register"),
            QStringLiteral("Repair Status Master"),
            QStringLiteral("Repair Checklist Master")};
}

void StartupHelper::setSleeper(Sleeper sleeper) {
    g_sleeper = std::move(sleeper);
}
quint64 StartupHelper::generation() {
    return g_generation;
}

void StartupHelper::handleLoading(const QString& userType) {
    if (userType == QLatin1String(UserstateController::kHrmUser)) return;
    UserstateController* state = startupSession();
    if (!state) return;
    // The lines must stand before doHandler runs: its test compares the completed count with the
    // number of lines, and an empty list would pass as 0 of 0.
    state->startupControllerModel.update([](StartupControllerModel& m) {
        m.itemLines.clear();
        for (const QString& name : itemNames()) m.itemLines.append({name, QStringLiteral("Pending")});
        m.isCompleted = false;
        m.isLoading = true;
    });
    auto task = doHandler();
    Q_UNUSED(task);
}

void StartupHelper::setStatusHandler(const QString& name, const QString& status) {
    UserstateController* state = startupSession();
    if (!state) return;
    const QList<StartupControllerModel::ItemLine>& lines = state->startupControllerModel.value().itemLines;
    // The first line with the name takes the status; a name that is not on the list changes
    // nothing, so loaders may report before a checklist exists.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).name.compare(name, Qt::CaseInsensitive) != 0) continue;
        // Shown at once: the sync panel's marks follow the loads without waiting for the next poll.
        state->startupControllerModel.update(
            [i, &status](StartupControllerModel& m) { m.itemLines[i].status = status; });
        return;
    }
}

QCoro::Task<> StartupHelper::doHandler() {
    // Counted up before the session is looked up, so an older poller stops at its next wake-up
    // even if this run ends here.
    const quint64 generation = ++g_generation;
    QPointer<UserstateController> state(startupSession());
    if (!state) co_return;
    state->startupControllerModel.update([](StartupControllerModel& m) {
        m.isLoading = true;
        m.isError = false;
    });
    // The checklist gives up after its eight rounds, and never before their sixteen seconds have
    // passed on the clock: where the timers run faster than the clock (a test's timing scale), the
    // rounds go by in a blink, and a load still on its way on a busy machine is not a failed one.
    // At the real timing the two come together. An injected sleeper counts its rounds alone.
    QElapsedTimer window;
    window.start();
    const qint64 windowMs = qint64(kPollIntervalMs) * kPollCount;
    for (int poll = 0;; ++poll) {
        auto wait = g_sleeper ? g_sleeper(kPollIntervalMs) : realSleep(kPollIntervalMs);
        co_await std::move(wait);
        // A newer run owns the model now: this poller stops without touching it.
        if (!state || generation != g_generation) co_return;
        qsizetype completed = 0;
        QStringList errors;
        const StartupControllerModel& model = state->startupControllerModel.value();
        for (const auto& line : model.itemLines) {
            if (line.status == QLatin1String("completed")) ++completed;
            if (line.status == QLatin1String("error")) errors.append(line.name);
        }
        const bool allDone = completed == model.itemLines.size();
        // poll counts from 0, so 7 is the eighth round. With a sleeper that round is the last;
        // with the real timer 8 x 2000 = 16000 ms must have passed too, and the loop goes on past
        // poll 7 until they have.
        const bool last = poll >= kPollCount - 1 && (g_sleeper || window.elapsed() >= windowMs);
        state->startupControllerModel.update([&](StartupControllerModel& m) {
            m.errors = errors;
            if (allDone) {
                m.isCompleted = true;
                m.isLoading = false;
                m.isError = false;
            } else if (last) {
                // Reached also when a line is merely pending or loading at the end; errors then
                // lacks its name.
                m.isError = true;
                m.isLoading = false;
            }
        });
        // Past the eighth round the poller just watches: the rerun below needs poll under 8.
        if (allDone || last) co_return;
        // The loads in error run again once a round, as many times as the rounds.
        if (!errors.isEmpty() && poll < kPollCount) handleErroredProcess();
    }
}

void StartupHelper::setReloader(const QString& item, std::function<void()> reload) {
    // A second reloader for an item replaces the first. The lookup in handleErroredProcess is by
    // exact name, so item must be spelled as in itemNames.
    reloaders().insert(item, std::move(reload));
}

void StartupHelper::handleErroredProcess() {
    UserstateController* state = startupSession();
    if (!state) return;
    for (const QString& name : state->startupControllerModel.value().errors) {
        // The day register is loaded by the session controller itself; the other items go through
        // the table, and one without a reloader is passed over.
        if (name == QLatin1String("Day Register")) {
            auto task = state->getDayRegister();
            Q_UNUSED(task);
        } else if (const auto reload = reloaders().constFind(name); reload != reloaders().cend() && *reload) {
            (*reload)();
        }
    }
}

void StartupHelper::retryHandler() {
    UserstateController* state = startupSession();
    if (!state) return;
    // A load that hangs would otherwise stay in "loading" and not be asked again. The new run's
    // first poll gathers these lines into errors, so their loads start one interval from now, not
    // at once.
    state->startupControllerModel.update([](StartupControllerModel& m) {
        for (auto& line : m.itemLines)
            if (line.status == QLatin1String("loading")) line.status = QStringLiteral("error");
    });
    auto task = doHandler();
    Q_UNUSED(task);
}

QWidget* StartupHelper::getStatusWidget(const QString& status, QWidget* parent) {
    // handleLoading writes "Pending" with a capital while the loaders report in lower case; both
    // must find the same mark.
    const QString s = status.toLower();
    if (s == QLatin1String("pending") || s == QLatin1String("loading") || s == QLatin1String("completed") ||
        s == QLatin1String("error"))
        return new StatusMark(s, parent);
    auto* empty = new QWidget(parent);
    empty->setFixedSize(0, 0);
    return empty;
}

}  // namespace kemora
