#!/usr/bin/python3
"""Self-test of the simulated quote server: starts it, talks to it as a quote client would and
checks the answers and the fault controls. Run natively: /usr/bin/python3 sim/quote/selftest.py"""
import json
import os
import socket
import struct
import subprocess
import sys
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = struct.Struct("<HBBIIHIIBBI")


def request(wire, request_id, body=b""):
    return HEADER.pack(0x40, 15, 1, 16 + len(body), 0, wire, request_id, 0, 0, 1, 0) + body


def auth_body(user="ab", password="ab"):
    return (struct.pack("<ii", 100, 100) + user.encode("gbk").ljust(64, b"\0") +
            password.encode("gbk").ljust(64, b"\0") + struct.pack("<3i", 100, 100, 100) + b"\0" * 8)


def keys_body(keys):
    return b"".join(struct.pack("<H", m) + c.encode("gbk").ljust(16, b"\0") for m, c in keys)


class Packet:
    def __init__(self, raw):
        (self.mark, self.flags, _, self.length, self.unpacked, self.wire, self.request_id, _,
         self.kind, self.codepage, _) = HEADER.unpack_from(raw)
        body = raw[28:]
        self.raw = raw
        self.body = zlib.decompress(body) if self.flags == 1 else body


class Client:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.pending = b""
        self.next_id = 1

    def send(self, wire, body=b""):
        request_id = self.next_id
        self.next_id += 1
        self.sock.sendall(request(wire, request_id, body))
        return request_id

    def packet(self, timeout=10):
        self.sock.settimeout(timeout)
        while True:
            if len(self.pending) >= 28:
                length = struct.unpack_from("<I", self.pending, 4)[0]
                if len(self.pending) >= length + 12:
                    raw, self.pending = self.pending[:length + 12], self.pending[length + 12:]
                    return Packet(raw)
            chunk = self.sock.recv(65536)
            if not chunk:
                return None
            self.pending += chunk

    def recv_chunk(self, timeout=10):
        self.sock.settimeout(timeout)
        return self.sock.recv(65536)

    def authenticate(self):
        self.send(2, auth_body())
        answer = self.packet()
        assert answer.wire == 2 and struct.unpack_from("<i", answer.body)[0] == 0
        return answer

    def close(self):
        self.sock.close()


class Control:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=20)
        self.reader = self.sock.makefile("rb")

    def __call__(self, line):
        self.sock.sendall((line + "\n").encode())
        reply = self.reader.readline().decode().strip()
        if reply.startswith("OK ") and line.split()[0] in ("LOG", "WAITLOG"):
            count = int(reply.split()[1])
            return reply, [self.reader.readline().decode().strip() for _ in range(count)]
        return reply

    def close(self):
        self.reader.close()
        self.sock.close()


class PushRecordsTest(unittest.TestCase):
    """Pushes of many contracts: the lean push record and the packets a push is cut into."""

    def test_push_records_are_the_price_records_of_the_push_fields(self):
        sys.path.insert(0, HERE)
        import quote_server
        with open(os.path.join(HERE, "..", "fixtures", "markets.json"), encoding="utf-8") as f:
            contracts = json.load(f)["contracts"]
        for contract in contracts:
            for codepage in (0, 1):
                for step in (0, 1, 2, 7, 123456):
                    with self.subTest(code=contract["hqCode"], codepage=codepage, step=step):
                        stamp = (1717400000 + step, step % 1000)
                        self.assertEqual(
                            quote_server.price_record(contract, quote_server.PUSH_PRICE_BITS, codepage, stamp, 0, step),
                            quote_server.push_record(contract, codepage, stamp, step))

    def test_parts_fit_the_body_limit_and_keep_the_order(self):
        sys.path.insert(0, HERE)
        import quote_server
        limit = quote_server.MAX_BODY
        per_packet = limit // 70
        cases = [(0, 1), (1, 1), (per_packet, 1), (per_packet + 1, 2), (20000, 2), (3 * per_packet + 5, 4)]
        for count, parts_wanted in cases:
            with self.subTest(count=count):
                recs = [struct.pack("<I", i) + b"\0" * 66 for i in range(count)]
                parts = quote_server.push_parts(recs)
                self.assertEqual(parts_wanted, len(parts))
                self.assertTrue(all(len(b"".join(part)) <= limit for part in parts))
                self.assertEqual(recs, [rec for part in parts for rec in part])


