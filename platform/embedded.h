#pragma once
// Files linked into the executable (see embedded/Embedded.cmake). Each block
// is registered for streams under "incbin/" + its name by
// plat::Register_Embedded_Files() and opened as "incbin::incbin/<name>".
#include <cstddef>
#include <span>

struct EmbeddedBlob {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

// Every block linked into this program (generated table).
std::span<const EmbeddedBlob> Embedded_Blobs();
