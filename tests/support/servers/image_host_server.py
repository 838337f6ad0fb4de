"""An image host for tests: PUT /<upload path>/<name> with "Authorization: Bearer <token>" stores the body
under <root>/p/x.png and answers the picture's link; GET serves <root>. A mode makes it refuse on purpose:
"401", "500", or "drop" (read part of the body, then close without an answer). Every PUT's path and
authorisation go to <root>/requests.log."""
import argparse
import functools
import http.server
import os

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--root", required=True)
parser.add_argument("--token", required=True)
parser.add_argument("--mode", default="ok")
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_PUT(self):
        with open(os.path.join(args.root, "requests.log"), "a") as log:
            log.write("%s %s\n" % (self.path, self.headers.get("Authorization", "")))
        length = int(self.headers.get("Content-Length", "0"))
        if args.mode == "drop":
            self.rfile.read(min(length, 100))
            self.close_connection = True
            self.connection.shutdown(2)
            return
        body = self.rfile.read(length)
        if self.headers.get("Authorization") != "Bearer " + args.token or args.mode == "401":
            self.answer(401, b"unauthorised\n")
            return
        if args.mode == "500":
            self.answer(500, b"broken\n")
            return
        os.makedirs(os.path.join(args.root, "p"), exist_ok=True)
        with open(os.path.join(args.root, "p", "x.png"), "wb") as picture:
            picture.write(body)
        self.answer(201, ("http://127.0.0.1:%d/p/x.png?v=2\nstored\n" % args.port).encode())

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *rest):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                         functools.partial(Handler, directory=args.root))
server.serve_forever()
