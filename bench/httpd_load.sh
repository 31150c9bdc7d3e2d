#!/bin/sh
# The provisioning server as the administrator runs it -- the main window with
# its request log shown and the program's own limits, started under the
# open-file limit of a desktop session (soft limit 1024) -- against nginx
# (sendfile on, 2 workers), both on 127.0.0.1 serving one generated 5 MB cust
# file, loaded by 50 and 200 phones, each on a loopback address of its own
# (bench_crowd fetch, 4 processes), each fetching the file again as soon as it
# has it. Every request has its own connection, as a phone's has. Each phone
# count runs RUNS times (default 3) for DURATION seconds (default 10), the two
# servers taking turns; printed are the medians of requests/s, their ratio,
# failed requests and our server's peak memory. Bodies are checked byte for
# byte with curl first.
#
# Then the attacks, one after the other. While each runs against our server,
# a phone on another address fetches the file PHONE times (default 10), one
# after the other, each with a 10 s time-out as a phone has; printed is how
# many of them were answered in full:
#   flood     wrk with 200 clients from one address
#   slowline  750 connections from 250 addresses, each sending its request
#             line a byte a second
#   readers   2,000 connections from 100 addresses, each reading its answer
#             at 1 KB a second
#   stalled   400 connections from 200 addresses that ask and stop reading
#   slow1     400 hosts of one connection each, reading at 1 KB a second
#   linger1   400 hosts of one connection each, fetching at full speed and
#             keeping the connection open 5 s after the answer has ended
#   slow2     1,000 hosts of two connections each, reading at 1 KB a second
#   stalled1  400 hosts of one connection each that ask and stop reading
#   slow10k   10,000 hosts of one connection each, reading at 1 KB a second
#   stall10k  10,000 hosts of one connection each that ask and stop reading
#   mixed     2,000 hosts of two connections each reading at 1 KB a second,
#             and 1,000 more hosts sending their request line a byte a second
#   floor     400 hosts of one connection each reading at 1 KB a second,
#             while in place of the phone a reader at 12 KB a second, one and
#             a half times the server's floor rate, fetches a 256 KB file 3
#             times (60 s time-out each): printed is how many it got whole
#
# Usage: bench/httpd_load.sh [BUILD_DIR]
#   BUILD_DIR defaults to build-rel, configured here as bench/README.md's recipe does
#   when missing. The window is shown on a private X server when xvfb-run is
#   installed, else offscreen. SERVER=alone loads the server without the
#   window; COPY=1 (with it) copies files instead of using sendfile. NOFILE
#   sets the soft open-file limit the server starts with (default 1024),
#   and with HARD=1 the hard limit too, as `ulimit -n` in a shell does;
#   ATTACKS the attacks to run (default all twelve, "" for none).
# Installs wrk, nginx-light and curl with apt-get when they are missing.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-rel}
runs=${RUNS:-3}
duration=${DURATION:-10}
levels=${LEVELS:-50 200}
phone_count=${PHONE:-10}
nofile=${NOFILE:-1024}
limit="ulimit -S -n $nofile"
[ "${HARD:-0}" = 1 ] && limit="ulimit -n $nofile"
attacks=${ATTACKS-flood slowline readers stalled slow1 linger1 slow2 stalled1 slow10k stall10k mixed floor}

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
cmake --build "$build" --target bench_httpd bench_crowd >/dev/null

wrapper=""
server=""
static=""
crowd=""
holders=""
crowds=""
dir=$(mktemp -d)
stop_crowd() {
    if [ -n "$crowd" ]; then kill "$crowd" 2>/dev/null || true; wait "$crowd" 2>/dev/null || true; fi
    crowd=""
}
stop() {
    stop_crowd
    end_crowd
    # With our server gone, xvfb-run ends its X server itself.
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    if [ -n "$wrapper" ]; then
        [ -n "$server" ] || kill "$wrapper" 2>/dev/null || true
        wait "$wrapper" 2>/dev/null || true
    fi
    if [ -n "$static" ]; then kill -QUIT "$static" 2>/dev/null || true; wait "$static" 2>/dev/null || true; fi
    rm -rf "$dir"
}
trap 'stop' EXIT
trap 'exit 1' INT TERM
# nginx's workers give up root for an unprivileged user, who must read the file.
mkdir "$dir/www" "$dir/body"
chmod 755 "$dir" "$dir/www"
head -c 5242880 /dev/urandom >"$dir/www/fenziccust"
head -c 262144 /dev/urandom >"$dir/www/esquincust"
chmod 644 "$dir/www/fenziccust" "$dir/www/esquincust"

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

