// Hosts of a local network as the provisioning server meets them, on the
// loopback addresses 127.0.0.FIRST and on: a crowd that holds connections and
// misbehaves, or a phone that fetches its file and counts the answers.
//
//   httpd_crowd PORT idle|slowline|stall|trickle ADDRESSES PER_ADDRESS [options]
//     idle      connects and sends nothing
//     slowline  sends its request line a byte every --gap-ms
//     stall     asks for the file with a tiny receive buffer and never reads
//     trickle   asks for the file and reads 1 KB every --gap-ms
//     fetch     asks for the file, reads it at full speed and asks again, as
//               many phones would; prints "fetched N in S s, F failed" at
//               the end (an answer counts when it ends with at least --size
//               bytes received)
//     linger    as fetch, but keeps each connection open --hold-ms after the
//               answer has ended before it closes it and asks again
//   Dropped connections are opened again after --reconnect-ms. Prints "ready" once every
//   connection has been up, and runs until its standard input (when a pipe)
//   ends or --seconds have passed.
//
//   httpd_crowd PORT phone COUNT [options]
//     fetches the file COUNT times, one after the other, from one address;
//     an answer counts when it is "200" and its body is --size bytes (when
//     given) and arrives within --timeout-ms. Prints "answered K of COUNT".
//     With --rate BYTES, it reads at most BYTES a second, a KB at a time, as
//     a phone on a slow link or busy writing what it takes.
//
// Options: --first N (first address, 127.0.0.N, default 2), --name NAME
// (default fenziccust), --gap-ms MS (default 1000), --reconnect-ms MS
// (default 100), --seconds S (default 600), --hold-ms MS (default 5000),
// --size BYTES, --timeout-ms MS (default 10000), --rate BYTES (default: at once).

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
struct Options
{
    int port = 0;
    std::string mode;
    int addresses = 1;
    int perAddress = 1;
    int first = 2;
    std::string name = "fenziccust";
    int gapMs = 1000;
    int reconnectMs = 100;
    int seconds = 600;
    int holdMs = 5000;
    long long size = -1;
    int timeoutMs = 10000;
    long long rate = 0;
};

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

sockaddr_in loopback(int last, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl((127u << 24) | unsigned(last));
    return address;
}

