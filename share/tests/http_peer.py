#!/usr/bin/python3
"""Test peer for CHttpReq: a small HTTP server on 127.0.0.1.

Paths: GET /hello (a short answer), POST /echo (the body and the X-Test header back),
GET /big (100,000 bytes), GET /chunked (3,000,000 bytes, chunked, no length), GET /short (10 of
an announced 1,000 bytes, then an orderly close), GET /missing (404 with a body), GET /error
(500), GET /reset (part of a body, then a connection reset). Bodies are bytes i % 251. Prints "PORT <n>" once listening; stops after 300 seconds.
"""
import argparse
import http.server
import socket
import struct
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        print(fmt % args, flush=True)

    def finish(self):
        try:
            super().finish()
        except (OSError, ValueError):
            pass  # the reset path closed the connection itself

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/hello":
            self.answer(200, b"hello")
        elif self.path == "/big":
            self.answer(200, bytes(i % 251 for i in range(100000)))
        elif self.path == "/chunked":
            body = bytes(i % 251 for i in range(3000000))
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for offset in range(0, len(body), 65536):
                piece = body[offset:offset + 65536]
                self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
            self.wfile.write(b"0\r\n\r\n")
        elif self.path == "/short":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(bytes(range(10)))
            self.close_connection = True
        elif self.path == "/missing":
            self.answer(404, b"not here")
        elif self.path == "/error":
            self.answer(500, b"failed")
        elif self.path == "/reset":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"x" * 10)
            self.wfile.flush()
            # Close the descriptor itself with a zero linger: a reset, not the server's orderly
            # shutdown, which the client would take as a complete answer.
            raw = socket.socket(fileno=self.connection.detach())
            raw.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            raw.close()
            self.close_connection = True
        else:
            self.answer(404, b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if self.path == "/echo":
            self.answer(200, body + b"|" + self.headers.get("X-Test", "").encode())
        else:
            self.answer(404, b"")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(f"PORT {server.server_address[1]}", flush=True)
    threading.Timer(300, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
