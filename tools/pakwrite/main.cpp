// qv_pakwrite <out.pak> <folder> [--version 1|65537]
// Packs every file below the folder, sorted, named by its path relative to
// the folder with '/' between the parts.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/pakwrite/pak_writer.h"

int main(int argc, char** argv) {
    std::uint32_t version = 0x10001;
    if (argc == 5 && std::strcmp(argv[3], "--version") == 0) {
        const std::string v = argv[4];
        if (v == "1")
            version = 1;
        else if (v != "65537")
            argc = 0;  // refused below
    } else if (argc != 3) {
        argc = 0;
    }
    if (argc == 0) {
        std::fprintf(stderr, "usage: qv_pakwrite <out.pak> <folder> [--version 1|65537]\n");
        return 2;
    }
    try {
        const auto pak = pakwrite::Encode_Pak(pakwrite::Collect_Folder(argv[2], argv[1]), version);
        if (!pakwrite::Write_File(argv[1], pak)) {
            std::fprintf(stderr, "qv_pakwrite: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv_pakwrite: %s\n", e.what());
        return 1;
    }
    return 0;
}
