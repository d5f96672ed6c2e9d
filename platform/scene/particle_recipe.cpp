/*
 * Turns the XML text of a property list into a ParticleRecipe, or into a Failure that gives the
 * reason. Each key of the top dictionary goes to set_key with the text of the element after it,
 * and set_key finds the member and checks the value. The first key refused ends the parse; keys
 * left out keep the struct's defaults.
 */
#include "platform/scene/particle_recipe.h"

#include "platform/core/parse.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string_view>

namespace moss {
namespace {

// Ties a key to the member that it fills and to the range allowed there, both ends included.
struct NumberKey {
    std::string_view name;
    float ParticleRecipe::*member;
    float least;
    float most;
};

constexpr float most_particles = 1000.0f;
constexpr float farthest = 4096.0f;
constexpr float largest = 256.0f;

constexpr std::array number_keys{
    NumberKey{"max_particles", &ParticleRecipe::max_particles, 1.0f, most_particles},
    NumberKey{"burst", &ParticleRecipe::burst, 0.0f, most_particles},
    NumberKey{"rate", &ParticleRecipe::rate, 0.0f, 10000.0f},
    NumberKey{"duration", &ParticleRecipe::duration, 0.0f, 3600.0f},
    NumberKey{"life", &ParticleRecipe::life, 0.01f, 60.0f},
    NumberKey{"life_spread", &ParticleRecipe::life_spread, 0.0f, 60.0f},
    NumberKey{"x_spread", &ParticleRecipe::x_spread, 0.0f, farthest},
    NumberKey{"y_spread", &ParticleRecipe::y_spread, 0.0f, farthest},
    NumberKey{"speed", &ParticleRecipe::speed, 0.0f, farthest},
    NumberKey{"speed_spread", &ParticleRecipe::speed_spread, 0.0f, farthest},
    NumberKey{"drag", &ParticleRecipe::drag, 0.0f, 100.0f},
    NumberKey{"lift", &ParticleRecipe::lift, -farthest, farthest},
    NumberKey{"wander", &ParticleRecipe::wander, 0.0f, farthest},
    NumberKey{"spin_spread", &ParticleRecipe::spin_spread, 0.0f, 3600.0f},
    NumberKey{"start_size", &ParticleRecipe::start_size, 0.0f, largest},
    NumberKey{"end_size", &ParticleRecipe::end_size, 0.0f, largest},
    NumberKey{"size_spread", &ParticleRecipe::size_spread, 0.0f, 1.0f},
    NumberKey{"fade_in", &ParticleRecipe::fade_in, 0.0f, 1.0f},
    NumberKey{"fade_out", &ParticleRecipe::fade_out, 0.0f, 1.0f},
    NumberKey{"glow", &ParticleRecipe::glow, 0.0f, 1.0f},
};

bool parse_color(std::string_view text, Color& color) {
    std::uint32_t rgba = 0;
    if (text.size() != 9 || text[0] != '#' || !parse_number(text.substr(1), rgba, 16)) {
        return false;
    }
    // Each shift brings one channel to the low byte and the mask drops the rest: "#ff800040" gives
    // 255, 128, 0 and 64, so about 1.0, 0.5, 0.0 and 0.25.
    color = Color(glm::uvec4(rgba >> 24, rgba >> 16, rgba >> 8, rgba) & 0xffU) / 255.0f;
    return true;
}

bool set_key(ParticleRecipe& recipe, std::string_view key, std::string_view value) {
    if (key == "texture") {
        recipe.texture = value;
        return value.find('/') == std::string_view::npos; // It stays in the resource folder.
    }
    if (key == "start_color" || key == "end_color") {
        return parse_color(value, key == "start_color" ? recipe.start_color : recipe.end_color);
    }
    for (const NumberKey& known : number_keys) {
        if (known.name == key) {
            float& number = recipe.*known.member;
            // The member is written before its range is checked, so after a refusal the recipe
            // must be dropped, as the caller does. NaN fails both comparisons.
            return parse_number(value, number) && number >= known.least && number <= known.most;
        }
    }
    return false;
}

} // namespace

Result<ParticleRecipe> parse_particle_recipe(const std::string& property_list) {
    pugi::xml_document document;
    // By default pugixml drops text that is only white space, so a key's next sibling is its value
    // element; trimming removes the spaces around names and numbers.
    const pugi::xml_parse_result parsed = document.load_buffer(
        property_list.data(), property_list.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        return Failure{parsed.description()};
    }

    ParticleRecipe recipe;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        if (!set_key(recipe, key.child_value(), key.next_sibling().child_value())) {
            return Failure{std::string("unknown key or bad value: ") + key.child_value()};
        }
    }
    // The table allows no max_particles below 1, so 0 means that the key was absent. A document
    // without plist or dict also ends here, as pugixml's null nodes have no children.
    if (recipe.texture.empty() || recipe.max_particles == 0.0f) {
        return Failure{"it lacks texture or max_particles"};
    }
    return recipe;
}

} // namespace moss
