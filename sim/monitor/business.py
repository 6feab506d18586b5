"""What the simulated monitoring service knows and answers: the request catalogue (path, type,
form keys in order), the sessions (handshake token -> session key, login tokens), and one
handler per request type over the fixture data (sim/fixtures/)."""
import base64
import copy
import hashlib
import json
import os
import secrets
import threading

import wire

# path -> (type, form keys in order or None for an empty body or the JSON body of 101,
#          whether the body ends with '&', whether the keys include the login token)
CATALOGUE = {
    "/monitor/user/get_code": (100, ["macAddr"], False),
    "/gateway/param/save_key": (101, None, False),
    "/monitor/user/login": (102, ["loginAccount", "pwd", "macAddr", "code"], False),
    "/monitor/user/query_user_rights": (103, ["token"], False),
    "/monitor/user/refresh_token": (104, ["token"], False),
    "/monitor/user/logout": (105, ["token"], False),
    "/monitor/user/query_primary_funds": (106, ["token", "currencyType"], False),
    "/monitor/user/query_sub_funds": (107, ["token", "currencyType", "accountId"], False),
    "/monitor/trade/query_holds": (108, ["token", "subAccount"], False),
    "/monitor/trade/query_orders": (109, ["token", "subAccount", "type"], False),
    "/monitor/trade/query_deals": (110, ["token", "subAccount", "type"], False),
    "/monitor/trade/queryConditionOrderList": (111, ["token", "subAccountId"], True),
    "/monitor/trade/query_risk_notifys": (112, ["token", "subAccount"], False),
    "/monitor/trade/create_order": (113, ["token", "subAccount", "ocType", "orderType", "repairType",
                                          "macAddr", "productInfo", "marketId", "contractCode",
                                          "bsType", "volume", "price"], False),
    "/monitor/trade/query_funds": (114, ["token", "subAccount"], False),
    "/monitor/trade/modify_hold": (115, [], False),
    "/monitor/trade/close_order": (116, [], False),
    "/monitor/trade/cancel_order": (117, ["token", "subAccount", "orderId"], False),
    "/monitor/trade/query_market_data": (118, ["marketIds"], False),
    "/monitor/trade/query_contracts": (119, ["marketIds"], False),
    "/monitor/report/query_final_data": (120, ["token", "sType", "tradeDay", "account"], False),
    "/monitor/trade/query_can_open": (121, ["token", "subAccount", "marketId", "contractCode", "price"], False),
}

# Codes of this service's refusals (the real service's own codes are not known beyond these).
E_HEAD_TOKEN = -10001      # eToken missing or unknown
E_LOGIN_TOKEN = -10002     # body token missing, unknown or logged out
E_FORM = -10003            # wrong keys, key order, trailing '&' or encoding
E_VALUE = -10004           # a value the service cannot use
E_CONTENT_TYPE = -10005
E_PARAM_KEY = -10006       # the handshake's paramKey does not decrypt
E_NO_ACCOUNT = -10007
E_LOGIN = 2001             # account or password wrong
E_CODE = 2020              # verification code wrong: the client asks for a new one
E_NO_BILL = 3001
E_NOT_CANCELLABLE = 3002


class Refusal(Exception):
    def __init__(self, code, message):
        super().__init__(message)
        self.code = code
        self.message = message


def _public(row):
    return {k: v for k, v in row.items() if not k.startswith("_")}


def _to_int(text, what):
    try:
        return int(text)
    except ValueError:
        raise Refusal(E_VALUE, "%s 不是整数: %s" % (what, text))


def _to_float(text, what):
    try:
        return float(text)
    except ValueError:
        raise Refusal(E_VALUE, "%s 不是数字: %s" % (what, text))


class Session:
    def __init__(self, head_token, key):
        self.head_token = head_token
        self.key = key
        self.code = None          # the verification code issued to this session
        self.login_token = None
        self.user = None


