#pragma once
// Byte streams with protocol prefixes.
//
//   "incbin::incbin/f1.ttf"   a file linked into the executable
//   "pak::bar_colors.png"     a resource of the pack manager (registered later)
//   "data/35.map"             a plain path (relative to the program's folder)
//
// All numbers are little-endian. Text is 8-bit (CP1252), one byte a
// character; a "line" ends with CR LF on writing and is read back without
// its end. A read past the end, or a write that fails, throws StreamError so
// that a loader can catch it as one typed error.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stream is not copied: a copy would share its file or, for a memory
// stream, view the bytes of the original. Concrete streams can be moved.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    // Raw transfer: Read returns the bytes actually read (fewer at the end).
    virtual std::size_t Read(void* dst, std::size_t n) = 0;
    // Throws StreamError on a read-only stream or a failed write.
    virtual void Write(const void* src, std::size_t n);
    virtual bool Eof() const = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Pos() const = 0;
    virtual void Seek(std::int64_t pos) = 0;
    // Pushes buffered writes to the file; throws StreamError when that fails.
    // A file stream closes without reporting, so a writer that must know its
    // bytes arrived calls Flush before letting the stream go.
    virtual void Flush() {}

    // Typed reads; each throws StreamError when the stream ends too early.
    void ReadExact(void* dst, std::size_t n);
    std::uint8_t ReadByte();
    std::int16_t ReadShort();
    std::int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString(std::size_t length);  // exactly length bytes
    std::string ReadLine();                      // up to LF, without CR LF; throws at the end
    std::vector<std::uint8_t> ReadAll();         // from here to the end

    void WriteByte(std::uint8_t v);
    void WriteShort(std::int16_t v);
    void WriteInt(std::int32_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteString(std::string_view s);  // the bytes only, no end
    void WriteLine(std::string_view s);    // the bytes, then CR LF

protected:
    Stream(Stream&&) = default;
    Stream& operator=(Stream&&) = default;
};

using StreamPtr = std::unique_ptr<Stream>;

// A read stream over bytes in memory. The viewing form does not copy: the
// bytes must outlive the stream.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::span<const std::uint8_t> view);
    explicit MemoryStream(std::vector<std::uint8_t> owned);
    std::size_t Read(void* dst, std::size_t n) override;
    bool Eof() const override { return pos_ >= data_.size(); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }
    std::int64_t Pos() const override { return static_cast<std::int64_t>(pos_); }
    void Seek(std::int64_t pos) override;

private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// A growable in-memory stream for reading and writing (tests, builders).
class BufferStream : public Stream {
public:
    BufferStream() = default;
    explicit BufferStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    std::size_t Read(void* dst, std::size_t n) override;
    void Write(const void* src, std::size_t n) override;
    bool Eof() const override { return pos_ >= data_.size(); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }
    std::int64_t Pos() const override { return static_cast<std::int64_t>(pos_); }
    void Seek(std::int64_t pos) override;
    const std::vector<std::uint8_t>& Bytes() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// A protocol served by someone else (the pack manager serves "pak").
// CreateStream returns nullptr for anything it does not serve.
class StreamFactory {
public:
    virtual ~StreamFactory() = default;
    virtual StreamPtr CreateStream(std::string_view url, std::string_view protocol,
                                   std::string_view path, bool readable, bool writeable) = 0;
};

// Adds a factory to the list consulted by Open_Stream; the list owns it.
void Register_Stream_Factory(std::unique_ptr<StreamFactory> factory);
// Drops every registered factory (tests).
void Clear_Stream_Factories();

// Registers every embedded block under "incbin/" + its name for the
// "incbin::" prefix. Idempotent; Open_Stream and Embedded_File do it on
// first use anyway. "incbin::" streams are read-only views (no copy).
void Register_Embedded_Files();
// The bytes of an embedded file by its registered name ("incbin/f1.ttf"), or empty.
std::span<const std::uint8_t> Embedded_File(std::string_view name);

// Opens a stream by name. "proto::path" goes to "incbin" or to the registered
// factories in the order they were added (the first stream returned wins);
// anything else is a plain path (relative ones resolved ignoring letter
// case, see Resolve_Path in files.h). Returns nullptr when it cannot be
// opened (a folder is not opened). Writing to a plain path creates or
// truncates the file; Seek past the end of a memory stream stops at the end.
StreamPtr Open_Stream(std::string_view url, bool readable = true, bool writeable = false);
inline StreamPtr Read_Stream(std::string_view url) { return Open_Stream(url, true, false); }
inline StreamPtr Write_Stream(std::string_view url) { return Open_Stream(url, false, true); }

// Reads every byte behind a name into out; false when it cannot be opened.
bool Load_Bytes(std::string_view url, std::vector<std::uint8_t>& out);

}  // namespace plat
