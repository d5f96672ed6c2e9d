#pragma once

#include "platform/graphics/texture.h"
#include "platform/storage/resources.h"

#include <map>
#include <memory>
#include <string>

namespace moss {

/// Shares textures among those who show them. A texture goes with the last of these.
class TextureCache {
public:
    explicit TextureCache(Resources& resources) : resources_(resources) {}

    /// Never null: a picture that cannot be loaded is a pale square, which can still be touched.
    std::shared_ptr<const Texture> get(const std::string& file);

private:
    Resources& resources_;
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    std::vector<Pixel> decoding_buffer_;
};

} // namespace moss
