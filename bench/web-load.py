#!/usr/bin/env python3
"""Load on almanor-web over loopback: a bounded number of requests over a
number of open connections, mixing person pages, name searches and photos,
and what it measured: throughput, the 50th and 99th percentile of the time
from sending a request to its whole answer, and the errors.

    bench/web-load.py --server build/web/almanor-web --folder DIR
    bench/web-load.py --url http://127.0.0.1:8230

--mix chooses what is asked: "pages" (60 % person pages, 25 % name
searches, 15 % photos), "text-search" (one connection reads person pages
while all the others run "Hledat v textu" searches: the person page's times
tell whether a search holds it up), "fulltext" ("Hledat všude" of one to
three words on every connection), "persons" (person pages only).
--through-nginx puts nginx in front with the site file of packaging/
(started on loopback with its files in a temporary folder), and
--save-check then re-saves the Czech database and tells how long nginx
takes to serve the new version. --client wrk measures with wrk (Debian
wrk) instead of the Python client, for throughputs the Python client
cannot reach; --duration sets its seconds.

With --server it starts almanor-web on a free loopback port for DIR, waits
for it, and ends it with Ctrl+C's signal afterwards (it must end cleanly).
Without --folder it makes the data folder of the largest size first with
almanor-synthetic-folder (beside the server in the build, or --synthetic).
Only loopback addresses are accepted; the run stops after --requests
requests or --time-limit seconds, whichever comes first. Python 3 standard
library only. Exit status 1 when a request failed or p99 is over --p99-ms.
"""
import argparse
import asyncio
import ipaddress
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request


def loopback(host):
    if host == "localhost":
        return True
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def fetch(base, path):
    with urllib.request.urlopen(base + path, timeout=30) as answer:
        return answer.read().decode("utf-8")


def discover(base, pages, rng):
    """Person pages, name beginnings and photos found by walking the lists."""
    persons, names, photos = [], [], []
    for db in ("csr", "svet"):
        first = fetch(base, f"/{db}/abeceda/vse")
        last = re.search(r"Strana 1 z (\d+)", first)
        count = int(last.group(1)) if last else 1
        for page in sorted(rng.sample(range(1, count + 1), min(pages, count))):
            html = fetch(base, f"/{db}/abeceda/vse?strana={page}")
            persons += [p for p in re.findall(r'href="(/' + db + r'/osoba/[^"]+)"', html)]
            names += [(db, n) for n in re.findall(r'<span class="jmeno">([^<]+)</span>', html)]
            for thumbnail in re.findall(r'src="(/nahled/[^"]+)"', html):
                photos += [thumbnail, "/fotka/" + thumbnail[len("/nahled/"):]]
    return persons, names, photos


# Words of the synthetic texts and fields, for the text searches.
TEXT_WORDS = ["Praze", "Terezíně", "gymnáziu", "Akademie", "státní cenu", "Evropě", "překladům", "dokumentární",
              "korespondence", "výstavu", "spisovatel", "malíř", "Brně", "Olomouci", "domě", "jazyků"]


def plan_text(count, rng):
    """Text searches ("Hledat v textu") of one of the words, in either
    database. Each has an address of its own (a number the page ignores),
    so that no answer the server kept from an earlier request serves it:
    every one scans its table."""
    return [("text", f"/{rng.choice(('csr', 'svet'))}/hledat?rezim=32&dotaz="
             + urllib.parse.quote(rng.choice(TEXT_WORDS)) + f"&n={k}") for k in range(count)]


def plan_fulltext(count, rng):
    """"Hledat všude" of one to three words, in one database or (a tenth)
    both, each with an address of its own as the text searches."""
    requests = []
    for _ in range(count):
        words = " ".join(rng.sample(TEXT_WORDS, rng.randint(1, 3)))
        where = "" if rng.random() < 0.1 else "/" + rng.choice(("csr", "svet"))
        requests.append(("všude", f"{where}/vsude?dotaz=" + urllib.parse.quote(words) + f"&n={len(requests)}"))
    return requests


