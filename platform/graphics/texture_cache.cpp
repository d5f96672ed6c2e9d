/*
 * Looks textures up by file name and loads a picture only when nobody holds its texture. The map
 * has weak pointers, so it keeps no texture alive.
 */
#include "platform/graphics/texture_cache.h"

namespace moss {

std::shared_ptr<const Texture> TextureCache::get(const std::string& file) {
    std::weak_ptr<const Texture>& entry = textures_[file];
    std::shared_ptr<const Texture> texture = entry.lock();
    if (!texture) {
        std::optional<Image> image = resources_.load<Image>(file, [this](const std::string& bytes) {
            // The buffer's memory moves into the image here and comes back once the texture is
            // made, ready for the next picture.
            return decode_png(bytes, std::move(decoding_buffer_));
        });
        if (!image) {
            image = Image::filled({48, 48}, {96, 96, 96, 128});
        }
        texture = std::make_shared<const Texture>(*image);
        entry = texture;
        decoding_buffer_ = std::move(image->pixels);
    }
    return texture;
}

} // namespace moss