// A non-blocking connection from 127.0.0.from under way; -1 when none could be made.
int connectFrom(int from, const Options& options, int receiveBuffer)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback(1, options.port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        (::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
         errno != EINPROGRESS)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string requestLine(const Options& options)
{
    return "GET /" + options.name + " HTTP/1.0\r\n\r\n";
}

struct Member
{
    int from = 0;
    int fd = -1;
    bool up = false;
    size_t sent = 0;
    long long nextAt = 0;
    bool everUp = false;
    long long received = 0;
    // A lingering fetcher whose answer has ended: when it lets go.
    long long holdUntil = -1;
};

// Whether the mode reads its answers at full speed and counts them.
bool fetches(const Options& options)
{
    return options.mode == "fetch" || options.mode == "linger";
}

// What a member waits for: a stalled reader reads nothing, a trickling one only when its time has come.
short wanted(const Member& member, const Options& options, long long now)
{
    if (member.fd < 0 || member.holdUntil >= 0)
        return 0;
    if (!member.up)
        return POLLOUT;
    if (options.mode == "stall" || (options.mode == "trickle" && now < member.nextAt))
        return 0;
    return POLLIN;
}

int runCrowd(const Options& options)
{
    const std::string line = requestLine(options);
    const int receiveBuffer = options.mode == "stall" ? 2048 : 0;
    std::vector<Member> members;
    for (int a = 0; a < options.addresses; ++a) {
        for (int i = 0; i < options.perAddress; ++i) {
            Member member;
            member.from = options.first + a;
            members.push_back(member);
        }
    }
    const long long end = nowMs() + options.seconds * 1000LL;
    bool ready = false;
    struct stat input
    {
    };
    const bool watchInput = ::fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode);
    std::vector<pollfd> polled;
    static char scratch[1 << 20];
    long long fetched = 0;
    long long failed = 0;
    const long long start = nowMs();
    while (nowMs() < end) {
        long long now = nowMs();
        int everUp = 0;
        for (Member& member : members) {
            if (member.holdUntil >= 0 && now >= member.holdUntil) {
                ::close(member.fd);
                member.fd = -1;
                member.up = false;
                member.holdUntil = -1;
                member.nextAt = now;
            }
            if (member.fd < 0 && now >= member.nextAt) {
                member.fd = connectFrom(member.from, options, receiveBuffer);
                member.sent = 0;
                member.nextAt = member.fd < 0 ? now + 100 : now;
            }
            everUp += member.everUp ? 1 : 0;
        }
        if (!ready && everUp == int(members.size())) {
            ready = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        polled.clear();
        polled.push_back({watchInput ? STDIN_FILENO : -1, POLLIN, 0});
        for (const Member& member : members)
            polled.push_back({member.holdUntil >= 0 ? -1 : member.fd, wanted(member, options, now), 0});
        ::poll(polled.data(), polled.size(), 20);
        if (polled[0].revents & (POLLIN | POLLHUP)) {
            if (::read(STDIN_FILENO, scratch, sizeof scratch) <= 0)
                break;
        }
        now = nowMs();
        for (size_t i = 0; i < members.size(); ++i) {
            Member& member = members[i];
            const short events = polled[i + 1].revents;
            if (member.fd < 0 || member.holdUntil >= 0)
                continue;
            bool dropped = false;
            if (!member.up && (events & (POLLOUT | POLLERR | POLLHUP))) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(member.fd, SOL_SOCKET, SO_ERROR, &error, &length);
                dropped = error != 0;
                member.up = !dropped;
                member.everUp = member.everUp || member.up;
                if (member.up && (options.mode == "stall" || options.mode == "trickle" || fetches(options))) {
                    member.sent = line.size();
                    ::send(member.fd, line.data(), line.size(), MSG_NOSIGNAL);
                }
            } else if (member.up && fetches(options) && (events & (POLLIN | POLLERR | POLLHUP))) {
                ssize_t got;
                while ((got = ::recv(member.fd, scratch, sizeof scratch, MSG_DONTWAIT)) > 0)
                    member.received += got;
                dropped = got == 0 || errno != EAGAIN;
                if (dropped) {
                    const bool whole = got == 0 && member.received >= std::max(1LL, options.size);
                    ++(whole ? fetched : failed);
                    member.received = 0;
                    if (whole && options.mode == "linger") {
                        // The answer has ended; the connection stays open a while all the same.
                        member.holdUntil = now + options.holdMs;
                        continue;
                    }
                }
            } else if (member.up && (events & (POLLERR | POLLHUP))) {
                dropped = true; // reset
            } else if (member.up && (events & POLLIN)) {
                const size_t want = options.mode == "trickle" ? 1024 : 65536;
                const ssize_t got = ::recv(member.fd, scratch, want, MSG_DONTWAIT);
                dropped = got == 0 || (got < 0 && errno != EAGAIN);
                if (options.mode == "trickle")
                    member.nextAt = now + options.gapMs;
            }
            if (member.up && !dropped && options.mode == "slowline" && member.sent < line.size() &&
                now >= member.nextAt) {
                if (::send(member.fd, line.data() + member.sent, 1, MSG_NOSIGNAL) == 1)
                    ++member.sent;
                member.nextAt = now + options.gapMs;
            }
            if (dropped) {
                ::close(member.fd);
                member.fd = -1;
                member.up = false;
                member.nextAt = fetches(options) ? now : now + options.reconnectMs;
            }
        }
    }
    for (const Member& member : members) {
        if (member.fd >= 0)
            ::close(member.fd);
    }
    if (fetches(options)) {
        std::printf("fetched %lld in %.1f s, %lld failed\n", fetched, double(nowMs() - start) / 1000.0,
                    failed);
        std::fflush(stdout);
    }
    return 0;
}