def plan(count, persons, names, photos, rng):
    """count requests: 60 % person pages, 25 % name searches, 15 % photos."""
    requests = []
    for _ in range(count):
        roll = rng.random()
        if roll < 0.60 or (roll >= 0.85 and not photos):
            requests.append(("osoba", rng.choice(persons)))
        elif roll < 0.85:
            db, name = rng.choice(names)
            # The surname and a few letters of the first name, as a user types it.
            beginning = name.split(" ")[0] + (" " + name.split(" ")[1][:2] if " " in name else "")
            requests.append(("hledání", f"/{db}/hledat?dotaz=" + urllib.parse.quote(beginning.lower())))
        else:
            requests.append(("fotka", rng.choice(photos)))
    return requests


async def read_answer(reader):
    head = await reader.readuntil(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split(" ")[1])
    length = 0
    for line in lines[1:]:
        key, _, value = line.partition(":")
        if key.strip().lower() == "content-length":
            length = int(value.strip())
    if length:
        await reader.readexactly(length)
    return status


async def connection(host, port, queue, results, deadline, until=None):
    reader, writer = await asyncio.open_connection(host, port)
    try:
        while time.monotonic() < deadline and not (until and until()):
            try:
                kind, path = queue.pop()
            except IndexError:
                return
            started = time.perf_counter()
            try:
                writer.write(f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\n\r\n".encode("ascii"))
                await writer.drain()
                status = await read_answer(reader)
            except (OSError, asyncio.IncompleteReadError, ValueError) as problem:
                results.append((kind, time.perf_counter() - started, str(problem)))
                reader, writer = await asyncio.open_connection(host, port)
                continue
            results.append((kind, time.perf_counter() - started, status))
    finally:
        writer.close()


def percentile(sorted_values, share):
    if not sorted_values:
        return 0.0
    return sorted_values[min(len(sorted_values) - 1, int(share * len(sorted_values)))]


async def run(host, port, requests, connections, time_limit, first=None):
    """The requests over the connections; with first, the first connection
    asks those instead (until the others are done)."""
    queue = list(reversed(requests))
    results = []
    deadline = time.monotonic() + time_limit
    started = time.perf_counter()
    tasks = [connection(host, port, queue, results, deadline) for _ in range(connections - (1 if first else 0))]
    if first:
        # One reader beside the others, while they still have requests.
        tasks.append(connection(host, port, list(reversed(first)), results, deadline, until=lambda: not queue))
    await asyncio.gather(*tasks)
    return results, time.perf_counter() - started


def start_nginx(server_port, scratch):
    """nginx with the site file of packaging/ in front of server_port, its
    files in scratch; its process and port."""
    program = shutil.which("nginx") or shutil.which("nginx", path="/usr/sbin")
    if not program:
        raise SystemExit("nginx is not installed (scripts/deps.sh installs it)")
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    site_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "almanor-web.nginx")
    with open(site_file, encoding="utf-8") as f:
        site = f.read()
    site = site.replace("listen 80;", f"listen 127.0.0.1:{port};").replace("listen [::]:80;", "")
    site = site.replace("127.0.0.1:8230", f"127.0.0.1:{server_port}").replace("/var/cache/nginx/almanor",
                                                                           scratch + "/cache")
    user = "user root root;\n" if os.geteuid() == 0 else ""
    conf = (f"{user}daemon off;\nworker_processes 2;\npid {scratch}/nginx.pid;\nerror_log {scratch}/error.log;\n"
            f"events {{ worker_connections 1024; }}\nhttp {{\n  access_log off;\n"
            f"  client_body_temp_path {scratch}/body;\n  proxy_temp_path {scratch}/proxy;\n"
            f"  fastcgi_temp_path {scratch}/fastcgi;\n  uwsgi_temp_path {scratch}/uwsgi;\n"
            f"  scgi_temp_path {scratch}/scgi;\n{site}\n}}\n")
    with open(scratch + "/nginx.conf", "w", encoding="utf-8") as f:
        f.write(conf)
    process = subprocess.Popen([program, "-p", scratch, "-c", scratch + "/nginx.conf", "-e", scratch + "/error.log"])
    for _ in range(100):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.1):
                return process, port
        except OSError:
            time.sleep(0.05)
    process.kill()
    raise SystemExit("nginx did not start: " + open(scratch + "/error.log", encoding="utf-8").read())


