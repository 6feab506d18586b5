#!/usr/bin/python3
"""Crypto oracle for share's codec tests: RSA and AES done by Python's cryptography package,
so the codecs are checked against an implementation that is not our own.

    crypto_oracle.py --key PRIVATE.pem --port 0

Listens on 127.0.0.1, prints "PORT <n>", then answers one line per request line (ASCII):
    PUBKEY                         -> OK <hex of the PEM public key of a pair made at start>
    RSADEC fixed|fresh <base64>    -> OK <hex plaintext>   (PKCS#1 v1.5; fixed = --key)
    AESDEC <keyhex> <ivhex> <b64>  -> OK <hex plaintext>   (AES-128-CBC, nothing removed)
    AESENC <keyhex> <ivhex> <hex>  -> OK <base64>          (whole blocks only, no padding)
    B64 <hex>                      -> OK <base64>
    UNB64 <base64>                 -> OK <hex>
Errors answer "ERR <text>". Stops by itself after ten idle minutes.
"""
import argparse
import base64
import socketserver
import sys
import threading

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding, rsa
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

IDLE_LIMIT_S = 600


class Oracle:
    def __init__(self, key_path):
        with open(key_path, "rb") as f:
            self.fixed = serialization.load_pem_private_key(f.read(), password=None)
        self.fresh = rsa.generate_private_key(public_exponent=65537, key_size=1024)

    def answer(self, line):
        parts = line.split()
        if not parts:
            return "ERR empty request"
        cmd, args = parts[0], parts[1:]
        if cmd == "PUBKEY" and not args:
            pem = self.fresh.public_key().public_bytes(
                serialization.Encoding.PEM, serialization.PublicFormat.SubjectPublicKeyInfo)
            return "OK " + pem.hex()
        if cmd == "RSADEC" and len(args) == 2 and args[0] in ("fixed", "fresh"):
            key = self.fixed if args[0] == "fixed" else self.fresh
            cipher = base64.b64decode(args[1], validate=True)
            if len(cipher) != key.key_size // 8:
                return "ERR ciphertext of %d bytes" % len(cipher)
            return "OK " + key.decrypt(cipher, padding.PKCS1v15()).hex()
        if cmd in ("AESDEC", "AESENC") and len(args) == 3:
            key, iv = bytes.fromhex(args[0]), bytes.fromhex(args[1])
            if len(key) != 16 or len(iv) != 16:
                return "ERR key and vector must be 16 bytes"
            cipher = Cipher(algorithms.AES(key), modes.CBC(iv))
            if cmd == "AESDEC":
                data = base64.b64decode(args[2], validate=True)
                if len(data) % 16:
                    return "ERR ciphertext of %d bytes" % len(data)
                op = cipher.decryptor()
                return "OK " + (op.update(data) + op.finalize()).hex()
            data = bytes.fromhex(args[2])
            if len(data) % 16:
                return "ERR plaintext of %d bytes" % len(data)
            op = cipher.encryptor()
            return "OK " + base64.b64encode(op.update(data) + op.finalize()).decode("ascii")
        if cmd == "B64" and len(args) == 1:
            return "OK " + base64.b64encode(bytes.fromhex(args[0])).decode("ascii")
        if cmd == "UNB64" and len(args) == 1:
            return "OK " + base64.b64decode(args[0], validate=True).hex()
        return "ERR unknown request " + cmd


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", required=True)
    parser.add_argument("--port", type=int, default=0)
    opts = parser.parse_args()
    oracle = Oracle(opts.key)
    idle = threading.Event()

    class Handler(socketserver.StreamRequestHandler):
        def handle(self):
            for raw in self.rfile:
                idle.set()
                line = raw.decode("ascii", "replace").strip()
                try:
                    reply = oracle.answer(line)
                except Exception as e:  # a malformed request is the test's failure, not ours
                    reply = "ERR " + str(e).replace("\n", " ")
                print(line[:60], "->", reply[:60], flush=True)
                self.wfile.write((reply + "\n").encode("ascii"))
                self.wfile.flush()

    socketserver.ThreadingTCPServer.allow_reuse_address = True
    server = socketserver.ThreadingTCPServer(("127.0.0.1", opts.port), Handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    while idle.wait(IDLE_LIMIT_S):
        idle.clear()
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
