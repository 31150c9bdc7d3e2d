// Converts real binary manifests many times and prints the time per
// conversion. Arguments: manifest files or folders of *.axml files, and
// optionally "-n COUNT"; without files it takes the decoder's test manifests.
// When aapt is installed, the same manifests go through `aapt dump xmltree`
// (wrapped in an APK with 7z) and the ratio of the two is printed.

#include "AxmlToXml.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The whole file is read in binary mode; a missing or unreadable file gives an empty vector, which
// main reports as skipped.
std::vector<char> readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void addManifests(const fs::path& path, std::vector<fs::path>* files)
{
    std::error_code ec;
    // The error_code form keeps a missing path from throwing; anything that is not a folder is
    // added as given and fails later at conversion.
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> found;
        for (const fs::directory_entry& e : fs::directory_iterator(path, ec)) {
            if (e.is_regular_file() && e.path().extension() == ".axml")
                found.push_back(e.path());
        }
        // Folder order is unspecified, so the manifests are sorted to keep the printed order the
        // same from run to run.
        std::sort(found.begin(), found.end());
        files->insert(files->end(), found.begin(), found.end());
    } else {
        files->push_back(path);
    }
}

bool haveProgram(const char* name)
{
    // The shell's `command -v` exits with zero only when the name resolves, so a zero result means
    // the program can be run.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Seconds per `aapt dump xmltree` of one manifest, or a negative value.
double aaptSeconds(const fs::path& manifest, int runs)
{
    const fs::path dir = fs::temp_directory_path() / "bench_axml_aapt";
    // The fixed folder is cleared first, because copy_file without options throws when the target
    // already exists from an earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(manifest, dir / "AndroidManifest.xml");
    const std::string apk = (dir / "m.apk").string();
    if (std::system(("cd '" + dir.string() + "' && 7z a -tzip m.apk AndroidManifest.xml >/dev/null 2>&1").c_str()) != 0)
        return -1;
    const std::string dump = "aapt dump xmltree '" + apk + "' AndroidManifest.xml >/dev/null 2>&1";
    // Only the dump runs are timed, each one including a shell start; the packing with 7z is left
    // outside the clock.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        if (std::system(dump.c_str()) != 0)
            return -1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(dir);
    // For example, 20 runs taking 0.5 s in all give 0.025 s per dump.
    return seconds / runs;
}

} // namespace

int main(int argc, char** argv)
{
    // With "-n abc" or "-n 0", atoi gives 0 and max raises it to 1; a trailing "-n" with no count
    // is taken as a path instead.
    int count = 2000;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else
            addManifests(arg, &files);
    }
    if (files.empty())
        addManifests(fs::path(__FILE__).parent_path().parent_path() / "tests" / "axml" / "testdata", &files);

    using Clock = std::chrono::steady_clock;
    double totalSeconds = 0;
    long conversions = 0;
    const bool withAapt = haveProgram("aapt") && haveProgram("7z");
    double aaptTotal = 0;
    double oursPerFile = 0;
    int aaptFiles = 0;
    for (const fs::path& file : files) {
        const std::vector<char> data = readAll(file);
        char* xml = nullptr;
        size_t length = 0;
        // One untimed conversion filters out empty files and files the decoder rejects, so those
        // never enter the totals.
        if (data.empty() || AxmlToXml(&xml, &length, data.data(), data.size()) != 0) {
            std::printf("%-28s not converted, skipped\n", file.filename().string().c_str());
            continue;
        }
        // The caller owns each returned buffer and releases it with free; the timed loop does the
        // same, so memory stays flat across thousands of calls.
        free(xml);
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < count; ++i) {
            if (AxmlToXml(&xml, &length, data.data(), data.size()) == 0)
                free(xml);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        totalSeconds += seconds;
        conversions += count;
        std::printf("%-28s %7zu bytes -> %7zu bytes  %9.2f us per conversion\n",
                    file.filename().string().c_str(), data.size(), length, seconds * 1e6 / count);
        if (withAapt) {
            const double aapt = aaptSeconds(file, 20);
            if (aapt > 0) {
                aaptTotal += aapt;
                // Only files that aapt also handled add to this sum, so the ratio compares the
                // same set: for example, 0.02 s for aapt against 0.0001 s of ours prints 200.
                oursPerFile += seconds / count;
                ++aaptFiles;
                std::printf("%-28s aapt dump xmltree: %9.2f us\n", "", aapt * 1e6);
            }
        }
    }
    // When every file was skipped this is skipped too, which avoids dividing by zero.
    if (conversions > 0)
        std::printf("%ld conversions, %.2f us each on average, %.0f manifests per second\n", conversions,
                    totalSeconds * 1e6 / double(conversions), double(conversions) / totalSeconds);
    if (aaptFiles > 0)
        std::printf("aapt takes %.0f times as long on the same %d manifests (goal: more than 1)\n",
                    aaptTotal / oursPerFile, aaptFiles);
    else
        std::printf("aapt not installed: no comparison\n");
    return 0;
}
