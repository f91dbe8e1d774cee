#!/bin/bash
# Peak resident memory (VmHWM) of the programs with databases of the largest
# size (32 762 synthetic persons each):
#   window  the main program over the sample folder with the Czech and Slovak
#           database replaced by the synthetic one, after its start and after
#           a search in the text of all persons (almanor-memory-window)
#   db      almanor-db info on that database
#   web     almanor-web serving both synthetic databases, after a search in
#           the text of each
#
#   bench/memory.sh BUILD [OTHER_BUILD ...]
#
# Each BUILD is a build folder (build-test) or a folder holding the binaries
# almanor-memory-window, almanor-db, almanor-web and almanor-synthetic-folder
# side by side; several are measured in turn, three rounds, so that an older
# and a newer build are compared in one run. Figures in MiB.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${ROUNDS:-3}
query=${QUERY:-praze}

binary() { # BUILD NAME
    for candidate in "$1/$2" "$1/bench/$2" "$1/tools/$2" "$1/web/$2"; do
        [ -x "$candidate" ] && { echo "$candidate"; return; }
    done
    echo "no $2 in $1" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(binary "$1" almanor-synthetic-folder)" "$work/web" >/dev/null
mkdir -p "$work/window"
cp -r "$here/../sample/." "$work/window/"
cp "$work/web/csr230.dat" "$work/window/csr230.dat"

mib() { awk '{ printf "%.1f", $1 / 1024 }'; }

window() { # BUILD
    HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
        "$(binary "$1" almanor-memory-window)" "$work/window" "$query" 2>/dev/null |
        sed -n 's/.*VmHWM=\([0-9]*\) kB/\1/p' | mib_lines
}
mib_lines() { while read -r kb; do echo -n "$(echo "$kb" | mib) "; done; }

dbinfo() { # BUILD
    python3 - "$(binary "$1" almanor-db)" "$work/window/csr230.dat" <<'PY'
import resource, subprocess, sys
subprocess.run([sys.argv[1], "info", sys.argv[2]], stdout=subprocess.DEVNULL, check=True)
print("%.1f" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024))
PY
}

web() { # BUILD
    HOME=$work XDG_CONFIG_HOME=$work/config python3 - "$(binary "$1" almanor-web)" "$work/web" "$query" <<'PY'
import signal, socket, subprocess, sys, time, urllib.parse, urllib.request
server, folder, query = sys.argv[1:4]
with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
p = subprocess.Popen([server, "--folder", folder, "--listen", f"127.0.0.1:{port}"],
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
base = f"http://127.0.0.1:{port}"
def get(path):
    with urllib.request.urlopen(base + path, timeout=60) as answer:
        answer.read()
for _ in range(200):
    try:
        get("/")
        break
    except OSError:
        time.sleep(0.1)
for db in ("csr", "svet"):
    get(f"/{db}/abeceda/vse")
    get(f"/{db}/hledat?dotaz={urllib.parse.quote(query)}&rezim=32")
time.sleep(0.5)
with open(f"/proc/{p.pid}/status") as status:
    kb = next(int(l.split()[1]) for l in status if l.startswith("VmHWM:"))
p.send_signal(signal.SIGINT)
p.wait(timeout=30)
print("%.1f" % (kb / 1024))
PY
}

printf '%-40s %8s %8s %8s %8s\n' build window search db-info web
for round in $(seq "$rounds"); do
    for build in "$@"; do
        read -r start search < <(window "$build"; echo)
        printf '%-40s %8s %8s %8s %8s\n' "$build" "$start" "$search" "$(dbinfo "$build")" "$(web "$build")"
    done
done
