#!/usr/bin/python3
"""The simulated monitoring service: a test peer for the monitoring-service client.

    service.py [--port N] [--fixtures DIR] [--key PEM]

Listens on 127.0.0.1 (port 0: a free one) and prints "PORT <n>" once it listens. Control
requests under /__sim/ let a test script misbehaviour per path and per attempt and read the log
of every request received; see README.md beside this file.
"""
import argparse
import json
import os
import socket
import socketserver
import struct
import sys
import threading
import time

import business
import wire

HERE = os.path.dirname(os.path.abspath(__file__))
CONTROL = "/__sim/"
ACTIONS = ("ok", "refuse", "reset_mid_body", "close_mid_body", "status_500", "non_json", "bad_base64",
           "plain_json", "hang", "trickle")
TRICKLE_S = 1.0


class State:
    def __init__(self, service, keys):
        self.service = service
        self.keys = keys
        self.lock = threading.Lock()
        self.log = []
        self.plans = {}        # path -> list of steps still to use
        self.counts = {}       # path -> requests received since the last reset
        self.outage = None     # (step, end time): every service path misbehaves until then
        self.down_s = None     # seconds to stop listening for, asked by a control request
        self.resets = 0        # answers still trickling stop at the next reset
        self.holds = 0         # connections held so far (hang, trickle), numbered from 1
        self.held = set()      # the numbers of those held now

    def reset(self):
        with self.lock:
            self.resets += 1
            self.log.clear()
            self.plans.clear()
            self.counts.clear()
            self.outage = None

    def next_step(self, path):
        with self.lock:
            self.counts[path] = self.counts.get(path, 0) + 1
            if self.outage and time.monotonic() < self.outage[1]:
                return self.counts[path], dict(self.outage[0])
            steps = self.plans.get(path)
            step = steps.pop(0) if steps else {}
            return self.counts[path], step

    def hold(self):
        """Numbers a connection the service starts to hold unanswered; release() ends it."""
        with self.lock:
            self.holds += 1
            self.held.add(self.holds)
            return self.holds

    def release(self, number):
        with self.lock:
            self.held.discard(number)

    def take_down(self):
        with self.lock:
            seconds, self.down_s = self.down_s, None
            return seconds

    def record(self, entry):
        with self.lock:
            entry["seq"] = len(self.log) + 1
            self.log.append(entry)


def read_request(sock):
    """Returns (method, path, header_block, headers, body) or None when the peer went away.
    Header lines may end in CR LF or in a bare LF."""
    data = b""
    while True:
        cut = None
        for sep in (b"\r\n\r\n", b"\n\n", b"\n\r\n"):
            i = data.find(sep)
            if i >= 0 and (cut is None or i < cut[0]):
                cut = (i, len(sep))
        if cut:
            break
        chunk = sock.recv(65536)
        if not chunk:
            return None
        data += chunk
    head, rest = data[:cut[0]], data[cut[0] + cut[1]:]
    lines = head.split(b"\n")
    first = lines[0].rstrip(b"\r").decode("latin-1").split(" ")
    headers = []
    for line in lines[1:]:
        line = line.rstrip(b"\r").decode("latin-1")
        if ":" in line:
            name, value = line.split(":", 1)
            # Only blanks and tabs surround a value; str.strip() would also eat bytes such as
            # 0x85 or 0xA0 (read as Latin-1) and so hide what the client sent.
            headers.append([name.strip(" \t"), value.strip(" \t")])
        else:
            headers.append([line, None])
    length = 0
    for name, value in headers:
        if name.lower() == "content-length":
            length = int(value)
    while len(rest) < length:
        chunk = sock.recv(65536)
        if not chunk:
            break
        rest += chunk
    return first[0], first[1] if len(first) > 1 else "", head.decode("latin-1"), headers, rest[:length]


def header(headers, name):
    found = [v for n, v in headers if n.lower() == name.lower()]
    return found


def reset_connection(sock):
    # A graceful close would be read as a complete (short) answer; only a reset fails the read.
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()


def answer_head(status, length, content_type="text/plain;charset=UTF-8"):
    reason = {200: "OK", 404: "Not Found", 500: "Internal Server Error"}.get(status, "OK")
    return ("HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %d\r\nConnection: close\r\n\r\n"
            % (status, reason, content_type, length)).encode("ascii")


def send_answer(sock, status, body, content_type="text/plain;charset=UTF-8"):
    sock.sendall(answer_head(status, len(body), content_type) + body)


def send_oversized(sock, status, size):
    """An answer of size "A" characters. The head with its length goes out before any of the body
    is made, so that the client sees the length at once, however long the body takes."""
    sock.sendall(answer_head(status, size))
    piece = b"A" * (1 << 20)
    while size > 0:
        sock.sendall(piece[:size])
        size -= len(piece)


