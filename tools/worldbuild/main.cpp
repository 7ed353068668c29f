// qv_worldbuild: paints the sample world's images and synthesises its
// sounds.
//
//   qv_worldbuild --gfx <folder> --game <folder> --icons <icons.csv> [--manifest <file>|-]
//   qv_worldbuild --manifest -        (only print the manifest)
//
// Images go to the --gfx folder (to be packed into gfx.pak), the item
// icons painted from the icon table given by --icons
// (content/items/icons.csv); sounds go to <game>/sound/ and
// <game>/music/, as Ogg Vorbis when the path ends in ".ogg" and as PCM
// WAV otherwise. The manifest lists one line per image,
// "image <name> <width> <height> <cell w> <cell h> <frames>", and one per
// sound, "sound <path>".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include "art/png_file.h"
#include "audio/ogg_file.h"
#include "audio/wav_file.h"
#include "catalog.h"

namespace fs = std::filesystem;

namespace {

// Vorbis quality of the music: small files, plenty for short synthesised tunes.
constexpr float kOggQuality = 0.3f;

int usage() {
    std::fprintf(stderr,
                 "usage: qv_worldbuild [--gfx <folder> --game <folder> --icons <icons.csv>] [--manifest <file>|-]\n");
    return 2;
}

std::string manifest_text(const std::vector<world::ImageSpec>& images, const std::vector<world::SoundSpec>& sounds) {
    std::ostringstream m;
    for (const auto& s : images)
        m << "image " << s.name << ' ' << s.width() << ' ' << s.height() << ' ' << s.cell_w << ' ' << s.cell_h
          << ' ' << s.frames << '\n';
    for (const auto& s : sounds) m << "sound " << s.path << '\n';
    return m.str();
}

// Names must be unique and stay plain relative file names.
bool check_names(const std::vector<world::ImageSpec>& images, const std::vector<world::SoundSpec>& sounds) {
    std::set<std::string> seen;
    bool ok = true;
    auto check = [&](const std::string& n) {
        fs::path p(n);
        bool plain = !n.empty() && p.is_relative() && n.find("..") == std::string::npos;
        if (!plain || !seen.insert(n).second) {
            std::fprintf(stderr, "qv_worldbuild: bad or repeated name '%s'\n", n.c_str());
            ok = false;
        }
    };
    for (const auto& s : images) {
        check(s.name);
        if (s.cell_w <= 0 || s.cell_h <= 0 || s.frames <= 0 || s.per_row <= 0) {
            std::fprintf(stderr, "qv_worldbuild: bad cell layout for %s\n", s.name.c_str());
            ok = false;
        }
    }
    for (const auto& s : sounds) check(s.path);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string gfx_dir, game_dir, icons_file, manifest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        if (a == "--gfx") gfx_dir = argv[++i];
        else if (a == "--game") game_dir = argv[++i];
        else if (a == "--icons") icons_file = argv[++i];
        else if (a == "--manifest") manifest = argv[++i];
        else return usage();
    }
    if (gfx_dir.empty() != game_dir.empty() || gfx_dir.empty() != icons_file.empty()) return usage();
    if (gfx_dir.empty() && manifest.empty()) return usage();

    std::vector<items::IconRow> icons;
    if (!icons_file.empty()) {
        std::string error;
        if (!items::read_icon_table(icons_file, world::kItemIconFrames, &icons, &error)) {
            std::fprintf(stderr, "qv_worldbuild: %s\n", error.c_str());
            return 1;
        }
    }
    const auto images = world::all_images(icons);
    const auto sounds = world::all_sounds();
    if (!check_names(images, sounds)) return 1;
    const std::string listing = manifest_text(images, sounds);

    if (!gfx_dir.empty()) {
        std::error_code ec;
        fs::create_directories(gfx_dir, ec);
        fs::create_directories(fs::path(game_dir), ec);
        std::string error;
        for (const auto& spec : images) {
            art::Canvas c = world::render(spec);
            if (!art::write_png((fs::path(gfx_dir) / spec.name).string(), c, &error, spec.black_opaque)) {
                std::fprintf(stderr, "qv_worldbuild: %s\n", error.c_str());
                return 1;
            }
        }
        for (const auto& spec : sounds) {
            fs::path out = fs::path(game_dir) / spec.path;
            fs::create_directories(out.parent_path(), ec);
            const bool ogg = out.extension() == ".ogg";
            const audio::Samples samples = spec.make();
            const bool written = ogg ? audio::write_ogg(out.string(), samples, audio::kRate, kOggQuality, &error)
                                     : audio::write_wav(out.string(), samples, audio::kRate, &error);
            if (!written) {
                std::fprintf(stderr, "qv_worldbuild: %s\n", error.c_str());
                return 1;
            }
        }
    }

    if (manifest == "-") {
        std::cout << listing;
    } else if (!manifest.empty()) {
        std::ofstream f(manifest, std::ios::binary);
        f << listing;
        f.close();
        if (!f) {
            std::fprintf(stderr, "qv_worldbuild: cannot write %s\n", manifest.c_str());
            return 1;
        }
    }
    return 0;
}
