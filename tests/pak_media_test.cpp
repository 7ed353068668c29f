// The decoding getters of the resource manager: entries become sounds (and
// images, fonts) straight from memory.
#include <gtest/gtest.h>

#include <fstream>

#include "core/pak_manager.h"
#include "pak_test_support.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

using namespace paktest;

namespace {

// A mono 16-bit WAV of the given samples at 22050 Hz.
Bytes Wav(const std::vector<std::int16_t>& samples) {
    // The fmt body as four little-endian words: format 1 with one channel, 22050 Hz, 44100 bytes a
    // second (22050 × 2), then block align 2 with 16 bits.
    Bytes fmt;
    for (std::uint32_t v : {1u | 1u << 16, 22050u, 44100u, 2u | 16u << 16}) Put32(fmt, v);
    Bytes data;
    for (std::int16_t s : samples) {
        // Each sample is stored low byte first: -2 becomes 0xFE, 0xFF.
        data.push_back(static_cast<std::uint8_t>(s));
        data.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8));
    }
    Bytes wav = B("RIFF");
    // The RIFF size counts "WAVE", the fmt chunk with its 8-byte head and the data chunk with its
    // own: 4 + 24 + 8 + 6 = 42 for three samples.
    Put32(wav, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    Append(wav, B("WAVEfmt "));
    Put32(wav, static_cast<std::uint32_t>(fmt.size()));
    Append(wav, fmt);
    Append(wav, B("data"));
    Put32(wav, static_cast<std::uint32_t>(data.size()));
    Append(wav, data);
    return wav;
}

TEST(PakMedia, SoundsFromEntries) {
    TempFolder dir;
    // broken.wav has a RIFF tag and nothing valid after it, so its getters must return null rather
    // than throw.
    dir.Write("sfx.pak", S(pakwrite::Encode_Pak({{"Click.wav", 4, Wav({1, -2, 3})},
                                                 {"broken.wav", 4, B("RIFF....")}},
                                                0x10001)));
    const auto man = TPakFileManager::Create(dir.Path(), ".pak");

    // The loop flag is kept on the sound, the name matches without regard to case, and three mono
    // samples make three frames.
    const auto looped = man->GetSound("click.WAV", true);
    ASSERT_NE(looped, nullptr);
    EXPECT_TRUE(looped->Looped());
    EXPECT_EQ(looped->Frames(), 3);
    EXPECT_EQ(looped->Samples()[1], -2);
    EXPECT_FALSE(man->GetSound("click.wav", false)->Looped());
    // GetAudioSample takes no loop flag and its sample is not looped; the rate comes from the fmt
    // header.
    const auto sample = man->GetAudioSample("CLICK.wav");
    ASSERT_NE(sample, nullptr);
    EXPECT_FALSE(sample->Looped());
    EXPECT_EQ(sample->Rate(), 22050);

    EXPECT_EQ(man->GetSound("broken.wav", false), nullptr);
    EXPECT_EQ(man->GetAudioSample("broken.wav"), nullptr);
    EXPECT_EQ(man->GetSound("missing.wav", false), nullptr);
    EXPECT_EQ(man->GetAudioSample("missing.wav"), nullptr);
}

// A 4 x 2 PNG: left half red, right half green, one black (mask) pixel.
Bytes Strip_Png(const TempFolder& dir) {
    // The PNG bytes come from saving the pixmap to a file and reading that file back; the file is
    // removed afterwards.
    plat::Pixmap p(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) p.Write_Pixel(x, y, x < 2 ? plat::Argb(255, 0, 0) : plat::Argb(0, 255, 0));
    p.Write_Pixel(3, 1, plat::Argb(0, 0, 0));
    const std::string path = dir / "made.png";
    EXPECT_TRUE(plat::Save_Pixmap(p, path));
    std::ifstream in(path, std::ios::binary);
    Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return png;
}

TEST(PakMedia, PicturesAndFontsFromEntries) {
    TempFolder dir;
    // Embedded files are registered before the built-in font is looked up.
    plat::Register_Embedded_Files();
    const auto ttf = plat::Embedded_File("incbin/f1.ttf");
    ASSERT_FALSE(ttf.empty());
    dir.Write("gfx.pak", S(pakwrite::Encode_Pak({{"Strip.png", 2, Strip_Png(dir)},
                                                 {"f1.ttf", 3, Bytes(ttf.begin(), ttf.end())},
                                                 {"junk.png", 2, B("not a picture")}},
                                                1)));
    const auto man = TPakFileManager::Create(dir.Path(), ".pak");

    const auto pix = man->GetPixmap("STRIP.PNG");
    ASSERT_NE(pix, nullptr);
    EXPECT_EQ(pix->Read_Pixel(0, 0), plat::Argb(255, 0, 0));
    EXPECT_EQ(pix->Read_Pixel(3, 1), plat::Argb(0, 0, 0));  // a pixmap keeps black

    const auto img = man->GetImage("strip.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->Width(), 4);
    EXPECT_EQ(img->Frames(), 1);
    EXPECT_FALSE(img->Opaque(0, 3, 1));  // black is the mask colour
    EXPECT_TRUE(img->Opaque(0, 0, 0));

    // GetAnimImage with 2, 2, 1, 1 gives one frame 2 pixels wide whose first pixel is green, so it
    // is taken from the right half.
    const auto cells = man->GetAnimImage("strip.png", 2, 2, 1, 1);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->Frames(), 1);
    EXPECT_EQ(cells->Width(), 2);
    EXPECT_EQ(cells->Frame_Pixels(0)[0], plat::Argb(0, 255, 0));

    // Styles 0 and 4 both load at the asked pixel size and can measure text; size 0 gives null.
    for (const int style : {0, 4}) {
        const auto font = man->GetImageFont("F1.ttf", 12, style);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Pixel_Size(), 12);
        EXPECT_GT(font->Text_Width("Abc"), 0);
    }
    EXPECT_EQ(man->GetImageFont("f1.ttf", 0, 4), nullptr);

    // Undecodable bytes and a missing entry both give null from every decoding getter.
    for (const char* name : {"junk.png", "missing.png"}) {
        EXPECT_EQ(man->GetPixmap(name), nullptr) << name;
        EXPECT_EQ(man->GetImage(name), nullptr) << name;
        EXPECT_EQ(man->GetAnimImage(name, 2, 2, 0, 1), nullptr) << name;
        EXPECT_EQ(man->GetImageFont(name, 12, 4), nullptr) << name;
    }
}

}  // namespace
