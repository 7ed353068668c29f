// Streams: typed little-endian transfer on top of Read/Write, the in-memory
// streams, buffered file streams, and opening a stream by name.
#include "platform/stream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/embedded.h"
#include "platform/files.h"

namespace plat {

// ---------------------------------------------------------------------------
// Typed transfer

void Stream::Write(const void*, std::size_t) {
    // Streams that are only read inherit this; a FileStream opened without writing forwards here
    // too.
    throw StreamError("write to a read-only stream");
}

// Read may return fewer bytes than asked, so this loops; a Read of 0 means the end and throws,
// leaving dst partly filled.
void Stream::ReadExact(void* dst, std::size_t n) {
    auto* out = static_cast<std::uint8_t*>(dst);
    std::size_t got = 0;
    while (got < n) {
        std::size_t r = Read(out + got, n - got);
        if (r == 0) throw StreamError("read past the end of the stream");
        got += r;
    }
}

namespace {

// Builds the value from bytes in little-endian order whatever the host's order: the bytes 0x34
// 0x12 give 0x1234.
template <typename U>
U Read_Le(Stream& s) {
    std::uint8_t b[sizeof(U)];
    s.ReadExact(b, sizeof b);
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    return v;
}

template <typename U>
void Write_Le(Stream& s, U v) {
    std::uint8_t b[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    s.Write(b, sizeof b);
}

}  // namespace

std::uint8_t Stream::ReadByte() { return Read_Le<std::uint8_t>(*this); }
// Signed values travel as their unsigned bit pattern and are cast back, so 0xFFFF reads as -1.
std::int16_t Stream::ReadShort() { return static_cast<std::int16_t>(Read_Le<std::uint16_t>(*this)); }
std::int32_t Stream::ReadInt() { return static_cast<std::int32_t>(Read_Le<std::uint32_t>(*this)); }
// The IEEE bits are moved unchanged, with no conversion of the number.
float Stream::ReadFloat() { return std::bit_cast<float>(Read_Le<std::uint32_t>(*this)); }
double Stream::ReadDouble() { return std::bit_cast<double>(Read_Le<std::uint64_t>(*this)); }

// A length of 0 reads nothing and returns an empty string; fewer bytes than length throw from
// ReadExact.
std::string Stream::ReadString(std::size_t length) {
    std::string s(length, '\0');
    if (length > 0) ReadExact(s.data(), length);
    return s;
}

// Throws only when not even one byte is left; a last line with no newline is returned as it is.
// One trailing '\r' is removed, so "ab\r\n" gives "ab".
std::string Stream::ReadLine() {
    std::string line;
    char c;
    if (Read(&c, 1) == 0) throw StreamError("read past the end of the stream");
    do {
        if (c == '\n') break;
        line.push_back(c);
    } while (Read(&c, 1) == 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Size() - Pos() only sizes the reservation; the loop reads until Read returns 0, so the result is
// whole even when Size reports 0.
std::vector<std::uint8_t> Stream::ReadAll() {
    std::vector<std::uint8_t> out;
    std::int64_t left = Size() - Pos();
    if (left > 0) out.reserve(static_cast<std::size_t>(left));
    std::uint8_t chunk[16384];
    for (;;) {
        std::size_t r = Read(chunk, sizeof chunk);
        if (r == 0) break;
        out.insert(out.end(), chunk, chunk + r);
    }
    return out;
}

void Stream::WriteByte(std::uint8_t v) { Write_Le(*this, v); }
void Stream::WriteShort(std::int16_t v) { Write_Le(*this, static_cast<std::uint16_t>(v)); }
void Stream::WriteInt(std::int32_t v) { Write_Le(*this, static_cast<std::uint32_t>(v)); }
void Stream::WriteFloat(float v) { Write_Le(*this, std::bit_cast<std::uint32_t>(v)); }
void Stream::WriteDouble(double v) { Write_Le(*this, std::bit_cast<std::uint64_t>(v)); }
void Stream::WriteString(std::string_view s) { Write(s.data(), s.size()); }
// Ends the line with "\r\n", which ReadLine strips again on reading.
void Stream::WriteLine(std::string_view s) {
    WriteString(s);
    Write("\r\n", 2);
}

// ---------------------------------------------------------------------------
// Memory streams

namespace {

// Negative positions go to 0 and positions past the end go to the end: on 10 bytes, -5 gives 0 and
// 100 gives 10.
std::size_t Clamp_Pos(std::int64_t pos, std::size_t size) {
    if (pos < 0) return 0;
    return std::min(static_cast<std::size_t>(pos), size);
}

}  // namespace

// Only views the bytes: the caller must keep them alive for as long as the stream lives.
MemoryStream::MemoryStream(std::span<const std::uint8_t> view) : data_(view) {}
// data_ views the moved-in owned_ vector, so reads come from the stream's own copy.
MemoryStream::MemoryStream(std::vector<std::uint8_t> owned) : owned_(std::move(owned)), data_(owned_) {}

std::size_t MemoryStream::Read(void* dst, std::size_t n) {
    std::size_t r = std::min(n, data_.size() - pos_);
    if (r > 0) std::memcpy(dst, data_.data() + pos_, r);
    pos_ += r;
    return r;
}

void MemoryStream::Seek(std::int64_t pos) { pos_ = Clamp_Pos(pos, data_.size()); }

std::size_t BufferStream::Read(void* dst, std::size_t n) {
    std::size_t r = std::min(n, data_.size() - pos_);
    if (r > 0) std::memcpy(dst, data_.data() + pos_, r);
    pos_ += r;
    return r;
}

// Writes overwrite from pos_ and grow the buffer past its end; Seek clamps to the size, so a write
// never leaves a gap.
void BufferStream::Write(const void* src, std::size_t n) {
    if (n == 0) return;
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    std::memcpy(data_.data() + pos_, src, n);
    pos_ += n;
}

void BufferStream::Seek(std::int64_t pos) { pos_ = Clamp_Pos(pos, data_.size()); }

// ---------------------------------------------------------------------------
// File streams (stdio buffers the transfer)

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

class FileStream : public Stream {
public:
    FileStream(std::FILE* f, std::string path, bool writeable)
        : file_(f), path_(std::move(path)), writeable_(writeable) {}

    // At the end of the file or on a read error fread returns fewer bytes, which callers take as
    // the end.
    std::size_t Read(void* dst, std::size_t n) override {
        if (n == 0) return 0;
        return std::fread(dst, 1, n, file_.get());
    }

    void Write(const void* src, std::size_t n) override {
        // Stream::Write throws, so a stream opened without writing never reaches fwrite.
        if (!writeable_) Stream::Write(src, n);
        if (n == 0) return;
        if (std::fwrite(src, 1, n, file_.get()) != n) Fail("write");
    }

    bool Eof() const override { return Pos() >= Size(); }

    // Moves the FILE's position to the end and back even though the method is const; a failed
    // ftello or fseeko gives a size of 0.
    std::int64_t Size() const override {
        std::FILE* f = file_.get();
        off_t here = ftello(f);
        if (here < 0 || fseeko(f, 0, SEEK_END) != 0) return 0;
        off_t end = ftello(f);
        fseeko(f, here, SEEK_SET);
        return end < 0 ? 0 : static_cast<std::int64_t>(end);
    }

    std::int64_t Pos() const override {
        off_t here = ftello(file_.get());
        return here < 0 ? 0 : static_cast<std::int64_t>(here);
    }

    // A negative position becomes 0; fseeko itself allows positions past the end.
    void Seek(std::int64_t pos) override {
        if (pos < 0) pos = 0;
        if (fseeko(file_.get(), static_cast<off_t>(pos), SEEK_SET) != 0) Fail("seek");
    }

    void Flush() override {
        if (writeable_ && std::fflush(file_.get()) != 0) Fail("flush");
    }

private:
    // errno is saved first because building the message may change it.
    [[noreturn]] void Fail(const char* what) {
        int err = errno;
        throw StreamError(std::string("cannot ") + what + " \"" + path_ + "\": " + std::strerror(err));
    }

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string path_;
    bool writeable_;
};

// With neither readable nor writeable set there is nothing to open. Every writeable mode ("wb",
// "w+b") truncates an existing file.
StreamPtr Open_File(std::string_view name, bool readable, bool writeable) {
    if (!readable && !writeable) return nullptr;
    // Game data paths are written in several letter cases; an existing file
    // of any case is the one meant, a new file keeps the name as given.
    std::string path = Resolve_Path(name);
    const char* mode = writeable ? (readable ? "w+b" : "wb") : "rb";
    // Reading needs an existing regular file, so a directory or a missing path returns nullptr
    // before fopen.
    if (!writeable && File_Type(path) != FileType::File) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return nullptr;
    return std::make_unique<FileStream>(f, path, writeable);
}

// ---------------------------------------------------------------------------
// Registry of protocols

std::mutex& Factory_Mutex() {
    static std::mutex m;
    return m;
}

std::vector<std::unique_ptr<StreamFactory>>& Factories() {
    static std::vector<std::unique_ptr<StreamFactory>> list;
    return list;
}

// Built once on the first call; each key is "incbin/" followed by the blob's name, blobs without a
// name are skipped, and for a repeated name the last blob wins.
const std::map<std::string, std::span<const std::uint8_t>, std::less<>>& Embedded_Map() {
    static const auto table = [] {
        std::map<std::string, std::span<const std::uint8_t>, std::less<>> m;
        for (const EmbeddedBlob& b : Embedded_Blobs()) {
            if (!b.name) continue;
            m[std::string("incbin/") + b.name] =
                std::span<const std::uint8_t>(b.begin, static_cast<std::size_t>(b.end - b.begin));
        }
        return m;
    }();
    return table;
}

}  // namespace

// A null factory is ignored; the mutex guards the list against Open_Stream on other threads.
void Register_Stream_Factory(std::unique_ptr<StreamFactory> factory) {
    if (!factory) return;
    std::lock_guard lock(Factory_Mutex());
    Factories().push_back(std::move(factory));
}

void Clear_Stream_Factories() {
    std::lock_guard lock(Factory_Mutex());
    Factories().clear();
}

// Builds the embedded table now instead of at its first lookup.
void Register_Embedded_Files() { Embedded_Map(); }

// An unknown name gives an empty span.
std::span<const std::uint8_t> Embedded_File(std::string_view name) {
    const auto& m = Embedded_Map();
    auto it = m.find(name);
    return it == m.end() ? std::span<const std::uint8_t>{} : it->second;
}

StreamPtr Open_Stream(std::string_view url, bool readable, bool writeable) {
    // The first "::" splits the url: "zip::a::b" gives the protocol "zip" and the path "a::b".
    std::size_t sep = url.find("::");
    if (sep == std::string_view::npos) return Open_File(url, readable, writeable);

    std::string_view protocol = url.substr(0, sep);
    std::string_view path = url.substr(sep + 2);
    // Embedded files are read-only: asking to write returns nullptr, and a read gives a
    // MemoryStream that views the embedded bytes.
    if (protocol == "incbin") {
        if (writeable) return nullptr;
        const auto& m = Embedded_Map();
        auto it = m.find(path);
        if (it == m.end()) return nullptr;
        return std::make_unique<MemoryStream>(it->second);
    }
    // The lock is held while factories run, in the order they were registered, and the first
    // non-null stream wins; a CreateStream that calls Open_Stream or Register_Stream_Factory would
    // take the same std::mutex again.
    std::lock_guard lock(Factory_Mutex());
    for (auto& f : Factories()) {
        if (StreamPtr s = f->CreateStream(url, protocol, path, readable, writeable)) return s;
    }
    return nullptr;
}

// out is replaced by every byte left in the stream; an empty stream still returns true with out
// emptied.
bool Load_Bytes(std::string_view url, std::vector<std::uint8_t>& out) {
    StreamPtr s = Read_Stream(url);
    if (!s) return false;
    out = s->ReadAll();
    return true;
}

}  // namespace plat
