/*
 * Plain data for platform events. Each struct carries its eventName, so Engine::send() can
 * dispatch it without a separate name, and listeners subscribe with on<E>().
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the platform tells the program through the engine's `runtime` dispatcher.

namespace glyph {

struct SystemEvent {
    static constexpr std::string_view eventName = "system";
    enum class Type { applicationStart, applicationSuspend, applicationResume, applicationExit };
    Type type;
};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

struct OrientationEvent {
    static constexpr std::string_view eventName = "orientation";
    Orientation type;
};

// Has no fields: its arrival is the whole message.
struct MemoryWarningEvent {
    static constexpr std::string_view eventName = "memoryWarning";
};

struct NotificationEvent {
    static constexpr std::string_view eventName = "notification";
    enum class Type { remoteRegistration, remote };
    Type type;
    // Absent is not the same as empty, so test it before reading.
    std::optional<std::string> token;
    std::string alert;
};

/// Sent by the maker's native module.
struct UidInfoEvent {
    static constexpr std::string_view eventName = "uid_info";
    // Either identifier may be absent without the other.
    std::optional<std::string> mac_address;
    std::optional<std::string> udid;
};

} // namespace glyph
