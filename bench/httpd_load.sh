#!/bin/sh
# Load on the provisioning server with ab (apache2-utils): a generated 5 MB
# cust file fetched by 1, 50 and 200 concurrent clients on 127.0.0.1, beside
# the same file from a plain static file server (python3 -u -m http.server).
# Prints requests/s, MB/s, failed requests and the server's peak memory.
# Usage: bench/httpd_load.sh [BUILD_DIR]   (BUILD_DIR defaults to build-test)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-test}
command -v ab >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo; $sudo apt-get install -y -qq apache2-utils; }
cmake --build "$build" --target bench_httpd >/dev/null
dir=$(mktemp -d); trap 'kill $server $static 2>/dev/null; rm -rf "$dir"' EXIT
head -c 5242880 /dev/urandom > "$dir/fenziccust"

"$build/bench/bench_httpd" --serve "$dir" > "$dir/port" 2>"$dir/server.log" & server=$!
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" -u -m http.server 0 --bind 127.0.0.1 --directory "$dir" > "$dir/static.log" 2>&1 & static=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$dir/port" ] && grep -q port "$dir/static.log" && break
    sleep 1
done
port=$(cat "$dir/port")
static_port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$dir/static.log" | head -n 1)

run() { # name url clients
    ab -q -t 10 -n 1000000 -c "$3" "$2" 2>/dev/null |
        awk -v name="$1" -v c="$3" '/Complete requests/ {n=$3} /Failed requests/ {f=$3}
             /Requests per second/ {r=$4} /Transfer rate/ {t=$3}
             END {printf "%-8s %3d clients: %8.1f requests/s %8.1f MB/s  %d complete, %d failed\n", name, c, r, t/1024, n, f}'
}
for c in 1 50 200; do
    run custrina "http://127.0.0.1:$port/fenziccust" "$c"
    [ -n "$static_port" ] && run static "http://127.0.0.1:$static_port/fenziccust" "$c"
done
echo "custrina server peak memory: $(awk '/VmHWM/ {print $2, $3}' /proc/$server/status)"
