#pragma once
// The "pak::" protocol: plat::Open_Stream("pak::Bar_Colors.png") opens a
// read stream (no copy) on the manager's entry, found ignoring letter case.
#include <string>
#include <string_view>

#include "core/pak_manager.h"
#include "platform/stream.h"

class TPakFileStreamFactory : public plat::StreamFactory {
public:
    TPakFileManagerPtr PakMan;
    std::string Protocoll;  // the protocol served, compared exactly

    TPakFileStreamFactory(TPakFileManagerPtr manager, std::string_view protocol)
        : PakMan(std::move(manager)), Protocoll(protocol) {}

    // The entry's read stream at position 0; nullptr for another protocol,
    // a write request or a name that is not mapped.
    plat::StreamPtr CreateStream(std::string_view url, std::string_view protocol,
                                 std::string_view path, bool readable, bool writeable) override;
};

// Serves the manager's entries under "<protocol>::"; nothing when manager is null.
void RegisterPakProtocol(TPakFileManagerPtr manager, std::string_view protocol);