# Our server prints its port and its process id.
bench="$build/bench/bench_httpd"
if [ "${SERVER:-window}" = alone ]; then
    mode="the server alone"
    copy=""
    [ "${COPY:-0}" = 1 ] && copy=--copy
    sh -c "$limit; exec \"\$0\" --serve \"\$1\" $copy" "$bench" "$dir/www" >"$dir/port" 2>"$dir/server.log" & wrapper=$!
elif command -v xvfb-run >/dev/null; then
    mode="the main window with its request log, on a private X server"
    xvfb-run -a -s '-screen 0 1280x800x24' sh -c "$limit; exec \"\$0\" --window \"\$1\"" "$bench" "$dir/www" \
        >"$dir/port" 2>"$dir/server.log" & wrapper=$!
else
    mode="the main window with its request log, offscreen"
    QT_QPA_PLATFORM=offscreen sh -c "$limit; exec \"\$0\" --window \"\$1\"" "$bench" "$dir/www" \
        >"$dir/port" 2>"$dir/server.log" & wrapper=$!
fi

ours_url=""
nginx_url="http://127.0.0.1:$static_port/fenziccust"
for _ in $(seq 1 100); do
    if [ -s "$dir/port" ]; then
        set -- $(cat "$dir/port")
        ours_port=$1
        server=$2
        ours_url="http://127.0.0.1:$ours_port/fenziccust"
    fi
    [ -n "$ours_url" ] && curl -s -o /dev/null --max-time 5 "$nginx_url" && break
    sleep 0.2
done
[ -n "$ours_url" ] || { echo "our server did not start" >&2; cat "$dir/server.log" >&2; exit 1; }

for url in "$ours_url" "$nginx_url"; do
    curl -0 -sS --max-time 20 -o "$dir/fetched" "$url"
    cmp -s "$dir/fetched" "$dir/www/fenziccust" || { echo "wrong body from $url" >&2; exit 1; }
done

