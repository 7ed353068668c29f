// qv_dialogue: compiles one dialogue tree source into the records the game
// reads.
//
//   qv_dialogue <source, CP1252> <tree out>
//
// The build converts each content/dialogues/NN.dlg to CP1252 with
// qv_textconv first. Any fault is reported with its line and nothing is
// written (exit code 1).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include "dialogue_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv_dialogue <source> <tree out>\n";
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const dialogue::Compiled tree = dialogue::compile(source);
    if (!tree.errors.empty()) {
        for (const auto& e : tree.errors) std::cerr << argv[1] << ": " << e << '\n';
        return 1;
    }
    std::string bytes;
    for (const auto& r : tree.records) dialogue::write_record(bytes, r);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
