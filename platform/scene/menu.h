#pragma once

#include "platform/scene/sprite.h"

namespace moss {

/// A picture that a menu makes into a button. It looks the same while it is held down.
class ImageMenuItem final : public Sprite {
public:
    using Callback = std::function<void(ImageMenuItem* sender)>;

    ImageMenuItem(const std::string& file, Callback callback)
        : Sprite(file), callback_(std::move(callback)) {}

    void activate() { callback_(this); }

    std::optional<NodeContent> content() const override { return NodeContent{"button", file()}; }

private:
    Callback callback_;
};

/// Holds one item at its origin. It takes a touch that goes down on the item, keeps that touch
/// from everything below, and activates the item if the touch goes up on it.
class Menu final : public Node {
public:
    explicit Menu(std::unique_ptr<ImageMenuItem> item);

    ImageMenuItem* item() const { return item_; }

private:
    bool is_on_item(const Touch& touch) const;

    ImageMenuItem* item_;
};

} // namespace moss
