// The body shared by the live channel fuzzer and its corpus replay test: what the session does with a
// server event once its packets are decoded. The bytes go through the Engine.IO and Socket.IO decoders
// as in engine_io_pipeline.h; every complete event is split into its name and arguments as the client
// splits it and handed to the live channel's handlers (SocketService: a desktop notification for
// "newNotification", the "Order Updated" toast and the order handler for "onDocumentUpdated").
//
// Beyond not crashing: a notification shows the event's own title and body, and only when one of them
// is a text; a document update of "orders" shows one toast and reaches the order handler only with a
// text type and an object document; the order it gets writes and reads back to itself. The client's
// own packet dispatch needs a live transport and is left to the socket tests.
#pragma once

#include "app/helpers/notification_helper.h"
#include "app/helpers/socket_service.h"
#include "app/platform/socket_io/engine_io_packet.h"
#include "app/platform/socket_io/socket_io_packet.h"
#include "app/platform/toasts.h"
#include "tests/fuzz/record_round_trip.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void liveFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "live channel: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Records what the handlers show, in place of the window and the desktop.
struct LiveChannelRecorder final : ToastSink, DesktopNotifier {
    QList<Toast> toasts;
    QList<QStringList> notifications;
    QList<QString> orderTypes;
    void showToast(const Toast& toast) override { toasts.append(toast); }
    void playSound() override {}
    bool setUp(const QString&) override { return true; }
    bool isAllowed() const override { return true; }
    void requestPermission() override {}
    void show(const QString& id, const QString& title, const QString& body) override {
        notifications.append({id, title, body});
    }
    void clear() {
        toasts.clear();
        notifications.clear();
        orderTypes.clear();
    }
};

// Installs the recorder for its lifetime (the replay test's), and as the handlers' only audience.
class LiveChannelScope {
public:
    LiveChannelScope() : m_oldSink(toastSink()), m_oldNotifier(desktopNotifier()) {
        setToastSink(&recorder);
        setDesktopNotifier(&recorder);
        SocketService::setOrderEventHandler([this](const QString& type, const OrderModel& order) {
            recorder.orderTypes.append(type);
            QList<RecordIssue> issues;
            checkStableRecord(order, &issues);
        });
    }
    ~LiveChannelScope() {
        SocketService::setOrderEventHandler({});
        setToastSink(m_oldSink);
        setDesktopNotifier(m_oldNotifier);
    }
    LiveChannelRecorder recorder;

private:
    ToastSink* m_oldSink;
    DesktopNotifier* m_oldNotifier;
};

inline void deliverLiveEvent(LiveChannelRecorder& recorder, const QJsonValue& packetData) {
    // As the client splits an event packet: the first element names it, the rest are its arguments.
    QJsonArray args = packetData.toArray();
    const QString event = args.isEmpty() ? QString() : args.takeAt(0).toString();
    const QJsonValue data = args.isEmpty() ? QJsonValue() : args.at(0);
    const QJsonObject object = data.toObject();
    recorder.clear();
    SocketService& service = SocketService::instance();
    if (event == QLatin1String("newNotification")) {
        service.notificationHandler(data);
        const QJsonValue title = object.value(QLatin1String("title"));
        const QJsonValue body = object.value(QLatin1String("body"));
        const bool shown = title.isString() || body.isString();
        if (recorder.notifications.size() != (shown ? 1 : 0))
            liveFail("notifications shown", QString::number(recorder.notifications.size()));
        if (shown && (recorder.notifications.first().at(1) != title.toString() ||
                      recorder.notifications.first().at(2) != body.toString()))
            liveFail("a notification of other texts", recorder.notifications.first().join(u'|'));
    } else if (event == QLatin1String("onDocumentUpdated")) {
        service.onDocumentUpdatedHandler(data);
        const bool orders = object.value(QLatin1String("collection")).toString() == QLatin1String("orders");
        if (recorder.toasts.size() != (orders ? 1 : 0))
            liveFail("toasts shown", QString::number(recorder.toasts.size()));
        if (orders && recorder.toasts.first().message != QLatin1String("Order Updated"))
            liveFail("another toast", recorder.toasts.first().message);
        const bool handled =
            orders && object.value(QLatin1String("type")).isString() && object.value(QLatin1String("doc")).isObject();
        if (recorder.orderTypes.size() != (handled ? 1 : 0))
            liveFail("orders handled", QString::number(recorder.orderTypes.size()));
        if (handled && recorder.orderTypes.first() != object.value(QLatin1String("type")).toString())
            liveFail("an order handled as another type", recorder.orderTypes.first());
    }
}

inline void deliverIfEvent(LiveChannelRecorder& recorder, const socketio::SocketPacket& packet) {
    using socketio::SocketPacketType;
    if (packet.type == SocketPacketType::Event || packet.type == SocketPacketType::BinaryEvent)
        deliverLiveEvent(recorder, packet.data);
}

inline void ensureLiveChannelApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "fuzz_live_channel";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);  // never destroyed: a static one would outlive Qt's thread storage
}

// The replay test passes a scope of its own, restored after the test.
inline void feedLiveChannel(const QByteArray& data, LiveChannelScope& scope) {
    using namespace kemora::socketio;
    LiveChannelRecorder& recorder = scope.recorder;
    SocketPacketAssembler assembler;
    for (const EnginePacket& p : decodePayload(data)) {
        if (p.type != EnginePacketType::Message) continue;
        const auto result = p.binary ? assembler.addBinary(p.data) : assembler.addText(p.data);
        if (result.status == SocketPacketAssembler::Status::Complete) deliverIfEvent(recorder, *result.packet);
    }
    if (const auto direct = decodeSocketPacket(data)) deliverIfEvent(recorder, *direct);
    // The bytes as an event's JSON on their own, as the packet's data.
    QList<RecordIssue> issues;
    const QJsonArray array = records::arrayFromText(data, &issues);
    if (!array.isEmpty()) deliverLiveEvent(recorder, array);
}

// The fuzzer's entry: one scope for the process.
inline void feedLiveChannel(const QByteArray& data) {
    ensureLiveChannelApplication();
    static LiveChannelScope* scope = new LiveChannelScope;
    feedLiveChannel(data, *scope);
}

}  // namespace kemora::fuzz
