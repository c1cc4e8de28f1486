#!/usr/bin/env python3
"""The server at a million accounts, behind its proxy, with honest players beside hostile ones.

Builds a database of a million accounts straight into SQLite, starts build/parvaz-server on it and nginx in
front of it (the configuration of server/README.md, on loopback and without TLS), and then runs, for a
bounded time:

- 30 honest players behind one address, as a carrier's NAT puts them, each syncing every second and a half;
- clients that loop the boards, the searches and registrations from made-up devices;
- 128 slow connections from 16 addresses, each sending a byte every four seconds;
- clients that set recovery passes in a loop, each of which the server must hash.

Every client is on this machine, each kind from addresses of its own in 127.0.0.0/8. It stops by itself and
exits 1 when an honest sync failed or was refused, or when their 99th percentile took 250 ms or more. A
benchmark, not a test: it takes a minute or two and a few cores.

    python3 server/load_test.py [--server build/parvaz-server] [--accounts 1000000] [--seconds 30]
"""
import argparse
import hashlib
import http.client
import json
import multiprocessing
import os
import secrets
import selectors
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

HONEST_PLAYERS = 30
HONEST_ADDRESS = "127.0.50.1"
HONEST_PAUSE = 1.5  # seconds between one player's syncs
SLOW_ADDRESSES, SLOW_PER_ADDRESS = 16, 8
HASHING_CLIENTS = 16
BOARD_CLIENTS = 8
SEARCH_CLIENTS = 4
REGISTERING_CLIENTS = 4
PROFILE = {"avatar_id": 1, "jet_id": 1, "score": 0, "minutes": 0}
STARTER_BASE = ("T_10:260:1372:1.2:*M_5:480:1376:1:*M_2:760:1364:1.6:*M_6:1040:1376:1:*M_2:1320:1364:1.6:*"
                "M_2:1600:1364:1.6:*T_10:1820:1372:-1.2:*")

