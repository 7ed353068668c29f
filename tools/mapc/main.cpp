// qv_mapc: compiles one readable map source into the pristine map files.
//
//   qv_mapc <source.txt> <output folder>
//
// Writes <output folder>/<id>.map and <id>.ent, where id is the header's
// id, which must be the source file's own name. A faulty source fails
// (exit code 1, nothing written) naming the line of its first fault.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/byte_writer.h"
#include "map_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_mapc <source.txt> <output folder>\n");
        return 2;
    }
    const std::filesystem::path source = argv[1], folder = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qv_mapc: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        const mapc::Map map = mapc::Parse_Map_Source(text);
        if (map.header.id != source.stem().string())
            throw mapc::Source_Error("the header's id '" + map.header.id + "' is not the file's name");
        if (!common::write_file((folder / (map.header.id + ".map")).string(), mapc::Map_File_Bytes(map)) ||
            !common::write_file((folder / (map.header.id + ".ent")).string(), mapc::Ent_File_Bytes(map))) {
            std::fprintf(stderr, "qv_mapc: cannot write into %s\n", argv[2]);
            return 1;
        }
    } catch (const mapc::Source_Error& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
