// What the client does with bytes from the server, minus the sockets: a long-polling body (or one
// websocket frame) through the Engine.IO decoder, the open handshake, and the Socket.IO decoder with
// the reassembly of binary packets. Shared by the libFuzzer target and the corpus replay test.
//
// Beyond not crashing, it checks one property: re-encoding a decoded packet is stable
// (encode(decode(encode(p))) == encode(p)), so what the client sends is what it would read.
#pragma once

#include "app/platform/socket_io/engine_io_packet.h"
#include "app/platform/socket_io/socket_io_packet.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

struct PipelineOutcome {
    int enginePackets = 0;
    int engineRejected = 0;
    int socketPackets = 0;  // complete Socket.IO packets
    int socketRejected = 0;
};

inline void checkStableEncoding(const socketio::SocketPacket& packet) {
    const QByteArray once = socketio::encodeSocketPacket(packet);
    const auto again = socketio::decodeSocketPacket(once);
    if (!again || socketio::encodeSocketPacket(*again) != once) {
        std::fprintf(stderr, "unstable encoding: %s\n", once.left(200).constData());
        std::abort();
    }
}

inline PipelineOutcome runEngineIoInput(const QByteArray& input) {
    using namespace kemora::socketio;
    PipelineOutcome out;
    SocketPacketAssembler assembler;
    const QList<EnginePacket> packets = decodePayload(input, &out.engineRejected);
    out.enginePackets = int(packets.size());
    for (const EnginePacket& p : packets) {
        if (p.type == EnginePacketType::Open) (void)parseOpenHandshake(p.data);
        if (p.type != EnginePacketType::Message) continue;
        const auto result = p.binary ? assembler.addBinary(p.data) : assembler.addText(p.data);
        if (result.status == SocketPacketAssembler::Status::Complete) {
            ++out.socketPackets;
            checkStableEncoding(*result.packet);
        } else if (result.status == SocketPacketAssembler::Status::Rejected) {
            ++out.socketRejected;
        }
    }
    // The same bytes as a Socket.IO packet on their own, and as a binary attachment.
    if (auto direct = decodeSocketPacket(input)) checkStableEncoding(*direct);
    (void)assembler.addBinary(input);
    return out;
}

inline void feedEngineIo(const QByteArray& input) {
    (void)runEngineIoInput(input);
}

}  // namespace kemora::fuzz
