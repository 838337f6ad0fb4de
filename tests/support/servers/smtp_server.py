"""SMTP server for the mail tests: one account, plain (AUTH allowed without TLS), STARTTLS required or
implicit TLS, and replies that misbehave on purpose. Each accepted message is written to the output folder,
taken apart by Python's own e-mail parser: N.json (envelope, headers, parts) and N-K.part (the decoded
content of part K). Every log-in attempt adds a line "login" to auth.log."""
import argparse
import asyncio
import email
import email.header
import email.policy
import json
import os
import re
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--certfile", help="certificate followed by its key (PEM)")
parser.add_argument("--security", choices=["plain", "starttls", "implicit"], default="plain")
parser.add_argument("--no-starttls", action="store_true", help="never offer STARTTLS")
parser.add_argument("--refuse", help="answer 550 to this recipient")
parser.add_argument("--data-reply", help="answer DATA's end with this reply instead of 250")
parser.add_argument("--stall-data", action="store_true", help="never answer the end of DATA")
parser.add_argument("--drop-quit", action="store_true", help="close the connection at QUIT without a reply")
parser.add_argument("--rcpt-delay", type=float, default=0.0, help="seconds to wait before answering each RCPT TO")
args = parser.parse_args()
counter = 0


def decoded(value):
    return str(email.header.make_header(email.header.decode_header(value))) if value is not None else None


def write_message(envelope):
    global counter
    counter += 1
    message = email.message_from_bytes(envelope.original_content, policy=email.policy.compat32)
    parts = []
    for index, part in enumerate(p for p in message.walk() if not p.is_multipart()):
        name = "%d-%d.part" % (counter, index)
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(part.get_payload(decode=True) or b"")
        parts.append({"type": part.get_content_type(), "charset": part.get_content_charset(),
                      "cid": part.get("Content-ID"), "file": name})
    record = {
        "mail_from": envelope.mail_from,
        "rcpt_tos": envelope.rcpt_tos,
        "type": message.get_content_type(),
        "headers": {key: decoded(message.get(key))
                    for key in ("From", "To", "Cc", "Subject", "Reply-To", "MIME-Version")},
        "raw_headers": re.split(rb"\r?\n\r?\n", envelope.original_content, 1)[0].decode("ascii", "replace"),
        "has_bcc": message.get("Bcc") is not None,
        "parts": parts,
    }
    # The record appears whole: written aside, then renamed.
    path = os.path.join(args.out, "%d.json" % counter)
    with open(path + ".tmp", "w") as f:
        json.dump(record, f)
    os.rename(path + ".tmp", path)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if args.rcpt_delay:
            await asyncio.sleep(args.rcpt_delay)
        if address == args.refuse:
            return "550 5.7.1 Relaying to %s denied" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if args.stall_data:
            with open(os.path.join(args.out, "stalled.log"), "a") as f:
                f.write("stalled\n")
            await asyncio.sleep(3600)
        if args.data_reply:
            return args.data_reply
        write_message(envelope)
        return "250 Message accepted for delivery"


def authenticator(server, session, envelope, mechanism, auth_data):
    if not isinstance(auth_data, LoginPassword):
        return AuthResult(success=False, handled=False)
    with open(os.path.join(args.out, "auth.log"), "a") as f:
        f.write(auth_data.login.decode() + "\n")
    ok = auth_data.login.decode() == args.user and auth_data.password.decode() == args.password
    return AuthResult(success=ok, handled=False)


class TestSMTP(SMTP):
    async def smtp_QUIT(self, arg):
        if args.drop_quit:
            self.transport.close()
            return
        await super().smtp_QUIT(arg)


context = None
if args.certfile:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.certfile)


def factory():
    return TestSMTP(Handler(), hostname="velk-test",
                    authenticator=authenticator,
                    # An implicit TLS connection is secure from the start, though aiosmtpd cannot tell.
                    auth_require_tls=args.security == "starttls",
                    require_starttls=args.security == "starttls",
                    tls_context=context if args.security == "starttls" and not args.no_starttls else None)


loop = asyncio.new_event_loop()
server = loop.run_until_complete(loop.create_server(
    factory, "127.0.0.1", args.port, ssl=context if args.security == "implicit" else None))
loop.run_forever()
