#include "platform/graphics/texture_cache.h"

namespace moss {

std::shared_ptr<const Texture> TextureCache::get(const std::string& file) {
    std::weak_ptr<const Texture>& entry = textures_[file];
    std::shared_ptr<const Texture> texture = entry.lock();
    if (!texture) {
        std::optional<Image> image = resources_.load<Image>(file, decode_png);
        if (!image) {
            image = Image::filled({48, 48}, {96, 96, 96, 128});
        }
        texture = std::make_shared<const Texture>(*image);
        entry = texture;
    }
    return texture;
}

} // namespace moss
