#pragma once

#include <windows.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "standin/host/image_files.h"

// The 12-megapixel photograph as a file, for as long as the object lives: a JPEG, or the file given.
class PhotographFile {
public:
    PhotographFile() : PhotographFile{standin::EncodeJpeg(standin::Photograph()), "photograph.jpg"} {}
    PhotographFile(standin::FileBytes bytes, const std::string& name) : m_Bytes{std::move(bytes)} {
        m_Path =
            std::filesystem::temp_directory_path() / ("wmbench-" + std::to_string(GetCurrentProcessId()) + "-" + name);
        std::ofstream{m_Path, std::ios::binary}.write(reinterpret_cast<const char*>(m_Bytes.data()),
                                                      std::ssize(m_Bytes));
    }
    PhotographFile(const PhotographFile&) = delete;
    PhotographFile& operator=(const PhotographFile&) = delete;
    ~PhotographFile() { DeleteFileW(m_Path.c_str()); }

    const std::wstring& Path() const { return m_Path.native(); }
    const standin::FileBytes& Bytes() const { return m_Bytes; }

private:
    standin::FileBytes m_Bytes;
    std::filesystem::path m_Path;
};

// The photograph as a BMP file whose pixels are `across` by `down` dots per inch.
inline standin::FileBytes PhotographBmp(int across, int down) {
    standin::Picture picture = standin::Photograph();
    picture.dotsPerInch = across;
    standin::FileBytes file = standin::EncodeBmp(picture);
    const auto perMeter = static_cast<LONG>(std::lround(down / 0.0254));
    std::memcpy(&file[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biYPelsPerMeter)], &perMeter,
                sizeof perMeter);
    return file;
}