crowd_bin="$build/bench/bench_crowd"
# Prints "requests/s failed" for one run of phones on as many loopback
# addresses, from 127.0.0.2 on, split over 4 processes. An answer counts when
# the whole file came before the server closed.
load() { # port phones seconds
    left=$2
    per=$(( ($2 + 3) / 4 ))
    first=2
    i=0
    pids=""
    while [ "$left" -gt 0 ]; do
        n=$per
        [ "$n" -gt "$left" ] && n=$left
        "$crowd_bin" "$1" fetch "$n" 1 --first "$first" --size 5242880 --seconds "${3:-$duration}" \
            </dev/null >"$dir/load.$i" 2>/dev/null &
        pids="$pids $!"
        first=$((first + n))
        left=$((left - n))
        i=$((i + 1))
    done
    wait $pids
    cat "$dir"/load.* | awk '/^fetched/ {n += $2; f += $6; if ($4 > s) s = $4}
                              END {printf "%.1f %d\n", (s > 0) ? n / s : 0, f}'
    rm -f "$dir"/load.*
}
median() {
    tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
peak() {
    awk '/VmHWM/ {printf "%.0f MB", $2 / 1024}' "/proc/$server/status"
}
alive() {
    kill -0 "$server" 2>/dev/null
}

echo "Ours: $mode, started with \`$limit\`; $(grep -o 'serving [0-9]* connections at once' "$dir/server.log" || true)."
echo "5 MB file, ${duration} s per run, median of $runs runs; one connection per request, one address per phone"
printf '%8s %14s %14s %7s %16s %14s\n' phones "ours req/s" "nginx req/s" ratio "failed ours/ng" "our peak mem"
for c in $levels; do
    ours=""
    theirs=""
    failed_ours=0
    failed_theirs=0
    for _ in $(seq 1 "$runs"); do
        set -- $(load "$ours_port" "$c")
        ours="$ours $1"
        failed_ours=$((failed_ours + $2))
        set -- $(load "$static_port" "$c")
        theirs="$theirs $1"
        failed_theirs=$((failed_theirs + $2))
    done
    mo=$(echo "$ours" | median)
    mt=$(echo "$theirs" | median)
    ratio=$(awk -v a="$mo" -v b="$mt" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')
    printf '%8d %14.1f %14.1f %7s %16s %14s\n' "$c" "$mo" "$mt" "$ratio" "$failed_ours/$failed_theirs" "$(peak)"
    if [ -n "${VERBOSE:-}" ]; then echo "   runs: ours$ours; nginx$theirs"; fi
done

[ -n "$attacks" ] || exit 0
# The phone: 127.250.0.253, away from every crowd address (127.0.0.2 on). The
# server's open descriptors are counted as it starts.
phone() {
    ls "/proc/$server/fd" | wc -l >"$dir/descriptors"
    "$crowd_bin" "$ours_port" phone "$phone_count" --first $((250 * 65536 + 253)) --size 5242880 \
        --timeout-ms 10000 || true
}
# A phone that reads at one and a half times the server's floor rate (16 KB
# in 2 seconds): the server must never take it for a slow reader.
reader() {
    ls "/proc/$server/fd" | wc -l >"$dir/descriptors"
    "$crowd_bin" "$ours_port" phone 3 --first $((250 * 65536 + 252)) --name esquincust --size 262144 \
        --rate 12288 --timeout-ms 60000 || true
}
# A crowd of bench_crowd beside those already started; "ready" once every
# connection of it has been up.
start_crowd() { # mode addresses per-address [options]
    i=$(echo $crowds | wc -w)
    rm -f "$dir/crowd$i.out"
    mkfifo "$dir/crowd$i.in"
    # The crowd runs until its input ends.
    sleep 100000 >"$dir/crowd$i.in" &
    holders="$holders $!"
    mode=$1
    addresses=$2
    each=$3
    shift 3
    "$crowd_bin" "$ours_port" "$mode" "$addresses" "$each" --gap-ms 1000 "$@" <"$dir/crowd$i.in" >"$dir/crowd$i.out" &
    crowds="$crowds $!"
    for _ in $(seq 1 300); do
        grep -q ready "$dir/crowd$i.out" 2>/dev/null && break
        sleep 0.1
    done
    grep -q ready "$dir/crowd$i.out" 2>/dev/null || echo "the crowd of $mode did not come up" >&2
}
# Slow request lines pass their deadline, readers stall, places change hands.
settle() {
    sleep 6
}
end_crowd() {
    for holder in $holders; do kill "$holder" 2>/dev/null || true; done
    for pid in $crowds; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    holders=""
    crowds=""
    # Not before: both ends open them in the background, at their own time.
    rm -f "$dir"/crowd*.in
}
echo
echo "Attacks on our server; the phone on another address fetches the 5 MB file $phone_count times (10 s time-out each)"
printf '%-66s %16s %8s %12s\n' attack "phone answered" server descriptors
for attack in $attacks; do
    case $attack in
    flood)
        what="flood: wrk with 200 clients"
        wrk -t 4 -c 200 -d "$((duration + 20))s" --timeout 10s -H "Connection: close" "$ours_url" >/dev/null 2>&1 & crowd=$!
        sleep 2
        answered=$(phone)
        stop_crowd
        ;;
    slowline)
        what="slowline: 750 connections, 250 addresses, a byte a second"
        start_crowd slowline 250 3
        settle
        answered=$(phone)
        end_crowd
        ;;
    readers)
        what="readers: 2,000 connections, 100 addresses, 1 KB a second"
        start_crowd trickle 100 20
        settle
        answered=$(phone)
        end_crowd
        ;;
    stalled)
        what="stalled: 400 connections, 200 addresses, not reading"
        start_crowd stall 200 2
        settle
        answered=$(phone)
        end_crowd
        ;;
    slow1)
        what="slow1: 400 hosts x 1 connection, 1 KB a second"
        start_crowd trickle 400 1
        settle
        answered=$(phone)
        end_crowd
        ;;
    linger1)
        what="linger1: 400 hosts x 1 connection, open 5 s after each answer"
        start_crowd linger 400 1 --size 5242880 --hold-ms 5000
        settle
        answered=$(phone)
        end_crowd
        ;;
    slow2)
        what="slow2: 1,000 hosts x 2 connections, 1 KB a second"
        start_crowd trickle 1000 2
        settle
        answered=$(phone)
        end_crowd
        ;;
    stalled1)
        what="stalled1: 400 hosts x 1 connection, not reading"
        start_crowd stall 400 1
        settle
        answered=$(phone)
        end_crowd
        ;;
    slow10k)
        what="slow10k: 10,000 hosts x 1 connection, 1 KB a second"
        start_crowd trickle 10000 1
        settle
        answered=$(phone)
        end_crowd
        ;;
    stall10k)
        what="stall10k: 10,000 hosts x 1 connection, not reading"
        start_crowd stall 10000 1
        settle
        answered=$(phone)
        end_crowd
        ;;
    mixed)
        what="mixed: 2,000 hosts x 2, 1 KB a second; 1,000 slow lines"
        start_crowd trickle 2000 2
        start_crowd slowline 1000 1 --first 2002
        settle
        answered=$(phone)
        end_crowd
        ;;
    floor)
        what="floor: a 12 KB/s reader, 3 x 256 KB, beside slow1"
        start_crowd trickle 400 1
        settle
        answered=$(reader)
        end_crowd
        ;;
    *)
        echo "unknown attack $attack" >&2
        exit 2
        ;;
    esac
    descriptors=$(cat "$dir/descriptors")
    state="alive"
    alive || state="DEAD"
    printf '%-66s %16s %8s %12s\n' "$what" "${answered#answered }" "$state" "$descriptors"
    alive || exit 1
done
