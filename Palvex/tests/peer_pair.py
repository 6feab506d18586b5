#!/usr/bin/python3
"""Both simulated peers of the program, as one test peer for scripts/with-peer.

    peer_pair.py [--contracts N] [QUOTE SERVER OPTIONS...] --port 0

Starts sim/monitor/service.py and sim/quote/quote_server.py on free ports, writes the quote
server's port to the file "quote.port" in the working directory, then prints "PORT <n>" with the
monitoring service's port (so PALVEX_PEER_PORT names the service, as for the other tests). The
peers' output goes to monitor.log and quote.log. SIGTERM stops both; a peer that failed by
itself makes this exit with its code.

--contracts N: both peers serve a fixture folder with N contracts over the usual markets, written
to "load-fixtures" in the working directory by sim/tools/make_markets.py (load tests).
"""
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SIM = os.path.join(HERE, "..", "..", "sim")


def start(script, args, log_name):
    log = open(log_name, "w")
    peer = subprocess.Popen([sys.executable, "-u", script] + args + ["--port", "0"],
                            stdout=subprocess.PIPE, stderr=log, text=True)
    deadline = time.time() + 30
    while time.time() < deadline:
        line = peer.stdout.readline()
        if not line:
            break
        log.write(line)
        log.flush()
        if line.startswith("PORT "):
            subprocess.Popen(["cat"], stdin=peer.stdout, stdout=log)
            return peer, line.split()[1]
    peer.kill()
    sys.exit(f"peer_pair: {script} did not report its port")


def main(argv):
    quote_args = [a for a in argv]
    if "--port" in quote_args:
        i = quote_args.index("--port")
        del quote_args[i:i + 2]
    monitor_args = []
    if "--contracts" in quote_args:
        i = quote_args.index("--contracts")
        contracts = quote_args[i + 1]
        del quote_args[i:i + 2]
        fixtures = os.path.abspath("load-fixtures")
        subprocess.run([sys.executable, os.path.join(SIM, "tools", "make_markets.py"), "--contracts", contracts,
                        "--out", fixtures], check=True, stdout=subprocess.DEVNULL)
        monitor_args = ["--fixtures", fixtures]
        quote_args = ["--fixtures", os.path.join(fixtures, "markets.json")] + quote_args
    monitor, monitor_port = start(os.path.join(SIM, "monitor", "service.py"), monitor_args, "monitor.log")
    quote, quote_port = start(os.path.join(SIM, "quote", "quote_server.py"), quote_args, "quote.log")
    with open("quote.port", "w") as f:
        f.write(quote_port)
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    print(f"PORT {monitor_port}", flush=True)
    while not stopping and monitor.poll() is None and quote.poll() is None:
        time.sleep(0.1)
    for peer in (monitor, quote):
        if peer.poll() is None:
            peer.send_signal(signal.SIGTERM)
            try:
                peer.wait(10)
            except subprocess.TimeoutExpired:
                peer.kill()
    for peer in (monitor, quote):
        if peer.returncode not in (0, -signal.SIGTERM):
            return peer.returncode
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
