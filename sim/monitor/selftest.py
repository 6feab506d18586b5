#!/usr/bin/python3
"""Self-test of the simulated monitoring service, run natively: starts service.py on a free
port and talks to it the way the client does (handshake, encrypted answers, form bodies), then
checks its refusals, its log and a few of its misbehaviours."""
import base64
import hashlib
import http.client
import json
import os
import secrets
import socket
import subprocess
import sys
import time
import unittest

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import wire  # noqa: E402


class Peer:
    def __init__(self):
        self.proc = subprocess.Popen([sys.executable, "-u", os.path.join(HERE, "service.py"), "--port", "0"],
                                     stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        assert line.startswith("PORT "), line
        self.port = int(line.split()[1])

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)

    def raw(self, path, body=b"", headers=None):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        c.request("POST", path, body=body, headers=headers or {})
        r = c.getresponse()
        data = r.read()
        c.close()
        return r.status, data

    def control(self, what, arg=None):
        status, data = self.raw("/__sim/" + what, json.dumps(arg or {}).encode())
        assert status == 200, data
        return data


def form(pairs, trailing=False):
    text = "&".join("%s=%s" % (k, wire.canonical_form_value(str(v))) for k, v in pairs)
    return (text + ("&" if trailing else "")).encode("ascii")


class Client:
    """Speaks to the peer as the real client does."""

    def __init__(self, peer):
        self.peer = peer
        self.key = secrets.token_hex(16)
        pem = peer.control("public_key")
        pub = serialization.load_pem_public_key(pem)
        param = base64.b64encode(pub.encrypt(self.key.encode(), padding.PKCS1v15())).decode()
        status, data = peer.raw("/gateway/param/save_key", ('{"paramKey":"%s"}' % param).encode(),
                                {"Content-type": "application/json"})
        doc = json.loads(data)
        assert doc["code"] == 0, doc
        self.head_token = doc["result"]
        self.token = ""

    def post(self, path, pairs, trailing=False, head_token=None):
        status, data = self.peer.raw(path, form(pairs, trailing), {
            "Content-type": "application/x-www-form-urlencoded",
            "eToken": self.head_token if head_token is None else head_token})
        return json.loads(wire.decrypt_answer(data, self.key))

    def login(self, account="fk001", password="Risk@2024"):
        self.post("/monitor/user/get_code", [("macAddr", "00-11-22-33-44-55")])
        doc = self.post("/monitor/user/login", [("loginAccount", account),
                                                ("pwd", hashlib.md5(password.encode()).hexdigest()),
                                                ("macAddr", "00-11-22-33-44-55"), ("code", "4821")])
        if doc["code"] == 0:
            self.token = doc["result"]["token"]
        return doc


class ServiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.peer = Peer()

    @classmethod
    def tearDownClass(cls):
        cls.peer.stop()

    def setUp(self):
        self.peer.control("reset", {"data": True})

    def test_session_flow(self):
        c = Client(self.peer)
        self.assertEqual(c.login()["result"]["level"], 1)
        rights = c.post("/monitor/user/query_user_rights", [("token", c.token)])
        self.assertIn("monitor:colose:hold", [r["value"] for r in rights["result"]["rightList"]])
        holds = c.post("/monitor/trade/query_holds", [("token", c.token), ("subAccount", "10010001")])
        self.assertEqual(holds["result"]["list"][0]["contractName"], "沪铜2407")
        cond = c.post("/monitor/trade/queryConditionOrderList", [("token", c.token), ("subAccountId", "1")], True)
        self.assertEqual(len(cond["result"]), 3)
        order = c.post("/monitor/trade/create_order", [
            ("token", c.token), ("subAccount", "10010001"), ("ocType", "1"), ("orderType", "1"),
            ("repairType", "0"), ("macAddr", ""), ("productInfo", "2"), ("marketId", "2001"),
            ("contractCode", "cu2407"), ("bsType", "B"), ("volume", "1"), ("price", "78000")])
        oid = order["result"]["orderid"]
        cancel = [("token", c.token), ("subAccount", "10010001"), ("orderId", oid)]
        self.assertEqual(c.post("/monitor/trade/cancel_order", cancel)["code"], 0)
        self.assertEqual(c.post("/monitor/trade/cancel_order", cancel)["code"], 3002)
        self.assertEqual(c.post("/monitor/user/logout", [("token", c.token)])["code"], 0)
        self.assertEqual(c.post("/monitor/user/refresh_token", [("token", c.token)])["code"], -10002)

    def test_refusals(self):
        c = Client(self.peer)
        cases = [
            ("login before a code was issued", "/monitor/user/login", [("loginAccount", "fk001"), ("pwd", "x" * 32),
                                                        ("macAddr", ""), ("code", "4821")], False, None, 2020),
            ("keys out of order", "/monitor/trade/query_market_data", [("marketIds", ""), ("token", "")], False, None, -10003),
            ("missing trailing &", "/monitor/trade/queryConditionOrderList", [("token", ""), ("subAccountId", "1")], False, None, -10003),
            ("unknown eToken", "/monitor/trade/query_market_data", [("marketIds", "")], False, "nope", -10001),
            ("no login", "/monitor/trade/query_holds", [("token", ""), ("subAccount", "10010001")], False, None, -10002),
        ]
        for name, path, pairs, trailing, head, code in cases:
            with self.subTest(name):
                self.assertEqual(c.post(path, pairs, trailing, head)["code"], code)
        c.login()
        bad_pwd = c.post("/monitor/user/login", [("loginAccount", "fk001"), ("pwd", "x" * 32),
                                                  ("macAddr", ""), ("code", "4821")])
        self.assertEqual(bad_pwd["code"], 2001)

    def test_plan_and_log(self):
        c = Client(self.peer)
        path = "/monitor/trade/query_market_data"
        self.peer.control("plan", {"path": path, "steps": [{"do": "refuse"}, {"do": "status_500"},
                                                          {"answer": {"code": "0", "message": "m"}}]})
        with self.assertRaises((ConnectionError, http.client.HTTPException, socket.error)):
            c.post(path, [("marketIds", "2001")])
        status, data = self.peer.raw(path, form([("marketIds", "2001")]), {
            "Content-type": "application/x-www-form-urlencoded", "eToken": c.head_token})
        self.assertEqual(status, 500)
        self.assertEqual(len(json.loads(wire.decrypt_answer(data, c.key))["result"]["list"]), 4)
        self.assertEqual(c.post(path, [("marketIds", "")])["code"], "0")
        self.assertEqual(len(c.post(path, [("marketIds", "")])["result"]["list"]), 14)
        log = [e for e in json.loads(self.peer.control("log")) if e["path"] == path]
        self.assertEqual([e["attempt"] for e in log], [1, 2, 3, 4])
        self.assertEqual(log[0]["form"], [["marketIds", "2001"]])
        self.assertEqual(log[0]["action"], "refuse")
        counts = json.loads(self.peer.control("counts"))
        self.assertEqual(counts["requests"][path], 4)
        self.assertNotIn(path, counts["refused"])

    def test_outage_fails_every_path_for_a_time(self):
        c = Client(self.peer)
        c.login()
        self.peer.control("outage", {"step": {"do": "status_500"}, "ms": 1500})
        for path, pairs in (("/monitor/trade/query_market_data", [("marketIds", "")]),
                            ("/monitor/user/refresh_token", [("token", c.token)])):
            with self.subTest(path):
                status, _ = self.peer.raw(path, form(pairs), {
                    "Content-type": "application/x-www-form-urlencoded", "eToken": c.head_token})
                self.assertEqual(status, 500)
        time.sleep(1.6)
        self.assertEqual(c.post("/monitor/user/refresh_token", [("token", c.token)])["code"], 0)
        actions = [e["action"] for e in json.loads(self.peer.control("log"))[-3:]]
        self.assertEqual(actions, ["status_500", "status_500", "ok"])
        self.peer.control("outage", {"step": {"do": "refuse"}, "ms": 60000})
        self.peer.control("reset")   # a reset ends the outage
        self.assertEqual(c.post("/monitor/user/refresh_token", [("token", c.token)])["code"], 0)

    def test_down_refuses_connections_then_listens_on_the_same_port(self):
        c = Client(self.peer)
        self.peer.control("down", {"ms": 1500})
        time.sleep(0.5)
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", self.peer.port), timeout=2)
        deadline = time.time() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.peer.port), timeout=2).close()
                break
            except ConnectionRefusedError:
                self.assertLess(time.time(), deadline, "the service came back")
                time.sleep(0.1)
        self.assertEqual(c.post("/monitor/trade/query_market_data", [("marketIds", "")])["code"], 0)

    def test_oversized_and_trickled_answers_announce_their_length_first(self):
        c = Client(self.peer)
        path = "/monitor/trade/query_market_data"
        for step, length in (({"body_bytes": 5000000}, 5000000), ({"do": "trickle"}, None)):
            with self.subTest(step=step):
                self.peer.control("plan", {"path": path, "steps": [step]})
                body = form([("marketIds", "")])
                s = socket.create_connection(("127.0.0.1", self.peer.port), timeout=10)
                s.sendall(("POST %s HTTP/1.1\r\nHost: x\r\nContent-type: application/x-www-form-urlencoded\r\n"
                           "eToken: %s\r\nContent-Length: %d\r\n\r\n" % (path, c.head_token, len(body))).encode()
                          + body)
                data = b""
                while b"\r\n\r\n" not in data:
                    data += s.recv(65536)
                head, rest = data.split(b"\r\n\r\n", 1)
                announced = int(head.lower().split(b"content-length: ")[1].split(b"\r\n")[0])
                if length is not None:
                    self.assertEqual(announced, length)
                else:
                    # A byte of the body comes, never the whole of it.
                    self.assertGreater(announced, 1)
                    while not rest:
                        rest += s.recv(1)
                    self.assertEqual(len(rest), 1)
                s.close()

    def test_holds_are_numbered_and_listed_while_held(self):
        c = Client(self.peer)
        path = "/monitor/trade/query_market_data"
        before = json.loads(self.peer.control("holds"))
        self.peer.control("plan", {"path": path, "steps": [{"do": "hang"}]})
        body = form([("marketIds", "")])
        s = socket.create_connection(("127.0.0.1", self.peer.port), timeout=10)
        s.sendall(("POST %s HTTP/1.1\r\nHost: x\r\nContent-type: application/x-www-form-urlencoded\r\n"
                   "eToken: %s\r\nContent-Length: %d\r\n\r\n" % (path, c.head_token, len(body))).encode() + body)
        number = before["holds"] + 1
        deadline = time.time() + 10
        while number not in json.loads(self.peer.control("holds"))["held"]:
            self.assertLess(time.time(), deadline, "the request is held")
            time.sleep(0.05)
        s.close()   # the client gives up: the hold ends, its number stays counted
        while number in json.loads(self.peer.control("holds"))["held"]:
            self.assertLess(time.time(), deadline, "the hold ended with the connection")
            time.sleep(0.05)
        self.peer.control("reset")
        self.assertEqual(json.loads(self.peer.control("holds"))["holds"], number)

    def test_log_keeps_header_bytes(self):
        # The log shows a header value as it arrived: only blanks and tabs around it are dropped.
        c = Client(self.peer)
        self.peer.control("reset")
        head = ("POST /monitor/trade/query_market_data HTTP/1.1\r\nHost: x\r\n"
                "Content-type: application/x-www-form-urlencoded\r\n"
                "eToken: \t%s\xc2\x85\xa0 \r\nContent-Length: 10\r\n\r\nmarketIds=" % c.head_token)
        s = socket.create_connection(("127.0.0.1", self.peer.port), timeout=10)
        s.sendall(head.encode("latin-1"))
        while s.recv(65536):
            pass
        s.close()
        entry = json.loads(self.peer.control("log"))[0]
        self.assertEqual(dict(entry["headers"])["eToken"], c.head_token + "\xc2\x85\xa0")
        self.assertTrue(entry["error"].startswith("eToken无效"), entry["error"])

    def test_form_values_are_gbk(self):
        pairs, trailing = wire.parse_form(b"a=%D5%CB%BA%C5&b=A%26B%3DC&")
        self.assertEqual(pairs, [("a", "账号"), ("b", "A&B=C")])
        self.assertTrue(trailing)
        self.assertEqual(wire.canonical_form_value("a b中"), "a%20b%D6%D0")

    def test_answer_padding(self):
        key = "0123456789abcdef" * 2
        for n in (1, 15, 16, 17, 32):
            with self.subTest(n=n):
                plain = b"x" * n
                enc = wire.encrypt_answer(plain, key)
                self.assertEqual(len(base64.b64decode(enc)) % 16, 0)
                self.assertEqual(wire.decrypt_answer(enc, key), plain)


if __name__ == "__main__":
    unittest.main(verbosity=2)