// One fetch: true when it was answered in full within the time-out.
bool fetch(const Options& options)
{
    const long long start = nowMs();
    const long long end = start + options.timeoutMs;
    const int fd = connectFrom(options.first, options, 0);
    if (fd < 0)
        return false;
    const std::string line = requestLine(options);
    std::string head;
    long long body = 0;
    long long received = 0;
    bool asked = false;
    bool ended = false;
    char buffer[65536];
    while (!ended && nowMs() < end) {
        // At a rate, the next KB may be read once its time has come.
        long long want = sizeof buffer;
        long long waitMs = end - nowMs();
        if (asked && options.rate > 0) {
            const long long allowed = 1024 + options.rate * (nowMs() - start) / 1000 - received;
            want = std::min<long long>(want, allowed / 1024 * 1024);
            if (want <= 0)
                waitMs = std::min(waitMs, (1024 - allowed) * 1000 / options.rate + 1);
        }
        pollfd entry{fd, short(asked ? (want > 0 ? POLLIN : 0) : POLLOUT), 0};
        ::poll(&entry, 1, int(std::max(0LL, waitMs)));
        if (!asked && (entry.revents & POLLOUT)) {
            asked = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size());
            if (!asked)
                break;
        } else if (asked && (entry.revents & (POLLIN | POLLERR | POLLHUP))) {
            const ssize_t got = ::recv(fd, buffer, size_t(std::max(1LL, want)), MSG_DONTWAIT);
            if (got < 0 && errno == EAGAIN)
                continue;
            if (got <= 0) {
                ended = got == 0;
                break;
            }
            received += got;
            const size_t headEnd = head.find("\r\n\r\n");
            if (headEnd == std::string::npos) {
                head.append(buffer, size_t(got));
                const size_t found = head.find("\r\n\r\n");
                if (found != std::string::npos) {
                    body += (long long)(head.size() - found - 4);
                    head.resize(found + 4);
                }
            } else {
                body += got;
            }
        } else if (entry.revents & (POLLERR | POLLHUP)) {
            break;
        }
    }
    ::close(fd);
    return ended && head.compare(0, 12, "HTTP/1.0 200") == 0 && (options.size < 0 || body == options.size);
}

int runPhone(const Options& options, int count)
{
    int answered = 0;
    for (int i = 0; i < count; ++i)
        answered += fetch(options) ? 1 : 0;
    std::printf("answered %d of %d\n", answered, count);
    std::fflush(stdout);
    return answered == count ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s PORT MODE ADDRESSES PER_ADDRESS [options] | PORT phone COUNT [options]\n",
                     argv[0]);
        return 2;
    }
    // A test may have lowered the open-file limit for the server it starts us from.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    Options options;
    options.port = std::atoi(argv[1]);
    options.mode = argv[2];
    const bool phone = options.mode == "phone";
    int next = 4;
    if (phone) {
        options.addresses = std::atoi(argv[3]);
    } else {
        if (argc < 5)
            return 2;
        options.addresses = std::atoi(argv[3]);
        options.perAddress = std::atoi(argv[4]);
        next = 5;
    }
    for (int i = next; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--first")
            options.first = std::atoi(value);
        else if (key == "--name")
            options.name = value;
        else if (key == "--gap-ms")
            options.gapMs = std::atoi(value);
        else if (key == "--reconnect-ms")
            options.reconnectMs = std::atoi(value);
        else if (key == "--seconds")
            options.seconds = std::atoi(value);
        else if (key == "--hold-ms")
            options.holdMs = std::atoi(value);
        else if (key == "--size")
            options.size = std::atoll(value);
        else if (key == "--timeout-ms")
            options.timeoutMs = std::atoi(value);
        else if (key == "--rate")
            options.rate = std::atoll(value);
        else
            return 2;
    }
    return phone ? runPhone(options, options.addresses) : runCrowd(options);
}
