"""A TCP relay on the loopback for the transfer tests: hands one port's connections on to another port and
stops handing on what clients send after some bytes, or from a given text on, as a server that falls silent
midway. Prints "stalled" then; what any client sends later is not handed on either."""
import argparse
import socket
import threading

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--target", type=int, required=True)
parser.add_argument("--stall-after", type=int, help="bytes clients may send in all")
parser.add_argument("--stall-at", help="text a client sends (a command of a plain protocol) that is not handed on")
args = parser.parse_args()

sent_lock = threading.Lock()
sent = 0
silent = False


def allowed_part(data):
    """How much of what a client sends goes on; silent from the first byte held back."""
    global sent, silent
    with sent_lock:
        allowed = 0 if silent else len(data)
        if args.stall_after is not None:
            allowed = max(0, min(allowed, args.stall_after - sent))
        if args.stall_at is not None and args.stall_at.encode() in data[:allowed]:
            allowed = data.index(args.stall_at.encode())
        sent += allowed
        silent = silent or allowed < len(data)
        return allowed


def pass_on(source, sink, counted):
    while True:
        data = source.recv(65536)
        if not data:
            break
        if counted:
            allowed = allowed_part(data)
            if allowed < len(data):
                sink.sendall(data[:allowed])
                print("stalled", flush=True)
                threading.Event().wait()
        sink.sendall(data)
    try:
        sink.shutdown(socket.SHUT_WR)
    except OSError:
        pass


listener = socket.create_server(("127.0.0.1", args.port))
while True:
    client, _ = listener.accept()
    server = socket.create_connection(("127.0.0.1", args.target))
    threading.Thread(target=pass_on, args=(client, server, True), daemon=True).start()
    threading.Thread(target=pass_on, args=(server, client, False), daemon=True).start()
