// The resource manager over a folder: which of several sources wins, the
// loose-file walk, the typed getters and the "pak::" protocol.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/pak_manager.h"
#include "core/pak_protocol.h"
#include "core/pak_var_type.h"
#include "pak_test_support.h"
#include "platform/stream.h"
#include "platform/system.h"

using namespace paktest;
namespace fs = std::filesystem;

namespace {

// Returns the entry's bytes as text, or "(none)" so that a missing entry can be told apart from an
// empty one.
std::string Entry(const TPakFileManager& man, const std::string& name) {
    const auto item = man.GetItem(name);
    return item ? item->GetString() : "(none)";
}

// Opens through the platform's stream lookup, so a "pak::" URL reaches whichever factory is
// registered; a null stream becomes "(none)".
std::string Read_Url(const std::string& url) {
    const auto s = plat::Read_Stream(url);
    if (!s) return "(none)";
    const auto bytes = s->ReadAll();
    return std::string(bytes.begin(), bytes.end());
}

TEST(PakManager, LooseFilesAndLaterPacksWin) {
    TempFolder dir;
    dir.Write("a.pak", S(Pak(1, {{"Shared.png", "from a"}, {"only_a.png", "a1"}, {"only_a.png", "a2"}})));
    dir.Write("b.pak", S(Pak(0x10001, {{"shared.PNG", "from b"}, {"heart.wav", "packed heart"},
                                       {"over.png", "packed over"}})));
    dir.Write("Over.png", "loose over");
    dir.Write("sound/Heart.wav", "loose heart");
    // Written in capitals, the extension is not the pack extension: a loose file.
    const Bytes caps = Pak(1, {{"hidden.png", "never mapped"}});
    dir.Write("Extra.PAK", S(caps));

    const auto man = TPakFileManager::Create(dir.Path(), ".pak");
    EXPECT_EQ(man->Path, dir.Path() + "/");
    // Lookups ignore case: b.pak sorts after a.pak, so its shared.PNG replaces a.pak's Shared.png,
    // and GetItem reports the winner's name as written in its pack.
    EXPECT_EQ(Entry(*man, "shared.png"), "from b");
    EXPECT_EQ(man->GetItem("SHARED.png")->Name, "shared.PNG");
    // a.pak holds only_a.png twice; the later copy, "a2", is the one kept.
    EXPECT_EQ(Entry(*man, "only_a.png"), "a2");
    // A loose file beats a pack entry of the same name, even one in the later pack.
    EXPECT_EQ(Entry(*man, "OVER.PNG"), "loose over");
    EXPECT_EQ(Entry(*man, "heart.wav"), "packed heart");
    // Loose files in subfolders are keyed by their relative path with "/" and matched without
    // regard to case; their kind comes from the extension, here a sound.
    EXPECT_EQ(Entry(*man, "Sound/HEART.wav"), "loose heart");
    EXPECT_EQ(man->GetItem("sound/heart.wav")->Name, "sound/Heart.wav");
    EXPECT_EQ(man->GetItem("sound/heart.wav")->VarType, PAK_SOUND);
    // Extra.PAK is read as a loose file holding the pack's raw bytes; its entries are not mapped,
    // and a.pak, a real pack, is not itself an entry.
    EXPECT_EQ(man->GetBinary("extra.pak"), caps);
    EXPECT_EQ(Entry(*man, "hidden.png"), "(none)");
    EXPECT_EQ(Entry(*man, "a.pak"), "(none)");
}

// The winner of two packs must not depend on the order the file system
// happens to list them in.
TEST(PakManager, PackOrderIsByName) {
    // Each round creates the two packs in the opposite order; z.pak sorts after m.pak and wins
    // both times.
    for (const bool z_first : {true, false}) {
        TempFolder dir;
        const auto z = Pak(1, {{"x.png", "z"}});
        const auto m = Pak(1, {{"x.png", "m"}});
        if (z_first) dir.Write("z.pak", S(z));
        dir.Write("m.pak", S(m));
        if (!z_first) dir.Write("z.pak", S(z));
        EXPECT_EQ(Entry(*TPakFileManager::Create(dir.Path(), ".pak"), "x.png"), "z");
    }
}

TEST(PakManager, EmptyPathIsTheCurrentFolder) {
    TempFolder dir;
    dir.Write("gfx.pak", S(Pak(1, {{"grid.png", "grid"}})));
    // Enter makes the temp folder the working directory, so the empty path resolves to it and
    // comes back with a trailing "/".
    dir.Enter();
    const auto man = TPakFileManager::Create("", ".pak");
    EXPECT_EQ(man->Path, fs::current_path().string() + "/");
    EXPECT_EQ(Entry(*man, "grid.png"), "grid");
}

TEST(PakManager, BrokenPackStopsTheLoad) {
    TempFolder dir;
    // 0x20001 is version 1.2; the manager appends the failing pack's name in parentheses.
    dir.Write("gfx.pak", S(Header(0x20001)));
    try {
        TPakFileManager::Create(dir.Path(), ".pak");
        FAIL() << "no error";
    } catch (const TPakError& e) {
        EXPECT_STREQ(e.what(), "TPakFile::Unsupported pakfile version 1.2 ('gfx.pak')");
    }
}

// Two packs of 1000 bytes each once inflated and a loose file of 500: what
// the folder may bring into memory in all decides where the load stops.
TEST(PakManager, TheFolderTotalIsCapped) {
    TempFolder dir;
    // a.pak inflates to 1000 bytes, b.pak to 600 + 400 = 1000, and loose.wav adds 500, 2500 in
    // all.
    dir.Write("a.pak", S(Pak(1, {{"a.png", std::string(1000, 'a')}})));
    dir.Write("b.pak", S(Pak(0x10001, {{"b.png", std::string(600, 'b')}, {"c.png", std::string(400, 'c')}})));
    dir.Write("loose.wav", std::string(500, 'l'));
    const struct {
        std::uint64_t limit;
        const char* error;  // "" loads
    } cases[] = {
        {2500, ""},
        {2499, "TPakFile::Too much to read: 'loose.wav' would bring the program folder to 2500 bytes, at most 2499"},
        {1999, "TPakFile::Too large once inflated: 1000 bytes, at most 999 ('b.pak')"},
        {999, "TPakFile::Too large once inflated: 1000 bytes, at most 999 ('a.pak')"},
    };
    // Packs are read before loose files, each pack with what is left of the limit: at 2499 both
    // packs fit in 2000 and the loose file would reach 2500; at 1999 a.pak leaves 999 for b.pak;
    // at 999 a.pak alone is too big.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        try {
            const auto man = TPakFileManager::Create(dir.Path(), ".pak", c.limit);
            // An empty error string marks the case that must load; reaching this line in any other
            // case fails.
            EXPECT_EQ(*c.error, 0);
            // Bytes_Read counts inflated pack bytes and loose bytes together: 1000 + 1000 + 500.
            EXPECT_EQ(man->Bytes_Read, 2500u);
            EXPECT_EQ(Entry(*man, "c.png"), std::string(400, 'c'));
        } catch (const TPakError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(PakManager, LooseWalkStaysInsideTheFolder) {
    TempFolder outside;
    outside.Write("secret.txt", "outside");
    outside.Write("far/deep.txt", "outside too");
    TempFolder dir;
    dir.Write("data/real.txt", "real");
    // The top-level saved-games folder is left out, while a file of the same name plus .txt and a
    // folder of that name under data/ are read.
    dir.Write("Quorvane Varn 1 Saved Games/slot1/char", "saved");
    dir.Write("Quorvane Varn 1 Saved Games.txt", "a file, not the folder");
    dir.Write("data/Quorvane Varn 1 Saved Games/x", "deeper down");
    // Links leading outside, a link back to the root and a dangling link; only inside_link.txt,
    // which points inside, is read, and the walk must end despite data/loop.
    fs::create_symlink(outside / "secret.txt", dir / "secret_link.txt");
    fs::create_symlink(outside / "far", dir / "far_link");
    fs::create_symlink(dir / "data/real.txt", dir / "inside_link.txt");
    fs::create_symlink(dir.Path(), dir / "data/loop");  // would walk forever if followed blindly
    fs::create_symlink(dir / "nowhere", dir / "dangling");

    const auto man = TPakFileManager::Create(dir.Path(), ".pak");
    EXPECT_EQ(Entry(*man, "data/real.txt"), "real");
    EXPECT_EQ(Entry(*man, "inside_link.txt"), "real");
    EXPECT_EQ(Entry(*man, "quorvane varn 1 saved games.txt"), "a file, not the folder");
    EXPECT_EQ(Entry(*man, "data/quorvane varn 1 saved games/x"), "deeper down");
    // Every mapped entry is checked, so no content from outside or from the saved-games folder
    // came in under any key.
    for (const auto& [key, item] : man->Map) {
        EXPECT_EQ(item->GetString().find("outside"), std::string::npos) << key;
        EXPECT_NE(item->GetString(), "saved") << key;
    }
}

// The program lies among the loose files of its folder; reading it in would
// load megabytes for nothing at every start. A second name of the same file
// (a hard link, made beside the running test program) counts as the program.
TEST(PakManager, TheProgramItselfIsNoLooseFile) {
    // The folder is made inside the test program's own folder because a hard link needs the same
    // file system; an empty Path means it could not be made there.
    TempFolder dir{fs::path(plat::Program_Folder())};
    if (dir.Path().empty()) GTEST_SKIP() << "the program's folder is read-only";
    std::error_code ec;
    // The error_code overload turns a failed link into a skip instead of an exception.
    fs::create_hard_link(plat::Program_File(), dir / "quorvane", ec);
    if (ec) GTEST_SKIP() << "no hard link: " << ec.message();
    dir.Write("data/fighter", "preset");

    const auto man = TPakFileManager::Create(dir.Path(), ".pak");
    EXPECT_EQ(Entry(*man, "data/fighter"), "preset");
    // quorvane is the program under a second name and is not loaded, leaving data/fighter as the
    // only entry.
    EXPECT_EQ(man->GetItem("quorvane"), nullptr);
    EXPECT_EQ(man->Map.size(), 1u);
}

TEST(PakManager, TypedGettersAndFallbacks) {
    TempFolder dir;
    // A UTF-8 mark, then h and é as two UTF-8 bytes: six bytes in all.
    dir.Write("note.txt", "\xEF\xBB\xBFh\xC3\xA9");
    const auto man = TPakFileManager::Create(dir.Path(), ".pak");
    // GetText and the manager's GetString both drop the mark and give é as the single byte \xE9;
    // the item's own GetString keeps the raw six bytes.
    EXPECT_EQ(man->GetText("NOTE.txt"), "h\xE9");
    EXPECT_EQ(man->GetString("note.txt"), "h\xE9");
    EXPECT_EQ(man->GetItem("note.txt")->GetString(), "\xEF\xBB\xBFh\xC3\xA9");
    // An item's ToString gives its entry name.
    EXPECT_EQ(man->GetItem("note.txt")->ToString(), "note.txt");
    const auto bank = man->GetBank("note.txt");
    ASSERT_TRUE(bank.has_value());
    EXPECT_EQ(bank->data(), man->GetItem("note.txt")->Data.data());  // a view, not a copy
    EXPECT_EQ(bank->size(), 6u);
    // Each getter has its own miss value: nullopt, null, empty bytes or empty text.
    EXPECT_EQ(man->GetBank("missing"), std::nullopt);
    EXPECT_EQ(man->GetItem("missing"), nullptr);
    EXPECT_TRUE(man->GetBinary("missing").empty());
    EXPECT_EQ(man->GetString("missing"), "");
    EXPECT_EQ(man->GetText("missing"), "");
    EXPECT_EQ(man->GetStream("missing"), nullptr);
}

TEST(PakItem, TextByByteOrderMark) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"caf\xE9", "caf\xE9"},                                        // no mark: one byte a character
        {std::string("\xEF\xBB\xBF" "caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80"},  // UTF-8
        {std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8), "A\xE9\x80"},  // UTF-16 little-endian
        {std::string("\xFE\xFF\0A\0\xE9\x20\xAC", 8), "A\xE9\x80"},     // UTF-16 big-endian
        {std::string("\xFF\xFE" "A\0\x3D\xD8\x00\xDE" "B", 9), "A?"},   // a pair CP1252 lacks; odd byte dropped
        {"\xFF\xFE", ""},
        {"\xFF", "\xFF"},
    };
    // Each case decodes in a fresh item; a lone \xFF is no mark and is kept as one byte, while a
    // bare little-endian mark gives empty text.
    for (const auto& c : cases) {
        TPakItem item;
        item.Data = B(c.bytes);
        EXPECT_EQ(item.GetText(), c.text) << c.bytes;
    }
}

