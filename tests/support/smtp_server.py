#!/usr/bin/python3
"""SMTP server for the tests (Debian python3-aiosmtpd) on 127.0.0.1.

  smtp_server.py --out FOLDER [--tls none|starttls|implicit] [--cert C --key K]
                 [--login USER:PASSWORD]

Prints "PORT <n>" once it listens. Every message it accepts is written to
FOLDER as <n>.eml (the bytes received) and <n>.json: the envelope, the
connection (peer address and port), the account that logged in, and the
message as Python's email package reads it (the header's raw lines, headers,
subject unfolded and decoded, From, To and Disposition-Notification-To as
decoded display names and addresses, parts in order). Ends when its standard input closes.
"""
import argparse
import asyncio
import email
import email.header
import email.policy
import email.utils
import hashlib
import json
import os
import re
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def unfolded(value):
    """A header value as RFC 5322 reads it: a line break before a blank is no text."""
    return re.sub(r"\r?\n(?=[ \t])", "", str(value))


def decoded(value):
    """RFC 2047: encoded words decoded, the blanks between two of them dropped."""
    return str(email.header.make_header(email.header.decode_header(value)))


def describe(raw):
    msg = email.message_from_bytes(raw, policy=email.policy.compat32)
    subject = msg.get("Subject")
    decoded_subject = None
    if subject is not None:
        decoded_subject = decoded(unfolded(subject))

    def mailboxes(name):
        value = msg.get(name)
        if value is None:
            return []
        return [[decoded(n), a] for n, a in email.utils.getaddresses([unfolded(value)])]

    parts = []
    for part in msg.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True) or b""
        item = {
            "content_type": part.get_content_type(),
            "charset": part.get_content_charset(),
            "content_id": part.get("Content-ID"),
            "disposition": part.get_content_disposition(),
            "filename": part.get_filename(),
            "size": len(payload),
            "sha256": hashlib.sha256(payload).hexdigest(),
        }
        if part.get_content_maintype() == "text":
            item["text"] = payload.decode(part.get_content_charset() or "ascii", "replace")
        parts.append(item)
    return {
        "header_lines": [line.decode("ascii", "replace") for line in raw.split(b"\r\n\r\n", 1)[0].split(b"\r\n")],
        "from": mailboxes("From"),
        "to": mailboxes("To"),
        "disposition_notification_to": mailboxes("Disposition-Notification-To"),
        "headers": [[k, v] for k, v in msg.items()],
        "subject_raw": subject,
        "subject": decoded_subject,
        "content_type": msg.get_content_type(),
        "parts": parts,
    }


class Handler:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.out, "%03d" % self.count)
        raw = envelope.original_content or envelope.content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        info = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "peer": list(session.peer),
            "tls": server.transport.get_extra_info("ssl_object") is not None,
            "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None,
            "message": describe(raw),
        }
        with open(base + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(info, f, ensure_ascii=False, indent=1)
        os.rename(base + ".json.tmp", base + ".json")
        return "250 OK"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--tls", default="none", choices=["none", "starttls", "implicit"])
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--login")
    a = ap.parse_args()

    context = None
    if a.tls != "none":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)

    def authenticate(server, session, envelope, mechanism, data):
        if not isinstance(data, LoginPassword) or not a.login:
            return AuthResult(success=False, handled=False)
        user, password = a.login.split(":", 1)
        ok = data.login.decode() == user and data.password.decode() == password
        return AuthResult(success=ok, handled=False, auth_data=data)

    handler = Handler(a.out)
    kwargs = dict(hostname="smtp.test", authenticator=authenticate if a.login else None,
                  auth_required=bool(a.login))
    if a.tls == "starttls":
        kwargs.update(tls_context=context, require_starttls=True)
    elif a.tls == "implicit":
        # The whole connection is TLS: AUTH may be offered at once.
        kwargs.update(auth_require_tls=False)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(
        lambda: SMTP(handler, loop=loop, **kwargs), "127.0.0.1", 0,
        ssl=context if a.tls == "implicit" else None))
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)

    stop = asyncio.Event()
    loop.add_reader(sys.stdin.fileno(), lambda: stop.set() if not sys.stdin.buffer.read1(4096) else None)
    loop.run_until_complete(stop.wait())
    server.close()
    loop.run_until_complete(server.wait_closed())


if __name__ == "__main__":
    main()
