#!/usr/bin/python3
"""Simulated quote server: a test peer for the quote client (see README.md beside this file).

Speaks the framed quote protocol on 127.0.0.1: 28-byte header, little-endian integers, texts in
fixed-width zero-padded fields. Serves the markets and contracts of sim/fixtures/markets.json,
answers authentication, market and contract information, real-time prices, push registration and
heartbeats, pushes prices for registered contracts, and misbehaves on request. A connection whose
first byte is not the start mark 0x40 is a control connection (text lines, see README.md).

    quote_server.py --port 0 [--fixtures FILE] [--push-ms N] [--compress] [--codepage 0|1]
                    [--user U --password P] [--no-auth-check] [--strict] [--fault SPEC ...]
"""
import argparse
import calendar
import json
import os
import signal
import socket
import socketserver
import struct
import sys
import threading
import time
import zlib

HEADER = struct.Struct("<HBBIIHIIBBI")  # 28 bytes
assert HEADER.size == 28
START_MARK = 0x0040
MAX_LENGTH = 0x3C00000
MAX_BODY = 0x100000

# Wire types.
W_HEART, W_AUTH, W_MARKET, W_MERCH, W_PRICE, W_PRICE2, W_REGISTER, W_PUSH, W_ERROR = (
    1, 2, 50, 51, 200, 207, 202, 251, 300)
REQUEST_BODY = {W_HEART: 4, W_AUTH: 156}

# Optional price fields: bit -> struct format of its value.
def _price_formats():
    fmt = {0: "B", 6: "f", 28: "B", 108: "4s"}
    for b in list(range(1, 6)) + list(range(7, 28)) + list(range(29, 60)) + list(range(72, 96)):
        fmt.setdefault(b, "f")
    for b in list(range(60, 72)) + list(range(96, 108)):
        fmt[b] = "H"
    for b in (109, 110, 111, 112, 115, 116, 117):
        fmt[b] = "f"
    for b in (113, 114):
        fmt[b] = "q"
    return fmt


PRICE_FORMAT = _price_formats()
FULL_PRICE_BITS = ([1, 2, 3, 4, 5, 7, 8, 9, 10, 14, 16, 17] + list(range(36, 41)) +
                   list(range(48, 53)) + list(range(72, 77)) + list(range(84, 89)))
PUSH_PRICE_BITS = [1, 9, 36, 48, 72, 84]


# ---------------------------------------------------------------- texts and records

def text_field(text, width, codepage):
    """Encodes text into a fixed field, cut at a character boundary, zero-padded."""
    raw = b""
    for ch in text:
        piece = ch.encode("utf-8" if codepage == 0 else "gbk", errors="replace")
        if len(raw) + len(piece) > width:
            break
        raw += piece
    return raw.ljust(width, b"\0")


def read_text(raw, codepage=1):
    raw = raw.split(b"\0", 1)[0]
    return raw.decode("utf-8" if codepage == 0 else "gbk", errors="replace")


def local_minutes(hhmm):
    hours, minutes = hhmm.split(":")
    return int(hours) * 60 + int(minutes)


def session_seconds(market):
    """Sessions as seconds from 00:00 UTC of the trading date, in order (a night session that
    begins the trading day lies on the evening before, so its seconds are negative)."""
    values = []
    for opening, closing in market.get("sessions", []):
        for hhmm in (opening, closing):
            minute = local_minutes(hhmm)
            while values and minute < values[-1]:
                minute += 1440
            values.append(minute)
    if not values:
        return []
    days = values[-1] // 1440
    shift = days * 1440 + int(market.get("timeZone", 0)) * 60
    return [(m - shift) * 60 for m in values]


def day_seconds(date_text):
    return calendar.timegm(time.strptime(date_text, "%Y-%m-%d"))