class LargeAnswersTest(unittest.TestCase):
    """Answers over the client's body limit: compressed where that fits, else in several packets."""

    def test_a_body_over_the_limit_goes_compressed_whatever_the_setting(self):
        sys.path.insert(0, HERE)
        import quote_server
        limit = quote_server.MAX_BODY
        recs = [struct.pack("<HH", 115, 30) + ("C%07d" % i).encode().ljust(111, b"\0") for i in range(12000)]
        body = b"".join(recs)
        self.assertGreater(len(body), limit)
        self.assertEqual([recs], quote_server.answer_parts(recs))
        packet = Packet(quote_server.Connection.frame(51, 7, body, 1, 1))
        self.assertEqual(1, packet.flags)
        self.assertLessEqual(packet.length - 16, limit)
        self.assertEqual(body, packet.body)
        self.assertEqual(len(body) + 16, packet.unpacked)
        plain = Packet(quote_server.Connection.frame(51, 7, recs[0], 1, 1))
        self.assertEqual((0, recs[0]), (plain.flags, plain.body))

    def test_a_body_that_does_not_compress_into_the_limit_goes_in_parts(self):
        sys.path.insert(0, HERE)
        import quote_server
        limit = quote_server.MAX_BODY
        recs = [os.urandom(115) for _ in range(12000)]
        parts = quote_server.answer_parts(recs)
        self.assertGreater(len(parts), 1)
        self.assertTrue(all(len(b"".join(part)) <= limit for part in parts))
        self.assertEqual(recs, [rec for part in parts for rec in part])


class QuoteServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.proc = subprocess.Popen(
            ["/usr/bin/python3", "-u", os.path.join(HERE, "quote_server.py"), "--port", "0",
             "--push-ms", "0", "--user", "ab", "--password", "ab"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = cls.proc.stdout.readline()
        assert line.startswith("PORT "), line
        cls.port = int(line.split()[1])
        cls.control = Control(cls.port)

    @classmethod
    def tearDownClass(cls):
        cls.control.close()
        cls.proc.terminate()
        cls.proc.wait(10)
        cls.proc.stdout.close()

    def setUp(self):
        self.assertEqual("OK", self.control("RESET"))
        self.wait_for_no_connections()
        self.client = Client(self.port)

    def wait_for_no_connections(self):
        # The server drops the previous case's connection on its own thread; a PUSH or CLOSE
        # sent before that would count it too.
        deadline = time.monotonic() + 5
        while not self.control("CONNS").startswith("OK open=0 "):
            self.assertLess(time.monotonic(), deadline, "the previous connection stays open")
            time.sleep(0.01)

    def tearDown(self):
        self.client.close()

    def test_session_script(self):
        self.client.authenticate()
        market_id = self.client.send(50, struct.pack("<HB", 2001, 0xFF))
        merch_id = self.client.send(51, keys_body([(2001, "-1")]))
        market = self.client.packet()
        merch = self.client.packet()
        self.assertEqual((50, market_id, 1, 1), (market.wire, market.request_id, market.kind, market.codepage))
        reclen, kind, mid = struct.unpack_from("<HBH", market.body)
        self.assertEqual((0, 2001), (kind, mid))
        self.assertEqual(len(market.body), reclen)
        count = market.body[3 + 206]
        self.assertEqual(4, count)
        sessions = struct.unpack_from("<8i", market.body, 3 + 207)
        # 21:00 local (UTC+8) the evening before is 13:00 UTC of the day before: -660 minutes.
        self.assertEqual([-660, -420, 60, 135, 150, 210, 330, 420], [s // 60 for s in sessions])
        self.assertEqual("上期所", market.body[3 + 76:3 + 140].split(b"\0")[0].decode("gbk"))
        self.assertEqual((51, merch_id), (merch.wire, merch.request_id))
        codes, offset = [], 0
        while offset < len(merch.body):
            length, fixed, mid, code, mask0 = struct.unpack_from("<HHH16sI", merch.body, offset)
            self.assertEqual((30, 2001, 0x283), (fixed, mid, mask0))
            codes.append(code.rstrip(b"\0").decode())
            offset += length
        self.assertEqual(len(merch.body), offset)
        self.assertEqual(["AL2407", "AU2408", "CU2407", "RB2410"], codes)

        price_id = self.client.send(200, keys_body([(2001, "CU2407"), (9, "NONE"), (2002, "M2409")]))
        prices = self.client.packet()
        self.assertEqual((200, price_id, 1), (prices.wire, prices.request_id, prices.kind))
        length, fixed, secs, ms, mid, code, flag, m0, m1, m2, m3 = struct.unpack_from(
            "<HHIHH16sH4I", prices.body)
        self.assertEqual((174, 46, 2001, b"CU2407"), (length, fixed, mid, code.rstrip(b"\0")))
        latest = struct.unpack_from("<f", prices.body, 46)[0]
        self.assertEqual(78480.0, latest)
        self.assertEqual(2 * 174, len(prices.body))

        self.client.send(202, keys_body([(2002, "M2409")]))
        self.assertEqual(202, self.client.packet().wire)
        self.assertEqual("OK 1", self.control("PUSH"))
        push = self.client.packet()
        self.assertEqual((251, 2, 0), (push.wire, push.kind, push.request_id))
        self.assertEqual(b"M2409", struct.unpack_from("<16s", push.body, 12)[0].rstrip(b"\0"))

        self.client.send(1, struct.pack("<i", 1))
        self.assertEqual(1, self.client.packet().wire)
        reply, lines = self.control("WAITLOG 0 5000 wire=2 ")
        self.assertIn("user=ab pwlen=2 params=100,100,100,100,100", lines[0])

    def test_pushes_move_price_and_volume_and_answers_follow_them(self):
        self.client.authenticate()
        self.client.send(202, keys_body([(2001, "CU2407")]))
        self.assertEqual(202, self.client.packet().wire)
        pushed = []
        for _ in range(3):
            self.assertEqual("OK 1", self.control("PUSH"))
            push = self.client.packet()
            # Bits 1 and 9 come first among the pushed fields: latest price, then volume.
            pushed.append(struct.unpack_from("<ff", push.body, 46))
        # Latest 78480 moves by a tick of 10 in a cycle of five; the volume 61234 grows by one.
        self.assertEqual([(78470.0, 61235.0), (78480.0, 61236.0), (78490.0, 61237.0)], pushed)
        # A real-time answer carries the last push's values, never older ones.
        self.client.send(200, keys_body([(2001, "CU2407")]))
        prices = self.client.packet()
        latest = struct.unpack_from("<f", prices.body, 46)[0]
        volume = struct.unpack_from("<f", prices.body, 46 + 4 * 7)[0]   # bit 9, after bits 1-5, 7, 8
        self.assertEqual((78490.0, 61237.0), (latest, volume))

    def test_requests_before_authentication_get_error_30(self):
        self.client.send(50, struct.pack("<HB", 2001, 0xFF))
        error = self.client.packet()
        self.assertEqual(300, error.wire)
        self.assertEqual(30, struct.unpack_from("<i", error.body)[0])

    def test_wrong_password_or_forced_result_is_refused(self):
        self.client.send(2, auth_body("ab", "xy"))
        self.assertEqual(1, struct.unpack_from("<i", self.client.packet().body)[0])
        self.assertEqual("OK", self.control("SET auth_result 5"))
        self.client.send(2, auth_body())
        self.assertEqual(5, struct.unpack_from("<i", self.client.packet().body)[0])
        self.client.send(50, struct.pack("<HB", 2001, 0xFF))
        self.assertEqual(300, self.client.packet().wire)

    def test_servers_that_fill_fields_their_own_way(self):
        # An authentication answer with a non-zero first value for a login the server accepts.
        self.assertTrue(self.control("FAULT on=2 do=first arg=1").startswith("OK"))
        start = len(self.control("LOG")[1])
        self.client.send(2, auth_body())
        self.assertEqual(1, struct.unpack_from("<i", self.client.packet().body)[0])
        reply, lines = self.control("WAITLOG %d 5000 AUTH " % start)
        self.assertIn("result=ok", lines[0])
        # Market records whose length field is 3 below their layout, the records whole.
        self.assertTrue(self.control("FAULT on=50 do=reclen").startswith("OK"))
        self.client.send(50, struct.pack("<HBHB", 2001, 0xFF, 2002, 0xFF))
        market = self.client.packet()
        self.assertEqual(50, market.wire)
        offset, ids = 0, []
        while offset < len(market.body):
            length, kind, mid = struct.unpack_from("<HBH", market.body, offset)
            layout = 3 + 207 + 8 * market.body[offset + 3 + 206]
            self.assertEqual((0, layout - 3), (kind, length))
            ids.append(mid)
            offset += layout
        self.assertEqual([2001, 2002], ids)
        self.assertEqual(len(market.body), offset)

    def test_faults_shape_the_answer(self):
        cases = [
            ("on=1 do=badmark", lambda p: self.assertEqual(0x41, p.mark)),
            ("on=1 do=kind arg=3", lambda p: self.assertEqual(3, p.kind)),
            ("on=1 do=wire arg=203", lambda p: self.assertEqual(203, p.wire)),
            ("on=1 do=codepage arg=2", lambda p: self.assertEqual(2, p.codepage)),
            ("on=1 do=short arg=2", lambda p: self.assertEqual(2, len(p.body))),
            ("on=1 do=trail arg=10", lambda p: self.assertEqual(14, len(p.body))),
            ("on=1 do=error arg=31", lambda p: self.assertEqual((300, 31), (p.wire, struct.unpack_from("<i", p.body)[0]))),
            ("on=1 do=zlib", lambda p: self.assertEqual((1, 16 + 4), (p.flags, p.unpacked))),
        ]
        self.client.authenticate()
        for spec, check in cases:
            with self.subTest(spec=spec):
                self.assertTrue(self.control("FAULT " + spec).startswith("OK"))
                self.client.send(1, struct.pack("<i", 1))
                check(self.client.packet())

    def test_bad_zlib_and_ratio(self):
        self.client.authenticate()
        self.control("FAULT on=1 do=badzlib")
        self.client.send(1, struct.pack("<i", 1))
        self.client.sock.settimeout(10)
        raw = self.client.recv_chunk()
        self.assertEqual(1, raw[2])
        with self.assertRaises(zlib.error):
            zlib.decompress(raw[28:])
        self.control("FAULT on=1 do=ratio")
        self.client.send(1, struct.pack("<i", 1))
        raw = self.client.recv_chunk()
        length, unpacked = struct.unpack_from("<II", raw, 4)
        self.assertGreater(unpacked - 16, 100 * (length - 16))

    def test_split_merge_and_twice(self):
        self.client.authenticate()
        self.control("FAULT on=1 do=split arg=5")
        self.client.send(1, struct.pack("<i", 1))
        chunks = [self.client.recv_chunk() for _ in range(2)]
        self.assertTrue(all(len(c) <= 5 for c in chunks))
        self.client.pending = b"".join(chunks)
        self.assertEqual(1, self.client.packet().wire)
        self.control("FAULT on=1 do=merge")
        self.client.send(1, struct.pack("<i", 1))
        self.client.send(202, b"")
        both = self.client.recv_chunk()
        time.sleep(0.2)
        self.assertEqual(32 + 32, len(both))
        self.control("FAULT on=1 do=twice")
        self.client.send(1, struct.pack("<i", 1))
        self.assertEqual(64, len(self.client.recv_chunk()))

    def test_malformed_records(self):
        self.client.authenticate()
        self.control("FAULT on=50 do=badrec")
        self.client.send(50, struct.pack("<HB", 2001, 0xFF))
        market = self.client.packet()
        first = struct.unpack_from("<H", market.body)[0]
        self.assertEqual(0, market.body[first + 3 + 206])
        self.control("FAULT on=51 do=trail arg=10")
        self.client.send(51, keys_body([(2004, "-1")]))
        self.assertEqual(10, len(self.client.packet().body) % 115)
        self.control("FAULT on=200 do=badrec")
        self.client.send(200, keys_body([(2004, "IF2406")]))
        self.assertEqual(0, struct.unpack_from("<H", self.client.packet().body)[0])

    def test_silence_close_and_reset(self):
        self.client.authenticate()
        self.control("FAULT on=1 do=silent")
        self.client.send(1, struct.pack("<i", 1))
        with self.assertRaises(socket.timeout):
            self.client.recv_chunk(timeout=0.5)
        self.control("FAULT on=1 do=close")
        self.client.send(1, struct.pack("<i", 1))
        self.assertEqual(b"", self.client.recv_chunk())
        other = Client(self.port)
        other.authenticate()
        self.assertTrue(self.control("CLOSE reset").startswith("OK"))
        try:
            with self.assertRaises(ConnectionResetError):
                other.recv_chunk()
        finally:
            other.close()

    def test_raw_send_reaches_the_client(self):
        self.client.authenticate()
        reply = self.control("CONNS")
        conn = reply.split("ids=")[1].split(",")[-1]
        self.assertTrue(self.control("SEND conn=%s 4000 0102" % conn).startswith("OK 1"))
        self.assertEqual(bytes.fromhex("40000102"), self.client.recv_chunk())

    def test_compress_setting_keeps_the_ratio_rule(self):
        self.control("SET compress on")
        self.client.authenticate()
        self.client.send(51, keys_body([(2001, "-1")]))
        merch = self.client.packet()
        self.assertEqual(1, merch.flags)
        self.assertEqual(len(merch.body) + 16, merch.unpacked)
        self.assertLessEqual(len(merch.body), 100 * (merch.length - 16))


if __name__ == "__main__":
    unittest.main(verbosity=1)
