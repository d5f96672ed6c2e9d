/*
 * Writes the state of the music and the nodes of the scene as one line of JSON. moss_inspect calls
 * append_node with the string stream as its context, and each call adds one object to the list.
 * dump_as_json then sets the music in front and closes the brackets.
 */
#include "hosts/replay/dump.h"

#include "platform/host/boundary.h"

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace moss::host {
namespace {

/// The shortest text that reads back as the same float, and never as an integer.
std::string decimal(float value) {
    // std::to_chars writes no terminating zero, so the text is cut at the end pointer it returns.
    std::array<char, 32> digits{};
    const std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    // 2 becomes 2.0, while 0.5 and 1e+20 stay as they are.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// An empty stream marks the first node, which gets no comma before it.
void append_node(void* context, const MossNode* node) {
    auto& json = *static_cast<std::ostringstream*>(context);
    // clang-format off
    json << (json.tellp() > 0 ? ", " : "")
         << R"({"name": )" << std::quoted(node->name)
         << R"(, "kind": )" << std::quoted(node->kind)
         << R"(, "x": )" << decimal(node->x)
         << R"(, "y": )" << decimal(node->y)
         << R"(, "scale_x": )" << decimal(node->scale_x)
         << R"(, "scale_y": )" << decimal(node->scale_y)
         << R"(, "opacity": )" << node->opacity
         << R"(, "visible": )" << std::boolalpha << node->visible << '}';
    // clang-format on
}

} // namespace

std::string dump_as_json() {
    std::ostringstream nodes;
    const MossMusic music = moss_inspect(append_node, &nodes);
    return std::string(R"({"music": {"playing": )") + (music.playing ? "true" : "false") +
           R"(, "volume": )" + decimal(music.volume) + R"(}, "nodes": [)" + nodes.str() + "]}";
}

} // namespace moss::host
