#!/usr/bin/env python3
"""The server under slow and hashing clients, with one honest player syncing meanwhile.

Starts build/parvaz-server on a fresh database, runs for a bounded time and stops by itself. Every client is on
this machine: the slow and hashing ones each come from an address of their own in the loopback range. Exits 1
when an honest sync took a second or more, or failed.

    python3 server/load_test.py [--server build/parvaz-server] [--seconds 20]
"""
import argparse
import hashlib
import http.client
import json
import os
import secrets
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

SLOW_CLIENTS = 32
HASHING_CLIENTS = 16
PROFILE = {"avatar_id": 1, "jet_id": 1, "score": 0, "minutes": 0}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Client:
    def __init__(self, port, key, source, device):
        self.port, self.key, self.source, self.device = port, key, source, device
        self.token = ""

    def ask(self, action, fields=None, timeout=10):
        ts, nonce = str(int(time.time())), secrets.token_hex(8)
        signed = f"{self.key}|{action}|{self.device}|{ts}|{nonce}|{self.key}"
        form = {"device_id": self.device, "ts": ts, "nonce": nonce, "token": self.token,
                "sig": hashlib.sha1(signed.encode()).hexdigest(), **(fields or {})}
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout,
                                                source_address=(self.source, 0))
        try:
            connection.request("POST", f"/game/api/{action}.php", urllib.parse.urlencode(form),
                               {"Content-Type": "application/x-www-form-urlencoded"})
            return json.loads(connection.getresponse().read())
        finally:
            connection.close()

    def register(self):
        self.token = self.ask("register")["auth_token"]
        return self


def slow_client(port, source, stop, cut_offs):
    """Sends the start of a request a byte every four seconds, and comes back when cut off."""
    request = b"POST /game/api/sync.php HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n" + b"x" * 1000
    while not stop.is_set():
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(source, 0)) as sock:
                for byte in request:
                    sock.sendall(bytes([byte]))
                    if stop.wait(4):
                        return
                    if sock.recv(1, socket.MSG_DONTWAIT | socket.MSG_PEEK) == b"":
                        break
        except BlockingIOError:
            continue
        except OSError:
            pass
        cut_offs.append(1)
        stop.wait(0.1)


def hashing_client(client, stop, answers):
    """Sets a recovery pass over and over, each of which the server must hash."""
    while not stop.is_set():
        try:
            answers.append(client.ask("recovery_set", {"pass": secrets.token_hex(8)}).get("message", "success"))
        except OSError:
            answers.append("network")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--server", default="build/parvaz-server")
    options.add_argument("--seconds", type=float, default=20)
    arguments = options.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        port = free_port()
        server = subprocess.Popen([arguments.server, "--listen", f"127.0.0.1:{port}",
                                   "--db", os.path.join(folder, "db"), "--key-file", os.path.join(folder, "key")],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(100):
                try:
                    socket.create_connection(("127.0.0.1", port), timeout=1).close()
                    break
                except OSError:
                    time.sleep(0.05)
            key = open(os.path.join(folder, "key")).read().strip()
            honest = Client(port, key, "127.0.0.1", "honest phone").register()
            hashers = [Client(port, key, f"127.0.2.{n + 1}", f"hasher {n}").register() for n in range(HASHING_CLIENTS)]

            stop, cut_offs, answers = threading.Event(), [], []
            threads = [threading.Thread(target=slow_client, args=(port, f"127.0.1.{n + 1}", stop, cut_offs))
                       for n in range(SLOW_CLIENTS)]
            threads += [threading.Thread(target=hashing_client, args=(client, stop, answers)) for client in hashers]
            for thread in threads:
                thread.start()
            time.sleep(1)

            took, failed = [], 0
            events = 0
            end = time.monotonic() + arguments.seconds
            while time.monotonic() < end:
                events += 1
                event = {"id": f"load_{events}", "delta": 1, "reason": "load", "ts": int(time.time())}
                start = time.monotonic()
                try:
                    answer = honest.ask("sync", {"coin_events": json.dumps([event]), "levels": "[]",
                                                 "profile": json.dumps(PROFILE)}, timeout=5)
                    failed += answer.get("coins") != events
                except OSError:
                    failed += 1
                took.append(time.monotonic() - start)
                time.sleep(0.2)
            stop.set()
            for thread in threads:
                thread.join()
        finally:
            server.terminate()
            server.wait()

    refused = sum(answer == "too_many_attempts" for answer in answers)
    slowest = ", ".join(f"{t * 1000:.0f}" for t in sorted(took)[-3:])
    print(f"{len(took)} honest syncs: slowest {slowest} ms, median {statistics.median(took) * 1000:.0f} ms,"
          f" {failed} failed")
    print(f"{SLOW_CLIENTS} slow clients cut off {len(cut_offs)} times; {HASHING_CLIENTS} hashing clients asked"
          f" {len(answers)} times, {refused} refused")
    return 0 if failed == 0 and max(took) < 1 else 1


if __name__ == "__main__":
    sys.exit(main())
