/*
 * Saves a Canvas as an 8-bit RGBA PNG. write_png copies the pixels into one contiguous buffer with
 * alpha chosen by blackness, builds row pointers into it and hands them to write_rgba, which runs
 * libpng on the open file. FileCloser closes the file on every return.
 */
#include "art/png_file.h"
#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace art {

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// The libpng part, kept free of C++ objects: libpng reports errors by
// longjmp back to the setjmp below.
bool write_rgba(FILE* file, int w, int h, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng longjmps here on any error in the calls below, and the structs are freed before
    // returning false. No object with a destructor lives in this function, so the jump skips no
    // cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // libpng reads the pixels through these row pointers inside png_write_png, so their buffer
    // must outlive this call.
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool write_png(const std::string& path, const Canvas& canvas, std::string* error, bool black_opaque) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        *error = "cannot open " + path + " for writing";
        return false;
    }
    const int w = canvas.width(), h = canvas.height();
    // Multiplying in size_t keeps a large w * h * 4 from overflowing int.
    std::vector<png_byte> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = canvas.at(x, y);
            png_byte* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.is_black() && !black_opaque ? 0 : 255;
        }
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = &pixels[static_cast<size_t>(y) * w * 4];
    // error must be non-null, since every failure writes through it. The flush result is checked
    // so that a buffered write error counts as failure.
    if (!write_rgba(file.get(), w, h, rows.data()) || std::fflush(file.get()) != 0) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace art