def run_wrk(base, paths, connections, duration, scratch):
    """wrk over the paths (each request a random one of them): requests/s,
    p50 and p99 in ms, errors."""
    with open(scratch + "/paths", "w", encoding="utf-8") as f:
        f.write("\n".join(paths) + "\n")
    script = scratch + "/paths.lua"
    with open(script, "w", encoding="utf-8") as f:
        f.write('local paths = {}\nfor line in io.lines(os.getenv("ALMANOR_PATHS")) do paths[#paths + 1] = line end\n'
                'local n = 0\nsetup = function(thread) n = n + 1; thread:set("seed", n) end\n'
                'init = function() math.randomseed(seed) end\n'
                'request = function() return wrk.format("GET", paths[math.random(#paths)]) end\n')
    threads = max(1, min(4, connections))
    out = subprocess.run(["wrk", f"-t{threads}", f"-c{connections}", f"-d{max(1, round(duration))}s", "--latency", "-s", script,
                          base], capture_output=True, text=True, env=dict(os.environ, ALMANOR_PATHS=scratch + "/paths"),
                         check=True).stdout

    def ms(text):
        value = float(re.match(r"[\d.]+", text).group(0))
        return value / 1000 if text.endswith("us") else value * 1000 if text.endswith("s") and not \
            text.endswith("ms") else value
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    p50 = ms(re.search(r"\s50%\s+(\S+)", out).group(1))
    p99 = ms(re.search(r"\s99%\s+(\S+)", out).group(1))
    bad = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    sockets = re.search(r"Socket errors: (.*)", out)
    return rate, p50, p99, (int(bad.group(1)) if bad else 0), (sockets.group(1) if sockets else "none")


def save_check(base, folder):
    """Re-saves the Czech database (a new file renamed over it, as the
    program saves) and waits until the page shows its new version: seconds."""
    def tag():
        with urllib.request.urlopen(base + "/csr", timeout=30) as answer:
            answer.read()
            return answer.headers.get("ETag")
    before = tag()
    path = os.path.join(folder, "csr230.dat")
    shutil.copyfile(path, path + ".new")
    os.replace(path + ".new", path)
    saved = time.monotonic()
    while tag() == before:
        if time.monotonic() - saved > 600:
            return None
        time.sleep(0.2)
    return time.monotonic() - saved


