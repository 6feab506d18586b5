#!/usr/bin/python3
"""Self-test of the fixture generator: the fixture folders the load runs and benchmarks use.
Run natively: /usr/bin/python3 sim/tools/selftest.py"""
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_markets  # noqa: E402

with open(os.path.join(HERE, "..", "fixtures", "markets.json"), encoding="utf-8") as f:
    SOURCE = json.load(f)
with open(os.path.join(HERE, "..", "fixtures", "monitor.json"), encoding="utf-8") as f:
    MONITOR = json.load(f)


class MakeMarketsTest(unittest.TestCase):
    def test_codes_never_clash_at_any_size(self):
        # Serials 2407-2410 give the source's own codes (SR2409 and the like) from 12,000 up.
        for total in (14, 1000, 5000, 12000, 20000):
            with self.subTest(total=total):
                contracts = make_markets.build(SOURCE, total)["contracts"]
                self.assertEqual(total, len(contracts))
                for field in ("hqCode", "code"):
                    codes = [c[field].upper() for c in contracts]
                    self.assertEqual(len(codes), len(set(codes)), field)
                self.assertEqual(SOURCE["contracts"], contracts[:len(SOURCE["contracts"])])

    def test_holds_of_the_selected_sub_account(self):
        contracts = make_markets.build(SOURCE, 5000)["contracts"]
        account = make_markets.selected_sub_account(MONITOR)
        own = [h for h in MONITOR["holds"] if h["_subAccount"] == account]
        others = [h for h in MONITOR["holds"] if h["_subAccount"] != account]
        by_code = {c["hqCode"]: c for c in contracts}
        for total in (len(own), 1000, 4000):
            with self.subTest(total=total):
                monitor = make_markets.with_holds(MONITOR, contracts, total)
                holds = [h for h in monitor["holds"] if h["_subAccount"] == account]
                self.assertEqual(total, len(holds))
                self.assertEqual(own, holds[:len(own)])
                self.assertEqual(others, [h for h in monitor["holds"] if h["_subAccount"] != account])
                codes = [h["hqCode"] for h in holds]
                self.assertEqual(len(codes), len(set(codes)))
                for hold in holds[len(own):]:
                    contract = by_code[hold["hqCode"]]
                    self.assertEqual((str(contract["marketId"]), contract["code"], contract["multiplier"]),
                                     (hold["marketId"], hold["contractCode"], hold["waveEarn"]))
        self.assertEqual(len(own), len([h for h in MONITOR["holds"] if h["_subAccount"] == account]),
                         "the source's data stays as it was")

    def test_refuses_what_it_cannot_make(self):
        contracts = make_markets.build(SOURCE, 100)["contracts"]
        for make in (lambda: make_markets.build(SOURCE, 5),
                     lambda: make_markets.with_holds(MONITOR, contracts, 0),
                     lambda: make_markets.with_holds(MONITOR, contracts, 200)):
            with self.assertRaises(ValueError):
                make()


if __name__ == "__main__":
    unittest.main()