TEST(PakVarType, ByExtension) {
    // Only the final extension of the last path part counts, in any case: "x.png/y" has none,
    // "png" has no dot, "m." has an empty one, and "l.png.txt" is text.
    const std::pair<const char*, int> cases[] = {
        {"a.txt", PAK_TEXT},     {"UI/B.PNG", PAK_IMAGE}, {"c.jpg", PAK_IMAGE},  {"d.tga", PAK_IMAGE},
        {"e.Bmp", PAK_IMAGE},    {"f.ttf", PAK_FONT},     {"g.wav", PAK_SOUND},  {"h.OGG", PAK_SOUND},
        {"i.dat", PAK_OTHER},    {"j.bin", PAK_OTHER},    {"noext", PAK_OTHER},  {"png", PAK_OTHER},
        {"x.png/y", PAK_OTHER},  {"k.tar.gz", PAK_OTHER}, {"l.png.txt", PAK_TEXT}, {"m.", PAK_OTHER},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(Pak_Var_Type(name), kind) << name;
}

TEST(PakProtocol, OpensEntriesReadOnlyIgnoringCase) {
    TempFolder dir;
    dir.Write("gfx.pak", S(Pak(0x10001, {{"bar_colors.png", "bars"}})));
    // Registers the factory for "pak" with the platform stream lookup; it stays registered until
    // Clear_Stream_Factories at the end.
    RegisterPakProtocol(TPakFileManager::Create(dir.Path(), ".pak"), "pak");

    for (const char* url : {"pak::bar_colors.png", "pak::Bar_Colors.PNG", "pak::BAR_COLORS.png"})
        EXPECT_EQ(Read_Url(url), "bars") << url;
    const auto s = plat::Read_Stream("pak::bar_colors.png");
    ASSERT_NE(s, nullptr);
    // A fresh stream starts at 0, and its size is the 4 bytes of "bars".
    EXPECT_EQ(s->Pos(), 0);
    EXPECT_EQ(s->Size(), 4);
    EXPECT_EQ(Read_Url("pak::missing.png"), "(none)");
    // With the last flag set the open is refused whatever the other flag, so entries can only be
    // read.
    EXPECT_EQ(plat::Open_Stream("pak::bar_colors.png", false, true), nullptr);
    EXPECT_EQ(plat::Open_Stream("pak::bar_colors.png", true, true), nullptr);
    plat::Clear_Stream_Factories();
}

TEST(PakProtocol, FactoryServesOnlyItsProtocol) {
    TempFolder dir;
    dir.Write("x.png", "x");
    TPakFileStreamFactory factory(TPakFileManager::Create(dir.Path(), ".pak"), "pak");
    // Only the exact lowercase protocol name is served; "PAK" and "gfx" are refused, as is the
    // call with the two flags swapped.
    EXPECT_NE(factory.CreateStream("pak::x.png", "pak", "x.png", true, false), nullptr);
    EXPECT_EQ(factory.CreateStream("PAK::x.png", "PAK", "x.png", true, false), nullptr);
    EXPECT_EQ(factory.CreateStream("gfx::x.png", "gfx", "x.png", true, false), nullptr);
    EXPECT_EQ(factory.CreateStream("pak::x.png", "pak", "x.png", false, true), nullptr);
    // With no manager the factory gives null instead of failing, and registering a null manager
    // makes every "pak::" read miss.
    factory.PakMan = nullptr;
    EXPECT_EQ(factory.CreateStream("pak::x.png", "pak", "x.png", true, false), nullptr);

    RegisterPakProtocol(nullptr, "pak");
    EXPECT_EQ(Read_Url("pak::x.png"), "(none)");
    plat::Clear_Stream_Factories();
}

// A stream keeps its entry's bytes alive; it does not copy them.
TEST(PakProtocol, StreamOutlivesTheManager) {
    TempFolder dir;
    dir.Write("x.bin", "payload");
    auto man = TPakFileManager::Create(dir.Path(), ".pak");
    auto s = man->GetStream("x.bin");
    // The manager is destroyed before the read; the stream still gives "payload" because it shares
    // the entry's bytes.
    man.reset();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ReadString(7), "payload");
}

}  // namespace
