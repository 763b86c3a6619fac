#include "imaging/image_type.h"

#include <algorithm>
#include <string>

namespace {

struct Extension {
    std::wstring_view Text;
    ImageType Type;
};

// In order of precedence.
constexpr Extension kExtensions[] = {
    {L".PNG", ImageType::Png},  {L".GIF", ImageType::Gif},   {L".JPEG", ImageType::Jpeg}, {L".JPG", ImageType::Jpeg},
    {L".JPE", ImageType::Jpeg}, {L".JFIF", ImageType::Jpeg}, {L".BMP", ImageType::Bmp},   {L".DIB", ImageType::Bmp},
};

wchar_t ToUpperAscii(wchar_t letter) {
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

}  // namespace

ImageType ImageTypeFromPath(std::wstring_view path) {
    std::wstring upper{path};
    std::ranges::transform(upper, upper.begin(), ToUpperAscii);
    for (const Extension& extension : kExtensions) {
        if (upper.ends_with(extension.Text))
            return extension.Type;
    }
    for (const Extension& extension : kExtensions) {
        if (upper.find(extension.Text) != std::wstring::npos)
            return extension.Type;
    }
    return ImageType::None;
}

ImageType DecoderTypeForPath(std::wstring_view path) {
    const ImageType type = ImageTypeFromPath(path);
    return type != ImageType::None ? type : ImageType::Bmp;
}
