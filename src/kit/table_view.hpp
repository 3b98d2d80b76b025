#pragma once

#include "frame/app.hpp"

namespace glyph {

struct ListRow {
    std::string text;
    std::string category;
    /// What tableList shows.
    std::vector<Ref<Object>> columns;
};

/// The target of the event that `onRelease` is given.
class RowItem : public Group {
public:
    /// The row's position in the list's data, from 1.
    int id = 0;
    ListRow data;
    Ref<Image> default_image, over;
};

using RowListener = std::function<void(const TouchEvent&)>;

struct ListOptions {
    std::vector<ListRow> data;
    /// Builds what a row shows; without it, the row's text.
    std::function<Ref<Object>(const ListRow&)> callback;
    RowListener onRelease;
    /// The pictures of every row's resting and pressed look.
    std::optional<std::string> default_image, over;
    /// Where the list's start rests, and the room after its end.
    double top = 20;
    double bottom = 48;
    bool horizontal_scroll = false;
    /// The rows stand under headers, by their category.
    bool cat = false;
    /// The categories that come first.
    std::vector<std::string> order;
    std::optional<std::string> categoryBackground;
    std::optional<Color> backgroundColor;
};

/// A column of rows that follows the finger, coasts on, and springs back from beyond its ends.
class TableView : public Group {
public:
    struct Header {
        Ref<Group> group;
        double xInit = 0, yInit = 0;
    };

    TableView(App& app, const ListOptions& options);

    double top, bottom;
    bool horizontal_scroll;
    std::vector<Header> headers;

    /// Animates the list's y; with no time it is there at once.
    void scrollTo(double target = 0, Millis time = 400ms);
    /// Moves everything down by the object's height and adds it.
    void addOnTop(const Ref<Object>& object, double atX = 0, double atY = 0);
    /// Stops the list and empties it.
    void cleanUp();
    bool touchRow(const Ref<RowItem>& row, const TouchEvent& event);

protected:
    void onDestroyed() override { stop(); }

private:
    double& position() { return horizontal_scroll ? x : y; }
    double along(Point point) const { return horizontal_scroll ? point.x : point.y; }
    double endLimit() const;
    void everyFrame(void (TableView::*step)());
    void stop();

    void grab(const Ref<RowItem>& row, const TouchEvent& event);
    void drag(const TouchEvent& event);
    void letGo(const TouchEvent& event);
    void showHighlight(bool pressed);
    void trackVelocity();
    void scrollList();
    void glide(Tween tween);
    void moveCat();

    App& app_;
    RowListener onRelease_;
    Ref<RowItem> held_;
    double dragStart_ = 0, dragLast_ = 0;
    double lastPosition_ = 0;
    double velocity_ = 0; // units a millisecond
    Timer frames_, highlight_;
    Animation tween_;
};

namespace tableView {
Ref<TableView> newList(App& app, const ListOptions& options);
}

struct TableListOptions {
    double top = 20;
    double bottom = 48;
    /// Extra height of each row's touch area.
    double padding = 6;
    bool horizontal_scroll = false;
    RowListener onRelease;
};

/// A group whose first child is the list of those rows, each made of its objects. A screen that scrolls
/// as one piece passes one row: `tableList(app, {{content}}, {.top = 0, .bottom = 120, .padding = 0})`.
Ref<Group> tableList(App& app, const std::vector<std::vector<Ref<Object>>>& rows,
                     const TableListOptions& options = {});

namespace GameUtils {

/// The next list that is built starts where the last one came to rest.
void LockTableScroll(App& app);
void CheckDoScroll(App& app, const Ref<Group>& listGroup);

} // namespace GameUtils
} // namespace glyph
