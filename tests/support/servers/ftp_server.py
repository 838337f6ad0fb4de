"""FTP server for the transfer tests: one account over a home folder, plain or with explicit TLS, stores
that misbehave on purpose (refuse with 452 after some bytes, stop reading, read slowly) and, as some servers
do, renames that refuse to replace a file."""
import argparse
import logging
import os

from OpenSSL import SSL

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--home", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--certfile", help="explicit TLS with this certificate (PEM, key included)")
parser.add_argument("--refuse-after", type=int, help="answer 452 once a store has received this many bytes")
parser.add_argument("--stall-after", type=int, help="stop reading a store after this many bytes, silently")
parser.add_argument("--read-limit", type=int, help="read stores at this many bytes a second (plain FTP only)")
parser.add_argument("--no-replacing-rename", action="store_true", help="refuse to rename onto an existing file")
parser.add_argument("--print-logins", action="store_true", help="print a line for every log-in")
args = parser.parse_args()


def misbehaving(base):
    class MisbehavingDTPHandler(base):
        if args.read_limit:
            read_limit = args.read_limit

        def refuse_when_full(self):
            received = self.tot_bytes_received
            if args.refuse_after is not None and received >= args.refuse_after and not self._closed:
                self._resp = ("452 Insufficient storage space.", logging.info)
                self.close()

        def handle_read(self):
            super().handle_read()
            self.refuse_when_full()

        # A TLS data connection reads through its handshake first, and then through the plain reading.
        if base is EagerTLSDTPHandler:
            def handle_read_event(self):
                super().handle_read_event()
                self.refuse_when_full()
        else:
            handle_read_event = handle_read

        def readable(self):
            if args.stall_after is not None and self.tot_bytes_received >= args.stall_after:
                return False
            return super().readable()

    return MisbehavingDTPHandler


class EagerTLSDTPHandler(TLS_DTPHandler):
    """Lets the client secure a passive data connection before it sends the store command (as libcurl
    does), where pyftpdlib would take the early handshake for a hang-up."""

    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        if not self.receive and not self._initialized:
            return False
        return super().readable()


authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.home, perm="elradfmwMT")
if args.certfile:
    handler = TLS_FTPHandler
    # Clients resume the control connection's TLS session on the data connection, which needs a session
    # id context.
    context = SSL.Context(SSL.TLS_SERVER_METHOD)
    context.use_certificate_chain_file(args.certfile)
    context.use_privatekey_file(args.certfile)
    context.set_session_id(b"velk-test-ftp")
    handler.ssl_context = context
    handler.dtp_handler = misbehaving(EagerTLSDTPHandler)
    handler.tls_control_required = True
    handler.tls_data_required = True
else:
    handler = FTPHandler
    handler.dtp_handler = misbehaving(ThrottledDTPHandler if args.read_limit else DTPHandler)
if args.no_replacing_rename:
    class NoReplacingRenameHandler(handler):
        def ftp_RNTO(self, path):
            if os.path.exists(path):
                self.respond("550 A file of that name exists.")
                self._rnfr = None
                return
            return super().ftp_RNTO(path)

    handler = NoReplacingRenameHandler
if args.print_logins:
    class LoginPrintingHandler(handler):
        def on_login(self, username):
            print("logged in:", username, flush=True)

    handler = LoginPrintingHandler
handler.authorizer = authorizer
logging.basicConfig(level=logging.WARNING)
server = FTPServer(("127.0.0.1", args.port), handler)
server.serve_forever()
