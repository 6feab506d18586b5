"""Wire formats of the simulated monitoring service: the session-key handshake (RSA), the
encrypted answers (AES-128-CBC, zero padding, Base64), form bodies (GBK, percent-encoded) and
the verification picture (a small PNG)."""
import base64
import binascii
import struct
import zlib

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


class KeyPair:
    def __init__(self, pem_path):
        with open(pem_path, "rb") as f:
            self.private = serialization.load_pem_private_key(f.read(), None)
        self.public_pem = self.private.public_key().public_bytes(
            serialization.Encoding.PEM, serialization.PublicFormat.SubjectPublicKeyInfo
        ).decode("ascii").rstrip("\n")

    def decrypt_session_key(self, param_key):
        """Base64 of the RSA PKCS#1 v1.5 cipher text -> the session key text, or None."""
        try:
            raw = base64.b64decode(param_key, validate=True)
            key = self.private.decrypt(raw, padding.PKCS1v15())
        except (ValueError, binascii.Error):
            return None
        try:
            text = key.decode("ascii")
        except UnicodeDecodeError:
            return None
        return text if len(text) == 32 else None


def encrypt_answer(plain, session_key):
    """plain: bytes (UTF-8 JSON). The client cuts the plain text at its first zero byte, so the
    padding is zero bytes, and none when the length is already a multiple of 16."""
    key = session_key[:16].encode("ascii")
    iv = session_key[16:32].encode("ascii")
    if len(plain) % 16:
        plain += b"\0" * (16 - len(plain) % 16)
    enc = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    return base64.b64encode(enc.update(plain) + enc.finalize())


def decrypt_answer(text, session_key):
    """The reverse of encrypt_answer, for the self-test."""
    key = session_key[:16].encode("ascii")
    iv = session_key[16:32].encode("ascii")
    dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    raw = dec.update(base64.b64decode(text)) + dec.finalize()
    return raw.split(b"\0", 1)[0]


class FormError(Exception):
    pass


_UNRESERVED = set(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~")


def _unquote(piece):
    out = bytearray()
    i = 0
    while i < len(piece):
        c = piece[i]
        if c == 0x25:  # '%'
            hexpart = piece[i + 1:i + 3]
            if len(hexpart) != 2:
                raise FormError("truncated escape")
            try:
                out.append(int(hexpart, 16))
            except ValueError:
                raise FormError("bad escape %r" % hexpart)
            i += 3
        elif c == 0x2B:  # '+': a form space, though this client never sends it
            out.append(0x20)
            i += 1
        else:
            out.append(c)
            i += 1
    return bytes(out)


def parse_form(body):
    """body: bytes. Returns (pairs, trailing_amp) with values decoded from GBK."""
    if not body:
        return [], False
    trailing = body.endswith(b"&")
    pieces = body.split(b"&")
    if trailing:
        pieces = pieces[:-1]
    pairs = []
    for p in pieces:
        if b"=" not in p:
            raise FormError("pair without '=': %r" % p)
        k, v = p.split(b"=", 1)
        try:
            pairs.append((_unquote(k).decode("gbk"), _unquote(v).decode("gbk")))
        except UnicodeDecodeError:
            raise FormError("value is not GBK")
    return pairs, trailing


def canonical_form_value(value):
    """The encoding the client is expected to write: GBK bytes, unreserved bytes kept, every
    other byte as %XX in upper case."""
    out = []
    for b in value.encode("gbk"):
        out.append(chr(b) if b in _UNRESERVED else "%%%02X" % b)
    return "".join(out)


# A 3x5 digit font, enough for a readable verification picture.
_DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def code_picture(code, scale=4):
    """A PNG (RGB, 8 bits) showing the digits of code in dark blue on a light background."""
    cols = len(code) * 4 + 1
    width, height = cols * scale, 7 * scale
    rows = []
    for y in range(height):
        line = bytearray(b"\0")  # filter type 0
        gy = y // scale - 1
        for x in range(width):
            gx = x // scale - 1
            on = False
            if 0 <= gy < 5 and gx >= 0 and gx % 4 != 3:
                ch = code[gx // 4] if gx // 4 < len(code) else None
                if ch in _DIGITS:
                    on = _DIGITS[ch][gy][gx % 4] == "1"
            line += bytes((20, 40, 140)) if on else bytes((235, 240, 245))
        rows.append(bytes(line))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows)))
            + chunk(b"IEND", b""))