class Service:
    def __init__(self, fixtures_dir):
        with open(os.path.join(fixtures_dir, "markets.json"), encoding="utf-8") as f:
            self.markets = json.load(f)
        with open(os.path.join(fixtures_dir, "monitor.json"), encoding="utf-8") as f:
            self.initial = json.load(f)
        self.lock = threading.Lock()
        self.sessions = {}        # head token -> Session
        self.last_session = None
        self.reset_data()

    def reset_data(self):
        with self.lock:
            self.data = copy.deepcopy(self.initial)
            self.next_order_id = max(o["orderId"] for o in self.data["orders"]) + 1

    def reset_sessions(self):
        with self.lock:
            self.sessions.clear()
            self.last_session = None

    # ---- sessions -------------------------------------------------------------------------

    def open_session(self, key):
        with self.lock:
            token = secrets.token_hex(16)
            s = Session(token, key)
            self.sessions[token] = s
            self.last_session = s
            return s

    def session_for(self, head_token):
        with self.lock:
            return self.sessions.get(head_token)

    def answer_key(self, head_token):
        """The key an answer is encrypted with: the session's, else the newest one (a real
        service could not encrypt at all; the newest key lets the client read the refusal)."""
        with self.lock:
            s = self.sessions.get(head_token) or self.last_session
            return s.key if s else None

    # ---- requests -------------------------------------------------------------------------

    def handle(self, rtype, session, form):
        """form: dict of the decoded values (keys already checked). Returns the answer document."""
        if rtype in (103, 104, 105) or "token" in form:
            if session is None or not session.login_token or form.get("token") != session.login_token:
                raise Refusal(E_LOGIN_TOKEN, "token无效,请重新登录")
        handler = getattr(self, "on_%d" % rtype)
        with self.lock:
            result = handler(session, form)
        doc = {"code": 0, "message": "成功"}
        if result is not None:
            doc["result"] = result
        return doc

    def on_100(self, session, form):
        session.code = self.data["verifyCode"]
        return base64.b64encode(wire.code_picture(session.code)).decode("ascii")

    def on_102(self, session, form):
        if session.code is None or form["code"].lower() != session.code.lower():
            raise Refusal(E_CODE, "验证码错误")
        for u in self.data["users"]:
            if u["loginAccount"] == form["loginAccount"]:
                if hashlib.md5(u["password"].encode("utf-8")).hexdigest() != form["pwd"]:
                    break
                session.user = u
                session.login_token = secrets.token_hex(16)
                return {"token": session.login_token, "loginName": u["loginName"],
                        "loginAccount": u["loginAccount"], "level": u["level"]}
        raise Refusal(E_LOGIN, "用户名或密码错误")

    def on_103(self, session, form):
        granted = set(session.user["rights"])
        return {"rightList": [r for r in self.data["rights"] if r["value"] in granted]}

    def on_104(self, session, form):
        return None

    def on_105(self, session, form):
        session.login_token = None
        return None

    def on_106(self, session, form):
        _to_int(form["currencyType"], "currencyType")
        return {"list": [_public(r) for r in self.data["primaryAccounts"]]}

    def on_107(self, session, form):
        _to_int(form["currencyType"], "currencyType")
        pid = _to_int(form["accountId"], "accountId")
        # Account id 0 (no main account chosen, or the totals row) asks for every sub-account.
        return {"list": [_public(r) for r in self.data["subAccounts"] if pid in (0, r["_primaryAccountId"])]}

    def _sub(self, account):
        for s in self.data["subAccounts"]:
            if s["account"] == account or str(s["_id"]) == account:
                return s
        raise Refusal(E_NO_ACCOUNT, "子账户不存在: %s" % account)

    def _rows(self, table, account):
        sub = self._sub(account)
        return [r for r in self.data[table] if r["_subAccount"] == sub["account"]]

    def on_108(self, session, form):
        return {"list": [_public(r) for r in self._rows("holds", form["subAccount"])]}

    def on_109(self, session, form):
        kind = _to_int(form["type"], "type")
        rows = self._rows("orders", form["subAccount"])
        if kind == 1:
            rows = [r for r in rows if r["orderStatus"] in (0, 1)]
        return {"list": [_public(r) for r in rows]}

    def on_110(self, session, form):
        kind = _to_int(form["type"], "type")
        rows = [_public(r) for r in self._rows("deals", form["subAccount"])]
        if kind == 1:
            summed = {}
            for r in rows:
                key = (r["contractName"], r["direction"], r["isOpen"])
                s = summed.get(key)
                if s is None:
                    summed[key] = dict(r, dealPrice=r["dealPrice"] * r["dealVolume"])
                else:
                    s["dealPrice"] += r["dealPrice"] * r["dealVolume"]
                    s["dealVolume"] += r["dealVolume"]
                    s["fees"] = round(s["fees"] + r["fees"], 2)
            rows = []
            for s in summed.values():
                s["dealPrice"] = round(s["dealPrice"] / s["dealVolume"], 4)
                rows.append(s)
        return {"list": rows}

    def on_111(self, session, form):
        return [_public(r) for r in self._rows("conditionOrders", form["subAccountId"])]

    def on_112(self, session, form):
        sub = self._sub(form["subAccount"])
        return {"list": [r for r in self.data["riskRecords"] if str(r["account"]) == sub["account"]]}

    def _contract(self, market_id, code):
        for c in self.markets["contracts"]:
            if str(c["marketId"]) == market_id and code in (c["code"], c["hqCode"]):
                return c
        raise Refusal(E_VALUE, "合约不存在: %s %s" % (market_id, code))

    def on_113(self, session, form):
        sub = self._sub(form["subAccount"])
        c = self._contract(form["marketId"], form["contractCode"])
        volume = _to_int(form["volume"], "volume")
        price = _to_float(form["price"], "price")
        if volume <= 0 or form["bsType"] not in ("B", "S"):
            raise Refusal(E_VALUE, "委托参数错误")
        oid = self.next_order_id
        self.next_order_id += 1
        self.data["orders"].append({
            "_subAccount": sub["account"], "orderId": oid, "orderTime": "2024-06-07 14:30:00",
            "contractName": c["name"], "direction": form["bsType"], "isOpen": 1 if form["ocType"] in ("0", "1", "O") else 0,
            "orderType": _to_int(form["orderType"] or "1", "orderType"), "orderPrice": price,
            "orderVolume": volume, "dealPrice": 0.0, "dealVolume": 0, "orderStatus": 0,
            "remark": "0", "systemNum": "SIM%04d" % oid})
        return {"orderid": str(oid)}

    def on_114(self, session, form):
        return {"list": [_public(r) for r in self._rows("fundConditions", form["subAccount"])]}

    def on_115(self, session, form):
        return None

    def on_116(self, session, form):
        return None

    def on_117(self, session, form):
        oid = _to_int(form["orderId"], "orderId")
        for r in self._rows("orders", form["subAccount"]):
            if r["orderId"] == oid:
                if r["orderStatus"] not in (0, 1):
                    raise Refusal(E_NOT_CANCELLABLE, "该委托不可撤")
                r["orderStatus"] = 4 if r["dealVolume"] == 0 else 3
                return None
        raise Refusal(E_VALUE, "委托不存在: %d" % oid)

    def _contracts_of(self, market_ids):
        wanted = {m for m in market_ids.split(",") if m} if market_ids else None
        return [c for c in self.markets["contracts"] if wanted is None or str(c["marketId"]) in wanted]

    def _market(self, market_id):
        return next(m for m in self.markets["markets"] if m["id"] == market_id)

    def on_118(self, session, form):
        rows = []
        for c in self._contracts_of(form["marketIds"]):
            m = self._market(c["marketId"])
            rows.append({"contractName": c["name"], "contractCode": c["code"], "hqCode": c["hqCode"],
                         "marketId": str(c["marketId"]), "varietyName": c["varietyName"],
                         "varietyCode": c["varietyCode"], "exchangeNo": m["code"],
                         "exchangeName": m["exchangeName"], "multiplier": c["multiplier"],
                         "tickSize": c["tickSize"]})
        return {"list": rows}

    def on_119(self, session, form):
        varieties = {}
        for c in self._contracts_of(form["marketIds"]):
            v = varieties.setdefault((c["marketId"], c["varietyCode"]), {
                "name": c["varietyName"], "code": c["varietyCode"], "marketId": str(c["marketId"]),
                "contractList": []})
            v["contractList"].append({"name": c["name"], "code": c["code"], "marketId": str(c["marketId"]),
                                      "parentCode": c["varietyCode"], "hqCode": c["hqCode"]})
        return {"list": list(varieties.values())}

    def on_120(self, session, form):
        stype = _to_int(form["sType"], "sType")
        for b in self.data["bills"]:
            if b["_account"] == form["account"] and b["_sType"] == stype and b["_tradeDay"] == form["tradeDay"]:
                return _public(b)
        raise Refusal(E_NO_BILL, "无结算数据")

    def on_121(self, session, form):
        sub = self._sub(form["subAccount"])
        c = self._contract(form["marketId"], form["contractCode"])
        price = _to_float(form["price"], "price") if form["price"] else c["last"]
        margin = max(price * c["multiplier"] * 0.1, 1.0)
        can_open = int(sub["allocatableFunds"] // margin)
        long_, short = 0, 0
        for h in self.data["holds"]:
            if h["_subAccount"] == sub["account"] and h["hqCode"] == c["hqCode"]:
                if h["direction"] == "B":
                    long_ += h["availableVolume"]
                else:
                    short += h["availableVolume"]
        # closing a short position is a buy, closing a long one a sell
        return {"canOpenBuy": can_open, "canOpenSell": can_open, "canCloseBuy": short, "canCloseSell": long_}
