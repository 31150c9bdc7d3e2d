#!/bin/sh
# The provisioning server against nginx (sendfile on, 2 workers), both on a
# free port of 127.0.0.1 serving one generated 5 MB cust file, loaded with wrk
# (up to 4 threads) by 1, 8, 50 and 200 clients. Every request has its own
# connection, as a phone's has. Each client count runs RUNS times (default 3)
# for DURATION seconds (default 10), the two servers taking turns; printed are
# the medians of requests/s, their ratio, failed requests and our server's
# peak memory. Bodies are checked byte for byte with curl first.
# Usage: bench/httpd_load.sh [BUILD_DIR]
#   BUILD_DIR defaults to build-release, configured here as a Release build
#   when missing. COPY=1 makes our server copy files instead of using sendfile.
# Installs wrk and nginx-light with apt-get when they are missing.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${RUNS:-3}
duration=${DURATION:-10}
levels=${LEVELS:-1 8 50 200}

need=""
command -v wrk >/dev/null || need="$need wrk"
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || need="$need nginx-light"
command -v curl >/dev/null || need="$need curl"
if [ -n "$need" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $need
fi
nginx=$(command -v nginx || echo /usr/sbin/nginx)

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVC_BUILD_TESTS=OFF -DVC_BUILD_BENCH=ON >/dev/null
    . tools/fresh-moc.sh
    fresh_moc "$build"
fi
cmake --build "$build" --target bench_httpd >/dev/null

server=""
static=""
dir=$(mktemp -d)
stop() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
    if [ -n "$static" ]; then kill -QUIT "$static" 2>/dev/null || true; wait "$static" 2>/dev/null || true; fi
    rm -rf "$dir"
}
trap 'stop' EXIT
trap 'exit 1' INT TERM
# nginx's workers give up root for an unprivileged user, who must read the file.
mkdir "$dir/www" "$dir/body"
chmod 755 "$dir" "$dir/www"
head -c 5242880 /dev/urandom >"$dir/www/fenziccust"
chmod 644 "$dir/www/fenziccust"

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
static_port=$(free_port)
cat >"$dir/nginx.conf" <<EOF
worker_processes 2;
daemon off;
pid $dir/nginx.pid;
error_log $dir/nginx-error.log;
events { worker_connections 1024; }
http {
    access_log off;
    sendfile on;
    client_body_temp_path $dir/body;
    server {
        listen 127.0.0.1:$static_port;
        root $dir/www;
    }
}
EOF
"$nginx" -e "$dir/nginx-error.log" -p "$dir/" -c "$dir/nginx.conf" & static=$!

copy=""
[ "${COPY:-0}" = 1 ] && copy=--copy
"$build/bench/bench_httpd" --serve "$dir/www" $copy >"$dir/port" 2>"$dir/server.log" & server=$!

ours_url=""
nginx_url="http://127.0.0.1:$static_port/fenziccust"
for _ in $(seq 1 50); do
    [ -s "$dir/port" ] && ours_url="http://127.0.0.1:$(cat "$dir/port")/fenziccust"
    [ -n "$ours_url" ] && curl -s -o /dev/null --max-time 5 "$nginx_url" && break
    sleep 0.2
done
[ -n "$ours_url" ] || { echo "our server did not start" >&2; cat "$dir/server.log" >&2; exit 1; }

for url in "$ours_url" "$nginx_url"; do
    curl -0 -sS --max-time 20 -o "$dir/fetched" "$url"
    cmp -s "$dir/fetched" "$dir/www/fenziccust" || { echo "wrong body from $url" >&2; exit 1; }
done

# Prints "requests/s failed" for one wrk run. Our server ends each answer by
# closing, which wrk counts as a read error besides the finished request, so
# only read errors beyond the finished requests are failures.
load() { # url clients
    threads=4
    [ "$2" -lt 4 ] && threads=$2
    wrk -t "$threads" -c "$2" -d "${duration}s" --timeout 10s -H "Connection: close" "$1" >"$dir/wrk.out" 2>&1 || true
    awk '/requests in/ {n = $1}
         /Socket errors/ {gsub(",", ""); c = $4; r = $6; w = $8; t = $10}
         /Non-2xx/ {bad = $NF}
         /Requests\/sec/ {rps = $2}
         END {extra = r - n; if (extra < 0) extra = 0
              printf "%.1f %d\n", rps, c + w + t + bad + extra}' "$dir/wrk.out"
}
median() {
    tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
peak() {
    awk '/VmHWM/ {printf "%.0f MB", $2 / 1024}' "/proc/$server/status"
}

echo "5 MB file, wrk with up to 4 threads, ${duration} s per run, median of $runs runs; one connection per request"
printf '%8s %14s %14s %7s %16s %14s\n' clients "ours req/s" "nginx req/s" ratio "failed ours/ng" "our peak mem"
for c in $levels; do
    ours=""
    theirs=""
    failed_ours=0
    failed_theirs=0
    for _ in $(seq 1 "$runs"); do
        set -- $(load "$ours_url" "$c")
        ours="$ours $1"
        failed_ours=$((failed_ours + $2))
        set -- $(load "$nginx_url" "$c")
        theirs="$theirs $1"
        failed_theirs=$((failed_theirs + $2))
    done
    mo=$(echo "$ours" | median)
    mt=$(echo "$theirs" | median)
    ratio=$(awk -v a="$mo" -v b="$mt" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')
    printf '%8d %14.1f %14.1f %7s %16s %14s\n' "$c" "$mo" "$mt" "$ratio" "$failed_ours/$failed_theirs" "$(peak)"
    if [ -n "${VERBOSE:-}" ]; then echo "   runs: ours$ours; nginx$theirs"; fi
done
