// Sounds from bytes: the WAV reader (good files and broken ones), Ogg Vorbis
// decoding of a tone made here with the encoder, and loading by name.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v little-endian, low byte first: 0x1234 gives 0x34 then 0x12, and -1
// masked to 0xFFFF gives two 0xFF bytes.
void Put16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Writes the low half and then the high half through Put16, so all four bytes come out
// little-endian, as RIFF lengths and rates need.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so tag must hold at least four; "fmt " keeps
// its trailing space for that reason.
void Put_Tag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The length field gives the unpadded body size, but an odd body gets one zero byte after it so
// the next chunk starts at an even offset; a reader must add that pad itself to find the next
// chunk.
void Put_Chunk(Bytes& b, const char* tag, const Bytes& body) {
    Put_Tag(b, tag);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}

// Builds the 16-byte PCM format body (format code 1, channels, rate, byte rate, block size, bits);
// for (2, 16, 22050) the byte rate is 22050 x 2 x 16 / 8 = 88200 and the block size is 4.
Bytes Fmt_Body(int channels, int bits, std::uint32_t rate) {
    Bytes f;
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, channels * bits / 8);
    Put16(f, bits);
    return f;
}

// A RIFF file of the given chunks, with its RIFF length right.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    // The RIFF length covers everything after its own field, "WAVE" tag included, so it equals the
    // final file size minus 8.
    Bytes body;
    Put_Tag(body, "WAVE");
    for (const auto& [tag, chunk] : chunks) Put_Chunk(body, tag, chunk);
    Bytes b;
    Put_Tag(b, "RIFF");
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// 16-bit stereo, three frames: (1, -1), (32767, -32768), (256, 0); a "LIST"
// chunk of odd length (padded) stands before the format.
Bytes Good_Stereo16() {
    // Each value is masked to 16 bits so negatives land as two's complement; six samples over two
    // channels make the three frames.
    Bytes data;
    for (int v : {1, -1, 32767, -32768, 256, 0}) Put16(data, static_cast<unsigned>(v) & 0xFFFF);
    return Riff({{"LIST", Bytes{'a', 'b', 'c'}}, {"fmt ", Fmt_Body(2, 16, 22050)}, {"data", data}});
}

// Searches byte by byte from offset 12, just past "RIFF", its length and "WAVE", and returns where
// the tag first starts; when it is absent the test is marked failed and 0 is returned.
std::size_t Offset_Of(const Bytes& b, const char* tag) {
    for (std::size_t i = 12; i + 4 <= b.size(); ++i)
        if (std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(i))) return i;
    ADD_FAILURE() << "no " << tag;
    return 0;
}
// Overwrites four bytes little-endian starting at at, which must leave at + 3 inside b.
void Poke32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}
void Poke16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

TEST(WavDecode, Stereo16BitSamplesAsWritten) {
    auto s = plat::Decode_Wav(Good_Stereo16(), false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Channels(), 2);
    EXPECT_EQ(s->Rate(), 22050);
    EXPECT_EQ(s->Frames(), 3);
    // Looped reports the flag passed as the second argument of the decoder.
    EXPECT_FALSE(s->Looped());
    std::vector<std::int16_t> samples(s->Samples().begin(), s->Samples().end());
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, -1, 32767, -32768, 256, 0}));
}

TEST(WavDecode, EightBitUnsignedBecomesSigned16) {
    // Eight-bit data is unsigned with 128 as silence, and the expected samples are (v - 128) x
    // 256: 0 gives -32768, 255 gives 127 x 256 = 32512, 129 gives 256.
    auto s = plat::Decode_Wav(Riff({{"fmt ", Fmt_Body(1, 8, 8000)}, {"data", Bytes{0, 128, 255, 129}}}), true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Channels(), 1);
    EXPECT_EQ(s->Frames(), 4);
    EXPECT_TRUE(s->Looped());
    // Four mono frames at 8000 Hz last 4 / 8000 s, which is 0.5 ms.
    EXPECT_DOUBLE_EQ(s->Length_Ms(), 0.5);
    std::vector<std::int16_t> samples(s->Samples().begin(), s->Samples().end());
    EXPECT_EQ(samples, (std::vector<std::int16_t>{-32768, 0, 32512, 256}));
}

