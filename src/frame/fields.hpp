#pragma once

#include "frame/format.hpp"
#include "frame/json.hpp"

#include <map>

// Moves typed records to and from JSON. A record takes part through one function that names its
// members, found by argument-dependent lookup:
//
//     template <class Visit> void fields(LevelRecord& r, Visit visit) { visit("stars", r.stars); ... }

namespace glyph {

template <class T>
concept Record = requires(T& record) {
    fields(record, [](const char*, auto&) {});
};

/// Takes what is sound and leaves the rest as it was, noting what it passed over.
class FieldReader {
public:
    /// Dotted paths of the values of the wrong type, and of the keys that name no member.
    std::vector<std::string> mistyped, unknown;

    bool read(const Json& from, Json& to, const std::string&) { return to = from, true; }
    bool read(const Json& from, int& to, const std::string& path) { return take(asInt(from), to, path); }
    bool read(const Json& from, std::int64_t& to, const std::string& path) {
        return take(asSeconds(from), to, path);
    }
    bool read(const Json& from, double& to, const std::string& path) {
        return take(asNumber(from), to, path);
    }
    bool read(const Json& from, std::string& to, const std::string& path) {
        return take(asText(from), to, path);
    }
    bool read(const Json& from, bool& to, const std::string& path) {
        return from.is_boolean() || asNumber(from) ? (to = asFlag(from), true) : refuse(path);
    }

    template <class T>
    bool read(const Json& from, std::optional<T>& to, const std::string& path) {
        if (from.is_null()) return to.reset(), true;
        T value{};
        return read(from, value, path) && (to = std::move(value), true);
    }

    template <class T>
    bool read(const Json& from, std::vector<T>& to, const std::string& path) {
        if (!from.is_array()) return refuse(path);
        to.clear();
        for (const Json& element : from)
            if (T value{}; read(element, value, path)) to.push_back(std::move(value));
        return true;
    }

    template <class Key, class T>
    bool read(const Json& from, std::map<Key, T>& to, const std::string& path) {
        if (!from.is_object()) return refuse(path);
        to.clear();
        for (const auto& [name, element] : from.items()) {
            Key key{};
            if (T value{}; read(Json(name), key, path) && read(element, value, path))
                to[key] = std::move(value);
        }
        return true;
    }

    template <Record T>
    bool read(const Json& from, T& to, const std::string& path) {
        if (!from.is_object()) return refuse(path);
        for (const auto& item : from.items()) {
            const std::string inner = path.empty() ? item.key() : path + "." + item.key();
            bool known = false;
            fields(to, [&](const char* name, auto& field) {
                if (item.key() != name) return;
                known = true;
                read(item.value(), field, inner);
            });
            if (!known) unknown.push_back(inner);
        }
        return true;
    }

private:
    bool refuse(const std::string& path) { return mistyped.push_back(path), false; }

    template <class T>
    bool take(std::optional<T> value, T& to, const std::string& path) {
        return value ? (to = std::move(*value), true) : refuse(path);
    }
};

/// Fills in what is sound and says nothing of the rest.
template <class T>
void readFields(const Json& from, T& to) {
    FieldReader().read(from, to, "");
}

/// Members that are absent or false are left out.
template <class T>
Json writeFields(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        // The one list of members serves reading too, so it takes the record as mutable.
        fields(const_cast<T&>(value), [&object](const char* name, const auto& field) {
            Json written = writeFields(field);
            if (!written.is_null() && written != false) object[name] = std::move(written);
        });
        return object;
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, std::string> ||
                         std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? writeFields(*value) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[*asText(key)] = writeFields(element);
        return object;
    } else {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(writeFields(element));
        return list;
    }
}

} // namespace glyph
