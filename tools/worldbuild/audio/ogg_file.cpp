/*
 * Encodes mono float samples as Ogg Vorbis into a string, then writes the file in one go. Encoder
 * owns the libvorbis and libogg state. write_ogg initialises that state step by step and sets a
 * ready flag after each step, so the destructor clears only what was set up. Samples go in 4096 at
 * a time, and drain turns each finished block into packets and pages appended to the output.
 */
#include "audio/ogg_file.h"
#include <vorbis/vorbisenc.h>
#include <algorithm>
#include "common/byte_writer.h"

namespace audio {

namespace {

// The encoder's state, cleared in reverse order of making whatever happens.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // These flags let an early return in write_ogg clear only the state that was actually
    // initialised.
    bool dsp_ready = false, block_ready = false, stream_ready = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (stream_ready) ogg_stream_clear(&stream);
        if (block_ready) vorbis_block_clear(&block);
        if (dsp_ready) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void put_page(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Hands every finished block to the stream and collects its pages.
void drain(Encoder& e, std::string& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) put_page(out, page);
        }
    }
}

}  // namespace

bool write_ogg(const std::string& path, const std::vector<float>& samples, int rate, float quality,
               std::string* error) {
    Encoder e;
    // Sets one channel and variable bitrate at the given quality.
    if (vorbis_encode_init_vbr(&e.info, 1, rate, quality) != 0) {
        *error = "vorbis encoder refused the settings for " + path;
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "qv_worldbuild");
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) {
        *error = "vorbis encoder failed for " + path;
        return false;
    }
    e.dsp_ready = true;
    vorbis_block_init(&e.dsp, &e.block);
    e.block_ready = true;
    ogg_stream_init(&e.stream, 0x51560001);
    e.stream_ready = true;

    std::string out;
    ogg_packet header, header_comment, header_code;
    // The three header packets must precede any audio. The flush after them puts them on pages of
    // their own.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &header_comment);
    ogg_stream_packetin(&e.stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) put_page(out, page);  // audio starts on a fresh page

    constexpr size_t kChunk = 4096;
    // With no samples the loop is skipped and only the end-of-stream step runs.
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        // Samples are clamped to [-1, 1] before encoding.
        for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // A write of zero samples marks the end of the stream. The last drain and flush emit the
    // remaining packets and the final partial page.
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) put_page(out, page);

    // The file at path is written only after encoding has finished. error must be non-null, since
    // every failure writes through it.
    if (!common::write_file(path, out)) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace audio