def start_server(server, folder, max_age=None):
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    extra = ["--max-age", str(max_age)] if max_age is not None else []
    process = subprocess.Popen([server, "--folder", folder, "--listen", f"127.0.0.1:{port}"] + extra,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    for line in process.stdout:
        if line.startswith("Almanor na webu:"):
            return process, port
    raise SystemExit("almanor-web did not start:\n" + process.stdout.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--url", help="a running almanor-web on loopback, e.g. http://127.0.0.1:8230")
    parser.add_argument("--server", help="almanor-web to start")
    parser.add_argument("--folder", help="the data folder it serves (default: a synthetic one of the largest size)")
    parser.add_argument("--synthetic", help="almanor-synthetic-folder (default: beside the server in the build)")
    parser.add_argument("--requests", type=int, default=20000)
    parser.add_argument("--connections", type=int, default=32)
    parser.add_argument("--time-limit", type=float, default=300.0, help="seconds")
    parser.add_argument("--p99-ms", type=float, default=25.0, help="the bound p99 is checked against")
    parser.add_argument("--seed", type=int, default=24)
    parser.add_argument("--mix", choices=["pages", "text-search", "fulltext", "persons"], default="pages")
    parser.add_argument("--through-nginx", action="store_true", help="nginx with the shipped site file in front")
    parser.add_argument("--save-check", action="store_true", help="with --through-nginx: how long a save takes")
    parser.add_argument("--max-age", type=int, help="the server's --max-age")
    parser.add_argument("--client", choices=["python", "wrk"], default="python")
    parser.add_argument("--duration", type=float, default=10.0, help="seconds of a wrk run")
    args = parser.parse_args()
    if bool(args.url) == bool(args.server):
        parser.error("give either --url or --server")
    if not 0 < args.requests <= 1_000_000 or not 0 < args.connections <= 256:
        parser.error("--requests 1..1000000, --connections 1..256")

    rng = random.Random(args.seed)
    process = None
    scratch = None
    if args.server:
        folder = args.folder
        if not folder:
            maker = args.synthetic or os.path.join(os.path.dirname(args.server), "..", "bench",
                                                    "almanor-synthetic-folder")
            scratch = tempfile.mkdtemp(prefix="almanor-web-load-")
            pictures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample", "Pictures")
            subprocess.run([maker, scratch, "--photos", pictures], check=True)
            folder = scratch
        process, port = start_server(args.server, folder, args.max_age)
        host = "127.0.0.1"
    else:
        parts = urllib.parse.urlsplit(args.url)
        host, port = parts.hostname, parts.port or 80
        if not loopback(host):
            parser.error("the load goes to loopback only (127.0.0.1, ::1, localhost)")
    nginx = None
    nginx_scratch = tempfile.mkdtemp(prefix="almanor-web-nginx-")
    try:
        if args.through_nginx:
            nginx, port = start_nginx(port, nginx_scratch)
        base = f"http://{host}:{port}"
        persons, names, photos = discover(base, 40, rng)
        first = None
        if args.mix == "pages":
            requests = plan(args.requests, persons, names, photos, rng)
        elif args.mix == "persons":
            requests = [("osoba", rng.choice(persons)) for _ in range(args.requests)]
        elif args.mix == "fulltext":
            requests = plan_fulltext(args.requests, rng)
        else:
            requests = plan_text(args.requests, rng)
            first = [("osoba", rng.choice(persons)) for _ in range(args.requests)]
        load = os.getloadavg()[0]
        if args.client == "wrk":
            rate, p50, p99, bad, sockets = run_wrk(base, [path for _, path in requests], args.connections,
                                                   args.duration, nginx_scratch)
            print(f"wrk: {args.mix} over {args.connections} connections{' through nginx' if nginx else ''}, "
                  f"{args.duration:.0f} s; load average before: {load:.2f}; CPUs: {os.cpu_count()}")
            print(f"throughput: {rate:.0f} requests/s, p50: {p50:.2f} ms, p99: {p99:.2f} ms, "
                  f"non-2xx/3xx: {bad}, socket errors: {sockets}")
            if args.save_check and nginx:
                took = save_check(base, folder)
                print(f"a save seen through nginx after {took:.1f} s" if took is not None else "a save never seen")
            return 1 if bad else 0
        results, seconds = asyncio.run(run(host, port, requests, args.connections, args.time_limit, first))
        if args.save_check and nginx:
            took = save_check(base, folder)
            print(f"a save seen through nginx after {took:.1f} s" if took is not None else "a save never seen")
    finally:
        if nginx:
            nginx.terminate()
            nginx.wait(timeout=10)
        shutil.rmtree(nginx_scratch, ignore_errors=True)
        if process:
            process.send_signal(signal.SIGINT)
            try:
                ended = process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                ended = "killed"
            print(f"almanor-web ended: {ended}")
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)

    errors = [r for r in results if not isinstance(r[2], int) or r[2] not in (200, 303, 304)]
    times = sorted(r[1] * 1000 for r in results)
    print(f"requests: {len(results)} of {args.requests} over {args.connections} connections "
          f"({len(persons)} person pages, {len(names)} names, {len(photos)} photos to choose from)")
    print(f"load average before: {load:.2f}; CPUs: {os.cpu_count()}")
    print(f"time: {seconds:.2f} s, throughput: {len(results) / seconds:.0f} requests/s")
    print(f"p50: {percentile(times, 0.50):.2f} ms, p90: {percentile(times, 0.90):.2f} ms, "
          f"p99: {percentile(times, 0.99):.2f} ms, max: {times[-1] if times else 0:.2f} ms")
    for kind in ("osoba", "hledání", "fotka", "text", "všude"):
        some = sorted(r[1] * 1000 for r in results if r[0] == kind)
        if some:
            print(f"  {kind:8} {len(some):6} requests, p50 {percentile(some, 0.5):.2f} ms, "
                  f"p99 {percentile(some, 0.99):.2f} ms")
    print(f"errors: {len(errors)}")
    for kind, _, what in errors[:10]:
        print(f"  {kind}: {what}")
    # The bound is checked on the person pages when they run beside the searches.
    checked = sorted(r[1] * 1000 for r in results if r[0] == "osoba") if first else times
    bad = errors or (len(results) < args.requests and not first) or percentile(checked, 0.99) > args.p99_ms
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
