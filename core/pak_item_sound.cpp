// The sound getters of a resource, over the audio layer's decoders.
#include "core/pak_item.h"

plat::SoundPtr TPakItem::GetSound(bool looped) const {
    return plat::Decode_Sound(Data, looped);
}

plat::SoundPtr TPakItem::GetAudioSample() const {
    return plat::Decode_Sound(Data, false);
}