def trickle(sock, body, state):
    """The head, then the body one byte a second, all but its last byte: the answer never ends.
    Holds the connection until the client closes it, or resets it at the service's next reset
    (so that a client that waits for ever does not outlast its test)."""
    resets = state.resets
    sock.sendall(answer_head(200, len(body)))
    for i in range(len(body) - 1):
        time.sleep(TRICKLE_S)
        if state.resets != resets:
            reset_connection(sock)
            return
        sock.sendall(body[i:i + 1])
    sock.settimeout(TRICKLE_S)
    while state.resets == resets:
        try:
            if not sock.recv(1024):
                return
        except socket.timeout:
            pass
    reset_connection(sock)


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        sock = self.request
        sock.settimeout(120)
        try:
            req = read_request(sock)
        except (OSError, ValueError):
            return
        if req is None:
            return
        method, path, block, headers, body = req
        if path.startswith(CONTROL):
            self.control(sock, method, path[len(CONTROL):], body)
        else:
            self.service_request(sock, method, path, block, headers, body)

    # ---- control --------------------------------------------------------------------------

    def control(self, sock, method, what, body):
        st = self.server.state
        try:
            arg = json.loads(body.decode("utf-8")) if body else {}
        except ValueError as e:
            send_answer(sock, 400, ("bad control body: %s" % e).encode())
            return
        if what == "reset":
            st.reset()
            if arg.get("data"):
                st.service.reset_data()
            if arg.get("sessions"):
                st.service.reset_sessions()
            send_answer(sock, 200, b"{}", "application/json")
        elif what == "plan":
            steps = arg.get("steps", [])
            bad = [s.get("do") for s in steps if s.get("do", "ok") not in ACTIONS]
            if bad or "path" not in arg:
                send_answer(sock, 400, ("bad plan: %r" % bad).encode())
                return
            with st.lock:
                st.plans[arg["path"]] = list(steps)
            send_answer(sock, 200, b"{}", "application/json")
        elif what == "outage":
            step = arg.get("step", {})
            if step.get("do", "ok") not in ACTIONS or not isinstance(arg.get("ms"), int):
                send_answer(sock, 400, ("bad outage: %r" % arg).encode())
                return
            with st.lock:
                st.outage = (step, time.monotonic() + arg["ms"] / 1000.0)
            send_answer(sock, 200, b"{}", "application/json")
        elif what == "down":
            if not isinstance(arg.get("ms"), int):
                send_answer(sock, 400, ("bad down: %r" % arg).encode())
                return
            with st.lock:
                st.down_s = arg["ms"] / 1000.0
            send_answer(sock, 200, b"{}", "application/json")
            # serve_forever returns in the main thread, which closes the listening socket.
            threading.Thread(target=self.server.shutdown, daemon=True).start()
        elif what == "log":
            with st.lock:
                text = json.dumps(st.log, ensure_ascii=False)
            send_answer(sock, 200, text.encode("utf-8"), "application/json")
        elif what == "counts":
            # The log in brief, for long runs: requests per path, and those refused per path.
            requests, refused = {}, {}
            with st.lock:
                for entry in st.log:
                    requests[entry["path"]] = requests.get(entry["path"], 0) + 1
                    if entry["error"]:
                        refused[entry["path"]] = refused.get(entry["path"], 0) + 1
            text = json.dumps({"requests": requests, "refused": refused}, ensure_ascii=False)
            send_answer(sock, 200, text.encode("utf-8"), "application/json")
        elif what == "holds":
            # The connections held unanswered: how many so far, and the numbers of those held now.
            with st.lock:
                text = json.dumps({"holds": st.holds, "held": sorted(st.held)})
            send_answer(sock, 200, text.encode("ascii"), "application/json")
        elif what == "public_key":
            send_answer(sock, 200, st.keys.public_pem.encode("ascii"))
        else:
            send_answer(sock, 404, b"unknown control request")

    # ---- the service ----------------------------------------------------------------------

    def service_request(self, sock, method, path, block, headers, body):
        st = self.server.state
        attempt, step = st.next_step(path)
        entry = {"method": method, "path": path, "attempt": attempt, "header_block": block,
                 "headers": headers, "body_raw": body.decode("latin-1"), "form": None, "json": None,
                 "error": None, "action": step.get("do", "ok"), "answer": None}
        doc, key = self.answer_document(path, headers, body, entry)
        if "answer" in step:
            doc = step["answer"]
        plain = json.dumps(doc, ensure_ascii=False).encode("utf-8") if doc is not None else b""
        if "answer_text" in step:
            plain = step["answer_text"].encode("utf-8")
        entry["answer"] = plain.decode("utf-8", "replace")
        st.record(entry)

        if step.get("delay_ms"):
            time.sleep(step["delay_ms"] / 1000.0)
        action = step.get("do", "ok")
        plain_answer = path == "/gateway/param/save_key" or action == "plain_json" or key is None
        wire_body = plain if plain_answer else wire.encrypt_answer(plain, key)
        if action == "non_json":
            wire_body = wire.encrypt_answer(b"<html><body>502 Bad Gateway</body></html>", key or "0" * 32)
        elif action == "bad_base64":
            wire_body = b"!!not*base64!!"
        if "raw_body" in step:
            wire_body = step["raw_body"].encode("latin-1")
        # An oversized answer: that many Base64 characters, which the client must refuse.
        oversized = int(step.get("body_bytes", -1))
        if oversized >= 0 and action not in ("ok", "status_500"):
            wire_body = b"A" * oversized

        if oversized >= 0 and action in ("ok", "status_500"):
            try:
                send_oversized(sock, 500 if action == "status_500" else 200, oversized)
            except OSError:
                pass  # the client stopped reading
        elif action == "refuse":
            reset_connection(sock)
        elif action == "reset_mid_body":
            head = ("HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(wire_body)).encode("ascii")
            sock.sendall(head + wire_body[:max(1, len(wire_body) // 2)])
            time.sleep(0.2)
            reset_connection(sock)
        elif action == "close_mid_body":
            # An orderly close within the body: the client sees fewer bytes than announced.
            head = ("HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(wire_body))
            sock.sendall(head.encode("ascii") + wire_body[:max(1, len(wire_body) // 2)])
            sock.shutdown(socket.SHUT_WR)
        elif action == "hang":
            # Hold the connection until the client gives up.
            number = st.hold()
            try:
                while sock.recv(1024):
                    pass
            except OSError:
                pass
            finally:
                st.release(number)
        elif action == "trickle":
            number = st.hold()
            try:
                trickle(sock, wire_body, st)
            except OSError:
                pass
            finally:
                st.release(number)
        else:
            try:
                send_answer(sock, 500 if action == "status_500" else 200, wire_body)
            except OSError:
                pass  # the client stopped reading (an oversized answer)

    def answer_document(self, path, headers, body, entry):
        """Checks the request as the real service would and answers it. Returns (doc, key)."""
        svc = self.server.state.service
        if path not in business.CATALOGUE:
            entry["error"] = "unknown path"
            return {"code": 404, "message": "no such path"}, None
        rtype, keys, trailing = business.CATALOGUE[path]
        content_types = header(headers, "Content-type")
        if rtype == 101:
            return self.handshake(content_types, body, entry)

        tokens = header(headers, "eToken")
        head_token = tokens[0] if len(tokens) == 1 else None
        key = svc.answer_key(head_token)
        try:
            if content_types != ["application/x-www-form-urlencoded"]:
                raise business.Refusal(business.E_CONTENT_TYPE, "Content-type: %r" % content_types)
            session = svc.session_for(head_token)
            if session is None:
                raise business.Refusal(business.E_HEAD_TOKEN, "eToken无效: %r" % tokens)
            try:
                pairs, has_trailing = wire.parse_form(body)
            except wire.FormError as e:
                raise business.Refusal(business.E_FORM, "表单错误: %s" % e)
            entry["form"] = pairs
            got = [k for k, _ in pairs]
            if got != keys or (has_trailing != trailing and keys):
                raise business.Refusal(business.E_FORM, "参数错误: 应为 %s%s, 收到 %s%s" % (
                    ",".join(keys), "&" if trailing else "", ",".join(got), "&" if has_trailing else ""))
            if not keys and body:
                raise business.Refusal(business.E_FORM, "参数错误: 应为空")
            doc = svc.handle(rtype, session, dict(pairs))
        except business.Refusal as r:
            entry["error"] = r.message
            doc = {"code": r.code, "message": r.message}
        return doc, key

    def handshake(self, content_types, body, entry):
        svc = self.server.state.service
        try:
            if content_types != ["application/json"]:
                raise business.Refusal(business.E_CONTENT_TYPE, "Content-type: %r" % content_types)
            try:
                obj = json.loads(body.decode("utf-8"))
            except ValueError:
                raise business.Refusal(business.E_PARAM_KEY, "请求格式错误")
            entry["json"] = obj
            if not isinstance(obj, dict) or list(obj) != ["paramKey"] or not isinstance(obj["paramKey"], str):
                raise business.Refusal(business.E_PARAM_KEY, "请求格式错误")
            key = self.server.state.keys.decrypt_session_key(obj["paramKey"])
            if key is None:
                raise business.Refusal(business.E_PARAM_KEY, "paramKey无效")
            session = svc.open_session(key)
            return {"code": 0, "message": "成功", "result": session.head_token}, None
        except business.Refusal as r:
            entry["error"] = r.message
            return {"code": r.code, "message": r.message}, None


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def disappear(server, seconds):
    """Closes the listening socket (connections are refused) and listens again on the same port
    after that many seconds. Connections already accepted go on."""
    server.socket.close()
    time.sleep(seconds)
    server.socket = socket.socket(server.address_family, server.socket_type)
    server.server_bind()
    server.server_activate()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--fixtures", default=os.path.join(HERE, "..", "fixtures"))
    ap.add_argument("--key", default=os.path.join(HERE, "test_key.pem"))
    args = ap.parse_args()

    server = Server(("127.0.0.1", args.port), Handler)
    server.state = State(business.Service(args.fixtures), wire.KeyPair(args.key))
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        # A control request "down" ends serve_forever; the service then disappears for a while.
        while True:
            server.serve_forever(poll_interval=0.2)
            seconds = server.state.take_down()
            if seconds is None:
                break
            disappear(server, seconds)
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
