#!/usr/bin/env python3
"""Load on almanor-web over loopback: a bounded number of requests over a
number of open connections, mixing person pages, name searches and photos,
and what it measured: throughput, the 50th and 99th percentile of the time
from sending a request to its whole answer, and the errors.

    bench/web-load.py --server build/web/almanor-web --folder DIR
    bench/web-load.py --url http://127.0.0.1:8230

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


async def connection(host, port, queue, results, deadline):
    reader, writer = await asyncio.open_connection(host, port)
    try:
        while time.monotonic() < deadline:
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


async def run(host, port, requests, connections, time_limit):
    queue = list(reversed(requests))
    results = []
    deadline = time.monotonic() + time_limit
    started = time.perf_counter()
    await asyncio.gather(*(connection(host, port, queue, results, deadline) for _ in range(connections)))
    return results, time.perf_counter() - started


def start_server(server, folder):
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    process = subprocess.Popen([server, "--folder", folder, "--listen", f"127.0.0.1:{port}"],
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
        process, port = start_server(args.server, folder)
        host = "127.0.0.1"
    else:
        parts = urllib.parse.urlsplit(args.url)
        host, port = parts.hostname, parts.port or 80
        if not loopback(host):
            parser.error("the load goes to loopback only (127.0.0.1, ::1, localhost)")
    base = f"http://{host}:{port}"
    try:
        persons, names, photos = discover(base, 40, rng)
        requests = plan(args.requests, persons, names, photos, rng)
        load = os.getloadavg()[0]
        results, seconds = asyncio.run(run(host, port, requests, args.connections, args.time_limit))
    finally:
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
    for kind in ("osoba", "hledání", "fotka"):
        some = sorted(r[1] * 1000 for r in results if r[0] == kind)
        if some:
            print(f"  {kind:8} {len(some):6} requests, p50 {percentile(some, 0.5):.2f} ms, "
                  f"p99 {percentile(some, 0.99):.2f} ms")
    print(f"errors: {len(errors)}")
    for kind, _, what in errors[:10]:
        print(f"  {kind}: {what}")
    bad = errors or len(results) < args.requests or percentile(times, 0.99) > args.p99_ms
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
