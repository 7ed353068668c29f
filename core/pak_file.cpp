/*
 * Parses one pack held in memory. ReadFromBytes checks the "!PAK" magic and the version, then
 * passes a Cursor to the version 1 reader (each entry's header sits in front of its data) or to
 * the table reader (one compressed table of records, then the entries' data back to back). Each
 * reader first walks every size, checking each entry against MAX_ENTRY_SIZE and the inflate ratio
 * and their sum against max_inflated, and only then inflates the entries into TPakItems. Items is
 * replaced only at the end, so a thrown TPakError leaves the earlier Items as they were.
 */
#include "core/pak_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

namespace {

constexpr char MAGIC[4] = {'!', 'P', 'A', 'K'};
constexpr std::size_t V1_NAME_SIZE = 52;
constexpr std::size_t V1_HEADER_SIZE = V1_NAME_SIZE + 12;  // name, VarType, C, R
// Inflating can at most multiply the size by 1032 (zlib's own bound); a
// larger uncompressed size than that, or than any resource of ours, is a
// lie of the file and must not become an allocation.
constexpr std::uint64_t MAX_INFLATE_RATIO = 1032;
// 256 MiB: the cap on one entry's uncompressed size, and on the item table's.
constexpr std::uint64_t MAX_ENTRY_SIZE = 256u << 20;

// Every pack error starts with "TPakFile::"; LoadPakFile rethrows it with the pack's file name
// added.
[[noreturn]] void Fail(const std::string& text) {
    throw TPakError("TPakFile::" + text);
}

// Drops bytes below 33 (control codes and space) from both ends of a fixed-width name field; a
// field made only of such bytes gives "", and bytes above 127 stay as they are.
std::string Trim_Name(std::span<const std::uint8_t> raw) {
    std::size_t b = 0, e = raw.size();
    while (b < e && raw[b] < 33) ++b;
    while (e > b && raw[e - 1] < 33) --e;
    return std::string(reinterpret_cast<const char*>(raw.data()) + b, e - b);
}

// Reads the pack's bytes front to back; running short is a truncated pack.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> data) : data_(data) {}
    // pos_ never passes data_.size(), because Bytes checks before moving, so this cannot wrap.
    std::size_t Left() const { return data_.size() - pos_; }
    // n is 64-bit so that a size read from the file is compared with what is left before any cast.
    // On failure pos_ does not move. The span is a view into the pack's bytes.
    std::span<const std::uint8_t> Bytes(std::uint64_t n) {
        if (n > Left()) Fail("Truncated pak file");
        auto s = data_.subspan(pos_, static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return s;
    }
    // Little-endian: the bytes 01 02 03 04 give 0x04030201.
    std::uint32_t U32() {
        auto b = Bytes(4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Example: 10 compressed bytes allow up to 10320 real bytes, and 10321 fails. Zero compressed
// bytes allow only zero. The product is 64-bit, so a 32-bit size times 1032 cannot overflow.
void Check_Entry_Size(std::uint64_t compressed, std::uint64_t real, const std::string& name) {
    if (real > MAX_ENTRY_SIZE || real > compressed * MAX_INFLATE_RATIO)
        Fail("Invalid entry size: " + name);
}

// Inflates one whole zlib stream that must give exactly `real` bytes.
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> packed, std::size_t real,
                                  const std::string& what) {
    // real has already passed Check_Entry_Size or the table check, so this allocation is at most
    // MAX_ENTRY_SIZE.
    std::vector<std::uint8_t> out(real);
    std::uint8_t spare = 0;  // zlib wants a buffer even for an empty result
    // produced goes in as the room in out and comes back as what was written. A stream needing
    // more room fails with rc not Z_OK; a stream that ends early gives Z_OK with fewer bytes,
    // which the next check catches.
    uLongf produced = real;
    const int rc = uncompress(real ? out.data() : &spare, &produced, packed.data(),
                              static_cast<uLong>(packed.size()));
    if (rc != Z_OK) Fail("Corrupt " + what + " (" + zError(rc) + ")");
    if (produced != real) Fail("Corrupt " + what + " (wrong uncompressed size)");
    return out;
}

TPakItemPtr Make_Item(std::string name, std::uint32_t var_type,
                      std::span<const std::uint8_t> packed, std::uint64_t real) {
    Check_Entry_Size(packed.size(), real, name);
    auto item = std::make_shared<TPakItem>();
    item->Data = Inflate(packed, static_cast<std::size_t>(real), "entry data: " + name);
    item->Name = std::move(name);
    item->VarType = static_cast<std::int32_t>(var_type);
    return item;
}

// A pack file mapped read-only into memory: the entries inflate straight
// from the page cache, with no copy of the file.
class MappedFile {
public:
    // Any failure (open, fstat, not a regular file, mmap) leaves ok_ false, and Create returns
    // nullptr. An empty regular file is ok with a null data_; its empty span then fails the magic
    // check.
    explicit MappedFile(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st{};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            size_ = static_cast<std::size_t>(st.st_size);
            if (size_ == 0) {
                ok_ = true;
            } else {
                void* p = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                if (p != MAP_FAILED) {
                    data_ = static_cast<const std::uint8_t*>(p);
                    ok_ = true;
                }
            }
        }
        // Closing the descriptor does not end a mapping, so data_ stays readable until munmap.
        close(fd);
    }
    ~MappedFile() {
        if (data_) munmap(const_cast<std::uint8_t*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Ok() const { return ok_; }
    std::span<const std::uint8_t> Bytes() const { return {data_, data_ ? size_ : 0}; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool ok_ = false;
};

// Low 16 bits first, then high: 0x10001 reads "1.1", and 2 reads "2.0".
std::string Version_Text(std::uint32_t v) {
    return std::to_string(v & 0xFFFF) + "." + std::to_string(v >> 16);
}

// Refuses a pack whose entries would inflate to more than the limit.
void Check_Total(std::uint64_t total, std::uint64_t max_inflated) {
    if (total > max_inflated)
        Fail("Too large once inflated: " + std::to_string(total) + " bytes, at most " +
             std::to_string(max_inflated));
}

// Layout: a count, then for each entry a 52-byte name, VarType, the compressed size, the real size
// and the compressed bytes.
void Read_Version_1(Cursor& in, std::vector<TPakItemPtr>& items, std::uint64_t max_inflated) {
    const std::uint32_t n = in.U32();
    // Each entry needs at least 64 header bytes, so 1000 bytes left allow at most 15 entries. A
    // larger count is refused before reserve can use it.
    if (n > in.Left() / V1_HEADER_SIZE) Fail("Invalid entry count " + std::to_string(n));
    {
        // The entries' sizes first, walking over their data.
        Cursor sizes = in;
        std::uint64_t total = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::string name = Trim_Name(sizes.Bytes(V1_NAME_SIZE));
            sizes.U32();
            const std::uint32_t compressed = sizes.U32();
            const std::uint32_t real = sizes.U32();
            sizes.Bytes(compressed);
            Check_Entry_Size(compressed, real, name);
            // n is bounded by the bytes left divided by 64, and each real size is at most 256 MiB,
            // so the 64-bit total cannot overflow.
            total += real;
        }
        Check_Total(total, max_inflated);
    }
    items.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::string name = Trim_Name(in.Bytes(V1_NAME_SIZE));
        const std::uint32_t var_type = in.U32();
        const std::uint32_t compressed = in.U32();
        const std::uint32_t real = in.U32();
        items.push_back(Make_Item(std::move(name), var_type, in.Bytes(compressed), real));
    }
}

// Layout: a count, the table's compressed and real sizes, the compressed table, then the entries'
// data in table order. Offset is not used: the data is read in sequence.
void Read_Version_Table(Cursor& in, std::vector<TPakItemPtr>& items, std::uint64_t max_inflated) {
    const std::uint32_t n = in.U32();
    const std::uint32_t table_packed = in.U32();
    const std::uint32_t table_real = in.U32();
    const std::uint64_t table_needed = std::uint64_t(n) * TTableItem::ITEM_SIZE;
    // Bytes of the table past n records are ignored. n * 272 is computed in 64 bits, and the 256
    // MiB cap on table_real also bounds n, and with it the entries vector below.
    if (table_real < table_needed || table_real > MAX_ENTRY_SIZE ||
        table_real > std::uint64_t(table_packed) * MAX_INFLATE_RATIO)
        Fail("Invalid item table");
    const auto table = Inflate(in.Bytes(table_packed), table_real, "item table");

    plat::MemoryStream records(std::span<const std::uint8_t>(table.data(), table_needed));
    std::vector<TTableItem> entries(n);
    for (auto& e : entries) e.ReadFromStream(records);

    std::uint64_t total = 0;
    for (const auto& e : entries) {
        // A negative size is refused here; cast to uint32 it would become a huge size.
        if (e.Size < 0 || e.RealSize < 0) Fail("Invalid entry size: " + e.Name);
        Check_Entry_Size(static_cast<std::uint32_t>(e.Size), static_cast<std::uint32_t>(e.RealSize), e.Name);
        total += static_cast<std::uint32_t>(e.RealSize);
    }
    Check_Total(total, max_inflated);

    items.reserve(n);
    // Data is taken in sequence, so a truncated pack fails at the first entry that runs short. The
    // items built so far are local and are dropped.
    for (auto& e : entries) {
        items.push_back(Make_Item(std::move(e.Name), static_cast<std::uint32_t>(e.VarType),
                                  in.Bytes(static_cast<std::uint32_t>(e.Size)),
                                  static_cast<std::uint32_t>(e.RealSize)));
    }
}

}  // namespace

// Four ints (Size, Offset, RealSize, VarType) and a 256-byte name, 16 + 256 = 272 bytes =
// ITEM_SIZE.
void TTableItem::ReadFromStream(plat::Stream& s) {
    Size = s.ReadInt();
    Offset = s.ReadInt();
    RealSize = s.ReadInt();
    VarType = s.ReadInt();
    std::uint8_t raw[NAME_SIZE];
    s.ReadExact(raw, NAME_SIZE);
    Name = Trim_Name(raw);
}

// The file is unmapped when Create returns or throws. Each item has already been inflated into its
// own vector by then, so nothing in Items points into the mapping.
std::shared_ptr<TPakFile> TPakFile::Create(std::string_view path, std::uint64_t max_inflated) {
    const MappedFile file{std::string(path)};
    if (!file.Ok()) return nullptr;
    auto pak = std::make_shared<TPakFile>();
    pak->ReadFromBytes(file.Bytes(), max_inflated);
    return pak;
}

// The rest of the stream is read whole into a vector, then parsed as bytes.
void TPakFile::ReadFromStream(plat::Stream& s, std::uint64_t max_inflated) {
    const std::vector<std::uint8_t> bytes = s.ReadAll();
    ReadFromBytes(bytes, max_inflated);
}

// LoadPakFile adds this to the manager's Bytes_Read.
std::uint64_t TPakFile::Inflated_Size() const {
    std::uint64_t total = 0;
    for (const auto& item : Items) total += item->Data.size();
    return total;
}

void TPakFile::ReadFromBytes(std::span<const std::uint8_t> bytes, std::uint64_t max_inflated) {
    Cursor in(bytes);
    // Left is checked first, so a file shorter than 4 bytes gets "Invalid pak file" and not
    // "Truncated pak file".
    if (in.Left() < 4 || !std::equal(MAGIC, MAGIC + 4, in.Bytes(4).begin()))
        Fail("Invalid pak file");
    const std::uint32_t version = in.U32();
    std::vector<TPakItemPtr> items;
    if (version == VERSION_1)
        Read_Version_1(in, items, max_inflated);
    else if (version == VERSION_TABLE)
        Read_Version_Table(in, items, max_inflated);
    else
        Fail("Unsupported pakfile version " + Version_Text(version));
    Items = std::move(items);
}
