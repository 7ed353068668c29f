/*
 * Plugs the manager into the platform's stream registry. The registered factory answers only read
 * requests for its own protocol and looks the path up through the manager's GetStream.
 */
#include "core/pak_protocol.h"

#include <memory>

plat::StreamPtr TPakFileStreamFactory::CreateStream(std::string_view, std::string_view protocol,
                                                    std::string_view path, bool, bool writeable) {
    if (protocol != Protocoll || writeable || !PakMan) return nullptr;
    return PakMan->GetStream(path);
}

void RegisterPakProtocol(TPakFileManagerPtr manager, std::string_view protocol) {
    if (!manager) return;
    plat::Register_Stream_Factory(
        std::make_unique<TPakFileStreamFactory>(std::move(manager), protocol));
}