TEST(WavDecode, ToleratedLayouts) {
    struct Case {
        const char* what;
        std::function<Bytes()> make;
        std::int64_t frames;
    };
    // Expected frames come from data bytes divided by block size: 4 bytes of mono 16-bit give 2,
    // and 6 bytes of stereo 16-bit give one 4-byte frame with 2 bytes left over.
    const std::vector<Case> cases = {
        {"data before fmt", [] { return Riff({{"data", Bytes{1, 0, 2, 0}}, {"fmt ", Fmt_Body(1, 16, 100)}}); }, 2},
        {"partial last frame dropped",
         [] { return Riff({{"fmt ", Fmt_Body(2, 16, 100)}, {"data", Bytes{1, 0, 2, 0, 3, 0}}}); }, 1},
        {"bytes after the RIFF length ignored",
         [] {
             // The trailer lies past the length in the RIFF header, so a reader that honours that
             // length never sees the bogus chunk size 0xFFFFFFFF.
             Bytes b = Good_Stereo16();
             b.insert(b.end(), {'T', 'A', 'G', 0xFF, 0xFF, 0xFF, 0xFF});
             return b;
         }, 3},
        {"a broken chunk after fmt and data ignored",
         [] {
             // Appends a chunk header claiming 1000 bytes with no body, then widens the RIFF
             // length at offset 4 to the new size minus 8, so the broken chunk sits inside the
             // RIFF but after fmt and data.
             Bytes b = Good_Stereo16();
             Put_Tag(b, "junk");
             Put32(b, 1000);
             Poke32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
             return b;
         }, 3},
        {"fmt longer than 16 bytes",
         [] {
             // Two extra bytes make an 18-byte fmt body, which the reader must skip by its
             // declared length to find data.
             Bytes fmt = Fmt_Body(1, 16, 100);
             Put16(fmt, 0);
             return Riff({{"fmt ", fmt}, {"data", Bytes{1, 0}}});
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = plat::Decode_Wav(c.make(), false);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Frames(), c.frames);
    }
}

TEST(WavDecode, BrokenFilesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Offsets past a chunk tag: +4 length, +8 format code, +10 channels, +12 rate, +20 block size,
    // +22 bits. In the good file data holds 12 bytes, so a length of 13 runs one past the end. The
    // RIFF length of data + 8 + 4 - 8 ends the RIFF 4 bytes into the data.
    const std::vector<Case> cases = {
        {"shorter than a RIFF header", [](Bytes& b) { b.resize(11); }},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
        {"cut inside the data", [](Bytes& b) { b.pop_back(); }},
        {"cut inside a chunk header", [](Bytes& b) { b.resize(Offset_Of(b, "data") + 6); }},
        {"data length past the end", [](Bytes& b) { Poke32(b, Offset_Of(b, "data") + 4, 13); }},
        {"data length near 4 GiB", [](Bytes& b) { Poke32(b, Offset_Of(b, "data") + 4, 0xFFFFFFF8u); }},
        {"fmt length past the end", [](Bytes& b) { Poke32(b, Offset_Of(b, "fmt ") + 4, 0xFFFFFFFFu); }},
        {"RIFF length cuts off the data",
         [](Bytes& b) { Poke32(b, 4, static_cast<std::uint32_t>(Offset_Of(b, "data") + 8 + 4 - 8)); }},
        {"no data chunk", [](Bytes& b) { std::copy_n("dat_", 4, b.begin() + Offset_Of(b, "data")); }},
        {"no fmt chunk", [](Bytes& b) { std::copy_n("fm__", 4, b.begin() + Offset_Of(b, "fmt ")); }},
        {"fmt shorter than 16", [](Bytes& b) { Poke32(b, Offset_Of(b, "fmt ") + 4, 14); }},
        {"floating point format", [](Bytes& b) { Poke16(b, Offset_Of(b, "fmt ") + 8, 3); }},
        {"no channels", [](Bytes& b) { Poke16(b, Offset_Of(b, "fmt ") + 10, 0); }},
        {"three channels", [](Bytes& b) { Poke16(b, Offset_Of(b, "fmt ") + 10, 3); }},
        {"rate 0", [](Bytes& b) { Poke32(b, Offset_Of(b, "fmt ") + 12, 0); }},
        {"24 bits", [](Bytes& b) { Poke16(b, Offset_Of(b, "fmt ") + 22, 24); }},
        {"block size not channels x bytes", [](Bytes& b) { Poke16(b, Offset_Of(b, "fmt ") + 20, 2); }},
        {"no whole frame of data", [](Bytes& b) {
             // Three bytes are less than one 4-byte stereo frame, so no whole frame exists.
             b = Riff({{"fmt ", Fmt_Body(2, 16, 100)}, {"data", Bytes{1, 0, 2}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh copy, so damage from one case never reaches the next.
        Bytes b = Good_Stereo16();
        c.spoil(b);
        EXPECT_FALSE(plat::Decode_Wav(b, false));
        // The same bytes must also be refused through Decode_Sound.
        EXPECT_FALSE(plat::Decode_Sound(b, false));
    }
}

// An Ogg Vorbis file of a sine tone, encoded with libvorbisenc.
Bytes Encode_Tone(int channels, int rate, int frames, double hz) {
    // put_page appends each finished Ogg page as its header bytes followed by its body bytes.
    Bytes out;
    auto put_page = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info vi;
    vorbis_info_init(&vi);
    // EXPECT rather than ASSERT because gtest's ASSERT macros return from the function and so can
    // only be used in functions returning void; 0.5 is the VBR quality.
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.5f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);

    ogg_packet header, comments, codebooks;
    // The three Vorbis header packets go in first, and the flush below forces them onto pages of
    // their own before any audio page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) put_page(page);

    // The analysis buffer is planar, one float array per channel; each channel gets a
    // 0.5-amplitude sine shifted by c radians.
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            buffer[c][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate + c));
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero frames marks the end of input, so the loop below also drains the last blocks
    // and the final packet.
    vorbis_analysis_wrote(&vd, 0);
    // Each block is analysed and passed through bitrate management, and packets are paged as pages
    // fill; the flush after the loop writes the last partial page.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (ogg_stream_pageout(&os, &page)) put_page(page);
        }
    }
    while (ogg_stream_flush(&os, &page)) put_page(page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Square root of the mean square; an empty span gives 0 / 0, which is NaN.
double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (auto v : samples) sum += double(v) * v;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(OggDecode, ToneDecodesToItsLengthAndLoudness) {
    struct Case {
        int channels;
        int rate;
        int frames;
    };
    // 12345 frames checks that the decoded length equals the encoded count exactly, not a rounded
    // figure.
    for (Case c : {Case{1, 22050, 5000}, Case{2, 44100, 12345}}) {
        SCOPED_TRACE(c.channels);
        Bytes ogg = Encode_Tone(c.channels, c.rate, c.frames, 440);
        auto s = plat::Decode_Sound(ogg, true);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Channels(), c.channels);
        EXPECT_EQ(s->Rate(), c.rate);
        EXPECT_EQ(s->Frames(), c.frames);
        EXPECT_TRUE(s->Looped());
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2) of full scale.
        EXPECT_NEAR(Rms(s->Samples()), 32767 * 0.5 / std::sqrt(2.0), 1500);
    }
}

TEST(OggDecode, BrokenStreamsAreRefused) {
    // The undamaged stream must decode, so the refusals below come from the damage alone.
    Bytes good = Encode_Tone(1, 22050, 3000, 440);
    ASSERT_TRUE(plat::Decode_Ogg(good, false));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The Ogg capture pattern followed by 196 bytes of 0x5A.
    Bytes garbage = {'O', 'g', 'g', 'S'};
    garbage.resize(200, 0x5A);
    const std::vector<Case> cases = {
        {"only the capture pattern", Bytes{'O', 'g', 'g', 'S'}},
        {"garbage after the capture pattern", garbage},
        {"cut inside the headers", Bytes(good.begin(), good.begin() + 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(plat::Decode_Ogg(c.bytes, false));
        EXPECT_FALSE(plat::Decode_Sound(c.bytes, false));
    }
}

TEST(SoundLoad, ByNameFromAFile) {
    TempFolder dir;
    dir.Enter();
    Bytes wav = Good_Stereo16();
    // TempFolder::Write takes a string, so the bytes are copied into one.
    dir.Write("sound/tone.wav", std::string(wav.begin(), wav.end()));
    dir.Write("sound/noise.wav", "not a sound");

    auto s = plat::Load_Sound("sound/tone.wav", true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Frames(), 3);
    EXPECT_TRUE(s->Looped());
    // One file exists but holds text that is not a sound; the other does not exist at all.
    EXPECT_FALSE(plat::Load_Sound("sound/noise.wav", false));
    EXPECT_FALSE(plat::Load_Sound("sound/missing.wav", false));
}

}  // namespace
