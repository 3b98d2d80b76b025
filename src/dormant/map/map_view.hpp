#pragma once

#include "frame/app.hpp"

namespace glyph::map {

/// The ground and the path, which the player drags around. Its children are placed in map units.
class MapView : public Group {
public:
    /// What shows when the map is dragged past its edge.
    Ref<Object> backdrop;
    /// Turns the ground red around the chosen spot.
    Ref<Rect> spotlight;
    /// How far the map's top edge may come down the screen.
    double topRoom = 0;
    /// Where the map stood when the present drag began.
    std::optional<Point> grabbedAt;
    /// From a tap on a spot until its modal opens.
    Timer opening;
};

Ref<MapView> mapView(App& app);
/// Brings the point as near to the middle of the screen as the map's edges allow.
void centreOn(const App& app, MapView& view, Point point);

void growSpotlight(App& app, const Ref<MapView>& view, Point from);
void shrinkSpotlight(App& app, const Ref<MapView>& view);

} // namespace glyph::map
