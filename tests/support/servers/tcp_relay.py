"""A TCP relay on the loopback for the transfer tests: hands one port's connections on to another port and
stops handing on what a client sends after some bytes, as a server that falls silent midway. Prints
"stalled" then."""
import argparse
import socket
import threading

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--target", type=int, required=True)
parser.add_argument("--stall-after", type=int, required=True, help="bytes a client may send in all")
args = parser.parse_args()

sent_lock = threading.Lock()
sent = 0


def pass_on(source, sink, counted):
    global sent
    while True:
        data = source.recv(65536)
        if not data:
            break
        if counted:
            with sent_lock:
                allowed = max(0, min(len(data), args.stall_after - sent))
                sent += allowed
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
