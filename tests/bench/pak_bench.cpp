// Loading a graphics pack through the resource manager against inflating
// the same entries with plain zlib, on two packs: argument 0 a generated
// pack of a few MB of PNG-like data (deflated pixel rows behind a PNG
// signature, as image files are), argument 1 the built world's gfx.pak.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/pak_manager.h"
#include "tools/pakwrite/pak_writer.h"

namespace fs = std::filesystem;

namespace {

// One entry of a pack: its compressed bytes and its size once inflated.
struct Packed {
    std::vector<std::uint8_t> zipped;
    std::size_t real;
};

// Reads four bytes starting at the given offset, the lowest byte first.
std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// The output is sized to the real size before inflating, so uncompress writes straight into it.
std::vector<std::uint8_t> Inflate(const std::uint8_t* src, std::size_t len, std::size_t real) {
    std::vector<std::uint8_t> out(real);
    uLongf n = real;
    uncompress(out.data(), &n, src, static_cast<uLong>(len));
    return out;
}

// The compressed entries of a pack, read straight from its bytes.
std::vector<Packed> Entries_Of(const std::vector<std::uint8_t>& pak) {
    std::vector<Packed> out;
    // The entry count is at offset 8, and reading starts at offset 12.
    const std::uint32_t n = Get32(pak, 8);
    std::size_t at = 12;
    // Copies size bytes from the current offset into a new entry, then moves past them.
    auto take = [&](std::size_t size, std::size_t real) {
        out.push_back({std::vector<std::uint8_t>(pak.begin() + at, pak.begin() + at + size), real});
        at += size;
    };
    // The word at offset 4 picks the layout. When it is 1, the records follow one another: 56
    // bytes are skipped, then come the compressed and real sizes, then the data. The first entry's
    // sizes are at 68 and 72, and its data starts at 76.
    if (Get32(pak, 4) == 1) {
        for (std::uint32_t i = 0; i < n; ++i) {
            at += 56;
            const std::uint32_t c = Get32(pak, at), r = Get32(pak, at + 4);
            at += 8;
            take(c, r);
        }
    } else {
        // Otherwise a compressed table comes first. Its compressed and inflated sizes are at 12
        // and 16, and it starts at 20. Entry i's record begins at i * 272, with the compressed
        // size at its start and the real size 8 bytes further on. The entries' data follows the
        // table, in order.
        const std::uint32_t tc = Get32(pak, 12), tu = Get32(pak, 16);
        const auto table = Inflate(pak.data() + 20, tc, tu);
        at = 20 + tc;
        for (std::uint32_t i = 0; i < n; ++i) take(Get32(table, i * 272), Get32(table, i * 272 + 8));
    }
    return out;
}

// About 4 MB of images: pixel rows with flat areas, gradients and noise,
// deflated as a PNG's pixel data is.
std::vector<std::uint8_t> Generated_Pak() {
    std::mt19937 rng(7);
    std::vector<pakwrite::Source> src;
    for (int i = 0; i < 48; ++i) {
        // Heights cycle through 64, 128, 192 and 256 rows of 256 pixels at 4 bytes each. Each
        // group of four is 655,360 bytes raw, and the twelve groups make 7,864,320 bytes before
        // deflating.
        const int w = 256, h = 64 + (i % 4) * 64;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                // About a third of the 32 x 32 blocks are all zero, and deflate shrinks them to
                // little. The other blocks mix gradients with 5 bits of noise.
                const bool flat = ((x / 32 + y / 32 + i) % 3) == 0;
                const std::uint8_t noise = static_cast<std::uint8_t>(rng() & 0x1F);
                p[0] = flat ? 0 : static_cast<std::uint8_t>(x + noise);
                p[1] = flat ? 0 : static_cast<std::uint8_t>(y * 2 + noise);
                p[2] = flat ? 0 : static_cast<std::uint8_t>((x ^ y) + i);
                p[3] = flat ? 0 : 255;
            }
        // compressBound gives the worst case, so the buffer always fits. It is then cut down to
        // the size compress2 reports.
        uLongf size = compressBound(static_cast<uLong>(pixels.size()));
        std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        const std::size_t head = png.size();
        png.resize(head + size);
        compress2(png.data() + head, &size, pixels.data(), static_cast<uLong>(pixels.size()), 6);
        png.resize(head + size);
        src.push_back({"image_" + std::to_string(i) + ".png", 2, std::move(png)});
    }
    return pakwrite::Encode_Pak(src, 0x10001);
}

struct Fixture {
    fs::path dir;
    std::vector<Packed> entries;
    std::size_t pak_size = 0;

    // When the built pack is missing, the constructor returns with dir empty, so Ready is false
    // and nothing is written or removed.
    explicit Fixture(bool world) {
        std::vector<std::uint8_t> pak;
        if (world) {
            const fs::path built = fs::path(QV_GAME_DIR) / "gfx.pak";
            if (!fs::is_regular_file(built)) return;
            std::ifstream in(built, std::ios::binary);
            pak.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            pak = Generated_Pak();
        }
        // mkdtemp replaces the X's, so each fixture gets a folder of its own.
        std::string templ = (fs::temp_directory_path() / "qv_pak_bench_XXXXXX").string();
        dir = mkdtemp(templ.data());
        std::ofstream(dir / "gfx.pak", std::ios::binary)
            .write(reinterpret_cast<const char*>(pak.data()), static_cast<std::streamsize>(pak.size()));
        // The entries are parsed from the bytes in memory, not read back from the file.
        entries = Entries_Of(pak);
        pak_size = pak.size();
    }
    // Passing the error_code keeps a failed removal from throwing out of the destructor.
    ~Fixture() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    bool Ready() const { return !dir.empty(); }
    // The sum of the inflated sizes. Both benchmarks report throughput by it, so their rates
    // compare.
    std::int64_t Real_Bytes() const {
        std::int64_t n = 0;
        for (const auto& e : entries) n += static_cast<std::int64_t>(e.real);
        return n;
    }
};

// The pack of the benchmark's argument; nullptr (and the run skipped)
// when the world has not been built.
Fixture* Pack(benchmark::State& state) {
    // Both statics are built on the first call, even when only one argument runs. They are shared
    // by both benchmarks and removed at exit.
    static Fixture generated(false), world(true);
    Fixture* f = state.range(0) == 0 ? &generated : &world;
    if (f->Ready()) return f;
    state.SkipWithError("no gfx.pak in the game folder");
    return nullptr;
}

void BM_PakManagerLoad(benchmark::State& state) {
    Fixture* pf = Pack(state);
    if (!pf) return;
    const Fixture& f = *pf;
    for (auto _ : state) {
        // Each iteration creates a whole manager over the folder, so it times reading the file and
        // building its map as well as inflating.
        auto man = TPakFileManager::Create(f.dir.string(), ".pak");
        benchmark::DoNotOptimize(man->Map.size());
    }
    state.SetBytesProcessed(state.iterations() * f.Real_Bytes());
    state.counters["entries"] = static_cast<double>(f.entries.size());
    state.counters["pack_MB"] = static_cast<double>(f.pak_size) / 1e6;
}
BENCHMARK(BM_PakManagerLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ZlibUncompressSameEntries(benchmark::State& state) {
    Fixture* pf = Pack(state);
    if (!pf) return;
    const Fixture& f = *pf;
    for (auto _ : state) {
        // Every entry is inflated into a new vector, so the allocation is timed as it is for the
        // manager.
        for (const auto& e : f.entries) {
            auto out = Inflate(e.zipped.data(), e.zipped.size(), e.real);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.Real_Bytes());
}
BENCHMARK(BM_ZlibUncompressSameEntries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
