// The real socket.io server for the live-channel tests, on loopback.
//
//   node socketio_server.js [--port=0] [--transports=websocket,polling] [--ping-interval=ms]
//        [--ping-timeout=ms] [--silent-first=N] [--garbage-dir=DIR]
//
// Prints "PORT <n>" once listening, then one line per happening: CONNECT, UPGRADE, EVENT, DISCONNECT.
// --silent-first=N   the first N connections are never pinged again (a server that went quiet).
// --garbage-once     with --garbage-dir: only the first connection gets the garbage.
// --garbage-dir=DIR  after connecting, the client is sent every file "bad_*" and "odd_*" of DIR as a raw packet,
//                    then hostile large ones, then the event "after" {ok: true}.
// Events understood: "serverEmit" (name, payload: the server emits that event back), "echo" (sent back as "echoed"), "ackMe" (acknowledged with "ok" and the
// arguments), "whoami" (acknowledged with the handshake query), "askClient" (the server asks the
// client with an ack and reports the answer as "answer"), "disconnectMe" (the server disconnects).
// A handshake whose token is "Bearer reject" is refused with "unauthorized".
// --forward=URL      every event asking for an acknowledgement that none of the above handles is
//                    POSTed as JSON (its first argument) to URL + the event's name, and acknowledged
//                    with the answer's "success" once that answer came (a server that applies the
//                    event before it answers). Printed as "FORWARDED <event> <status>". An event the
//                    other side applied is then emitted to every other connected client ("RELAYED <event>"). Once listening,
//                    it POSTs {"url": its own address} to URL + "channel" before printing its port, so
//                    that the other side can announce on the channel (below).
// POST /announce {"event", "payload"}: the server emits that event to every connected client (what a
//                    server announces on its own: a new order). Printed as "ANNOUNCED <event>".
"use strict";
const fs = require("fs");
const path = require("path");
const http = require("http");
const { Server } = require("socket.io");

const args = Object.fromEntries(
  process.argv.slice(2).map((a) => {
    const m = /^--([^=]+)=?(.*)$/.exec(a);
    return m ? [m[1], m[2]] : [a, ""];
  })
);
const transports = (args["transports"] || "websocket,polling").split(",").filter(Boolean);
// Requests outside socket.io's own path: the announcements of the other side.
const httpServer = http.createServer((req, res) => {
  if (req.method !== "POST" || req.url !== "/announce") {
    res.writeHead(404).end();
    return;
  }
  let text = "";
  req.on("data", (d) => (text += d));
  req.on("end", () => {
    let body = null;
    try { body = JSON.parse(text); } catch (e) {}
    if (!body || typeof body.event !== "string" || !body.event) {
      res.writeHead(400).end();
      return;
    }
    io.emit(body.event, body.payload === undefined ? null : body.payload);
    say(`ANNOUNCED ${body.event}`);
    res.writeHead(200, { "Content-Type": "application/json" }).end('{"success":true}');
  });
});
const io = new Server(httpServer, {
  transports,
  pingInterval: Number(args["ping-interval"] || 25000),
  pingTimeout: Number(args["ping-timeout"] || 20000),
});
let silentLeft = Number(args["silent-first"] || 0);
const handled = new Set(["serverEmit", "echo", "ackMe", "whoami", "askClient", "disconnectMe"]);
let connections = 0;
const say = (line) => process.stdout.write(line + "\n");

io.use((socket, next) => {
  if (socket.handshake.query.token === "Bearer reject") return next(new Error("unauthorized"));
  next();
});

function garbageList(dir) {
  const files = fs.readdirSync(dir).filter((f) => f.startsWith("bad_") || f.startsWith("odd_")).sort();
  const list = files.map((f) => fs.readFileSync(path.join(dir, f), "utf8"));
  // Hostile sizes that are not worth a file: a 2 MB unterminated string and very deep nesting.
  list.push('42["big","' + "x".repeat(2 * 1024 * 1024));
  list.push('42["deep",' + "[".repeat(100000) + "]".repeat(100000) + "]");
  list.push("451-[\"bin\",{\"_placeholder\":true,\"num\":0}]"); // waits for an attachment that never comes
  return list;
}