# As server/README.md gives it, without TLS and with the ports and files of this run.
NGINX_CONFIG = """
worker_processes 2;
pid {folder}/nginx.pid;
error_log {folder}/nginx-error.log;
events {{ worker_connections 4096; }}
http {{
  client_body_temp_path {folder}/nginx-body;
  proxy_temp_path {folder}/nginx-proxy;
  fastcgi_temp_path {folder}/nginx-fastcgi;
  uwsgi_temp_path {folder}/nginx-uwsgi;
  scgi_temp_path {folder}/nginx-scgi;

  limit_conn_zone $binary_remote_addr zone=parvaz_clients:10m;
  limit_req_zone $binary_remote_addr zone=parvaz_requests:10m rate=50r/s;
  log_format parvaz '$remote_addr [$time_local] "$request_method $uri" $status $body_bytes_sent $request_time';
  upstream parvaz_server {{ server 127.0.0.1:{server_port}; }}

  server {{
    listen 127.0.0.1:{proxy_port};
    access_log {folder}/nginx-access.log parvaz;

    client_header_timeout 10s;
    client_body_timeout 10s;
    send_timeout 10s;
    keepalive_timeout 30s;
    client_max_body_size 4m;
    client_body_buffer_size 4m;
    limit_conn parvaz_clients 64;
    limit_req zone=parvaz_requests burst=200 nodelay;

    location /game/ {{
      proxy_pass http://parvaz_server;
      proxy_request_buffering on;
      proxy_buffering on;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
      proxy_set_header Host $host;
      proxy_set_header X-Real-IP $remote_addr;
      proxy_connect_timeout 5s;
      proxy_read_timeout 15s;
    }}
    location / {{ return 404; }}
  }}
}}
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def sha256(text):
    return hashlib.sha256(text.encode()).hexdigest()


def wait_for_port(port, process):
    for _ in range(600):
        if process.poll() is not None:
            raise RuntimeError(f"{process.args[0]} stopped at its start")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"nothing listens on {port}")


def build_database(server, folder, accounts):
    """The server's own tables, then a million accounts put straight in, the indexes made after."""
    db_file, key_file = os.path.join(folder, "db"), os.path.join(folder, "key")
    port = free_port()
    first = subprocess.Popen([server, "--listen", f"127.0.0.1:{port}", "--db", db_file, "--key-file", key_file,
                              "--create"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for_port(port, first)
    first.terminate()
    first.wait()

    db = sqlite3.connect(db_file)
    indexes = db.execute("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"
                         " AND tbl_name IN ('accounts', 'bases')").fetchall()
    for name, _ in indexes:
        db.execute(f"DROP INDEX {name}")
    db.executescript(f"""
      PRAGMA synchronous = OFF;
      BEGIN;
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {accounts})
      INSERT INTO accounts (id, code, name, name_key, coins, synced, score, avatar_id, jet_id, minutes)
        SELECT i, printf('PLR-%08d', i), 'خلبان ' || (100 + i),
               'خلبان ' || replace(replace(100 + i, '1', 'l'), '0', 'o'),
               abs(random() % 50000), 1, abs(random() % 200000), i % 6, i % 14, abs(random() % 19) FROM n;
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {accounts})
      INSERT INTO bases (account, city_info, level_city, defense_medal, courage_medal, air_score, wins, losses)
        SELECT i, CASE WHEN i % 3 = 0 THEN '{STARTER_BASE}' ELSE '' END, 1 + abs(random() % 207),
               abs(random() % 400), abs(random() % 300), abs(random() % 3000), abs(random() % 500),
               abs(random() % 500) FROM n;
      COMMIT;
    """)
    for _, sql in indexes:
        db.execute(sql)
    db.commit()
    db.close()
    return db_file, key_file, open(key_file).read().strip()


def give_devices(db_file, players):
    """Ties made-up devices to the first accounts, with a token each, as a registration would."""
    db = sqlite3.connect(db_file)
    for account, (device, token) in enumerate(players, start=1):
        db.execute("INSERT OR REPLACE INTO devices VALUES (?, ?)", (sha256(device), account))
        db.execute("INSERT INTO tokens (hash, device, account, used) VALUES (?, ?, ?, 1)",
                   (sha256(token), sha256(device), account))
    db.commit()
    db.close()


class Client:
    def __init__(self, port, key, source, device, token=""):
        self.port, self.key, self.source, self.device, self.token = port, key, source, device, token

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
            response = connection.getresponse()
            body = response.read()
            if response.status != 200:
                return {"status": "error", "message": f"http {response.status}"}
            return json.loads(body)
        finally:
            connection.close()


def outcome(client, action, fields=None):
    try:
        answer = client.ask(action, fields)
        return answer.get("message", "success") if isinstance(answer, dict) else "success"
    except (OSError, ValueError):
        return "network"


def hostile(kind, port, key, players, seconds, results):
    """One kind of hostile client, in a process of its own so that it takes no time from the honest ones."""
    counts, took, lock = {}, [], threading.Lock()
    end = time.monotonic() + seconds

    def loop(client, step):
        n = 0
        while time.monotonic() < end:
            n += 1
            start = time.monotonic()
            what = step(client, n)
            with lock:
                counts[what] = counts.get(what, 0) + 1
                if what == "success":
                    took.append(time.monotonic() - start)

    actions = {
        "boards": lambda c, n: outcome(c, "ranking", {"type": ["Score", "DefenseMedal", "CourageMedal",
                                                               "AirBattle"][n % 4]})
        if n % 5 else outcome(c, "weekly_leaderboard", {"challenge_id": str(2900 + n % 3)}),
        "searches": lambda c, n: outcome(c, ["find_rival", "battle_find", "friend_find"][n % 3],
                                         {"name": f"خلبان {100 + n * 7919 % 1000000}"}),
        "registrations": lambda c, n: outcome(Client(c.port, c.key, c.source, f"made up {c.source} {n}"),
                                              "register"),
        "hashing": lambda c, n: outcome(c, "recovery_set", {"pass": secrets.token_hex(8)}),
    }
    threads = [threading.Thread(target=loop, args=(Client(port, key, source, device, token), actions[kind]))
               for source, (device, token) in players]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if took:
        counts["success median ms"] = round(percentile(took, 0.5) * 1000)
        counts["success p99 ms"] = round(percentile(took, 0.99) * 1000)
    results.put((kind, counts))


def slow_clients(port, seconds, results):
    """Requests sent a byte every four seconds; each connection comes back when it is closed."""
    request = b"POST /game/api/sync.php HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n" + b"x" * 100000
    selector, sent, closed = selectors.DefaultSelector(), {}, 0
    end = time.monotonic() + seconds

    def open_one(source):
        sock = socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(source, 0))
        sock.setblocking(False)
        selector.register(sock, selectors.EVENT_READ, source)
        sent[sock] = 0

    for a in range(SLOW_ADDRESSES):
        for _ in range(SLOW_PER_ADDRESS):
            open_one(f"127.0.1.{a + 1}")
    while time.monotonic() < end:
        for key, _ in selector.select(timeout=0):
            try:
                if key.fileobj.recv(4096):
                    continue
            except OSError:
                pass
            selector.unregister(key.fileobj)
            del sent[key.fileobj]
            key.fileobj.close()
            closed += 1
            open_one(key.data)
        for sock in list(sent):
            try:
                sock.send(request[sent[sock]:sent[sock] + 1])
                sent[sock] += 1
            except OSError:
                pass
        time.sleep(4)
    for sock in sent:
        sock.close()
    results.put(("slow", {"connections": SLOW_ADDRESSES * SLOW_PER_ADDRESS, "closed": closed}))


def honest_player(client, end, took, refused, lock):
    events = 0
    time.sleep(secrets.randbelow(1500) / 1000)
    while time.monotonic() < end:
        events += 1
        event = {"id": f"load_{events}", "delta": 1, "reason": "load", "ts": int(time.time())}
        start = time.monotonic()
        failure = outcome(client, "sync", {"coin_events": json.dumps([event]), "levels": "[]",
                                           "profile": json.dumps(PROFILE)})
        with lock:
            took.append(time.monotonic() - start)
            if failure != "success":
                refused.append(failure)
        time.sleep(HONEST_PAUSE)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--server", default="build/parvaz-server")
    options.add_argument("--nginx", default=shutil.which("nginx") or "/usr/sbin/nginx")
    options.add_argument("--accounts", type=int, default=1_000_000)
    options.add_argument("--seconds", type=float, default=30)
    arguments = options.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        started = time.monotonic()
        db_file, key_file, key = build_database(arguments.server, folder, arguments.accounts)
        built = time.monotonic() - started

        kinds = {"boards": BOARD_CLIENTS, "searches": SEARCH_CLIENTS, "registrations": REGISTERING_CLIENTS,
                 "hashing": HASHING_CLIENTS}
        players, honest = {}, []
        for n in range(HONEST_PLAYERS):
            honest.append((f"honest phone {n}", secrets.token_hex(16)))
        for kind, many in kinds.items():
            players[kind] = [(f"127.0.{10 + list(kinds).index(kind)}.{n + 1}", (f"{kind} {n}", secrets.token_hex(16)))
                             for n in range(many)]
        give_devices(db_file, honest + [player for kind in kinds for _, player in players[kind]])

        server_port, proxy_port = free_port(), free_port()
        with open(os.path.join(folder, "nginx.conf"), "w") as config:
            config.write(NGINX_CONFIG.format(folder=folder, server_port=server_port, proxy_port=proxy_port))
        server = subprocess.Popen([arguments.server, "--listen", f"127.0.0.1:{server_port}", "--db", db_file,
                                   "--key-file", key_file, "--trusted-proxy", "127.0.0.1"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        proxy = subprocess.Popen([arguments.nginx, "-p", folder, "-c", os.path.join(folder, "nginx.conf"),
                                  "-g", "daemon off;"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for_port(server_port, server)
            wait_for_port(proxy_port, proxy)
            results = multiprocessing.Queue()
            others = [multiprocessing.Process(target=hostile, args=(kind, proxy_port, key, players[kind],
                                                                   arguments.seconds + 2, results))
                      for kind in kinds]
            others.append(multiprocessing.Process(target=slow_clients, args=(proxy_port, arguments.seconds + 2,
                                                                            results)))
            for process in others:
                process.start()
            time.sleep(2)

            took, refused, lock = [], [], threading.Lock()
            end = time.monotonic() + arguments.seconds
            threads = [threading.Thread(target=honest_player,
                                        args=(Client(proxy_port, key, HONEST_ADDRESS, device, token), end, took,
                                              refused, lock))
                       for device, token in honest]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
            hostile_counts = dict(results.get(timeout=60) for _ in others)
            for process in others:
                process.join(timeout=30)
                if process.is_alive():
                    process.kill()
        finally:
            proxy.terminate()
            server.terminate()
            proxy.wait()
            server.wait()

    p50, p99 = percentile(took, 0.5), percentile(took, 0.99)
    print(f"{arguments.accounts} accounts built in {built:.0f} s")
    print(f"{len(took)} honest syncs of {HONEST_PLAYERS} players behind {HONEST_ADDRESS}: median {p50 * 1000:.0f} ms,"
          f" p99 {p99 * 1000:.0f} ms, slowest {max(took) * 1000:.0f} ms; {len(refused)} failed or refused"
          + (f" ({refused[:3]})" if refused else ""))
    for kind, counts in sorted(hostile_counts.items()):
        print(f"{kind}: " + ", ".join(f"{what} {many}" for what, many in sorted(counts.items())))
    print("load:", subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip(),
          f"on {os.cpu_count()} cores")
    return 0 if not refused and p99 < 0.25 else 1


if __name__ == "__main__":
    sys.exit(main())
