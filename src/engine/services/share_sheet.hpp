#pragma once

#include "engine/ports.hpp"

namespace glyph {

struct ShareEvent {
    /// How the player shared; absent when the sheet was cancelled.
    std::optional<std::string> type;
};

using ShareListener = std::function<void(const ShareEvent&)>;

class ShareSheet : public Port {
public:
    /// The picture is a path from Files::pathFor. The listener runs once, in a later frame.
    virtual void show(const std::string& text, const std::optional<std::filesystem::path>& picture,
                      ShareListener listener) = 0;
};

} // namespace glyph
