// Downloading one content bundle from a loopback host: our path (the web layer streaming into
// the bundle cache, verified and synced) next to the curl command line writing the same file.
// The host is cpp-httplib in a child process, so its memory never counts as ours.
//
// Counters: bytes_per_second; peak_MB, the most memory resident in the downloading process
// during one download (ours: this whole process, host aside; curl: its process); for ours
// also added_MB, that peak above what was resident when the download began, and x_body,
// added_MB over the body's size.

#include "engine/core/StaticResets.h"
#include "engine/net/WebRequest.h"
#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundleCacheWriter.h"
#include "engine/net/bundles/BundleDigest.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kBodyBytes = 32 * 1024 * 1024;
constexpr const char* kName = "bench_bundle_01";

struct Host {
    pid_t pid = -1;
    int port = -1;
    std::string digest;
    fs::path folder;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/Android/" + kName; }
};

Host& TheHost() {
    static Host host;
    return host;
}

// Bytes that do not compress, the same every run.
std::string Body() {
    std::string body(kBodyBytes, '\0');
    uint32_t state = 12345;
    for (char& c : body) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    return body;
}

// Forks the host before the benchmark starts any thread; the port comes back through a pipe.
bool StartHost() {
    Host& host = TheHost();
    host.folder = fs::temp_directory_path() / ("bench-download-" + std::to_string(::getpid()));
    fs::remove_all(host.folder);
    fs::create_directories(host.folder);
    const std::string body = Body();
    host.digest = engine::BundleDigest::Compute(body);
    int channel[2];
    if (::pipe(channel) != 0) return false;
    host.pid = ::fork();
    if (host.pid == 0) {
        ::close(channel[0]);
        httplib::Server server;
        server.Get("/Android/" + std::string(kName), [&body](const httplib::Request&, httplib::Response& out) {
            out.set_content_provider(body.size(), "application/octet-stream",
                                     [&body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         return sink.write(body.data() + offset, std::min<size_t>(length, 256 * 1024));
                                     });
        });
        int port = server.bind_to_any_port("127.0.0.1");
        if (::write(channel[1], &port, sizeof(port)) != sizeof(port)) ::_exit(1);
        ::close(channel[1]);
        server.listen_after_bind();
        ::_exit(0);
    }
    ::close(channel[1]);
    bool ok = host.pid > 0 && ::read(channel[0], &host.port, sizeof(host.port)) == sizeof(host.port) && host.port > 0;
    ::close(channel[0]);
    return ok;
}

void StopHost() {
    Host& host = TheHost();
    if (host.pid > 0) {
        ::kill(host.pid, SIGTERM);
        ::waitpid(host.pid, nullptr, 0);
    }
    fs::remove_all(host.folder);
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) != 0) continue;
        return std::strtol(line.c_str() + std::char_traits<char>::length(field), nullptr, 10);
    }
    return 0;
}

// Starts the resident high-water mark again from what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool DownloadIntoCache(engine::BundleCache& cache, const Host& host) {
    auto writer = cache.BeginStore(kName, host.digest);
    if (!writer) return false;
    auto request = engine::WebRequest::Get(host.Url());
    request->SetStallTimeout(30);
    request->SetResponseCap(kBodyBytes);
    request->SetBodySink(writer);
    request->Send();
    while (!request->IsDone()) engine::WebRequest::PumpAll();
    return request->IsSuccess() && writer->Commit();
}

void BM_DownloadThroughTheWebLayer(benchmark::State& state) {
    const Host& host = TheHost();
    engine::StaticResets::ResetAll();
    // Pumps back to back, as the driver's frames do against its own host.
    engine::WebRequest::SetFrameWaitBound(10);
    engine::BundleCache cache(host.folder / "cache");
    long peak = 0;
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.Clear(kName);
        ResetPeak();
        const long before = StatusKilobytes("VmRSS:");
        state.ResumeTiming();
        if (!DownloadIntoCache(cache, host)) state.SkipWithError("download failed");
        state.PauseTiming();
        const long high = StatusKilobytes("VmHWM:");
        peak = std::max(peak, high);
        added = std::max(added, high - before);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBodyBytes));
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    state.counters["added_MB"] = static_cast<double>(added) / 1024;
    state.counters["x_body"] = static_cast<double>(added) * 1024 / kBodyBytes;
    engine::StaticResets::ResetAll();
}

std::vector<const char*> CurlArguments(const std::string& url, const std::string& out) {
    return {"curl", "--silent", "--show-error", "--fail", "--noproxy", "*",
            "--output", out.c_str(), url.c_str(), nullptr};
}

// Runs curl once and prints its peak resident kilobytes. This runs in a fresh start of this
// program, so curl is forked from a small image: a child's high-water mark begins with its
// parent's, and the benchmark process itself is larger than curl.
int PrintCurlPeak(const std::string& url, const std::string& out) {
    std::vector<const char*> argv = CurlArguments(url, out);
    pid_t child = ::fork();
    if (child == 0) {
        ::execvp("curl", const_cast<char**>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

long CurlPeakKilobytes(const std::string& url, const std::string& out) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const char* argv[] = {"bench_download", "--curl-peak", url.c_str(), out.c_str(), nullptr};
    pid_t child = -1;
    bool started = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    char text[32] = {};
    ssize_t length = started ? ::read(channel[0], text, sizeof(text) - 1) : -1;
    ::close(channel[0]);
    if (started) ::waitpid(child, nullptr, 0);
    return length > 0 ? std::strtol(text, nullptr, 10) : -1;
}

void BM_DownloadWithCurlCommandLine(benchmark::State& state) {
    const Host& host = TheHost();
    const std::string url = host.Url();
    const std::string out = (host.folder / "curl.out").string();
    std::vector<const char*> argv = CurlArguments(url, out);
    for (auto _ : state) {
        pid_t child = -1;
        if (::posix_spawnp(&child, "curl", nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0) {
            state.SkipWithError("curl could not be started");
            break;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBodyBytes));
    state.counters["peak_MB"] = static_cast<double>(CurlPeakKilobytes(url, out)) / 1024;
}

BENCHMARK(BM_DownloadThroughTheWebLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_DownloadWithCurlCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--curl-peak") return PrintCurlPeak(argv[2], argv[3]);
    if (!StartHost()) {
        std::fprintf(stderr, "bench_download: cannot start the loopback host\n");
        StopHost();
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopHost();
    return 0;
}
