#pragma once

namespace moss {

/// The game's one way of calling the host activity.
class AdmobHelper {
public:
    static AdmobHelper* getInstance();

    /// Passes the text to the activity's static `openURL`. Whether that worked is nobody's concern.
    void openURL(const char* text);
};

} // namespace moss
