// A person's dialogue tree, read whole as the conversation reads it.
#include "core/dialogue.h"
#include "fuzz_target.h"
#include "platform/stream.h"

namespace {

void Setup() {}

}  // namespace

QV_FUZZ_TARGET(dialogue, Setup) {
    Fuzz_Write("fuzz.tre", data, size);
    if (plat::StreamPtr in = plat::Read_Stream("fuzz.tre")) Read_Dialogue_Tree(*in);
    return 0;
}