def market_record(market, codepage, session_count=None, length_delta=0):
    """One market record with its 3-byte prefix; session_count overrides the count byte (and
    the sessions sent) to build a malformed record; length_delta is added to the length field
    (a server that fills it otherwise than the layout's length)."""
    sessions = session_seconds(market)
    count = len(sessions) // 2 if session_count is None else session_count
    pairs = sessions[:2 * min(count, len(sessions) // 2)]
    begin = (sessions[0] - 3600) if sessions else 0
    dates = [day_seconds(d) for d in market.get("tradingDates", [])][-12:]
    dates += [0] * (12 - len(dates))
    body = struct.pack("<HBbii", market["id"] & 0xFFFF, market.get("class", 0) & 0xFF,
                       int(market.get("timeZone", 0)), begin, 0)
    body += struct.pack("<12I", *dates)
    body += text_field(market.get("code", ""), 16, codepage)
    body += text_field(market.get("name", ""), 64, codepage)
    body += text_field(market.get("exchangeName", market.get("name", "")), 64, codepage)
    body += struct.pack("<HB", int(market.get("volumeUnit", 1)) & 0xFFFF, count & 0xFF)
    body += struct.pack("<%di" % len(pairs), *pairs)
    return struct.pack("<HB", (3 + len(body) + length_delta) & 0xFFFF, 0) + body


def merch_record(contract, codepage):
    optional = text_field(contract.get("code", ""), 16, codepage)
    optional += text_field(contract.get("name", ""), 64, codepage)
    optional += struct.pack("<B", int(contract.get("decimals", 0)) & 0xFF)
    optional += struct.pack("<I", int(round(float(contract.get("tickSize", 0)) * 10000)) & 0xFFFFFFFF)
    mask0 = (1 << 0) | (1 << 1) | (1 << 7) | (1 << 9)
    fixed = struct.pack("<HHH16sII", 30 + len(optional), 30, contract["marketId"] & 0xFFFF,
                        text_field(contract["hqCode"], 16, codepage), mask0, 0)
    return fixed + optional


def price_values(contract, step):
    """The field values of a contract's price; step moves the latest price for pushes."""
    tick = float(contract.get("tickSize", 1))
    last = float(contract["last"]) + ((step % 5) - 2) * tick if step else float(contract["last"])
    volume = float(contract.get("volume", 0)) + step
    high, low = float(contract["high"]), float(contract["low"])
    values = {1: last, 2: float(contract["open"]), 3: high, 4: low, 5: (high + low) / 2,
              7: float(contract["prevClose"]), 8: float(contract["prevSettle"]),
              9: volume, 10: volume, 14: float(contract.get("openInterest", 0)), 16: volume,
              17: volume}
    for level in range(1, 13):
        values[35 + level] = last - level * tick
        values[47 + level] = 10.0 * level
        values[59 + level] = level
        values[71 + level] = last + level * tick
        values[83 + level] = 10.0 * level + 5
        values[95 + level] = level
    return values


def price_record(contract, bits, codepage, stamp, flag, step=0):
    values = price_values(contract, step)
    masks = [0, 0, 0, 0]
    optional = b""
    for bit in sorted(bits):
        masks[bit // 32] |= 1 << (bit % 32)
        fmt = PRICE_FORMAT[bit]
        value = values.get(bit, 0)
        if fmt == "4s":
            value = b""
        elif fmt in ("B", "H", "q"):
            value = int(value)
        optional += struct.pack("<" + fmt, value)
    seconds, millis = stamp
    fixed = struct.pack("<HHIHH16sH4I", 46 + len(optional), 46, seconds, millis,
                        contract["marketId"] & 0xFFFF, text_field(contract["hqCode"], 16, codepage),
                        flag, *masks)
    return fixed + optional


PUSH_STRUCT = struct.Struct("<HHIHH16sH4I" + "".join(PRICE_FORMAT[bit] for bit in PUSH_PRICE_BITS))
PUSH_MASKS = [sum(1 << (bit % 32) for bit in PUSH_PRICE_BITS if bit // 32 == word) for word in range(4)]
_PUSH_CODES = {}


def push_record(contract, codepage, stamp, step):
    """The bytes of price_record(contract, PUSH_PRICE_BITS, codepage, stamp, 0, step), made
    without the full set of price values: a push of 20,000 contracts a second must leave the
    server time to spare on a core it shares with the client."""
    key = (contract["marketId"], contract["hqCode"], codepage)
    code = _PUSH_CODES.get(key)
    if code is None:
        code = _PUSH_CODES[key] = text_field(contract["hqCode"], 16, codepage)
    tick = float(contract.get("tickSize", 1))
    last = float(contract["last"]) + ((step % 5) - 2) * tick if step else float(contract["last"])
    volume = float(contract.get("volume", 0)) + step
    seconds, millis = stamp
    # Bits 1, 9, 36, 48, 72, 84: latest, volume, first bid and its volume, first ask and its volume.
    return PUSH_STRUCT.pack(PUSH_STRUCT.size, 46, seconds, millis, contract["marketId"] & 0xFFFF, code, 0,
                            *PUSH_MASKS, last, volume, last - tick, 10.0, last + tick, 15.0)


def error_body(code, text, codepage):
    raw = text.encode("utf-8" if codepage == 0 else "gbk", errors="replace")[:259]
    return struct.pack("<iiI", code, 0, len(raw)) + raw


# ---------------------------------------------------------------- fault rules

ACTIONS = {"badmark", "kind", "wire", "codepage", "flags", "zlib", "badzlib", "ratio", "short",
           "trail", "error", "silent", "close", "reset", "split", "merge", "twice", "delay",
           "badrec", "shortrec", "reclen", "first"}


class Rule:
    """One fault: applies to answers of one request wire type ("any" for all, 251 for pushes)."""

    def __init__(self, spec):
        fields = {}
        for item in spec.replace(",", " ").split():
            key, _, value = item.partition("=")
            fields[key] = value
        self.on = fields.get("on", "any")
        self.do = fields.get("do", "")
        self.arg = fields.get("arg", "")
        self.count = int(fields.get("count", "1"))
        if self.do not in ACTIONS:
            raise ValueError("unknown action %r" % self.do)
        if self.on != "any":
            int(self.on)

    def matches(self, wire):
        return self.on == "any" or int(self.on) == wire

    def __str__(self):
        return "on=%s do=%s arg=%s count=%d" % (self.on, self.do, self.arg, self.count)


# ---------------------------------------------------------------- server state

class State:
    def __init__(self, args):
        self.lock = threading.RLock()
        self.changed = threading.Condition(self.lock)
        self.args = args
        with open(args.fixtures, encoding="utf-8") as f:
            data = json.load(f)
        self.markets = {m["id"]: m for m in data["markets"]}
        self.contracts = {(c["marketId"], c["hqCode"]): c for c in data["contracts"]}
        self.log_lines = []
        self.started = time.time()
        self.connections = {}
        self.next_conn = 1
        self.total_conns = 0
        self.protocol_faults = 0
        self.reset_settings()

    def reset_settings(self):
        with self.lock:
            self.compress = self.args.compress
            self.codepage = self.args.codepage
            self.push_ms = self.args.push_ms
            self.silent = False
            self.auth_result = None
            self.rules = [Rule(spec) for spec in self.args.fault]

    def log(self, text):
        with self.lock:
            line = "%d %.3f %s" % (len(self.log_lines), time.time() - self.started, text)
            self.log_lines.append(line)
            self.changed.notify_all()
        print(line, file=sys.stderr, flush=True)

    def take_rules(self, wire):
        """The rules that apply to one answer; one-shot rules are used up."""
        with self.lock:
            taken = []
            for rule in list(self.rules):
                if rule.matches(wire):
                    taken.append((rule, str(rule)))
                    if rule.count > 0:
                        rule.count -= 1
                        if rule.count == 0:
                            self.rules.remove(rule)
            return taken


# ---------------------------------------------------------------- one quote connection

class Connection:
    def __init__(self, state, sock, conn_id):
        self.state = state
        self.sock = sock
        self.id = conn_id
        self.send_lock = threading.Lock()
        self.held = b""
        self.closed = False
        self.authenticated = False
        self.registered = []
        self.push_step = 0
        # Held from reading the push step to writing a price answer or push, so that prices go
        # out in the order of their steps and time stamps.
        self.price_lock = threading.Lock()

    # -- writing

    def write(self, data, split=0):
        with self.send_lock:
            if self.closed:
                return
            data = self.held + data
            self.held = b""
            try:
                if split > 0:
                    for offset in range(0, len(data), split):
                        if offset:
                            time.sleep(0.05)
                        self.sock.sendall(data[offset:offset + split])
                else:
                    self.sock.sendall(data)
            except OSError:
                self.closed = True

    def close(self, reset=False):
        with self.send_lock:
            if self.closed:
                return
            self.closed = True
            try:
                if reset:
                    # Linger 0 turns the close into a reset; shutting the read side only wakes
                    # the reading thread without sending a FIN first.
                    self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                    self.sock.shutdown(socket.SHUT_RD)
                else:
                    self.sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self.sock.close()

    # -- answers

    def answer(self, trigger, wire, request_id, body, kind=1, records=None):
        """Frames one answer to a request of wire type `trigger` (or a push), applying the fault
        rules that match it, and writes it."""
        state = self.state
        rules = state.take_rules(trigger)
        with state.lock:
            silent = state.silent
            compress = state.compress
            codepage = state.codepage
        mark, flags, cp, split, copies = START_MARK, None, codepage, 0, 1
        merge = False
        for rule, text in rules:
            state.log("FAULT conn=%d %s" % (self.id, text))
            if rule.do == "silent":
                return
            if rule.do == "close":
                self.close()
                return
            if rule.do == "reset":
                self.close(reset=True)
                return
            if rule.do == "delay":
                time.sleep(int(rule.arg or "1000") / 1000.0)
            elif rule.do == "badmark":
                mark = int(rule.arg or "0x41", 0)
            elif rule.do == "kind":
                kind = int(rule.arg or "3")
            elif rule.do == "wire":
                wire = int(rule.arg or "203")
            elif rule.do == "codepage":
                cp = int(rule.arg or "2")
            elif rule.do == "flags":
                flags = int(rule.arg or "2")
            elif rule.do == "zlib":
                compress = "force"
            elif rule.do in ("badzlib", "ratio"):
                compress = rule.do
            elif rule.do == "short":
                body = body[:int(rule.arg or "2")]
            elif rule.do == "trail":
                body += b"\x01" * int(rule.arg or "10")
            elif rule.do == "error":
                code = int(rule.arg or "31")
                wire, kind, body = W_ERROR, 1, error_body(code, "模拟错误 %d" % code, codepage)
            elif rule.do == "split":
                split = int(rule.arg or "5")
            elif rule.do == "merge":
                merge = True
            elif rule.do == "twice":
                copies = 2
            elif rule.do in ("badrec", "shortrec", "reclen") and records is not None:
                body = records(rule.do, int(rule.arg or "0"))
            elif rule.do == "first" and len(body) >= 4:
                body = struct.pack("<i", int(rule.arg or "1")) + body[4:]
        if silent:
            return
        packet = self.frame(wire, request_id, body, kind, cp, mark, flags, compress)
        packet *= copies
        state.log("SEND conn=%d wire=%d kind=%d reqid=%d bytes=%d" % (
            self.id, wire, kind, request_id, len(packet)))
        if merge:
            with self.send_lock:
                self.held += packet
            return
        self.write(packet, split)

    @staticmethod
    def frame(wire, request_id, body, kind, cp, mark=START_MARK, flags=None, compress=False):
        unpacked = 0
        wire_body = body
        use_flags = 0
        if compress == "badzlib":
            wire_body = b"\x78\x9c" + bytes(range(7, 47))
            use_flags, unpacked = 1, 16 + 100
        elif compress == "ratio":
            wire_body = zlib.compress(body or b"\0")
            use_flags, unpacked = 1, 16 + 100 * len(wire_body) + 1
        elif (compress or len(body) > MAX_BODY) and body:
            # A body over the client's limit goes compressed whatever the setting, where the
            # ratio allows it.
            packed = zlib.compress(body)
            if compress == "force" or len(body) <= 100 * len(packed):
                wire_body, use_flags, unpacked = packed, 1, 16 + len(body)
        if flags is not None:
            use_flags = flags
        header = HEADER.pack(mark, use_flags, 1, 16 + len(wire_body), unpacked, wire,
                             request_id & 0xFFFFFFFF, 0, kind & 0xFF, cp & 0xFF, 0)
        return header + wire_body

    # -- requests

    def handle(self, wire, request_id, body):
        state = self.state
        detail = self.describe(wire, body)
        state.log("RECV conn=%d wire=%d reqid=%d len=%d %s" % (self.id, wire, request_id, len(body) + 16, detail))
        cp = state.codepage
        if wire == W_HEART:
            self.answer(wire, W_HEART, request_id, struct.pack("<i", 1))
            return
        if wire == W_AUTH:
            user = read_text(body[8:72]) if len(body) >= 72 else ""
            password = read_text(body[72:136]) if len(body) >= 136 else ""
            args = state.args
            ok = len(body) == 156 and (args.user is None or user == args.user) and \
                (args.password is None or password == args.password)
            result = 0 if ok else 1
            with state.lock:
                if state.auth_result is not None:
                    result = state.auth_result
            self.authenticated = result == 0
            state.log("AUTH conn=%d user=%s result=%s" % (
                self.id, user, "ok" if result == 0 else "refused(%d)" % result))
            self.answer(wire, W_AUTH, request_id, struct.pack("<iii", result, 0, 0))
            return
        if not self.authenticated and not state.args.no_auth_check:
            self.answer(wire, W_ERROR, request_id, error_body(30, "未认证", cp))
            return
        if wire == W_MARKET:
            ids = [struct.unpack_from("<H", body, i)[0] for i in range(0, len(body) - 2, 3)]
            known = [state.markets[i] for i in ids if i in state.markets]

            def records(fault, arg):
                # badrec: a second record (the first market again when only one is asked for)
                # whose session count is 0; shortrec: the body cut to `arg` bytes; reclen: every
                # record's length field `arg` away from its layout (-3 by default).
                if fault == "reclen":
                    return b"".join(market_record(m, cp, length_delta=arg or -3) for m in known)
                out = b"".join(market_record(m, cp) for m in known)
                if fault == "badrec" and known:
                    second = known[1] if len(known) > 1 else known[0]
                    return market_record(known[0], cp) + market_record(second, cp, 0)
                return out[:arg or 100]
            body_out = b"".join(market_record(m, cp) for m in known)
            self.answer(wire, W_MARKET, request_id, body_out, records=records)
            return
        if wire == W_MERCH:
            ids = [struct.unpack_from("<H", body, i)[0] for i in range(0, len(body) - 17, 18)]
            for market_id in ids or [0xFFFF]:
                contracts = [c for k, c in sorted(state.contracts.items()) if k[0] == market_id]
                recs = [merch_record(c, cp) for c in contracts]
                # A list over the client's body limit goes compressed, or when even that is too
                # large, as several answers.
                for part in answer_parts(recs):
                    self.answer(wire, W_MERCH, request_id, b"".join(part),
                                records=lambda fault, arg, part=part: self.bad_records(part, fault, arg))
            return
        if wire in (W_PRICE, W_PRICE2, W_REGISTER):
            keys = []
            for i in range(0, len(body) - 17, 18):
                market_id, code = struct.unpack_from("<H16s", body, i)
                key = (market_id, read_text(code))
                if key in state.contracts:
                    keys.append(key)
            if wire == W_REGISTER:
                self.registered = keys
                self.answer(wire, W_REGISTER, request_id, struct.pack("<i", 0))
                return
            # The latest values this connection was pushed: an answer never takes a price back.
            with self.price_lock:
                stamp = now_stamp()
                recs = [price_record(state.contracts[k], FULL_PRICE_BITS, cp, stamp, 1, self.push_step)
                        for k in keys]
                self.answer(wire, wire, request_id, b"".join(recs),
                            records=lambda fault, arg: self.bad_records(recs, fault, arg))
            return
        self.answer(wire, W_ERROR, request_id, error_body(1, "未知请求 %d" % wire, cp))

    @staticmethod
    def bad_records(recs, fault, arg):
        """badrec: the first record claims length 0; shortrec: the last record is cut to `arg`
        bytes (default: its fixed part less one) while its length field still claims all."""
        if not recs:
            return b""
        if fault == "badrec":
            return b"\0\0" + recs[0][2:] + b"".join(recs[1:])
        last = recs[-1]
        cut = arg or 29
        return b"".join(recs[:-1]) + last[:cut]

    def describe(self, wire, body):
        if wire == W_HEART:
            return "value=%d" % (struct.unpack_from("<i", body)[0] if len(body) >= 4 else -1)
        if wire == W_AUTH and len(body) >= 156:
            p1, p2 = struct.unpack_from("<ii", body, 0)
            extra = struct.unpack_from("<3i", body, 136)
            # The password itself stays out of the log: only its length is shown.
            return "user=%s pwlen=%d params=%d,%d,%d,%d,%d" % (
                read_text(body[8:72]), len(body[72:136].split(b"\0", 1)[0]), p1, p2, *extra)
        if wire == W_MARKET:
            return "items=" + ";".join("%d/%d" % struct.unpack_from("<HB", body, i)
                                       for i in range(0, len(body) - 2, 3))
        if wire in (W_MERCH, W_PRICE, W_PRICE2, W_REGISTER):
            items = []
            for i in range(0, len(body) - 17, 18):
                market_id, code = struct.unpack_from("<H16s", body, i)
                items.append("%d/%s" % (market_id, read_text(code)))
            return "items=" + ";".join(items)
        return "body=%s" % body[:32].hex()

    def push(self, force=False):
        if not self.registered or self.closed:
            return
        with self.state.lock:
            if self.state.silent:
                return
        with self.price_lock:
            self.push_step += 1
            stamp = now_stamp()
            recs = [push_record(self.state.contracts[k], self.state.codepage, stamp, self.push_step)
                    for k in self.registered]
            # A client takes no body over MAX_BODY: more registered contracts than one packet
            # holds (about 15,000) go out in several packets of the same step.
            for part in push_parts(recs):
                self.answer(W_PUSH, W_PUSH, 0, b"".join(part), kind=2,
                            records=lambda fault, arg, part=part: self.bad_records(part, fault, arg))


def compressed_fits(body):
    """Whether a body over the limit goes out compressed: within the limit and the ratio."""
    packed = zlib.compress(body)
    return len(packed) <= MAX_BODY and len(body) <= 100 * len(packed)


def answer_parts(recs):
    """The records of one answer in runs that each go out as one packet the client takes: all of
    them when their body fits the limit plain or compressed, else runs that fit it plain."""
    body = b"".join(recs)
    if len(body) <= MAX_BODY or compressed_fits(body):
        return [recs]
    return push_parts(recs)


def push_parts(recs):
    """The records in runs whose bodies fit MAX_BODY, in order."""
    parts, part, size = [], [], 0
    for rec in recs:
        if part and size + len(rec) > MAX_BODY:
            parts.append(part)
            part, size = [], 0
        part.append(rec)
        size += len(rec)
    if part or not parts:
        parts.append(part)
    return parts


def now_stamp():
    now = time.time()
    return int(now), int((now - int(now)) * 1000)


# ---------------------------------------------------------------- socket handling

class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        state = self.server.state
        sock = self.request
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            first = sock.recv(1, socket.MSG_PEEK)
        except OSError:
            return
        if not first:
            return
        if first[0] != 0x40:
            Control(state, sock).run()
            return
        with state.lock:
            conn = Connection(state, sock, state.next_conn)
            state.next_conn += 1
            state.total_conns += 1
            state.connections[conn.id] = conn
        state.log("OPEN conn=%d" % conn.id)
        try:
            self.serve(state, conn)
        finally:
            with state.lock:
                state.connections.pop(conn.id, None)
            conn.close()
            state.log("CLOSED conn=%d" % conn.id)

    def serve(self, state, conn):
        pending = b""
        while not conn.closed:
            try:
                chunk = conn.sock.recv(65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            while len(pending) >= 28:
                mark, flags, fmt, length, unpacked, wire, request_id, _, kind, cp, _ = \
                    HEADER.unpack_from(pending)
                if mark != START_MARK or length < 16 or length > MAX_BODY + 16:
                    state.protocol_faults += 1
                    state.log("BAD conn=%d header=%s" % (conn.id, pending[:28].hex()))
                    return
                if len(pending) < length + 12:
                    break
                body = pending[28:length + 12]
                pending = pending[length + 12:]
                problem = check_request(flags, fmt, unpacked, wire, kind, cp, body)
                if problem:
                    state.protocol_faults += 1
                    state.log("BAD conn=%d wire=%d %s" % (conn.id, wire, problem))
                conn.handle(wire, request_id, body)


def check_request(flags, fmt, unpacked, wire, kind, cp, body):
    """What a request header or body gets wrong, or "" (the strict mode counts these)."""
    if flags not in (0, 15) or fmt != 1 or unpacked != 0 or kind != 0 or cp != 1:
        return "header flags=%d fmt=%d unpacked=%d kind=%d cp=%d" % (flags, fmt, unpacked, kind, cp)
    if wire in REQUEST_BODY and len(body) != REQUEST_BODY[wire]:
        return "body length %d" % len(body)
    if wire == W_MARKET and (len(body) == 0 or len(body) % 3):
        return "body length %d" % len(body)
    if wire in (W_MERCH, W_PRICE) and (len(body) == 0 or len(body) % 18):
        return "body length %d" % len(body)
    if wire == W_REGISTER and len(body) % 18:
        return "body length %d" % len(body)
    if wire not in (W_HEART, W_AUTH, W_MARKET, W_MERCH, W_PRICE, W_PRICE2, W_REGISTER):
        return "unknown wire type"
    return ""


class Control:
    """Text commands, one per line, each answered by one line "OK ..." or "ERR ..." (LOG and
    WAITLOG answer "OK n" followed by n lines)."""

    def __init__(self, state, sock):
        self.state = state
        self.sock = sock

    def run(self):
        reader = self.sock.makefile("rb")
        for raw in reader:
            line = raw.decode("utf-8", errors="replace").strip()
            if not line:
                continue
            try:
                reply = self.command(line)
            except (ValueError, KeyError, IndexError) as problem:
                reply = "ERR %s" % problem
            try:
                self.sock.sendall((reply + "\n").encode("utf-8"))
            except OSError:
                return

    def targets(self, words):
        with self.state.lock:
            conns = list(self.state.connections.values())
        for word in words:
            if word.startswith("conn="):
                wanted = int(word[5:])
                return [c for c in conns if c.id == wanted]
        return conns

    def command(self, line):
        state = self.state
        words = line.split()
        verb = words[0].upper()
        if verb == "PING":
            return "OK"
        if verb == "RESET":
            state.reset_settings()
            with state.lock:
                state.rules = []
            return "OK"
        if verb == "FAULT":
            rule = Rule(" ".join(words[1:]))
            with state.lock:
                state.rules.append(rule)
            return "OK %s" % rule
        if verb == "CLEAR":
            with state.lock:
                state.rules = []
            return "OK"
        if verb == "SET":
            name, value = words[1].lower(), words[2]
            with state.lock:
                if name == "compress":
                    state.compress = value in ("1", "on", "yes")
                elif name == "codepage":
                    state.codepage = int(value)
                elif name == "push_ms":
                    state.push_ms = int(value)
                elif name == "silent":
                    state.silent = value in ("1", "on", "yes")
                elif name == "auth_result":
                    state.auth_result = None if value == "auto" else int(value)
                else:
                    return "ERR unknown setting %s" % name
            return "OK"
        if verb == "PUSH":
            conns = self.targets(words[1:])
            for conn in conns:
                conn.push(force=True)
            return "OK %d" % len(conns)
        if verb == "SEND":
            conns = self.targets(words[1:])
            data = bytes.fromhex("".join(w for w in words[1:] if not w.startswith("conn=")))
            for conn in conns:
                state.log("SEND conn=%d raw bytes=%d" % (conn.id, len(data)))
                conn.write(data)
            return "OK %d" % len(conns)
        if verb == "CLOSE":
            conns = self.targets(words[1:])
            for conn in conns:
                state.log("CLOSE conn=%d%s" % (conn.id, " reset" if "reset" in words else ""))
                conn.close(reset="reset" in words)
            return "OK %d" % len(conns)
        if verb == "CONNS":
            with state.lock:
                ids = sorted(state.connections)
                return "OK open=%d total=%d ids=%s" % (len(ids), state.total_conns,
                                                      ",".join(map(str, ids)) or "-")
        if verb == "LOG":
            start = int(words[1]) if len(words) > 1 else 0
            with state.lock:
                lines = state.log_lines[start:]
            return "\n".join(["OK %d" % len(lines)] + lines)
        if verb == "WAITLOG":
            # WAITLOG <from> <timeout ms> <text...>: the first log line from index <from> on
            # that holds the text, waiting for it up to the timeout.
            start, timeout, text = int(words[1]), int(words[2]), " ".join(words[3:])
            deadline = time.time() + timeout / 1000.0
            with state.lock:
                while True:
                    for line in state.log_lines[start:]:
                        if text in line:
                            return "OK 1\n" + line
                    left = deadline - time.time()
                    if left <= 0:
                        return "ERR timeout"
                    state.changed.wait(left)
        return "ERR unknown command %s" % verb


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def pusher(state):
    # Pushes on a fixed schedule (one every push_ms from the first), so that the time a push
    # takes to build and write does not stretch the period.
    due = None
    while True:
        with state.lock:
            interval = state.push_ms
            conns = list(state.connections.values())
        if interval <= 0:
            due = None
            time.sleep(0.2)
            continue
        now = time.monotonic()
        due = now + interval / 1000.0 if due is None else due + interval / 1000.0
        if due < now:
            due = now   # fell behind (a slow write): start again from now instead of catching up
        time.sleep(max(0.0, due - now))
        for conn in conns:
            conn.push()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Simulated quote server")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--fixtures", default=os.path.join(here, "..", "fixtures", "markets.json"))
    parser.add_argument("--push-ms", type=int, default=1000,
                        help="period of price pushes to registered contracts (0: only on PUSH)")
    parser.add_argument("--compress", action="store_true",
                        help="compress answers with zlib when the ratio allows")
    parser.add_argument("--codepage", type=int, default=1, choices=(0, 1),
                        help="text code page of answers: 1 GBK, 0 UTF-8")
    parser.add_argument("--user", default=None, help="expected user name (default: any)")
    parser.add_argument("--password", default=None, help="expected password (default: any)")
    parser.add_argument("--no-auth-check", action="store_true",
                        help="answer requests of connections that did not authenticate")
    parser.add_argument("--strict", action="store_true",
                        help="exit with code 3 at the end when a malformed request arrived")
    parser.add_argument("--fault", action="append", default=[],
                        help="a fault rule, e.g. 'on=50,do=split,arg=7' (see README.md)")
    args = parser.parse_args(argv)
    for spec in args.fault:
        Rule(spec)

    state = State(args)
    server = Server(("127.0.0.1", args.port), Handler)
    server.state = state

    def stop(signum, frame):
        threading.Thread(target=server.shutdown, daemon=True).start()
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    threading.Thread(target=pusher, args=(state,), daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()
    server.server_close()
    if args.strict and state.protocol_faults:
        print("quote_server: %d malformed requests" % state.protocol_faults, file=sys.stderr)
        return 3
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
