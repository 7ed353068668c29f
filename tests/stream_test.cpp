/*
 * Tests plat's byte streams: BufferStream grows as it is written, MemoryStream reads a fixed run
 * of bytes, and file, embedded and factory-served streams are opened by URL through Read_Stream,
 * Write_Stream, Open_Stream and Load_Bytes. Typed values are written and read back lowest byte
 * first, strings as single-byte text, and lines end in CR LF. A read short of the bytes it needs
 * throws StreamError. A "protocol::" prefix picks the source: "incbin::" serves files built into
 * the program, other prefixes go to registered factories, and plain paths go to the file system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/embedded.h"
#include "platform/stream.h"
#include "temp_folder.h"

using namespace plat;

TEST(Stream, TypedValuesRoundTripLittleEndian) {
    BufferStream s;
    s.WriteByte(0xAB);
    s.WriteShort(-2);
    s.WriteShort(0x1234);
    s.WriteInt(0x01020304);
    s.WriteInt(std::numeric_limits<std::int32_t>::min());
    s.WriteFloat(0.7f);
    s.WriteDouble(-1.5e300);
    s.WriteString("Épée");
    s.WriteLine("ab");

    // Each value appears low byte first: 0xAB, then -2 as FE FF, 0x1234 as 34 12, 0x01020304 as 04
    // 03 02 01, and INT32_MIN as 00 00 00 80.
    const std::vector<std::uint8_t> head = {0xAB, 0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01,
                                            0x00, 0x00, 0x00, 0x80};
    // Asserted first so that std::equal never reads past the end of a shorter buffer.
    ASSERT_GE(s.Bytes().size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), s.Bytes().begin()));
    // "Épée" is four CP1252 bytes, then "ab" CR LF.
    EXPECT_EQ(s.Size(), 13 + 4 + 8 + 4 + 4);

    // Nothing in the bytes marks a value's type, so reads must follow the order of the writes;
    // ReadString takes a byte count, 4 for "Épée".
    s.Seek(0);
    EXPECT_EQ(s.ReadByte(), 0xAB);
    EXPECT_EQ(s.ReadShort(), -2);
    EXPECT_EQ(s.ReadShort(), 0x1234);
    EXPECT_EQ(s.ReadInt(), 0x01020304);
    EXPECT_EQ(s.ReadInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.ReadFloat(), 0.7f);
    EXPECT_EQ(s.ReadDouble(), -1.5e300);
    EXPECT_EQ(s.ReadString(4), "Épée");
    EXPECT_EQ(s.ReadLine(), "ab");
    // 13 + 4 + 8 + 4 + 4 = 33 bytes written, and the reads above consume all of them.
    EXPECT_TRUE(s.Eof());
}

TEST(Stream, FloatBytesAreIeeeLittleEndian) {
    BufferStream s;
    s.WriteFloat(1.0f);  // 0x3F800000
    s.WriteDouble(2.0);  // 0x4000000000000000
    const std::vector<std::uint8_t> want = {0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40};
    EXPECT_EQ(s.Bytes(), want);
}

// Each case offers one byte fewer than its read needs, or none at all, so a partial value must
// throw instead of being built from the bytes present.
TEST(Stream, ShortReadThrowsForEveryType) {
    struct Case {
        const char* name;
        std::size_t available;
        void (*read)(Stream&);
    };
    const Case cases[] = {
        {"byte", 0, [](Stream& s) { s.ReadByte(); }},
        {"short", 1, [](Stream& s) { s.ReadShort(); }},
        {"int", 3, [](Stream& s) { s.ReadInt(); }},
        {"float", 3, [](Stream& s) { s.ReadFloat(); }},
        {"double", 7, [](Stream& s) { s.ReadDouble(); }},
        {"string", 4, [](Stream& s) { s.ReadString(5); }},
        {"line", 0, [](Stream& s) { s.ReadLine(); }},
    };
    for (const Case& c : cases) {
        MemoryStream s(std::vector<std::uint8_t>(c.available, 'x'));
        EXPECT_THROW(c.read(s), StreamError) << c.name;
    }
}

// Traced: "first\r\n" gives "first", a bare "\r\n" gives "", a lone LF also ends a line, a lone CR
// stays in the text, and "last" with no ending is still returned; only the next read at the end
// throws.
TEST(Stream, ReadLineStripsCrLfAndKeepsALastLineWithoutEnd) {
    const std::string text = "first\r\n\r\nbare lf\nlone\rcr\r\nlast";
    MemoryStream s(std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(s.ReadLine(), "first");
    EXPECT_EQ(s.ReadLine(), "");
    EXPECT_EQ(s.ReadLine(), "bare lf");
    EXPECT_EQ(s.ReadLine(), "lone\rcr");
    EXPECT_EQ(s.ReadLine(), "last");
    EXPECT_TRUE(s.Eof());
    EXPECT_THROW(s.ReadLine(), StreamError);
}

// A span-built stream views the caller's bytes and refuses writes; Seek clamps to the range 0 to
// Size, so 99 becomes 3 and -5 becomes 0.
TEST(Stream, MemoryStreamIsReadOnlyAndSeeksWithinBounds) {
    const std::uint8_t bytes[] = {1, 2, 3};
    MemoryStream s{std::span<const std::uint8_t>(bytes)};
    EXPECT_THROW(s.WriteByte(1), StreamError);
    s.Seek(2);
    EXPECT_EQ(s.ReadByte(), 3);
    s.Seek(99);
    EXPECT_EQ(s.Pos(), 3);
    s.Seek(-5);
    EXPECT_EQ(s.Pos(), 0);
    s.Seek(1);
    EXPECT_EQ(s.ReadAll(), (std::vector<std::uint8_t>{2, 3}));
}

// A copy of a memory stream that owns its bytes would view the original's
// buffer and read freed memory once the original goes: streams are not
// copied, only moved, and a moved stream keeps its bytes.
static_assert(!std::is_copy_constructible_v<plat::MemoryStream>);
static_assert(!std::is_copy_assignable_v<plat::MemoryStream>);
static_assert(!std::is_copy_constructible_v<plat::BufferStream>);
static_assert(!std::is_copy_constructible_v<plat::Stream>);

// The read at position 0 moves the stream on to 1, and reset destroys the original before the
// moved stream reads, so the reads pass only if the bytes went with the move.
TEST(Stream, MovedMemoryStreamKeepsItsBytes) {
    std::optional<plat::MemoryStream> first{std::in_place, std::vector<std::uint8_t>{1, 2, 3, 4}};
    EXPECT_EQ(first->ReadByte(), 1);
    plat::MemoryStream moved(std::move(*first));
    first.reset();
    EXPECT_EQ(moved.ReadByte(), 2);
    EXPECT_EQ(moved.ReadAll(), (std::vector<std::uint8_t>{3, 4}));
}

// At position 2 of three bytes, 0x0504 overwrites the last byte with 04 and appends 05, growing
// the buffer to four.
TEST(Stream, BufferStreamOverwritesThenGrows) {
    BufferStream s(std::vector<std::uint8_t>{1, 2, 3});
    s.Seek(2);
    s.WriteShort(0x0504);
    EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{1, 2, 4, 5}));
}

// The inner block destroys the writer before the file is opened again for reading.
TEST(Stream, FileRoundTripThroughOpenStream) {
    TempFolder dir;
    const std::string path = dir / "rec";
    {
        StreamPtr w = Write_Stream(path);
        ASSERT_TRUE(w);
        w->WriteLine("QuickSave");
        w->WriteInt(-7);
        w->WriteFloat(0.25f);
        w->Flush();
    }
    StreamPtr r = Read_Stream(path);
    ASSERT_TRUE(r);
    // "QuickSave" is 9 bytes plus CR LF, then 4 for the int and 4 for the float.
    EXPECT_EQ(r->Size(), 11 + 4 + 4);
    EXPECT_EQ(r->ReadLine(), "QuickSave");
    EXPECT_EQ(r->ReadInt(), -7);
    EXPECT_EQ(r->ReadFloat(), 0.25f);
    EXPECT_TRUE(r->Eof());
    EXPECT_THROW(r->ReadByte(), StreamError);
    EXPECT_THROW(r->WriteByte(0), StreamError);

    // Writing truncates what was there.
    Write_Stream(path)->WriteByte(9);
    // Reopening for writing cut the file to nothing before the single byte 9.
    std::vector<std::uint8_t> all;
    ASSERT_TRUE(Load_Bytes(path, all));
    EXPECT_EQ(all, std::vector<std::uint8_t>{9});
}

// A folder does not open as a readable file, and Write_Stream does not create missing parent
// folders.
TEST(Stream, MissingFilesAndFoldersDoNotOpen) {
    TempFolder dir;
    EXPECT_EQ(Read_Stream(dir / "nothing"), nullptr);
    EXPECT_EQ(Read_Stream(dir.Path()), nullptr);
    EXPECT_EQ(Write_Stream(dir / "no/such/folder/file"), nullptr);
    std::vector<std::uint8_t> out{1};
    EXPECT_FALSE(Load_Bytes(dir / "nothing", out));
}

TEST(Stream, FailedFileWriteIsReportedOnFlush) {
    // /dev/full refuses every byte with "no space left".
    StreamPtr w = Write_Stream("/dev/full");
    // Systems without the device skip the test instead of failing it.
    if (!w) GTEST_SKIP() << "no /dev/full here";
    // The error may surface during the writes or at Flush; the test accepts either, as long as it
    // throws.
    EXPECT_THROW(
        {
            for (int i = 0; i < 100000; ++i) w->WriteInt(i);
            w->Flush();
        },
        StreamError);
}

// The file exists only as "Data/35.MAP", and Enter makes the folder current so the lower-case
// relative path is looked up inside it.
TEST(Stream, PlainRelativePathIgnoresLetterCase) {
    TempFolder dir;
    dir.Write("Data/35.MAP", "map!");
    dir.Enter();
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(Load_Bytes("data/35.map", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "map!");
}

TEST(Stream, IncbinServesEmbeddedFiles) {
    Register_Embedded_Files();
    Register_Embedded_Files();  // a second call changes nothing
    std::span<const std::uint8_t> font = Embedded_File("incbin/f1.ttf");
    ASSERT_GT(font.size(), 1000u);
    // Embedded files are keyed by their full name, so the bare file name finds nothing.
    EXPECT_TRUE(Embedded_File("f1.ttf").empty());

    StreamPtr s = Read_Stream("incbin::incbin/f1.ttf");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), static_cast<std::int64_t>(font.size()));
    // A TrueType file starts with the version 0x00010000, big-endian.
    EXPECT_EQ(s->ReadInt(), 0x00000100);
    std::vector<std::uint8_t> all;
    ASSERT_TRUE(Load_Bytes("incbin::incbin/f1.ttf", all));
    EXPECT_TRUE(std::equal(all.begin(), all.end(), font.begin(), font.end()));

    EXPECT_EQ(Read_Stream("incbin::incbin/none.ttf"), nullptr);
    EXPECT_EQ(Open_Stream("incbin::incbin/f1.ttf", true, true), nullptr);
}

namespace {

// Serves "mem::<text>" as a stream holding <text>, for reading only.
class EchoFactory : public StreamFactory {
public:
    explicit EchoFactory(int* calls) : calls_(calls) {}
    // Counts every call, refusals included, and keeps the URL; it serves only protocol "mem" for
    // reading, as a stream of the path's bytes.
    StreamPtr CreateStream(std::string_view url, std::string_view protocol, std::string_view path,
                           bool, bool writeable) override {
        ++*calls_;
        last_url = std::string(url);
        if (protocol != "mem" || writeable) return nullptr;
        return std::make_unique<MemoryStream>(std::vector<std::uint8_t>(path.begin(), path.end()));
    }
    std::string last_url;

private:
    int* calls_;
};

}  // namespace

// Registration takes ownership; the raw pointer is kept only to read last_url.
TEST(Stream, RegisteredFactoryServesItsProtocol) {
    int calls = 0;
    auto owned = std::make_unique<EchoFactory>(&calls);
    EchoFactory* factory = owned.get();
    Register_Stream_Factory(std::move(owned));

    // Only the first "::" splits protocol from path, so the path is "hello::world", 12 bytes.
    StreamPtr s = Read_Stream("mem::hello::world");
    ASSERT_TRUE(s);
    EXPECT_EQ(factory->last_url, "mem::hello::world");
    EXPECT_EQ(s->ReadString(12), "hello::world");

    EXPECT_EQ(Write_Stream("mem::x"), nullptr);
    EXPECT_EQ(Read_Stream("other::x"), nullptr);
    // Three calls: the read, the refused write and the unknown "other" prefix, which is also
    // offered to the factory.
    EXPECT_EQ(calls, 3);

    Clear_Stream_Factories();
    EXPECT_EQ(Read_Stream("mem::hello"), nullptr);
    // The count stays 3: once cleared, the factory is no longer asked.
    EXPECT_EQ(calls, 3);
}
