// Reading pack files: both versions, the refusals, and broken packs that must
// end in TPakError rather than a crash or a read past the data.
#include <gtest/gtest.h>

#include "core/pak_file.h"
#include "pak_test_support.h"

using namespace paktest;

namespace {

// Reads the bytes and returns the TPakError message, or "(no error)" when the read succeeds; any
// other exception type is not caught here and so fails the calling test, which keeps a different
// failure from passing as a refusal.
std::string Error_Of(const Bytes& pak) {
    try {
        TPakFile f;
        f.ReadFromBytes(pak);
    } catch (const TPakError& e) {
        return e.what();
    }
    return "(no error)";
}

class PakVersions : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(PakVersions, ReadsEntriesInFileOrder) {
    // 70000 bytes is more than 16 bits can count, and the i * 7 % 251 pattern gives varied bytes
    // instead of one repeated value.
    Bytes big(70000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 % 251);
    // The names are out of alphabetical order and mixed in case, and one entry is empty, so the
    // checks below show that entries keep file order, their exact names and zero-length data.
    std::vector<pakwrite::Source> src = {
        {"b_second.png", 2, B("PNG bytes")},
        {"a/first.txt", 1, B("")},
        {"Big.Bin", 0, big},
    };
    plat::MemoryStream s(pakwrite::Encode_Pak(src, GetParam()));
    TPakFile f;
    // This reads through ReadFromStream over a memory stream; the other tests go through
    // ReadFromBytes.
    f.ReadFromStream(s);
    // ASSERT rather than EXPECT: with a wrong count the loop below would index past Items.
    ASSERT_EQ(f.Items.size(), 3u);
    for (std::size_t i = 0; i < src.size(); ++i) {
        EXPECT_EQ(f.Items[i]->Name, src[i].name);
        EXPECT_EQ(f.Items[i]->VarType, src[i].var_type);
        EXPECT_EQ(f.Items[i]->Data, src[i].data);
    }
}

TEST_P(PakVersions, EmptyPackHoldsNothing) {
    TPakFile f;
    // Encoding no sources still gives a readable pack in either version, and reading it leaves
    // Items empty.
    f.ReadFromBytes(pakwrite::Encode_Pak({}, GetParam()));
    EXPECT_TRUE(f.Items.empty());
}

// Every cut of a valid pack is refused with the pack error; under ASan this
// also shows that no cut reads past the bytes.
TEST_P(PakVersions, EveryTruncationIsAnError) {
    // Two entries, the second 300 bytes long, so the cuts fall in the header, in the names and
    // sizes, and inside the packed data of both entries.
    const Bytes pak = Pak(GetParam(), {{"one.png", "first entry"}, {"two.png", std::string(300, 'x')}});
    // len runs from 0 to size - 1, so every proper prefix is tried, including the empty one; the
    // whole pack is not.
    for (std::size_t len = 0; len < pak.size(); ++len) {
        const Bytes cut(pak.begin(), pak.begin() + static_cast<std::ptrdiff_t>(len));
        // rfind at position 0 only matches at the start, so this checks that the message begins
        // with "TPakFile::"; a prefix that read without error would give "(no error)" and fail.
        EXPECT_EQ(Error_Of(cut).rfind("TPakFile::", 0), 0u) << "cut at " << len;
    }
}

// Each TEST_P runs once for version 1 and once for the table version 0x10001.
INSTANTIATE_TEST_SUITE_P(Pak, PakVersions, ::testing::Values(1u, 0x10001u));

TEST(PakFile, NamesAreTrimmedOfBlanksAndControlsAtBothEnds) {
    const Bytes packed = Zip(B("x"));
    // A version 1 pack built by hand: header, entry count 1, then one entry whose 52-byte name
    // field has a space and a tab in front and a space and \x01 behind.
    Bytes v1 = Header(1);
    Put32(v1, 1);
    Append(v1, V1_Entry("  \tmy file.png \x01", 2, packed, static_cast<std::uint32_t>(packed.size()), 1));
    TPakFile a;
    a.ReadFromBytes(v1);
    ASSERT_EQ(a.Items.size(), 1u);
    EXPECT_EQ(a.Items[0]->Name, "my file.png");

    // The table form carries the name in a 272-byte record; here a \x1f control and two blanks
    // lead it and two blanks trail it.
    const Bytes table = Table_Record(static_cast<std::uint32_t>(packed.size()), 0, 1, 2, "\x1f  deep/name.png  ");
    TPakFile b;
    // 272 is the uncompressed size of a table of one record.
    b.ReadFromBytes(Table_Pak(1, table, 272, packed));
    ASSERT_EQ(b.Items.size(), 1u);
    EXPECT_EQ(b.Items[0]->Name, "deep/name.png");
}

TEST(PakFile, TableOffsetsPlayNoPart) {
    const Bytes one = Zip(B("first")), two = Zip(B("second"));
    // The offsets 0xDEADBEEF and 7 do not match where the data lies; the entries still come back
    // right because the data is taken one after another, in record order, by each record's size.
    Bytes table = Table_Record(static_cast<std::uint32_t>(one.size()), 0xDEADBEEF, 5, 2, "one.png");
    Append(table, Table_Record(static_cast<std::uint32_t>(two.size()), 7, 6, 2, "two.png"));
    Bytes data = one;
    Append(data, two);
    TPakFile f;
    // 544 is two records of 272 bytes.
    f.ReadFromBytes(Table_Pak(2, table, 544, data));
    ASSERT_EQ(f.Items.size(), 2u);
    EXPECT_EQ(f.Items[0]->GetString(), "first");
    EXPECT_EQ(f.Items[1]->GetString(), "second");
}

TEST(PakFile, VersionAndMagicRefusals) {
    struct Case {
        Bytes pak;
        std::string error;
    };
    // The version word prints as low half, dot, high half: 0x20001 gives "1.2", 2 gives "2.0", and
    // both halves of 0xFFFFFFFF print as 65535. The magic is case-sensitive, and inputs of 3 or 0
    // bytes count as an invalid pack, not a truncated one.
    const Case cases[] = {
        {Header(0x20001), "TPakFile::Unsupported pakfile version 1.2"},
        {Header(2), "TPakFile::Unsupported pakfile version 2.0"},
        {Header(0x10000), "TPakFile::Unsupported pakfile version 0.1"},
        {Header(0xFFFFFFFF), "TPakFile::Unsupported pakfile version 65535.65535"},
        {B("!pak\x01\0\0\0\0\0\0\0"), "TPakFile::Invalid pak file"},
        {B("PK\x03\x04"), "TPakFile::Invalid pak file"},
        {B("!PA"), "TPakFile::Invalid pak file"},
        {B(""), "TPakFile::Invalid pak file"},
    };
    for (const auto& c : cases) EXPECT_EQ(Error_Of(c.pak), c.error);
}

TEST(PakFile, MalformedPacksAreRefused) {
    const Bytes x = Zip(B("xyz"));
    const auto xs = static_cast<std::uint32_t>(x.size());
    // Builds a version 1 pack whose entry count n need not match the entries that follow it.
    auto v1 = [](std::uint32_t n, const Bytes& entries) {
        Bytes out = Header(1);
        Put32(out, n);
        Append(out, entries);
        return out;
    };
    Bytes bad_sum = x;
    bad_sum.back() ^= 0xFF;  // the stream's checksum
    const Bytes not_zlib = B("no zlib here");
    // One record for x with real size 3; two_recs inflates to 544 bytes, more than a TU of 272
    // leaves room for, which zlib reports as a buffer error.
    const Bytes rec = Table_Record(xs, 0, 3, 2, "a.png");
    Bytes two_recs = rec;
    Append(two_recs, rec);
    // A table header whose TC of 0x7FFFFFFF asks for far more packed table than follows, with TU
    // 272.
    Bytes table_header_only = Header(0x10001);
    Put32(table_header_only, 1);
    Put32(table_header_only, 0x7FFFFFFF);
    Put32(table_header_only, 272);
    // TC 16 matches the 16 bytes that follow, but they are not a zlib stream.
    Bytes garbage_table = Header(0x10001);
    Put32(garbage_table, 1);
    Put32(garbage_table, 16);
    Put32(garbage_table, 272);
    Append(garbage_table, B("not a zlib strea"));

    struct Case {
        const char* what;
        Bytes pak;
        std::string error;
    };
    // x inflates to 3 bytes, so 3 is its true real size: 4 makes inflate stop short of the
    // promised size, 2 leaves too little output room, and xs * 1032 + 1 is refused as beyond what
    // the compressed size can grow to. A count of 2 with one entry is refused as a count, while a
    // huge compressed size is a truncation. In the table form, a count of 2 against a TU of 272 is
    // an invalid table, and record sizes of 0x80000000 and above are refused as negative.
    const Case cases[] = {
        {"v1 huge count", v1(0xFFFFFFFF, {}), "TPakFile::Invalid entry count 4294967295"},
        {"v1 count beyond the entries", v1(2, V1_Entry("a.png", 2, x, xs, 3)),
         "TPakFile::Invalid entry count 2"},
        {"v1 huge compressed size", v1(1, V1_Entry("a.png", 2, x, 0xFFFFFFFF, 3)),
         "TPakFile::Truncated pak file"},
        {"v1 huge real size", v1(1, V1_Entry("a.png", 2, x, xs, 0xFFFFFFFF)),
         "TPakFile::Invalid entry size: a.png"},
        {"v1 real size beyond inflate ratio", v1(1, V1_Entry("a.png", 2, x, xs, xs * 1032 + 1)),
         "TPakFile::Invalid entry size: a.png"},
        {"v1 real size too big", v1(1, V1_Entry("a.png", 2, x, xs, 4)),
         "TPakFile::Corrupt entry data: a.png (wrong uncompressed size)"},
        {"v1 real size too small", v1(1, V1_Entry("a.png", 2, x, xs, 2)),
         "TPakFile::Corrupt entry data: a.png (buffer error)"},
        {"v1 bad checksum", v1(1, V1_Entry("a.png", 2, bad_sum, xs, 3)),
         "TPakFile::Corrupt entry data: a.png (data error)"},
        {"v1 not zlib", v1(1, V1_Entry("a.png", 2, not_zlib, 12, 3)),
         "TPakFile::Corrupt entry data: a.png (data error)"},
        {"v1 empty data", v1(1, V1_Entry("a.png", 2, {}, 0, 0)),
         "TPakFile::Corrupt entry data: a.png (data error)"},
        {"table count beyond the records", Table_Pak(2, rec, 272, x), "TPakFile::Invalid item table"},
        {"table huge count", Table_Pak(0xFFFFFFFF, rec, 272, x), "TPakFile::Invalid item table"},
        {"table huge TU", Table_Pak(1, rec, 0xFFFFFFF0, x), "TPakFile::Invalid item table"},
        {"table TU above its data", Table_Pak(1, rec, 544, x),
         "TPakFile::Corrupt item table (wrong uncompressed size)"},
        {"table TU below its data", Table_Pak(1, two_recs, 272, x),
         "TPakFile::Corrupt item table (buffer error)"},
        {"table huge TC", table_header_only, "TPakFile::Truncated pak file"},
        {"table not zlib", garbage_table, "TPakFile::Corrupt item table (data error)"},
        {"record negative size", Table_Pak(1, Table_Record(0xFFFFFFFF, 0, 3, 2, "a.png"), 272, x),
         "TPakFile::Invalid entry size: a.png"},
        {"record negative real size", Table_Pak(1, Table_Record(xs, 0, 0x80000000, 2, "a.png"), 272, x),
         "TPakFile::Invalid entry size: a.png"},
        {"record huge real size", Table_Pak(1, Table_Record(xs, 0, 0x7FFFFFFF, 2, "a.png"), 272, x),
         "TPakFile::Invalid entry size: a.png"},
        {"record size beyond the file", Table_Pak(1, Table_Record(xs + 1, 0, 3, 2, "a.png"), 272, x),
         "TPakFile::Truncated pak file"},
        {"record bad checksum", Table_Pak(1, rec, 272, bad_sum),
         "TPakFile::Corrupt entry data: a.png (data error)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Error_Of(c.pak), c.error) << c.what;
}

// A pack whose entries each pass their own checks but would inflate to
// more than the limit all together is refused before any is inflated.
TEST_P(PakVersions, ThePacksTotalInflatedSizeIsCapped) {
    // Three 1 KiB entries make 3072 bytes once inflated.
    const std::string kilobyte(1024, 'z');
    const Bytes pak = Pak(GetParam(), {{"a.png", kilobyte}, {"b.png", kilobyte}, {"c.png", kilobyte}});
    const struct {
        std::uint64_t limit;
        bool read;
    } cases[] = {{3 * 1024, true}, {3 * 1024 - 1, false}, {1024, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        TPakFile f;
        if (c.read) {
            f.ReadFromBytes(pak, c.limit);
            EXPECT_EQ(f.Inflated_Size(), 3u * 1024);
        } else {
            try {
                f.ReadFromBytes(pak, c.limit);
                ADD_FAILURE() << "read";
            } catch (const TPakError& e) {
                EXPECT_EQ(std::string(e.what()), "TPakFile::Too large once inflated: 3072 bytes, at most " +
                                                     std::to_string(c.limit));
            }
            // After the refusal Items is empty: nothing of the pack is kept.
            EXPECT_TRUE(f.Items.empty());
        }
    }
}

// The real limit: eight entries of 40 MiB of zeros, each within the
// entry limits, in a pack of a few hundred kilobytes that would grow past
// the limit.
TEST(PakFile, APackThatWouldInflatePastItsLimitIsRefused) {
    constexpr std::uint32_t Entry_Size = 40u << 20;
    // 40 MiB of zeros compresses to a small stream, so each entry stays within its own ratio
    // limit.
    const Bytes packed = Zip(Bytes(Entry_Size, 0));
    const auto packed_size = static_cast<std::uint32_t>(packed.size());
    // 8 × 40 MiB = 335544320 bytes must exceed Pak_Max_Inflated, or the test below would show
    // nothing.
    ASSERT_GT(std::uint64_t(8) * Entry_Size, Pak_Max_Inflated);

    Bytes v1 = Header(1);
    Put32(v1, 8);
    Bytes table, data;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "z" + std::to_string(i) + ".bin";
        Append(v1, V1_Entry(name, 0, packed, packed_size, Entry_Size));
        Append(table, Table_Record(packed_size, 0, Entry_Size, 0, name));
        Append(data, packed);
    }
    // The same eight entries in both formats, 8 * 272 being the table's uncompressed size; both
    // must fail with the full total in the message.
    for (const Bytes& pak : {v1, Table_Pak(8, table, 8 * 272, data)})
        EXPECT_EQ(Error_Of(pak), "TPakFile::Too large once inflated: " + std::to_string(8 * std::uint64_t(Entry_Size)) +
                                     " bytes, at most " + std::to_string(Pak_Max_Inflated));
}

TEST(PakFile, CreateOpensFilesOnly) {
    TempFolder dir;
    dir.Write("ok.pak", S(Pak(1, {{"a.png", "A"}})));
    dir.Write("bad.pak", S(Header(9)));
    std::filesystem::create_directory(dir / "folder.pak");

    // Create returns null for a path that is missing or is a folder, but a file that is not a
    // valid pack throws instead.
    const auto ok = TPakFile::Create(dir / "ok.pak");
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->Items.size(), 1u);
    EXPECT_EQ(ok->Items[0]->GetString(), "A");
    EXPECT_EQ(TPakFile::Create(dir / "missing.pak"), nullptr);
    EXPECT_EQ(TPakFile::Create(dir / "folder.pak"), nullptr);
    // Header(9) is version 9.0, so this throw is the unsupported-version TPakError.
    EXPECT_THROW(TPakFile::Create(dir / "bad.pak"), TPakError);
}

}  // namespace
