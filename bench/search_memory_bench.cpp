// The memory a search of a file of drivers holds as the file grows. Every
// allocation is counted, so that the figure is the program's own whatever the
// allocator keeps; a program of its own, so that the counting slows no other
// benchmark.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/designer.h"

namespace {

// The heap the program holds, and the most it held since the last reset.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block carries its size before it, so that delete can count it back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Take(std::size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = liveBytes += size;
    for (std::size_t peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
    }
    return block + kHeader;
}

void Give(void* pointer) {
    if (pointer == nullptr) return;
    char* block = static_cast<char*>(pointer) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* pointer) noexcept { Give(pointer); }
void operator delete[](void* pointer) noexcept { Give(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Give(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Give(pointer); }

namespace {

// Standard output that takes every byte and keeps none.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// A file of `count` drivers: the shipped lines over and over.
std::string DriversFile(long count) {
    std::ifstream shipped(RESONARA_SOURCE_DIR "/data/drivers.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(shipped, line);) lines.push_back(line);
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/resonara-bench-drivers.jsonl";
    std::ofstream file(path);
    for (long i = 0; i < count; ++i) file << lines[static_cast<std::size_t>(i) % lines.size()] << '\n';
    return path;
}

// The most heap a search of 100 to 6400 drivers holds (on a small grid, the
// ten best kept, two workers): each driver searched costs nothing once done.
void BM_DriversFileMemory(benchmark::State& state) {
    const std::string path = DriversFile(state.range(0));
    std::size_t peak = 0;
    for (auto _ : state) {
        DiscardingBuffer discard;
        std::ostream out(&discard);
        std::ostringstream err;
        const std::size_t before = liveBytes;
        peakBytes = before;
        benchmark::DoNotOptimize(
            resonara::RunDesigner({"--drivers", path, "--max-volume", "50", "--gain-range", "0:12:4", "--dp-range",
                                   "10:20:5", "--max-ports", "2", "--threads", "2", "--top", "10", "--json"},
                                  out, err));
        peak = peakBytes - before;
    }
    std::remove(path.c_str());
    state.counters["peak_heap_kB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_DriversFileMemory)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
