// A pack of the program's folder (either version: the version is in the
// bytes), read by the resource manager; then every entry it maps is read
// through the "pak::" protocol and handed to each decoder the game uses on
// pack entries (pictures, animation strips, sounds, texts, fonts).
#include <string>

#include "core/pak_manager.h"
#include "core/pak_protocol.h"
#include "fuzz_target.h"
#include "platform/files.h"

namespace {

void Setup() { plat::Create_Folder("pak"); }

void Read_Every_Entry(const TPakFileManagerPtr& packs) {
    TPakFileStreamFactory factory(packs, "pak");
    for (const auto& [key, item] : packs->Map) {
        const std::string url = "pak::" + key;
        if (plat::StreamPtr in = factory.CreateStream(url, "pak", key, true, false)) in->ReadAll();
        packs->GetPixmap(key);
        packs->GetImage(key);
        packs->GetAnimImage(key, 16, 16, 0, 4);
        packs->GetSound(key, false);
        packs->GetAudioSample(key);
        packs->GetText(key);
        packs->GetImageFont(key, 12, 0);
    }
}

}  // namespace

QV_FUZZ_TARGET(pak, Setup) {
    Fuzz_Write("pak/fuzz.pak", data, size);
    TPakFileManagerPtr packs;
    try {
        packs = TPakFileManager::Create("pak", ".pak");
    } catch (const TPakError&) {
        return 0;  // refused whole, as the start-up refuses it
    }
    Read_Every_Entry(packs);
    return 0;
}
