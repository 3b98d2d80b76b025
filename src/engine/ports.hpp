#pragma once

#include "engine/error.hpp"
#include "engine/events.hpp"
#include "engine/geometry.hpp"

#include <filesystem>
#include <map>
#include <memory>

// What the engine needs of every platform. Services that a platform may lack are in services.hpp.

namespace glyph {

class Object;

/// The base of every port: used by reference, never copied.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

enum class Folder { resource, documents, caches, temporary };

/// A name is relative to its folder. One that would leave it ("..", an absolute path, a NUL) is
/// refused by every operation, and so is a change to the resource folder.
class Files : public Port {
public:
    virtual std::optional<std::filesystem::path> pathFor(Folder folder, const std::string& name) const = 0;
    virtual bool exists(Folder folder, const std::string& name) const = 0;
    virtual std::optional<std::string> read(Folder folder, const std::string& name) const = 0;
    /// All or nothing, readable by the owner only. Throws an Error that says why it failed.
    virtual void write(Folder folder, const std::string& name, std::string_view content) = 0;
    virtual bool rename(Folder folder, const std::string& from, const std::string& to) = 0;
    virtual bool remove(Folder folder, const std::string& name) = 0;
    /// Makes every folder of the path; true when they exist afterwards.
    virtual bool makeFolders(Folder folder, const std::string& path) = 0;
};

/// A picture file that can be drawn. A platform derives from it to keep its textures.
struct Picture {
    virtual ~Picture() = default;
    std::string file;
    Size size; // in design units: the pixel size of the plain variant
};

inline constexpr std::string_view systemFont = "System";
inline constexpr std::string_view systemFontBold = "System-Bold";

enum class Align { left, center, right };

struct TextLayout {
    std::string text;
    std::string font;
    double size = 0;
    double boxWidth = 0;
    double boxHeight = 0;
    Align align = Align::left;
    auto operator<=>(const TextLayout&) const = default;
};

class Graphics : public Port {
public:
    /// None when the file is missing or is no picture.
    virtual std::shared_ptr<const Picture> picture(Folder folder, const std::string& name) = 0;
    /// In design units. An empty text is 0 wide and one line high.
    virtual Size measure(const TextLayout& layout) = 0;
    virtual std::vector<std::string> fontNames() const = 0;
    /// Saves the object alone, cut to its bounds, as a JPEG file.
    virtual bool capture(const Object& object, Folder folder, const std::string& name) = 0;
    virtual std::size_t textureBytes() const = 0;
    /// Releases the textures that nothing has used for a while.
    virtual void collectGarbage() = 0;
};

/// A loaded sound; a platform derives from it. It is released when the last holder lets go.
struct Sound {
    virtual ~Sound() = default;
};

struct Playback {
    int channel = 0;
    double volume = 1;
    int loops = 0;   // repeats after the first time; -1 is for ever
    Task onComplete; // also when the channel is stopped
};

class Audio : public Port {
public:
    /// None when the file is missing or is no sound. A stream is read while it plays.
    virtual std::shared_ptr<Sound> load(Folder folder, const std::string& name, bool stream) = 0;
    /// Channels count from 1; absent when all are busy.
    virtual std::optional<int> freeChannel() = 0;
    /// Plays from the start, and holds the sound until it ends.
    virtual void play(std::shared_ptr<Sound> sound, Playback playback) = 0;
    virtual void stop(int channel) = 0;
    virtual void stopAll() = 0;
    virtual bool otherAudioIsPlaying() const = 0;
    /// Lets the game's sounds mix with those of other apps.
    virtual void setAmbientMode() = 0;
    virtual void collectGarbage() = 0;
    /// The completions that have come due; the engine runs them at the start of a frame.
    virtual std::vector<Task> takeCompleted() = 0;
};

struct NetworkEvent {
    /// No complete answer came: no connection, a time-out, a refused address, a reply too large.
    bool isError = false;
    int status = 0;
    /// The body; empty after an error and for a download.
    std::optional<std::string> response;
    /// Why it failed, in words that hold no part of the address's query.
    std::string error;
};

struct ReachabilityEvent {
    std::string address;
    bool isReachable = false;
    bool isConnectionRequired = false;
    bool isConnectionOnDemand = false;
    bool isInteractionRequired = false;
    bool isReachableViaCellular = false;
    bool isReachableViaWiFi = false;
};

using NetworkListener = std::function<void(const NetworkEvent&)>;
using HttpHeaders = std::map<std::string, std::string>;

/// Speaks http and https only. A listener always runs exactly once, in a later frame.
class Http : public Port {
public:
    virtual void get(const std::string& url, NetworkListener listener, const HttpHeaders& headers = {}) = 0;
    virtual NetworkEvent getBlocking(const std::string& url) = 0;
    /// Any status but 2xx is an error here. A failure leaves no file, and an older one whole.
    virtual void download(const std::string& url, Folder folder, const std::string& name,
                          NetworkListener listener) = 0;
    /// Reports the first finding and each change; false where the platform cannot tell.
    virtual bool watchReachability(const std::string& url,
                                   std::function<void(const ReachabilityEvent&)> listener) = 0;
    virtual std::vector<Task> takeCompleted() = 0;
};

struct DeviceInfo {
    std::string deviceID;
    std::string model;        // "iPhone", "iPad", "Kindle Fire", ...
    std::string platformName; // "iPhone OS", "Android"
    std::string platformVersion;
    std::string name;
    std::string architectureInfo; // the hardware model, such as "iPhone5,2"
    std::string build;
    std::optional<std::string> vendorID;
    std::optional<std::string> advertiserID;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::optional<double> heightInInches;
    int maxTextureSize = 0;
};

class Device : public Port {
public:
    virtual const DeviceInfo& info() const = 0;
    virtual Orientation orientation() const = 0;
    /// Whole seconds since the epoch.
    virtual std::int64_t clock() const = 0;
    virtual std::size_t memoryInUse() const = 0;
    virtual void hideStatusBar() = 0;
    /// Where there is a push service, its token then arrives as a NotificationEvent.
    virtual void registerForPush(const std::vector<std::string>& types, const std::string& senderNumber) = 0;
    virtual void vibrate() = 0;
    virtual bool openURL(const std::string& url) = 0;
};

class Console : public Port {
public:
    /// Writes the text and a line break.
    virtual void print(std::string_view text) = 0;
    virtual void flush() = 0;
};

struct Ports {
    Device& device;
    Console& console;
    Files& files;
    Graphics& graphics;
    Audio& audio;
    Http& http;
};

} // namespace glyph