function sendGarbage(socket) {
  const list = garbageList(args["garbage-dir"]);
  const good = '42["after",{"ok":true}]';
  const t = socket.conn.transport;
  if (t.name === "websocket") {
    for (const raw of list) t.socket.send(raw);
    t.socket.send(Buffer.from([0xde, 0xad])); // a binary frame that belongs to no packet
    t.socket.send(good);
    say("GARBAGE websocket " + list.length);
  } else {
    // Long-polling: the raw items go in front of the next payload the server writes.
    const parser = t.parser;
    t.parser = Object.assign({}, parser, {
      encodePayload(packets, cb) {
        t.parser = parser;
        parser.encodePayload(packets, (data) => cb(list.join("\x1e") + "\x1e" + good + "\x1e" + data));
      },
    });
    socket.emit("ping-through"); // makes the server write a payload
    say("GARBAGE polling " + list.length);
  }
}

io.on("connection", (socket) => {
  connections += 1;
  const conn = socket.conn;
  say(`CONNECT ${conn.transport.name} ${connections}`);
  say(`HANDSHAKE ${JSON.stringify(socket.handshake.query.token || null)}`);
  conn.on("upgrade", (t) => say(`UPGRADE ${t.name}`));
  conn.on("heartbeat", () => say("PONG")); // the client answered a ping
  socket.on("disconnect", (reason) => say(`DISCONNECT ${reason}`));
  socket.onAny((event, ...rest) => {
    const printable = rest.filter((a) => typeof a !== "function");
    say(`EVENT ${event} ${printable.length < rest.length ? "ack" : "noack"} ${JSON.stringify(printable)}`);
    const ack = rest[rest.length - 1];
    if (!args["forward"] || typeof ack !== "function" || handled.has(event)) return;
    const body = JSON.stringify(printable[0] === undefined ? null : printable[0]);
    const req = http.request(args["forward"] + event, { method: "POST", headers: { "Content-Type": "application/json" } }, (res) => {
      let text = "";
      res.on("data", (d) => (text += d));
      res.on("end", () => {
        say(`FORWARDED ${event} ${res.statusCode}`);
        let success = false;
        try { success = JSON.parse(text).success === true; } catch (e) {}
        // Applied: every other client hears of it, as the real server tells the other users.
        if (success) {
          socket.broadcast.emit(event, printable[0] === undefined ? null : printable[0]);
          say(`RELAYED ${event}`);
        }
        ack(success);
      });
    });
    req.on("error", () => { say(`FORWARDED ${event} error`); ack(false); });
    req.end(body);
  });

  if (silentLeft > 0) {
    silentLeft -= 1;
    clearTimeout(conn.pingIntervalTimer);
    clearTimeout(conn.pingTimeoutTimer);
    conn.pingIntervalTimer = null;
    conn.pingTimeoutTimer = null;
    conn.schedulePing = () => {};
    conn.resetPingTimeout = () => {};
    say("SILENT");
  }

  socket.emit("welcome", { token: socket.handshake.query.token, n: connections, nested: { list: [1, 2] } });
  socket.emit("list", [1, "two", { three: 3 }]);
  socket.emit("text", "plain text ✓");
  socket.emit("several", "a", 2, null, true);

  socket.on("echo", (...a) => socket.emit("echoed", ...a));
  socket.on("ackMe", (...a) => {
    const ack = a.pop();
    if (typeof ack === "function") ack("ok", ...a);
  });
  socket.on("whoami", (ack) => typeof ack === "function" && ack(socket.handshake.query));
  socket.on("askClient", (question) => {
    socket.emit("question", question, (answer) => socket.emit("answer", answer));
  });
  socket.on("disconnectMe", () => socket.disconnect(true));
  socket.on("serverEmit", (name, ...a) => socket.emit(name, ...a.filter((x) => typeof x !== "function")));
  if (args["garbage-dir"] && (!("garbage-once" in args) || connections === 1)) setTimeout(() => sendGarbage(socket), 50);
});

httpServer.listen(Number(args["port"] || 0), "127.0.0.1", () => {
  const port = httpServer.address().port;
  if (!args["forward"]) return say(`PORT ${port}`);
  // The port is printed once the other side knows where to announce (or could not be told).
  const req = http.request(args["forward"] + "channel", { method: "POST", headers: { "Content-Type": "application/json" } }, (res) => {
    res.resume();
    res.on("end", () => say(`PORT ${port}`));
  });
  req.on("error", () => say(`PORT ${port}`));
  req.end(JSON.stringify({ url: `http://127.0.0.1:${port}` }));
});
process.on("SIGTERM", () => process.exit(0));
// Gone with the test that started it, even when that test crashed: its end of stdin closes.
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
