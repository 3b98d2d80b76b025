#pragma once

#include "engine/ports.hpp"

namespace glyph {

/// The plug-in through which a player earns coins from advertisers' offers.
class OfferWall : public Port {
public:
    /// Gives the credentials token, which is never to be logged.
    virtual std::string start(const std::string& appId, const std::string& userId,
                              const std::string& securityToken) = 0;
    virtual void launch() = 0;
};

} // namespace glyph
